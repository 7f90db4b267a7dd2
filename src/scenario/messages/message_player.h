#pragma once

#include <memory>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "foundation/engine_types.h"

namespace Halvern {

class CommandText;
class MessageIndigaterComponents;
class MessageWindowController;

/// A line of the story, shared between its command list, its window and the backlog.
using MessageLine = std::shared_ptr<CommandText>;

/// Presents the lines that text commands hand it, and pages on when the player, auto play or skipping says so.
///
/// It owns the play mode, which says how lines advance, the force mode by which commands restrict that, and the message
/// settings that last for one scenario. It lives in the in-game scenes; commands reach it through the scenario player.
class MessagePlayer : public Engine::Component {
public:
    ENGINE_NESTED_ENUM(PlayModes, Normal, Auto, Skip, Log, None);
    ENGINE_NESTED_ENUM(ForceModes, Freedom, NoAuto, NoSkip, NoAutoSkip, ForceAuto);

    void Describe(Engine::Fields& fields) override;
    /// The window pool's first run needs its player.
    int ExecutionOrder() const override { return -1; }

    MessageWindowController& WindowController() const;

    // Modes

    PlayModes CurrentMode() const { return m_mode; }
    bool IsAutoMode() const { return m_mode == PlayModes::Auto; }
    bool IsSkipMode() const { return m_mode == PlayModes::Skip; }
    void SetPlayMode(PlayModes mode);
    void ResetPlayMode() { SetPlayMode(PlayModes::Normal); }
    bool GetCanToggleModeTo(PlayModes mode) const;

    ForceModes ForceMode() const { return m_forceMode; }
    /// Also leaves a play mode that the new force mode forbids. Ignored in super auto.
    void ChangeForceMode(ForceModes nextMode);
    /// Back to `Freedom`, even in super auto.
    void LiftForceMode() { SetForceMode(ForceModes::Freedom); }
    bool CanInterract() const { return m_forceMode != ForceModes::ForceAuto; }
    /// The developers' self-playing mode.
    bool IsSuperAutoMode() const;

    // Lines

    void AddMessageLog(const MessageLine& data);
    /// Opens the line as a line is opened and shows it whole at once, but keeps it out of the log.
    void AddMessageEmergency(const MessageLine& data);
    /// Closes every window and cancels a page that was under way.
    void FlushMessageLog();
    /// Flushes, and takes back all that commands have set but the play mode.
    void ClearScenarioRelations();

    // Paging

    /// The player's tap: completes a line that is still typing, else hides it and pages.
    void OnPushMainButton();
    void OnProcessAuto() { PlayNextText(); }
    /// Pages once the newest window has finished hiding. Ignored while such a page is under way.
    void PlayNextText(bool withFadeOut);
    /// Pages now, in place of a page that was under way.
    void PlayNextText();
    void FadeOut();
    void ShowAllText();

    bool IsFinishText() const;
    bool IsFinishVoice() const;
    /// Whether auto play may count down its wait.
    bool IsAutoCounterOk() const;
    /// The newest line's window is still coming in.
    bool IsPlayingFadeIn() const;
    bool IsPlayingHide() const;
    bool CanSetWindow() const;
    bool IsHideAllWindows() const;

    // Window effects

    /// Shakes the next window that opens.
    void ShakeWindow(float duration);
    /// Shakes the window that opens after the next one.
    void ShakeNextWindow(float duration);
    void EffectThroughWindow();
    void EffectThroughNextWindow();

    // Settings

    bool IsPlayPageSound() const { return m_isPlayPageSound; }
    void SetIsPlayPageSound(bool isOn) { m_isPlayPageSound = isOn; }
    bool IsMemoryMode() const { return m_isMemoryMode; }
    void SetIsMemoryMode(bool isOn) { m_isMemoryMode = isOn; }
    /// Whether monologues type with a sound.
    bool IsEmitSoundOnMessage() const;
    void SetIsEmitSoundOnMessage(bool isOn);
    bool ProhibitHeightChange() const;
    void SetProhibitHeightChange(bool isProhibited);

    /// While on, lines type at `MessageSpeedOverride`, and auto play pages `AutoWaitOverride` seconds after a line has
    /// opened, unless that is negative.
    bool IsAutoWaitOverrided() const { return m_isAutoWaitOverrided; }
    void SetIsAutoWaitOverrided(bool isOn) { m_isAutoWaitOverrided = isOn; }
    float AutoWaitOverride() const { return m_autoWaitOverride; }
    void SetAutoWaitOverride(float seconds) { m_autoWaitOverride = seconds; }
    int MessageSpeedOverride() const { return m_messageSpeedOverride; }
    void SetMessageSpeedOverride(int step) { m_messageSpeedOverride = step; }
    bool IsAutoWaitNeedOverride() const { return m_isAutoWaitOverrided && m_autoWaitOverride >= 0; }

    /// While true the windows are faded out.
    bool IsRemoveInterface() const { return _reactiveIsRemoveInterface.Value(); }
    void SetIsRemoveInterface(bool isRemoved) { _reactiveIsRemoveInterface.SetValue(isRemoved); }
    Stream<bool> RemoveInterfaceReactive() const { return _reactiveIsRemoveInterface; }

    // The auto-play indicator

    void SetIndigaterVisible(bool flag);
    void UpdateIndigater();

    // Streams

    Stream<> OnMessagePaged() const { return _subjectMessagePaged; }
    /// Emits after the line's window has opened.
    Stream<MessageLine> OnAddMessageLog() const { return _subjectAddMessageLog; }
    Stream<> OnFlushMessageLog() const { return _subjectFlushMessageLog; }

private:
    void Start() override;
    void InitStates();
    void SetForceMode(ForceModes nextMode);
    void OnEndForceMode(ForceModes ended);
    void OnStartForceMode();
    void TapIdlingWindow();
    Engine::Routine PlayNextTextWithFadeOutRoutine(bool withFadeOut);
    void PlayNextPageSE();

    Ref<MessageWindowController> m_messageController;
    Ref<MessageIndigaterComponents> m_indigaters;

    PlayModes m_mode = PlayModes::Normal;
    ForceModes m_forceMode = ForceModes::Freedom;
    bool m_isPlayPageSound = true;
    bool m_isMemoryMode = false;
    bool m_isAutoWaitOverrided = false;
    float m_autoWaitOverride = 0;
    int m_messageSpeedOverride = 0;
    Engine::RoutineHandle pageNextTextRoutine;

    Subject<> _subjectMessagePaged;
    Subject<MessageLine> _subjectAddMessageLog;
    Subject<> _subjectFlushMessageLog;
    Property<bool> _reactiveIsRemoveInterface;
};

} // namespace Halvern
