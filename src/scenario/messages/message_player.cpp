/*
 * Stands between the scenario's commands and the message windows: it decides when a line opens and
 * when the story pages on, and leaves the drawing to the window controller. Play mode and force
 * mode are kept apart, and a change of force mode may push the play mode back to `Normal` or into
 * `Auto`. A tap either completes the text or starts a hide, after which a routine waits and then
 * pages. One routine handle stands for the page under way, so flushing, an emergency line or an
 * immediate page can cancel it.
 */
#include "scenario/messages/message_player.h"

#include "audio/sound_manager.h"
#include "devtools/debug_manager.h"
#include "engine/base/clock.h"
#include "ingame/stage/in_game_ui_controller.h"
#include "scenario/messages/message_indigater_components.h"
#include "scenario/messages/message_window_controller.h"

namespace Halvern {

ENGINE_COMPONENT(MessagePlayer);

void MessagePlayer::Describe(Engine::Fields& fields) {
    fields("m_messageController", m_messageController)("m_indigaters", m_indigaters);
}

void MessagePlayer::Start() {
    // The controller gets its player first, because its own setup subscribes to the player's
    // streams and reads the player's settings.
    m_messageController->SetPlayer(this);
    InitStates();
    _reactiveIsRemoveInterface.Subscribe(*this, [this] { UpdateIndigater(); });
}

// The play mode is not set back directly, but leaving `ForceAuto` turns `Auto` into `Normal`. In
// super auto the force mode stays as it was, because `ChangeForceMode` returns early, and `Normal`
// becomes `Auto`.
void MessagePlayer::InitStates() {
    m_isPlayPageSound = true;
    m_isMemoryMode = false;
    m_isAutoWaitOverrided = false;
    SetIsEmitSoundOnMessage(false);
    ChangeForceMode(ForceModes::Freedom);
    if (IsSuperAutoMode() && m_mode == PlayModes::Normal) {
        SetPlayMode(PlayModes::Auto);
    }
    SetIndigaterVisible(true);
    // `SetPlayMode` and `SetForceMode` refresh the indicator only on a change, so this call covers
    // the case where neither changed.
    UpdateIndigater();
}

MessageWindowController& MessagePlayer::WindowController() const {
    return *m_messageController;
}

void MessagePlayer::SetPlayMode(PlayModes mode) {
    if (std::exchange(m_mode, mode) != mode) {
        UpdateIndigater();
    }
}

// Under `ForceAuto` even `Auto` itself is refused, since the mode is then not the player's to
// choose. `Log` and `None` pass under the other force modes.
bool MessagePlayer::GetCanToggleModeTo(PlayModes mode) const {
    switch (m_forceMode) {
        case ForceModes::NoAuto: return mode != PlayModes::Auto;
        case ForceModes::NoSkip: return mode != PlayModes::Skip;
        case ForceModes::NoAutoSkip: return mode != PlayModes::Auto && mode != PlayModes::Skip;
        case ForceModes::ForceAuto: return false;
        default: return true;
    }
}

void MessagePlayer::ChangeForceMode(ForceModes nextMode) {
    if (!IsSuperAutoMode()) {
        SetForceMode(nextMode);
    }
}

void MessagePlayer::SetForceMode(ForceModes nextMode) {
    if (nextMode == m_forceMode) {
        return;
    }
    // The new force mode is already stored when the old one is ended. From `ForceAuto` to
    // `NoAutoSkip`, the end step turns `Auto` into `Normal`, and the start step then finds nothing
    // to forbid.
    OnEndForceMode(std::exchange(m_forceMode, nextMode));
    OnStartForceMode();
    // Needed even if the play mode stayed the same: going from `Freedom` to `ForceAuto` while
    // already in `Auto` changes only `CanInterract`, and that alone must hide the indicator.
    UpdateIndigater();
}

void MessagePlayer::OnEndForceMode(ForceModes ended) {
    if (ended == ForceModes::ForceAuto && IsAutoMode()) {
        ResetPlayMode();
    }
}

void MessagePlayer::OnStartForceMode() {
    if (m_forceMode == ForceModes::ForceAuto) {
        SetPlayMode(PlayModes::Auto);
    } else if (!GetCanToggleModeTo(m_mode)) {
        ResetPlayMode();
    }
}

bool MessagePlayer::IsSuperAutoMode() const {
    return DebugManager::HasInstance() && DebugManager::Instance()->IsSuperAutoMode();
}

void MessagePlayer::AddMessageLog(const MessageLine& data) {
    m_messageController->CreateNewWindow(data);
    // Emitted once the window exists, so a one-time subscriber such as `EffectThroughNextWindow`
    // finds this line's window as the newest one. Emergency lines do not emit and leave such
    // subscribers waiting.
    _subjectAddMessageLog.Emit(data);
}

void MessagePlayer::AddMessageEmergency(const MessageLine& data) {
    // A page under way would take it away.
    pageNextTextRoutine.Dispose();
    m_messageController->CreateNewWindow(data);
    m_messageController->ShowLastWindowAllText();
}

void MessagePlayer::FlushMessageLog() {
    pageNextTextRoutine.Dispose();
    m_messageController->FlushWindows();
    _subjectFlushMessageLog.Emit();
}

void MessagePlayer::ClearScenarioRelations() {
    FlushMessageLog();
    InitStates();
    m_messageController->ClearScenarioRelations();
}

void MessagePlayer::OnPushMainButton() {
    const auto overlay = InGameUIController::Instance();
    const bool isAllHidden = overlay->IsHideSubtitle() && overlay->IsHideGuide();
    // A tap is dropped while auto play is forced, while subtitles and guide are both hidden, or
    // while the cursor is over a button that takes the tap itself.
    if (!CanInterract() || isAllHidden || overlay->IsCursorAllButtonRangeIn()) {
        return;
    }
    // A window that is still fading in or hiding matches neither branch, so taps during those
    // moments do nothing. With no window up, the tap pages without a fade.
    if (m_messageController->IsIdling()) {
        TapIdlingWindow();
    } else if (IsHideAllWindows()) {
        Log::Info("{0}[OnPushMainButton] PlayNextText(false)", Engine::Time::Frame());
        PlayNextText(false);
    }
}

void MessagePlayer::TapIdlingWindow() {
    // While moving text is disabled, a tap is spent on enabling it again; the text is completed or
    // paged by a later tap.
    if (const auto overlay = InGameUIController::Instance(); overlay->DisableMoveText()) {
        overlay->SetDisableMoveText(false);
    } else if (!IsFinishText()) {
        ShowAllText();
    } else {
        Log::Info("{0}[OnPushMainButton] PlayNextText(true)", Engine::Time::Frame());
        PlayNextText(true);
    }
}

void MessagePlayer::PlayNextText(bool withFadeOut) {
    if (pageNextTextRoutine) {
        return;
    }
    // The hide starts first and so is stepped first: the page follows in the very frame in which it ends.
    if (withFadeOut) {
        FadeOut();
    }
    pageNextTextRoutine = Engine::StartRoutine(*this, PlayNextTextWithFadeOutRoutine(withFadeOut));
}

Routine MessagePlayer::PlayNextTextWithFadeOutRoutine(bool withFadeOut) {
    // With a fade, at least one frame passes before the first look at `IsPlayingHide`.
    if (withFadeOut) {
        co_await Engine::NextFrame();
    }
    while (IsPlayingHide()) {
        co_await Engine::NextFrame();
    }
    PlayNextText();
}

void MessagePlayer::PlayNextText() {
    // When the waiting routine itself gets here, the handle dropped is its own. When auto play
    // calls, this keeps an older page from following and paging twice.
    pageNextTextRoutine.Dispose();
    SoundManager::Voice().StopCurrentVoice();
    if (m_isPlayPageSound) {
        PlayNextPageSE();
    }
    m_messageController->OnNextPageInput();
    _subjectMessagePaged.Emit();
}

void MessagePlayer::PlayNextPageSE() {
    SoundManager::SE().PlaySystem(
        m_isMemoryMode ? SoundDefine::SystemSE::Message_TypeNext : SoundDefine::SystemSE::Message_Next,
        m_messageController->MessageAudioSource());
}

void MessagePlayer::FadeOut() {
    m_messageController->FadeOut();
}

void MessagePlayer::ShowAllText() {
    m_messageController->ShowLastWindowAllText();
}

bool MessagePlayer::IsFinishText() const {
    return m_messageController->IsLastWindowAllVisible();
}

bool MessagePlayer::IsFinishVoice() const {
    return !SoundManager::Voice().IsPlayingVoice();
}

// With an override of 2 seconds this is true at once, whatever text and voice are doing. With -1
// the override does not count, and both must have finished.
bool MessagePlayer::IsAutoCounterOk() const {
    return IsAutoWaitNeedOverride() || (IsFinishText() && IsFinishVoice());
}

bool MessagePlayer::IsPlayingFadeIn() const {
    return m_messageController->IsPlayingFadeIn();
}

bool MessagePlayer::IsPlayingHide() const {
    return m_messageController->IsPlayingHide();
}

bool MessagePlayer::CanSetWindow() const {
    return m_messageController->CanSetWindow();
}

bool MessagePlayer::IsHideAllWindows() const {
    return m_messageController->IsHideAllWindows();
}

void MessagePlayer::ShakeWindow(float duration) {
    m_messageController->ShakeLastWindow(duration);
}

void MessagePlayer::ShakeNextWindow(float duration) {
    // The duration is captured now, while the shake is requested only when the next logged line
    // arrives; `First` makes it happen once.
    _subjectAddMessageLog.First().Subscribe(*this, [this, duration] { ShakeWindow(duration); });
}

void MessagePlayer::EffectThroughWindow() {
    m_messageController->StartThroughEffect();
}

void MessagePlayer::EffectThroughNextWindow() {
    _subjectAddMessageLog.First().Subscribe(*this, [this] { EffectThroughWindow(); });
}

bool MessagePlayer::IsEmitSoundOnMessage() const {
    return m_messageController->IsEmitSoundOnMessage();
}

void MessagePlayer::SetIsEmitSoundOnMessage(bool isOn) {
    m_messageController->SetIsEmitSoundOnMessage(isOn);
}

bool MessagePlayer::ProhibitHeightChange() const {
    return m_messageController->ProhibitHeightChange();
}

void MessagePlayer::SetProhibitHeightChange(bool isProhibited) {
    m_messageController->SetProhibitHeightChange(isProhibited);
}

void MessagePlayer::SetIndigaterVisible(bool flag) {
    m_indigaters->ToggleEnabled(flag);
}

void MessagePlayer::UpdateIndigater() {
    m_indigaters->ToggleVisibleAutoPlay(IsAutoMode() && CanInterract() && !IsRemoveInterface());
}

} // namespace Halvern
