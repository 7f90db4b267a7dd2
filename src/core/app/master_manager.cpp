/*
 * Moves the application between title, play and gallery with coroutines, and keeps the set of
 * components that make it busy. Public calls prepare sound, fader and play state, then hand a
 * routine to `StartFlow`, which ends the one before it. `m_isInGame` steers these routines: while
 * it is false, they first unload any in-game scenes that are present, and a start of play loads
 * them anew. When a scene fails, the recovery starts a new flow from inside the failing one, which
 * then has to return without doing more.
 */
#include "core/app/master_manager.h"

#include "audio/sound_manager.h"
#include "core/app/fade_manager.h"
#include "core/app/transition_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "devtools/debug_manager.h"
#include "engine/platform/application.h"
#include "engine/render/environment.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"

namespace Halvern {
namespace {

using LayerModes = PlayAreaManager::LayerModes;
using SceneRef = TransitionManager::SceneRef;

TransitionManager& Transitions() {
    return *TransitionManager::Instance();
}

bool IsPresent(SceneDefine scene) {
    return static_cast<bool>(TransitionManager::GetScene(scene));
}

void StopAllSound(BgmPlayer::StopMode mode, float fadeSeconds) {
    if (SoundManager::HasInstance()) {
        SoundManager::Instance()->StopAll(mode, fadeSeconds);
    }
}

UIFader& SceneFader() {
    return *FadeManager::Instance()->sceneFader;
}

} // namespace

ENGINE_COMPONENT(MasterManager);

void MasterManager::Describe(Engine::Fields& fields) {
    fields("_titleScene", _titleScene)("_blankScene", _blankScene)("_ingameSceneDefines", _ingameSceneDefines);
    fields("_fadeDurationExit", _fadeDurationExit);
}

void MasterManager::Start() {
    // `ExitFade` emits this before it starts its own fade, so `Dispose` hits an older fade on the
    // same fader and not the new one.
    _subjectBeforeExitFade.Subscribe(*this, [this] {
        StopAllSound(BgmPlayer::StopMode::Fade, _fadeDurationExit);
        SceneFader().Dispose();
    });
    if (DebugManager::HasInstance()) {
        FollowSuperAuto();
    }
    _reactiveSpoilerMode.Subscribe(*this, [](bool isSpoiler) { Log::Info("ネタバレモード = <b>{0}</b>", isSpoiler); });
}

void MasterManager::FollowSuperAuto() {
    Engine::Streams::Watch([this] { return IsSuperAutoMode(); }).Subscribe(*this, [this](bool isOn) {
        // Acts on the switch to on, and only during play. Switching super auto off leaves the play
        // mode as it is.
        if (isOn && m_isInGame && InGameManager::HasInstance()) {
            InGameManager::Timeline()->MessageProcessor().SetPlayMode(MessagePlayer::PlayModes::Auto);
        }
    });
}

void MasterManager::LateUpdate() {
    // A destroyed component cannot call `RemoveBusy`, so the set is swept here. Until then
    // `IsBusy` may still answer true.
    if (_busyComponentList.RemoveDestroyed()) {
        ToggleBusy(!_busyComponentList.IsEmpty());
    }
}

void MasterManager::OnApplicationQuit() {
    _subjectQuitApplication.Fire();
    SingletonComponent::OnApplicationQuit();
}

bool MasterManager::IsTitleScene() const {
    return Transitions().CurrentSceneId() == _titleScene;
}

bool MasterManager::IsSuperAutoMode() const {
    return DebugManager::HasInstance() && DebugManager::Instance()->IsSuperAutoMode();
}

void MasterManager::AddBusy(const Engine::Component& component) {
    // Membership is not counted: after two calls for the same component, a single `RemoveBusy`
    // takes it out.
    if (_busyComponentList.Add(component)) {
        ToggleBusy(true);
    }
}

void MasterManager::RemoveBusy(const Engine::Component& component) {
    if (_busyComponentList.Remove(component) && _busyComponentList.IsEmpty()) {
        ToggleBusy(false);
    }
}

void MasterManager::ToggleBusy(bool isBusy) {
    // The flag is already new when subscribers run, so one that asks `IsBusy` gets the value being
    // emitted.
    if (std::exchange(m_isBusy, isBusy) != isBusy) {
        _subjectToggleBusyProcess.Emit(isBusy);
    }
}

Stream<> MasterManager::WhenIdle() const {
    // The state is read when the stream is asked for, not when it is subscribed to, so callers
    // should subscribe straight away.
    if (m_isBusy) {
        return OnToggleBusyProcess().Filter([](bool isBusy) { return !isBusy; }).First().AsUnit();
    }
    return Stream<>([](const Engine::ObserverPtr<>& out) {
        out->Next();
        out->Complete();
    });
}

void MasterManager::ForceToTitle() {
    StopAllSound(BgmPlayer::StopMode::Immidiate, 0);
    // The running fade has to go first, or it could paint over the black that is set next.
    SceneFader().Dispose();
    SceneFader().SetColour(ColorDefine::Black);
    EndUnfinishedStart();
    if (m_isInGame) {
        ExitInGame(_titleScene);
    } else if (IsTitleScene()) {
        // With the title already active, the detour through the blank scene is what makes it load
        // again.
        StartFlow(GoThrough({_blankScene, _titleScene}));
    } else {
        StartFlow(GoThrough({_titleScene}));
    }
}

void MasterManager::RecoverFromFailedScene(SceneDefine scene) {
    // Going back to the title needs these two scenes, so trying that after one of them failed
    // could repeat the failure endlessly.
    if (scene == _titleScene || scene == _blankScene) {
        Engine::Application::Fail(Format("The game cannot go on without the scene '{0}'.", scene));
    } else {
        ForceToTitle();
    }
}

void MasterManager::EndUnfinishedStart() {
    // The in-game scenes that have woken by now may have borrowed the menu, which they give back when play ends.
    if (!m_isInGame && std::ranges::any_of(_ingameSceneDefines, IsPresent)) {
        Engine::Guarded([this] { _subjectBeforeEndInGame.Emit(); });
    }
}

void MasterManager::StartInGame(int scenarioId) {
    EndUnfinishedStart();
    // From inside play the layers stay as they are. Otherwise the request holds until
    // `OnLoadedAllInGame`, or `GoThrough` if another flow takes over.
    if (!m_isInGame) {
        PlayAreaManager::Instance()->RequestLayerMode(*this, LayerModes::Nothing);
        PlayAreaManager::Instance()->SetClearColor(ColorDefine::Black);
    }
    // This stays in the set across the waits of the flow. A second start during the first adds
    // nothing, and one removal still ends it.
    AddBusy(*this);
    Engine::Guarded([&] { _subjectBeforeStartInGame.Emit(scenarioId); });
    StartFlow(StartPlayFlow());
}

void MasterManager::StartScenarioFromFile(int fileIndex) {
    GameData& data = *GameData::Instance();
    if (data.LoadSaveData(fileIndex)) {
        StartInGame(data.CurrentSaveData().SequenceID());
    } else {
        Log::Error("Save slot {0} could not be loaded.", fileIndex);
        ForceToTitle();
    }
}

void MasterManager::StartScenarioFromAutoSave() {
    StartScenarioFromFile(GameData::INDEX_AUTOSAVE);
}

void MasterManager::StartScenarioWithFade(int scenarioId) {
    FadeOutOfPlay([this, scenarioId] { StartInGame(scenarioId); });
}

void MasterManager::StartScenarioFromFileWithFade(int fileIndex) {
    FadeOutOfPlay([this, fileIndex] { StartScenarioFromFile(fileIndex); });
}

void MasterManager::ExitInGameWithFade(SceneDefine nextScene) {
    FadeOutOfPlay([this, nextScene] { ExitInGame(nextScene); });
}

void MasterManager::FadeOutOfPlay(std::function<void()> onFaded) {
    if (m_isInGame) {
        InGameManager::Instance()->DisableReady();
    }
    ExitFade(std::move(onFaded));
}

void MasterManager::ExitFade(std::function<void()> onFaded) {
    Engine::Guarded([this] { _subjectBeforeExitFade.Emit(); });
    SceneFader().StartFade(ColorDefine::Black, _fadeDurationExit, false, std::move(onFaded));
}

void MasterManager::ExitInGame(SceneDefine nextScene) {
    // In super auto `nextScene` is ignored and play is neither ended nor announced as ending: it
    // restarts at the next scenario, or at the new game's when there is none.
    if (IsSuperAutoMode()) {
        const int next = LocalData::Instance()->NextScenarioID();
        StartInGame(next != GameDefine::INVALID_VALUE ? next : DataManager::Instance()->GeneralData().GetNewGameSqid());
        return;
    }
    Engine::Guarded([this] { _subjectBeforeEndInGame.Emit(); });
    // Must be cleared before the flow starts, since `GoThrough` unloads the in-game scenes only
    // while this is false.
    m_isInGame = false;
    StartFlow(GoThrough({nextScene}));
}

void MasterManager::StartGallery() {
    StartFlow(GoThrough({_blankScene, SceneDefine::Gallery}));
}

void MasterManager::ReturnTitleFromGallery(int backgroundId) {
    SoundManager::Bgm().Stop(BgmPlayer::StopMode::Fade);
    PlayAreaManager::Instance()->BackToInitialParent();
    ExitFade([this, backgroundId] {
        // The background goes once the fade has finished, so its removal happens behind black.
        Transitions().UnloadSceneAsync(backgroundId);
        ExitInGame(SceneDefine::MainTitle);
    });
}

bool MasterManager::SaveGame(int fileIndex) {
    return m_isInGame && GameData::Instance()->Save(fileIndex);
}

void MasterManager::AutoSave() {
    const int scenarioId = LocalData::Instance()->NextScenarioID();
    if (DataManager::Instance()->GeneralData().GetScenarioInfo(scenarioId).IgnoreFileSave) {
        Log::Info("シナリオ '{0:D5}' はセーブ禁止なのでオートセーブをスキップします", scenarioId);
    } else {
        SaveGame(GameData::INDEX_AUTOSAVE);
    }
}

void MasterManager::StartFlow(Routine flow) {
    // A flow may start its successor before its own first wait, so it is stopped through its owner, not a handle.
    m_flow.EndActivities();
    StartRoutine(m_flow, std::move(flow));
}

// From outside play this clears leftovers, passes through the blank scene and adds the in-game
// scenes. From inside play those scenes stay, and only the change to the blank scene comes before
// play is made ready again.
Routine MasterManager::StartPlayFlow() {
    if (!m_isInGame) {
        co_await UnloadInGameScenes();
    }
    if (!co_await ChangeScene(_blankScene)) {
        co_return;
    }
    if (!m_isInGame) {
        if (!co_await AddInGameScenes()) {
            co_return;
        }
        Engine::Guarded([this] { _subjectLoadCompleteInGame.Emit(); });
    }
    OnLoadedAllInGame();
}

void MasterManager::OnLoadedAllInGame() {
    Engine::Environment::Current().fog.enabled = false;
    // Set before `RemoveBusy`, so that whoever waited for the application to be idle finds play
    // running.
    m_isInGame = true;
    RemoveBusy(*this);
    InGameManager::Instance()->ReadyOnStart();
    PlayAreaManager::Instance()->DisposeLayerMode(*this, LayerModes::Nothing);
}

// The list is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait.
Routine MasterManager::GoThrough(std::vector<SceneDefine> scenes) {
    // This may have taken over from a start of play that had not finished.
    RemoveBusy(*this);
    PlayAreaManager::Instance()->DisposeLayerMode(*this, LayerModes::Nothing);
    if (!m_isInGame) {
        co_await UnloadInGameScenes();
    }
    for (const SceneDefine scene : scenes) {
        if (!co_await ChangeScene(scene)) {
            co_return;
        }
    }
}

Task<bool> MasterManager::ChangeScene(SceneDefine scene) {
    co_await Engine::WaitWhile([] { return Transitions().IsChangingScene(); });
    const std::optional<SceneRef> loaded = co_await Transitions().ChangeActiveSceneAsObservable(scene);
    // A missing result and an empty scene reference both count as failure.
    if (!loaded.value_or(nullptr)) {
        RecoverFromFailedScene(scene);
        co_return false;
    }
    co_return true;
}

Task<bool> MasterManager::AddInGameScenes() {
    std::vector<Stream<>> loads;
    for (const SceneDefine scene : _ingameSceneDefines) {
        loads.push_back(Transitions().AddSceneAsyncAsObservable(scene).AsUnit());
    }
    co_await Engine::Streams::WhenAll(std::move(loads));
    // `AsUnit` has dropped the loaded scenes from the results, so success is judged by which
    // scenes are present.
    if (!std::ranges::all_of(_ingameSceneDefines, IsPresent)) {
        ForceToTitle();
        co_return false;
    }
    co_return true;
}

Routine MasterManager::UnloadInGameScenes() {
    // Whatever scene holds the rig is about to go, the gallery's as well as one of these.
    PlayAreaManager::Instance()->BackToInitialParent();
    std::vector<Stream<>> unloads;
    // Unloads are requested in reverse order of the list and awaited together: of A, B and C with
    // B absent, C is requested first and then A.
    for (auto scene = _ingameSceneDefines.rbegin(); scene != _ingameSceneDefines.rend(); ++scene) {
        if (IsPresent(*scene)) {
            unloads.push_back(Transitions().UnloadSceneAsyncAsObservable(*scene));
        }
    }
    if (!unloads.empty()) {
        co_await Engine::Streams::WhenAll(std::move(unloads));
    }
}

} // namespace Halvern
