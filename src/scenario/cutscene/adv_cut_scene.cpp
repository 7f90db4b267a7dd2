/*
 * Plays a cut-scene's timeline once its scene is current, and reports its end through two signals.
 * Start binds the fader and the ways to stop, then PrepareTimeline leads to StartTimeline, at once
 * or after some frames. Pause requests are kept in a set and applied to the director while the
 * timeline runs. OnTimelineEnd handles a natural end, whereas DisposeTimeline stops the director
 * without those signals.
 */
#include "scenario/cutscene/adv_cut_scene.h"

#include "core/app/fade_manager.h"
#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "core/app/vr_utility.h"
#include "core/input/game_input_manager.h"
#include "core/platform/play_area_manager.h"
#include "foundation/utility/timeline_director_ext.h"
#include "ingame/menu/main_menu_manager.h"

namespace Halvern {
namespace {

constexpr std::string_view FADER_TRACK_NAME = "Fade Cat Scene Track";
constexpr float CANCEL_HOLD_SECONDS = 1.0f;

void GoToTitle() {
    MasterManager::Instance()->ForceToTitle();
}

} // namespace

ENGINE_COMPONENT(AdvCutScene);

void AdvCutScene::Describe(Engine::Fields& fields) {
    fields("_director", _director)("m_isForceCpuThrottle", m_isForceCpuThrottle);
    fields("m_startWaitFrames", m_startWaitFrames);
}

void AdvCutScene::Start() {
    // The fader and the listeners below are bound before PrepareWhenSceneIsCurrent, which can
    // start the timeline within this very call when no frames are to be waited.
    BindFader(*FadeManager::Instance()->sceneFader);
    TransitionManager::Instance()->OnBeforeTransition().First().Subscribe(*this, [this] { DisposeTimeline(); });
    MasterManager::Instance()->OnBeforeExitFade().Subscribe(*this, [this] { DisposeTimeline(); });
    if (!MasterManager::Instance()->IsInGame()) {
        ShowOutsidePlay();
    }
    PrepareWhenSceneIsCurrent();
    MainMenuManager::Instance()->OnToggleMenu().Subscribe(
        *this, [this](bool isOpened) { isOpened ? AddPauseRequest(*this) : RemovePauseRequest(*this); });
}

void AdvCutScene::ShowOutsidePlay() {
    PlayAreaManager::Instance()->SetClearColor(ColorDefine::TransparentBlack);
    FadeManager::Instance()->sceneFader->StartFade(ColorDefine::TransparentBlack, 0.0f, true);
    _subjectCompleteTimeline.First().Subscribe(*this, GoToTitle);
    Engine::Streams::EveryFrame().Subscribe(*this, [this] { WatchCancelButton(); });
}

void AdvCutScene::WatchCancelButton() {
    using VRDeviceDefine::Buttons;
    using VRDeviceDefine::HandType;
    const GameInputManager& input = *GameInputManager::Instance();
    // A release drops the timer, so a press let go after 0.6 seconds leads nowhere, while one held
    // for 1.0 goes to the title. A further press while the timer is pending does not start a
    // second one.
    if (input.GetVRButtonUp(HandType::Both, Buttons::Cancel)) {
        m_cancelHold.Dispose();
    } else if (input.GetVRButtonDown(HandType::Both, Buttons::Cancel) && !m_cancelHold) {
        m_cancelHold = Engine::AfterSeconds(*this, CANCEL_HOLD_SECONDS, GoToTitle);
    }
}

void AdvCutScene::PrepareWhenSceneIsCurrent() {
    const TransitionManager& transitions = *TransitionManager::Instance();
    const auto isOwn = [this](const Ref<Engine::Scene>& scene) { return scene == Object().OwningScene(); };
    // The transition may already be over when this runs, and then there is no completion left to
    // wait for. Otherwise the first completion that brings in this object's scene starts the
    // timeline, and later ones are ignored.
    if (isOwn(transitions.CurrentScene())) {
        PrepareTimeline();
    } else {
        transitions.OnCompleteTransition().Filter(isOwn).First().Subscribe(*this, [this] { PrepareTimeline(); });
    }
}

void AdvCutScene::BindFader(const UIFader& fader) const {
    _director->Bind(FADER_TRACK_NAME, fader.Object());
}

void AdvCutScene::PrepareTimeline() {
    if (m_isForceCpuThrottle) {
        VrUtility::OnLoadStart(false);
    }
    if (m_startWaitFrames <= 0) {
        StartTimeline();
    } else {
        Engine::AfterFrames(*this, m_startWaitFrames, [this] { StartTimeline(); });
    }
}

void AdvCutScene::StartTimeline() {
    StopDirector();
    // The flag has to be set before UpdatePause, which does nothing until the timeline counts as
    // running. That call applies requests made before the start, such as an open menu's. The
    // signal goes out last, so a listener that asks for a pause in response stops the director at
    // once.
    _disposeTimeline = TimelineDirectorExt::PlayAsStream(_director).Subscribe(*this, [this] { OnTimelineEnd(); });
    _isPlayStarted = true;
    UpdatePause();
    _subjectStartTimeline.Emit();
}

void AdvCutScene::DisposeTimeline() {
    // Leaving the scene, leaving play, destruction and quitting can all arrive here for the same
    // run. Clearing the flag as it is read lets the first caller do the work, and OnLoadEnd is not
    // repeated.
    if (!std::exchange(_isPlayStarted, false)) {
        return;
    }
    if (m_isForceCpuThrottle) {
        VrUtility::OnLoadEnd(false);
    }
    StopDirector();
}

void AdvCutScene::StopDirector() {
    // In this order, so that the stop is not taken for the end.
    _disposeTimeline.Dispose();
    if (_director) {
        _director->Stop();
    }
}

void AdvCutScene::OnTimelineEnd() {
    // Set before the signals, so that a listener that changes the pause requests no longer moves
    // the director. The started flag stays set, which leaves OnLoadEnd to the later
    // DisposeTimeline.
    _isFinished = true;
    _subjectForwardCommand.Emit();
    _subjectCompleteTimeline.Emit();
}

void AdvCutScene::AddPauseRequest(const Engine::Component& requester) {
    // A set counts each requester once, however often it asks. If the menu and a video both ask,
    // the timeline resumes only when both have withdrawn.
    _pauseRequestList.insert(&requester);
    UpdatePause();
}

void AdvCutScene::RemovePauseRequest(const Engine::Component& requester) {
    _pauseRequestList.erase(&requester);
    UpdatePause();
}

void AdvCutScene::UpdatePause() const {
    if (IsRunning()) {
        _pauseRequestList.empty() ? _director->Resume() : _director->Pause();
    }
}

} // namespace Halvern
