#pragma once

#include "data/definitions/command_types.h"
#include "foundation/engine_types.h"
#include "foundation/timer.h"

namespace Halvern {

class CommandText;
class MessagePlayer;
class TimelinePlayer;

/// Turns the player's presses into pages, and runs auto play. A press arms a page and its release turns it, unless it
/// was held for long. Lives on the scenario player's object, and does nothing unless it is called.
class TimelineInput : public Engine::Component {
public:
    /// The longest press that still pages, in seconds.
    static constexpr float SkipTimerMax = 0.5f;

    void Describe(Engine::Fields& fields) override;

    /// Judges a new press. For the start of each step in which the scenario plays.
    void UpdateInputModeChange();
    /// Decides whether to page. For the command that waits for a page, in every frame.
    void UpdateMessageInput();
    /// Switches to auto play once it has been called for the length of a long press.
    void UpdateAutoModeStartInput();

    /// Play is ready and the menu is closed.
    bool IsPlayable() const;
    /// The scenario stands at a line, or at a row that waits for a tap.
    bool IsAwaitingPage() const;
    bool IsChangingAuto() const { return m_autoStartTimer.CurrentTime() > 0; }
    bool IsOpenedDebugConsole() const;

private:
    void Start() override;
    MessagePlayer& Messages() const;

    void RestartAutoTimer(const CommandText& line);
    void OnToggleMenu(bool isOpen);
    /// Whether the press may page. One that may not is put to its other use.
    bool AcceptPress();
    bool IsWaitingOn(CommandTypes type) const;
    void UpdateWhileUnplayable();
    bool IsAtHoldToPageLine() const;
    void UpdateHoldToPage();
    /// These two answer whether they have used up the frame.
    bool RecoverHiddenLine();
    bool TrackPress();
    void UpdateOverriddenAutoPlay();
    void UpdateAutoPlay();

    float m_autoWaitMonologue = 1;
    float m_autoWaitSelif = 0.2f;
    float m_autoWaitStartPress = 1;

    Ref<TimelinePlayer> m_player;
    Timer m_autoTimer;
    Timer m_autoStartTimer;
    /// The current press may page on its release.
    bool _isPageOk = false;
    /// The last press was accepted for paging.
    bool _isPageReadyOk = false;
    bool _preventedByMenu = false;
    Engine::ActivityHandle m_menuRelease;
    /// Seconds for which the current press has been held.
    float timeSpan = 0;
};

} // namespace Halvern
