/*
 * Keeps one current scene and swaps it for another through a coroutine, with further scenes loaded
 * beside it or ahead of need. Asynchronous changes and additions are streams whose subscription
 * starts a routine of the manager, and both routines get their scene from Obtain, which prefers a
 * reservation to a new load. _isChangeingScene admits one change at a time, while
 * _loadReservedScenes holds the reservations until a change takes them or all are disposed of.
 * Results travel back through the onLoaded callback, an empty scene standing for failure.
 */
#include "core/app/transition_manager.h"

#include "core/app/master_manager.h"
#include "engine/assets/assets.h"

namespace Halvern {
namespace {

namespace Scenes = Engine::Scenes;

constexpr int RESERVATION_PRIORITY = -128;
constexpr auto NO_SCENE = static_cast<SceneDefine>(-1);

/// A number that is no scene gets a name that no file has, so it fails as a missing scene does.
std::string FileName(SceneDefine scene) {
    const std::string_view name = SceneNameDefine::NameOf(scene);
    return name.empty() ? Format("(number {0})", scene) : std::string(name);
}

} // namespace

ENGINE_COMPONENT(TransitionManager);

void TransitionManager::InitializeOnAwake() {
    _currentScene = Scenes::Active();
}

void TransitionManager::ShutdownOnDestroy() {
    _subjectCompleteTransition.Complete();
}

void TransitionManager::ChangeActiveSceneAsync(SceneId scene) {
    ChangeActiveSceneAsync(scene, *this, [scene](const SceneRef& loaded) {
        if (!loaded && MasterManager::HasInstance()) {
            MasterManager::Instance()->RecoverFromFailedScene(scene.value);
        }
    });
}

Stream<TransitionManager::SceneRef> TransitionManager::ChangeActiveSceneAsObservable(SceneId scene) {
    return AsObservable(&TransitionManager::SceneTransitionRoutine, scene.value);
}

Stream<TransitionManager::SceneRef> TransitionManager::AsObservable(SceneRoutine routine, SceneDefine scene) {
    // The routine is the manager's own, so that a subscriber who leaves does not leave the work half done.
    return Stream<SceneRef>([self = Ref(this), routine, scene](const Engine::ObserverPtr<SceneRef>& out) {
        const auto tell = [out](const SceneRef& loaded) {
            out->Next(loaded);
            out->Complete();
        };
        StartRoutine(*self, std::invoke(routine, *self, scene, tell));
    });
}

Routine TransitionManager::SceneTransitionRoutine(SceneDefine scene, OnCompleteScene onLoaded) {
    // The first test matters for -1: an empty current scene also has that id, and a request for it
    // would otherwise count as already loaded.
    if (_currentScene && CurrentSceneId() == scene) {
        Log::Info("TransitionManager: シーン '{0}' は既に読み込まれています", scene);
        co_await Engine::NextFrame();
        onLoaded(GetScene(scene));
        co_return;
    }
    if (_isChangeingScene) {
        Log::Error("TransitionManager: シーン変更中に ChangeActiveScene を呼び出さないでくれ！");
        co_return;
    }

    // A scene that is not there is refused before anything goes, so that the stage the caller stands on stays.
    if (!Scenes::Exists(FileName(scene))) {
        Log::Error("TransitionManager: シーン '{0}' がありません", FileName(scene));
        co_await Engine::NextFrame();
        onLoaded(nullptr);
        co_return;
    }

    // A listener that throws must not leave the change half done, with every later one refused.
    _isChangeingScene = true;
    const Ref<MasterManager> master = MasterManager::HasInstance() ? MasterManager::Instance() : nullptr;
    if (master && !master->IsInGame()) {
        Engine::Guarded([&] { master->AddBusy(*this); });
    }
    Engine::Guarded([this] { _subjectBeforeTransition.Emit(_currentScene); });

    // Unless it was reserved, the new scene starts loading only after the old one is gone.
    co_await Scenes::UnloadAsync(_currentScene ? _currentScene->Name() : "")->Completed();
    _currentScene = co_await Obtain(scene, &_asyncLoad);
    // Now in use, the scene must leave the reservations, or DisposeAllReservedScene would unload
    // it. A failed one goes too, so that it can be reserved again.
    _loadReservedScenes.erase(scene);
    Scenes::SetActive(_currentScene);
    Engine::Assets::UnloadUnused();

    // Cleared before anyone is told, so that a listener or the caller can request the next change
    // from its callback.
    _isChangeingScene = false;
    // A copy, because a listener that starts another change may alter _currentScene before
    // onLoaded runs.
    const SceneRef loaded = _currentScene;
    // IsInGame is not asked again: a change that began outside play must end its busy state even
    // if play has started meanwhile.
    if (master) {
        Engine::Guarded([&] { master->RemoveBusy(*this); });
    }
    if (loaded) {
        Engine::Guarded([&] { _subjectCompleteTransition.Emit(loaded); });
    }
    onLoaded(loaded);
}

Task<TransitionManager::SceneRef> TransitionManager::Obtain(SceneDefine scene, Operation* started) {
    // A reservation whose scene failed or has been unloaded since is of no use.
    if (const auto reserved = _loadReservedScenes.find(scene);
        reserved != _loadReservedScenes.end() && GetScene(scene)) {
        // The copy keeps the operation alive if the reservations are disposed of during the wait.
        const Operation reservation = reserved->second;
        co_await reservation->Completed();
        co_return reservation->HasFailed() ? nullptr : GetScene(scene);
    }

    StartCPUBoost();
    const Operation load = Scenes::LoadAsync(FileName(scene));
    // Set before the wait, so that ProgressChange can follow the load as it runs.
    if (started != nullptr) {
        *started = load;
    }
    co_await load->Completed();
    EndCPUBoost();
    co_return load->HasFailed() ? nullptr : GetScene(scene);
}

void TransitionManager::AddScene(SceneId scene) {
    Scenes::LoadNow(FileName(scene.value));
}

Stream<TransitionManager::SceneRef> TransitionManager::AddSceneAsyncAsObservable(SceneId scene) {
    return AsObservable(&TransitionManager::AddSceneRoutine, scene.value);
}

Routine TransitionManager::AddSceneRoutine(SceneDefine scene, OnCompleteScene onLoaded) {
    // A finished reservation leaves Obtain nothing to wait for, so a frame is spent here to keep
    // the callback out of the caller's own call.
    if (_loadReservedScenes.contains(scene) && !IsSceneReservedAndLoading(scene)) {
        co_await Engine::NextFrame();
    }
    onLoaded(co_await Obtain(scene, nullptr));
}

// The reservation map is left alone: should the scene be in it, Obtain sees that GetScene is empty
// and loads afresh.
void TransitionManager::UnloadSceneAsync(SceneId scene) {
    Scenes::UnloadAsync(FileName(scene.value));
}

void TransitionManager::UnloadSceneAsync(SceneId scene, const Engine::Owner& owner, std::function<void()> onUnloaded) {
    UnloadSceneAsyncAsObservable(scene).Subscribe(owner, std::move(onUnloaded));
}

Stream<> TransitionManager::UnloadSceneAsyncAsObservable(SceneId scene) {
    return Stream<>([scene](const Engine::ObserverPtr<>& out) {
        Scenes::UnloadAsync(FileName(scene.value))->Completed().Feed(out);
    });
}

void TransitionManager::SetActiveScene(SceneId scene) {
    if (Scenes::SetActive(GetScene(scene))) {
        // The former scene stays loaded; the next change will unload this one instead.
        _currentScene = Scenes::Active();
    } else {
        Log::Warning("TransitionManager: ID '{0}' をアクティブシーンにできない！", Engine::ToInt(scene.value));
    }
}

void TransitionManager::SetActiveScene(const SceneRef& scene) {
    SetActiveScene(GetSceneIdByScene(scene));
}

void TransitionManager::ReserveScene(SceneId scene) {
    if (GetScene(scene)) {
        return;
    }
    if (_loadReservedScenes.contains(scene.value)) {
        Log::Warning("ReserveScene OOPS: Scene '{0}' is already reserved to load.", scene.value);
        return;
    }
    const Operation load = Scenes::LoadAsync(FileName(scene.value));
    load->SetPriority(RESERVATION_PRIORITY);
    _loadReservedScenes.emplace(scene.value, load);
}

void TransitionManager::ReserveSceneFromList(std::span<const int> buildIndexes) {
    for (const int buildIndex : buildIndexes) {
        ReserveScene(buildIndex);
    }
}

void TransitionManager::DisposeAllReservedScene() {
    // The map is emptied first, so the loop walks a copy of its own that no other call can alter.
    for (const auto& reservation : std::exchange(_loadReservedScenes, {})) {
        UnloadSceneAsync(reservation.first);
    }
}

bool TransitionManager::IsSceneReservedAndLoading(SceneId scene) const {
    const auto reservation = _loadReservedScenes.find(scene.value);
    return reservation != _loadReservedScenes.end() && !reservation->second->IsDone();
}

void TransitionManager::StartCPUBoost() {
    // Two overlapping loads count 1, 2, 1, 0 and log one start and one end.
    if (++_boostCounter == 1) {
        Log::Info("start cpu boost");
    }
}

void TransitionManager::EndCPUBoost() {
    if (--_boostCounter == 0) {
        Log::Info("end cpu boost");
    }
}

float TransitionManager::ProgressChange() const {
    if (_asyncLoad) {
        return _asyncLoad->Progress();
    }
    // Until some change has loaded a scene itself there is no operation to ask, so a change reads
    // 0 while it runs and 1 once done.
    return _isChangeingScene ? 0 : 1;
}

SceneDefine TransitionManager::GetSceneIdByScene(const SceneRef& scene) {
    return scene ? SceneNameDefine::Find(scene->Name()).value_or(NO_SCENE) : NO_SCENE;
}

TransitionManager::SceneRef TransitionManager::GetScene(SceneId scene) {
    return Scenes::Named(FileName(scene.value));
}

} // namespace Halvern
