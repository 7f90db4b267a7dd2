#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "foundation/updateable_component.h"
#include "scenario/messages/message_player.h"

namespace Engine {
class AudioSource;
class CanvasGroup;
class Prefab;
} // namespace Engine

namespace Halvern {

class MessageWindow;

/// The pool of message windows, and what they have in common: their canvas, their height, a global alpha and the source
/// of their sounds. Lives on the message canvas and is driven by the message player.
///
/// A new line takes a free window at order 1. Each page moves the windows in use on by one order, and frees the one
/// that was at order 3. When none is free the oldest is reused.
class MessageWindowController : public UpdateableComponent {
public:
    static constexpr int NUM_RESERVE_WINDOWS = 3;
    /// Of the global fade, in seconds.
    static constexpr float FADE_DURATION = 0.2f;

    ENGINE_NESTED_ENUM(FadeMode, FadeOutEnd = -10, FadeOut = -1, NoFade = 0, FadeIn = 1);

    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float delta) override;

    void SetPlayer(Ref<MessagePlayer> player) { _messagePlayer = std::move(player); }
    /// Throws before the player's first run.
    MessagePlayer& Player() const { return *_messagePlayer; }
    bool IsSkipMode() const { return _messagePlayer && _messagePlayer->IsSkipMode(); }
    bool IsAutoPlay() const { return _messagePlayer && _messagePlayer->IsAutoMode(); }
    int CurrentMessageSpeed() const;

    // Lines

    void CreateNewWindow(const MessageLine& data);
    void NewTextMessage(const MessageLine& data) { CreateNewWindow(data); }
    void PageNextWindow();
    void OnNextPageInput();
    void FlushWindows();
    void ClearScenarioRelations() { SetProhibitHeightChange(false); }

    // The newest line's window. Before the first line the operations do nothing.

    Ref<MessageWindow> LastWindow() const { return m_lastTextWindow; }
    /// From the opening of a line until the next `FadeOut`.
    bool IsTalking() const { return _isOpenWindow; }
    bool IsPlayingFadeIn() const;
    bool IsIdling() const;
    bool IsPlayingHide() const;
    bool CanSetWindow() const { return !IsIdling() && !IsPlayingHide(); }
    /// Also true once its line has been paged or flushed.
    bool IsLastWindowAllVisible() const;
    void ShowLastWindowAllText();
    void HideWaitingIcon();
    /// Starts to hide it, if it is idling.
    void FadeOut();
    void StartThroughEffect();
    /// Despite its name, arms a shake for the next window that opens.
    void ShakeLastWindow(float duration) { nextWindowShakeDuration = duration; }
    /// Types its line again from the start, at that speed step.
    void ChangeMessageSpeed(int speed);

    // All windows

    /// None is fading in, idling or hiding.
    bool IsHideAllWindows() const;
    void SetVisibleMessageWindow(bool visible);
    void SetLineLength(float numByJp);
    void ChangeCanvasMode(Engine::CanvasMode mode);

    float WindowGlobalAlpha() const { return windowGlobalAlpha; }
    void SetWindowGlobalAlpha(float alpha) { windowGlobalAlpha = alpha; }
    void StartFadeIn();
    void StartFadeOut();
    /// Jumps to the end of the global fade.
    void StopFade();

    bool ProhibitHeightChange() const { return _prohibitHeightChange.Value(); }
    void SetProhibitHeightChange(bool isProhibited) { _prohibitHeightChange.SetValue(isProhibited); }
    /// The steps of the configured height that keep the windows on the screen; a stored step beyond them counts as
    /// the nearest one, so that a damaged config file cannot push the lines out of sight.
    static constexpr int MIN_HEIGHT_STEP = -1;
    static constexpr int MAX_HEIGHT_STEP = 2;

    /// Glides to a height, in steps of the configuration.
    void OnChangeMessageHeight(int height);
    void SetWindowPosition(float height);

    bool IsEmitSoundOnMessage() const { return m_isEmitSoundOnMessage; }
    void SetIsEmitSoundOnMessage(bool isOn) { m_isEmitSoundOnMessage = isOn; }
    Ref<Engine::AudioSource> MessageAudioSource() const { return messageAudioSource; }

    /// The place in the windows' container that lies over a point of the screen, given from 0 to 1.
    Vector3 ViewportToContainer(const Vector2& point) const;

protected:
    void Initialize() override;

private:
    void FillPool();
    void FollowSettings();
    Ref<MessageWindow> FindEmptyWindow();
    void Free(MessageWindow& window);
    bool HasCurrentLine() const;
    void FitCanvasToScreen();
    void UpdateFade();
    Engine::Routine GlideToHeight(float height);

    std::shared_ptr<Engine::Prefab> textWindowTemplate;
    /// The windows' container.
    Ref<Engine::RectTransform> parent;
    Ref<Engine::AudioSource> messageAudioSource;
    Ref<Engine::CanvasGroup> windowCanvasGroup;
    /// Seconds before a new window starts to type.
    float delayMessageShow = 0.25f;
    /// Canvas units for each step of the configured height.
    float heightConfigChange = 0.125f;
    float heightChangeTime = 0.2f;

    Ref<MessagePlayer> _messagePlayer;
    Ref<Engine::CanvasScaler> canvasScaler;
    std::vector<Ref<MessageWindow>> m_objectWindows;
    /// Oldest first.
    std::vector<Ref<MessageWindow>> m_usedWindows;
    Ref<MessageWindow> m_lastTextWindow;
    bool _isOpenWindow = false;
    bool m_isEmitSoundOnMessage = false;
    float nextWindowShakeDuration = 0;

    float windowGlobalAlpha = 1;
    FadeMode _fadeMode = FadeMode::NoFade;
    double _timeSinceFadeStart = -999;

    Property<bool> _prohibitHeightChange;
    Vector2 _defaultPosition{0};
    float _viewHeight = 0;
    Engine::RoutineHandle _crHeightChange;
};

} // namespace Halvern
