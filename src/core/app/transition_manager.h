#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>

#include "data/definitions/scene_define.h"
#include "engine/scene/scenes.h"
#include "foundation/singleton_component.h"

namespace Halvern {

/// A scene by its name or by its number, which need not be in range.
struct SceneId {
    SceneId(SceneDefine scene) : value(scene) {}
    SceneId(int buildIndex) : value(static_cast<SceneDefine>(buildIndex)) {}

    SceneDefine value;
};

/// Loads, activates and unloads every scene. It lives in a permanent scene.
///
/// Callbacks run in a later frame, unless their owner has been destroyed by then, and may leave out the scene
/// parameter. A scene that is out of range, missing or malformed is logged, and its caller is given an empty scene.
class TransitionManager : public SingletonComponent<TransitionManager> {
public:
    using SceneRef = Ref<Engine::Scene>;
    using OnCompleteScene = std::function<void(const SceneRef&)>;

    /// Unloads the current scene, loads this one and makes it the active one. Outside play the application is busy
    /// meanwhile. A change to the current scene reloads nothing. While another change runs, the request is refused
    /// with an error and never calls back.
    template <typename OnLoaded>
    void ChangeActiveSceneAsync(SceneId scene, const Engine::Owner& owner, OnLoaded onLoaded) {
        ChangeActiveSceneAsObservable(scene).Subscribe(owner, std::move(onLoaded));
    }
    /// With nobody to tell, a failure goes to `MasterManager::RecoverFromFailedScene`.
    void ChangeActiveSceneAsync(SceneId scene);
    /// The same change for each subscriber: emits the scene once, and completes.
    Stream<SceneRef> ChangeActiveSceneAsObservable(SceneId scene);

    /// Loads inside the call.
    void AddScene(SceneId scene);
    /// Loads beside the active scene. A scene that is reserved is only waited for, and stays reserved.
    template <typename OnLoaded>
    void AddSceneAsync(SceneId scene, const Engine::Owner& owner, OnLoaded onLoaded) {
        AddSceneAsyncAsObservable(scene).Subscribe(owner, std::move(onLoaded));
    }
    /// The same load for each subscriber: emits the scene once, and completes.
    Stream<SceneRef> AddSceneAsyncAsObservable(SceneId scene);

    void UnloadSceneAsync(SceneId scene);
    void UnloadSceneAsync(SceneId scene, const Engine::Owner& owner, std::function<void()> onUnloaded);
    /// Unloads when it is subscribed to, emits once, and completes.
    Stream<> UnloadSceneAsyncAsObservable(SceneId scene);

    /// Makes a loaded scene the current one; any other is logged and changes nothing.
    void SetActiveScene(SceneId scene);
    void SetActiveScene(const SceneRef& scene);

    /// Loads a scene ahead of its change, behind all other loads. It wakes as soon as it has loaded.
    void ReserveScene(SceneId scene);
    void ReserveSceneFromList(std::span<const int> buildIndexes);
    /// Unloads the reserved scenes that no change has taken.
    void DisposeAllReservedScene();
    bool IsSceneReservedAndLoading(SceneId scene) const;

    /// Bracket a load that the player waits for. They nest, and only log.
    void StartCPUBoost();
    void EndCPUBoost();

    bool IsChangingScene() const { return _isChangeingScene; }
    /// From 0 to 1, of the latest change that had to load its scene.
    float ProgressChange() const;
    /// Empty in the middle of a change, and after one that failed.
    const SceneRef& CurrentScene() const { return _currentScene; }
    SceneDefine CurrentSceneId() const { return GetSceneIdByScene(_currentScene); }
    /// -1 for an empty scene.
    static SceneDefine GetSceneIdByScene(const SceneRef& scene);
    /// The scene if it is loading or loaded; else empty.
    static SceneRef GetScene(SceneId scene);

    /// Emits the scene that is about to be unloaded.
    Stream<SceneRef> OnBeforeTransition() const { return _subjectBeforeTransition; }
    /// Emits the new active scene, before the caller is told. Silent for a change that fails.
    Stream<SceneRef> OnCompleteTransition() const { return _subjectCompleteTransition; }

private:
    using Operation = std::shared_ptr<Engine::LoadOperation>;
    using SceneRoutine = Routine (TransitionManager::*)(SceneDefine, OnCompleteScene);

    void InitializeOnAwake() override;
    void ShutdownOnDestroy() override;

    Stream<SceneRef> AsObservable(SceneRoutine routine, SceneDefine scene);
    Routine SceneTransitionRoutine(SceneDefine scene, OnCompleteScene onLoaded);
    Routine AddSceneRoutine(SceneDefine scene, OnCompleteScene onLoaded);
    /// Waits for the scene's reservation, or else loads it; `started` is given the operation of such a load.
    Task<SceneRef> Obtain(SceneDefine scene, Operation* started);

    SceneRef _currentScene;
    Operation _asyncLoad;
    bool _isChangeingScene = false;
    std::map<SceneDefine, Operation> _loadReservedScenes;
    int _boostCounter = 0;
    Subject<SceneRef> _subjectBeforeTransition;
    Subject<SceneRef> _subjectCompleteTransition;
};

} // namespace Halvern
