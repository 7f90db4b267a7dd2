#pragma once

#include <functional>
#include <vector>

#include "core/app/requester_set.h"
#include "data/definitions/scene_define.h"
#include "foundation/singleton_component.h"

namespace Halvern {

/// The state of the application: whether play is running, whether it is busy, and every flow between the title, play
/// and the gallery. It lives in a permanent scene.
///
/// A flow returns at once and goes on in later frames. It waits for a scene change that is already running, and takes
/// over from a flow that has not finished. When a scene or a save cannot be loaded, the game goes back to the title.
class MasterManager : public SingletonComponent<MasterManager> {
public:
    using BusySet = RequesterSet<Engine::Component>;

    void Describe(Engine::Fields& fields) override;

    /// Cuts to black and silence, leaves play if it runs, and loads the title afresh.
    void ForceToTitle();
    /// For a flow whose scene could not be loaded: back to the title or, when that cannot be reached, out of the
    /// program with status 1.
    void RecoverFromFailedScene(SceneDefine scene);

    /// Starts play at a scenario, also from inside play.
    void StartInGame(int scenarioId);
    void StartScenario(int scenarioId) { StartInGame(scenarioId); }
    void StartScenarioFromFile(int fileIndex);
    void StartScenarioFromAutoSave();
    void StartScenarioWithFade(int scenarioId);
    void StartScenarioFromFileWithFade(int fileIndex);

    /// Fades picture and sound out, and then calls back.
    void ExitFade(std::function<void()> onFaded);
    /// Leaves play for the title or another scene. In super auto, play starts again instead.
    void ExitInGame() { ExitInGame(_titleScene); }
    void ExitInGame(SceneDefine nextScene);
    void ExitInGameWithFade() { ExitInGameWithFade(_titleScene); }
    void ExitInGameWithFade(SceneDefine nextScene);

    void StartGallery();
    /// `backgroundId` is the number of the stage that the gallery has added.
    void ReturnTitleFromGallery(int backgroundId);

    /// False when nothing was saved: outside play, or because the file could not be written.
    bool SaveGame(int fileIndex);
    /// Saves into the autosave's slot, unless the next scenario forbids it.
    void AutoSave();

    /// The application is busy while any component is in the busy set. One that is destroyed leaves it by itself.
    void AddBusy(const Engine::Component& component);
    void RemoveBusy(const Engine::Component& component);
    const std::vector<BusySet::Member>& BusyComponentList() const { return _busyComponentList.Members(); }

    bool IsInGame() const { return m_isInGame; }
    bool IsBusy() const { return m_isBusy; }
    SceneDefine TitleScene() const { return _titleScene; }
    bool IsTitleScene() const;
    bool IsSuperAutoMode() const;
    bool IsSpoilerMode() const { return _reactiveSpoilerMode.Value(); }
    void SetSpoilerMode(bool isSpoiler) { _reactiveSpoilerMode.SetValue(isSpoiler); }

    /// Emits the scenario's id whenever play is started, before any scene changes.
    Stream<int> OnBeforeStartInGame() const { return _subjectBeforeStartInGame; }
    /// Emits when the in-game scenes have loaded; not when play is restarted from inside play.
    Stream<> OnLoadCompleteInGame() const { return _subjectLoadCompleteInGame; }
    Stream<> OnBeforeExitFade() const { return _subjectBeforeExitFade; }
    /// Emits at the start of `ExitInGame`, also when play is not running.
    Stream<> OnBeforeEndInGame() const { return _subjectBeforeEndInGame; }
    /// Emits `IsBusy` whenever it changes.
    Stream<bool> OnToggleBusyProcess() const { return _subjectToggleBusyProcess; }
    /// Emits once: at the subscription or, while the application is busy, when that ends.
    Stream<> WhenIdle() const;
    /// Fires once. By then other managers may have given up their instances.
    Stream<> OnQuitApplication() const { return _subjectQuitApplication; }
    Stream<bool> ReactiveSpoilerMode() const { return _reactiveSpoilerMode; }

private:
    void Start() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;

    void FollowSuperAuto();
    void ToggleBusy(bool isBusy);
    void FadeOutOfPlay(std::function<void()> onFaded);

    void EndUnfinishedStart();
    void StartFlow(Routine flow);
    Routine StartPlayFlow();
    /// Takes the in-game scenes away, if they are there, and then changes to each of `scenes` in turn.
    Routine GoThrough(std::vector<SceneDefine> scenes);
    /// These two answer false when a scene has failed, and the flow has been taken over.
    Task<bool> ChangeScene(SceneDefine scene);
    Task<bool> AddInGameScenes();
    Routine UnloadInGameScenes();
    void OnLoadedAllInGame();

    SceneDefine _titleScene = SceneDefine::Title;
    /// The empty scene that flows pass through.
    SceneDefine _blankScene = SceneDefine::Blank;
    /// The scenes that are there for as long as play runs.
    std::vector<SceneDefine> _ingameSceneDefines;
    float _fadeDurationExit = 1;

    /// Owns the routine of the flow that is running.
    Engine::Owner m_flow;
    BusySet _busyComponentList;
    bool m_isInGame = false;
    bool m_isBusy = false;

    Subject<> _subjectLoadCompleteInGame;
    Subject<> _subjectBeforeExitFade;
    Subject<> _subjectBeforeEndInGame;
    Subject<int> _subjectBeforeStartInGame;
    Subject<bool> _subjectToggleBusyProcess;
    OneShotSubject<> _subjectQuitApplication;
    Property<bool> _reactiveSpoilerMode{false};
};

} // namespace Halvern
