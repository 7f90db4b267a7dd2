/*
 * Pages a scenario's messages by button releases, by timers or by skip mode. UpdateInputModeChange
 * judges a press and leaves its verdict in _isPageReadyOk; TrackPress copies that into _isPageOk
 * and pages on a short enough release. UpdateAutoModeStartInput times a held press on
 * m_autoStartTimer, which UpdateInputModeChange sets back when the hold ends, so the two have to
 * be called together. UpdateMessageInput picks one way of paging for the frame, and auto play
 * rests on m_autoTimer, whose length is set anew for each logged line.
 */
#include "scenario/messages/timeline_input.h"

#include "audio/sound_manager.h"
#include "commands/text_command.h"
#include "core/input/game_input_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "devtools/debug_manager.h"
#include "engine/base/clock.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/in_game_manager.h"
#include "ingame/stage/in_game_ui_controller.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"

namespace Halvern {
namespace {

using VRDeviceDefine::Buttons;
using VRDeviceDefine::HandType;
using PlayModes = MessagePlayer::PlayModes;

/// The one line that is paged by holding in place of tapping.
constexpr int HOLD_TO_PAGE_SCENARIO = 10000;
constexpr int HOLD_TO_PAGE_INDEX = 10;

/// Puts one of the input's questions to both of the buttons that page.
bool AskPageButtons(bool (GameInputManager::*question)(HandType, Buttons) const) {
    const GameInputManager& input = *GameInputManager::Instance();
    return (input.*question)(HandType::Both, Buttons::MainAction) ||
           (input.*question)(HandType::Both, Buttons::PointerAction);
}

bool IsPressed() {
    return AskPageButtons(&GameInputManager::GetVRButtonDown);
}

bool IsHeld() {
    return AskPageButtons(&GameInputManager::GetVRButton);
}

bool IsReleased() {
    return AskPageButtons(&GameInputManager::GetVRButtonUp);
}

bool IsOutOfBoundary() {
    return PlayAreaManager::Instance()->IsOutOfBoundary().Value();
}

const ConfigSave& Config() {
    return GameData::Instance()->ConfigData();
}

void PlayRefusalSound() {
    SoundManager::SE().PlaySystem(SoundDefine::SystemSE::Menu_Error);
}

} // namespace

ENGINE_COMPONENT(TimelineInput);

void TimelineInput::Describe(Engine::Fields& fields) {
    fields("m_autoWaitMonologue", m_autoWaitMonologue)("m_autoWaitSelif", m_autoWaitSelif);
    fields("m_autoWaitStartPress", m_autoWaitStartPress);
}

void TimelineInput::Start() {
    m_player = GetComponent<TimelinePlayer>();
    m_autoTimer = Timer(m_autoWaitMonologue);
    m_autoStartTimer = Timer(m_autoWaitStartPress);
    Messages().OnAddMessageLog().Subscribe(*this, [this](const MessageLine& line) { RestartAutoTimer(*line); });
    MainMenuManager::Instance()->OnToggleMenu().Subscribe(*this, [this](bool isOpen) { OnToggleMenu(isOpen); });
}

MessagePlayer& TimelineInput::Messages() const {
    return m_player->MessageProcessor();
}

bool TimelineInput::IsPlayable() const {
    return InGameManager::IsReadyInGame() && !_preventedByMenu;
}

bool TimelineInput::IsOpenedDebugConsole() const {
    return DebugManager::HasInstance() && DebugManager::Instance()->IsVisibleConsole();
}

void TimelineInput::RestartAutoTimer(const CommandText& line) {
    // An override replaces both waits; otherwise a monologue rests for 1 second by default and
    // another line for 0.2.
    const float usualWait = line.IsMonologue() ? m_autoWaitMonologue : m_autoWaitSelif;
    m_autoTimer.SetDuration(Messages().IsAutoWaitNeedOverride() ? Messages().AutoWaitOverride() : usualWait, true);
}

void TimelineInput::OnToggleMenu(bool isOpen) {
    // Drops a release still pending from the last close, which would otherwise lift the block
    // while the menu is open again.
    m_menuRelease.Dispose();
    if (isOpen) {
        _preventedByMenu = true;
        // Whatever the finger does in the menu is the menu's, the slide that closes it included: no release pages
        // until a press is taken again.
        _isPageOk = false;
        _isPageReadyOk = false;
    } else {
        // A frame late, so that the tap which closes the menu does not page.
        m_menuRelease = Engine::AfterFrames(*this, 1, [this] { _preventedByMenu = false; });
    }
}

void TimelineInput::UpdateInputModeChange() {
    const bool isPlayable = IsPlayable();
    // Any break in the hold starts it again from zero, so 0.6 seconds and then 0.6 more do not add
    // up to the default 1 second.
    if (Messages().IsAutoMode() || !isPlayable || !IsHeld()) {
        m_autoStartTimer.Reset();
    }
    if (isPlayable && IsPressed()) {
        _isPageReadyOk = AcceptPress();
        // A new press can only withdraw the permission here. TrackPress is what grants it, once a
        // command that waits for a page sees the press.
        _isPageOk &= _isPageReadyOk;
    }
    if (!isPlayable && Messages().IsSkipMode()) {
        Messages().ResetPlayMode();
    }
}

// A press is spent on the first case that fits: an open console swallows it, and a removed
// interface is brought back by it. In skip mode it is not accepted either.
bool TimelineInput::AcceptPress() {
    MessagePlayer& messages = Messages();
    if (IsOpenedDebugConsole()) {
        return false;
    }
    if (messages.IsRemoveInterface()) {
        messages.SetIsRemoveInterface(false);
        return false;
    }
    if (!messages.CanInterract() && messages.IsPlayPageSound()) {
        PlayRefusalSound();
    }
    return messages.CanInterract() && !messages.IsSkipMode();
}

// The order matters: skip mode moves on in each call without a timer, and the hold-to-page line
// never reaches the press tracking or auto play. Those come last, and a release seen by TrackPress
// keeps auto play from running in the same frame.
void TimelineInput::UpdateMessageInput() {
    MessagePlayer& messages = Messages();
    if (!IsPlayable()) {
        UpdateWhileUnplayable();
    } else if (messages.IsSkipMode()) {
        messages.OnProcessAuto();
    } else if (IsAtHoldToPageLine()) {
        UpdateHoldToPage();
    } else if (!RecoverHiddenLine() && !TrackPress()) {
        messages.IsAutoWaitNeedOverride() ? UpdateOverriddenAutoPlay() : UpdateAutoPlay();
    }
}

void TimelineInput::UpdateWhileUnplayable() {
    // An overriding wait runs on behind the menu, while the usual wait of auto play starts over.
    if (Messages().IsAutoWaitNeedOverride()) {
        m_autoTimer.Update(Engine::Time::Delta());
    } else if (Messages().IsAutoMode()) {
        m_autoTimer.Reset();
    }
}

bool TimelineInput::IsAtHoldToPageLine() const {
    return m_player->LoadedScenarioID() == HOLD_TO_PAGE_SCENARIO &&
           m_player->SequenceCurrentIndex() == HOLD_TO_PAGE_INDEX;
}

void TimelineInput::UpdateHoldToPage() {
    const GameInputManager& input = *GameInputManager::Instance();
    if (input.GetVRButtonDown(HandType::Both, Buttons::Cancel) ||
        input.GetVRButton(HandType::Both, Buttons::PointerAction)) {
        Messages().OnPushMainButton();
    }
}

bool TimelineInput::IsAwaitingPage() const {
    return IsWaitingOn(CommandTypes::Text) || IsWaitingOn(CommandTypes::WaitInput);
}

bool TimelineInput::IsWaitingOn(CommandTypes type) const {
    return m_player && m_player->WaitingCommand() && m_player->WaitingCommand()->Type() == type;
}

bool TimelineInput::RecoverHiddenLine() {
    // Auto play hides a line before it pages. When it is switched off in between, nothing is left to tap on.
    MessagePlayer& messages = Messages();
    if (!IsWaitingOn(CommandTypes::Text) || !messages.IsHideAllWindows() ||
        messages.CurrentMode() != PlayModes::Normal) {
        return false;
    }
    Log::Info("{0}!!!!!!!!!!!!!!!", Engine::Time::Frame());
    if (Config().DisplaySubTitle.Value()) {
        InGameUIController::Instance()->SetVisible(true, Config().DisplayGuide.Value());
    }
    messages.OnPushMainButton();
    // True only if the push moved the scenario off its text command. Otherwise the same frame goes
    // on to TrackPress.
    return !IsWaitingOn(CommandTypes::Text);
}

bool TimelineInput::TrackPress() {
    if (IsPressed()) {
        timeSpan = 0;
        _isPageOk = _isPageReadyOk;
    }
    if (IsHeld()) {
        timeSpan += Engine::Time::Delta();
    }
    if (!IsReleased()) {
        return false;
    }
    // A release after 0.3 seconds pages and one after 0.7 does not. A refused press is swallowed
    // here and the flag set again, but the next press overwrites it with its own verdict.
    if (!_isPageOk) {
        _isPageOk = true;
    } else if (timeSpan > SkipTimerMax) {
        _isPageOk = false;
    } else {
        Messages().OnPushMainButton();
    }
    return true;
}

void TimelineInput::UpdateOverriddenAutoPlay() {
    // Runs outside auto mode and out of the boundary too, so the time already passed counts as
    // soon as paging is allowed.
    m_autoTimer.Update(Engine::Time::Delta());
    if (Messages().IsAutoMode() && m_autoTimer.IsTimeUp() && !IsOutOfBoundary()) {
        m_autoTimer.Reset();
        Messages().OnProcessAuto();
    }
}

void TimelineInput::UpdateAutoPlay() {
    MessagePlayer& messages = Messages();
    // With subtitles switched off, lines advance on the timer even when auto mode is off.
    if (!messages.IsAutoMode() && Config().DisplaySubTitle.Value()) {
        return;
    }
    if (IsOutOfBoundary()) {
        m_autoTimer.Reset();
        return;
    }
    // The timer stands still, without a reset, while a hold is being timed for auto play.
    if (IsChangingAuto() || !messages.IsAutoCounterOk()) {
        return;
    }
    m_autoTimer.Update(Engine::Time::Delta());
    // A short line is over before its window has come in; it still rests and hides before the page, or it would
    // pass before it could be read.
    if (!m_autoTimer.IsTimeUp() || messages.IsPlayingFadeIn() || messages.IsPlayingHide()) {
        return;
    }
    if (messages.CanSetWindow()) {
        Log::Info("{0}[AutoPlay] OnProcessAuto", Engine::Time::Frame());
        m_autoTimer.Reset();
        messages.OnProcessAuto();
    } else {
        Log::Info("{0}[AutoPlay] FadeOut", Engine::Time::Frame());
        messages.FadeOut();
    }
}

void TimelineInput::UpdateAutoModeStartInput() {
    // Once up, the timer stays so until UpdateInputModeChange resets it, so one long hold switches
    // or is refused only once.
    if (m_autoStartTimer.IsTimeUp()) {
        return;
    }
    m_autoStartTimer.Update(Engine::Time::Delta());
    if (!m_autoStartTimer.IsTimeUp()) {
        return;
    }
    // Set before the mode is tested, so that letting go pages neither after a switch nor after a
    // refusal.
    _isPageOk = false;
    if (!Messages().GetCanToggleModeTo(PlayModes::Auto)) {
        PlayRefusalSound();
        return;
    }
    if (!Messages().IsAutoWaitNeedOverride()) {
        m_autoTimer.Reset();
    }
    Messages().SetPlayMode(PlayModes::Auto);
}

} // namespace Halvern
