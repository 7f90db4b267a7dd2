#pragma once

#include <optional>

#include "data/definitions/scene_define.h"
#include "data/story/scenario_list_data.h"
#include "foundation/updateable_component.h"
#include "scenario/engine/base_logic_command.h"
#include "scenario/engine/timeline_data_reader.h"

namespace Halvern {

class AdvBackground;
class AdvCutScene;
class BokeSphereManager;
class EmotionImageGenerator;
class FlashbackRoot;
class ForcusUpWindowController;
class IFader;
class MemoryModeManager;
class MessagePlayer;
class MoverFadeSequencer;
class SelectionController;
class TimelineInput;

/// Plays scenarios. Each frame it updates the command that is waiting and, when none is, plays the next ones until one
/// has to wait. It lives in the in-game scenes, and every command reaches the presenters through it.
///
/// Whatever goes wrong while a scenario loads or plays ends in the emergency stop: play freezes under a red message
/// until another scenario is loaded or play is left.
class TimelinePlayer : public UpdateableComponent {
public:
    /// Why no further command is taken, apart from one that waits.
    ENGINE_NESTED_ENUM(WaitMode, None, Infinity, Time, Loading, AfterLoad, HardSkip, SpecialScene, Emergency, Exit);

    TimelinePlayer();
    ~TimelinePlayer() override;

    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float delta) override;

    // Scenarios

    /// The scenario starts to load in the next step. A second reservation before that replaces the first.
    void ReserveLoadScenerio(int id);
    void ReserveLoadScenerioWithComplete(int id);
    /// Notes the running scenario as read and, unless a choice has asked to omit it, reserves an autosave.
    void CompleteScenario();
    /// A reserved autosave is written when the next scenario loads, or when it is resolved.
    void ReserveAutoSave() { m_isReservedAutoSave = true; }
    void ResolveReservedAutoSave();
    bool IsReservedAutoSave() const { return m_isReservedAutoSave; }

    bool IsScenarioLoaded() const { return m_dataReader.IsInitialized; }
    bool IsScenarioReserved() const { return _scenarioToLoad.has_value(); }
    /// -1 before the first load.
    int LoadedScenarioID() const { return IsScenarioLoaded() ? m_dataReader.ScenarioID : -1; }
    int SequenceCurrentIndex() const { return IsScenarioLoaded() ? m_dataReader.CurrentIndex : -1; }
    int RelatedScenarioID() const { return _currentInfo ? _currentInfo->RelatedSqid : -1; }
    const TimelineDataReader& DataReader() const { return m_dataReader; }

    /// Takes back all that the scenario has set up, and releases its waiting command.
    void ClearScenarioRelations();
    /// True during that, so that a command can tell being dropped from having finished.
    bool IsClearingScenario() const { return m_isClearingScenario; }
    /// An owner for work that must not outlast the scenario. It is destroyed by `ClearScenarioRelations`.
    const Engine::Owner& ScenarioScope() const { return *m_scenarioScope; }

    /// Readies the characters for their first appearance, once in each scenario.
    void PrepareOnFirstFade();
    bool HasPlayedFirstFade() const { return m_hasPlayedFirstFade; }

    // Waiting

    /// Ends the wait of the waiting command, if there is one.
    void ReleaseCommandWait();
    const std::shared_ptr<ISequenceCommand>& WaitingCommand() const { return m_waitingCommand; }
    bool IsWaitingCommand() const { return m_waitingCommand != nullptr; }
    bool IsWaitingSceneLoad() const { return m_isWaitingSceneLoad; }
    /// For any reason.
    bool IsWaiting() const;
    WaitMode LegacyWait() const { return m_wait; }
    void StartLegacyWait(float duration);
    void StartInfinityWait() { m_wait = WaitMode::Infinity; }
    void ReleaseLegacyWait() { m_wait = WaitMode::None; }
    /// For a waiting command to call in every frame: these release it on a press, and on a page.
    void UpdateWaitInput();
    void UpdateMessageInput();

    // Branches

    bool IsLastLogicTrue() const;
    void AddLogicStack(BaseLogicCommand& command);
    /// Answers the truth of the branch that it closes. When none is open it stops the scenario, and answers true.
    bool RemoveLastLogicStack();
    void ClearLogicStack() { m_commandLogicStacks.clear(); }

    // Scenes

    /// Releases the waiting command once the stage and its sounds have loaded.
    void ChangeScene(SceneDefine nextScene);
    /// The waiting command stays until the scene calls `EndSpecialScene`.
    void ChangeSceneToSpecial(SceneDefine scene);
    void EndSpecialScene();
    void FindBackground();
    void FindCutScene();
    void ForceFindCutScene() { FindCutScene(); }
    void FindFlashback();
    void StopBackgroundAmbient();

    // Skipping and stopping

    bool IsSkipMode() const;
    bool IsSkipAllowed() const;
    bool IsHardSkip() const { return m_wait == WaitMode::HardSkip; }
    /// Whether the player has earned the right to skip the loaded scenario.
    bool IsScenarioSkippable() const;
    /// Fades out and runs on to the scenario's next decision or its end. Ignored unless the scenario is simply playing.
    void StartHardSkip();

    void EmergencyStop(const std::exception& exception);
    void EmergencyStop(std::string_view message);
    void EmergencyStop();

    void QuitToTitle();
    void EndDemo();
    void QuitApplication();
    void AddBusy();

    // Presenters

    MessagePlayer& MessageProcessor() const { return *m_messagePlayer; }
    EmotionImageGenerator& EmotionProcessor() const { return *m_emotions; }
    ForcusUpWindowController& FocusUpProcessor() const { return *m_forcusUpWindow; }
    FlashbackRoot& FlashbackProcessor() const { return *m_flashbackRoot; }
    SelectionController& SelectionProcessor() const { return *m_selectionController; }
    /// These three exist from the first run on.
    BokeSphereManager& BokeSphereProcessor() const { return *m_bokeSphere; }
    MoverFadeSequencer& MoverFader() const { return *m_moverFader; }
    MemoryModeManager& MemoryModeProcessor() const { return *m_memoryMode; }
    bool IsMemoryMode() const;
    /// Empty on a stage without one.
    const Ref<AdvBackground>& CurrentBackground() const { return m_background; }
    const Ref<AdvCutScene>& CurrentCutScene() const { return m_cutScene; }
    /// The scene fader.
    IFader& Fader() const;
    GameObject& MainPositionTransform() const;

    Stream<int> OnScenarioCompleted() const { return _subjectScenarioCompleted; }
    /// Emits when a scenario has been converted and its preloads started.
    Stream<const TimelineDataReader*> PreloadRequestedObservable() const { return _subjectPreloadRequested; }

private:
    void Initialize() override;
    void OnShutdown() override;

    /// An exception from `work` stops the scenario, and then goes on to the log.
    template <typename Work>
    void StopOnException(Work work) {
        try {
            work();
        } catch (const std::exception& exception) {
            EmergencyStop(exception);
            throw;
        }
    }

    void Step(float delta);
    void NextPage();
    void CheckSkipMode();
    void EndSkipMode();
    const std::shared_ptr<ISequenceCommand>& CommandAtIndex() const;
    void Play(std::shared_ptr<ISequenceCommand> command);
    void HardSkipSequence();

    void LoadReservedScenario();
    void LoadScenario(int id);
    void OnLoadScenario();
    void PreloadScenarioAssets();
    bool IsAnythingLoading() const;
    void UpdateLoading();
    void OnScenarioLoadComplete();
    void BeginPlaying();

    void LoadScene(SceneDefine scene, void (TimelinePlayer::*onLoaded)());
    void OnSceneLoaded();
    void OnSpecialSceneLoaded();
    void PreloadSceneProps();
    void ReleaseSceneWait();

    void DisposeFades();
    void ClearInGameItems();

    Ref<MessagePlayer> m_messagePlayer;
    Ref<EmotionImageGenerator> m_emotions;
    Ref<ForcusUpWindowController> m_forcusUpWindow;
    Ref<FlashbackRoot> m_flashbackRoot;
    Ref<SelectionController> m_selectionController;
    Ref<TimelineInput> m_playerInput;
    Ref<AdvBackground> m_background;
    Ref<AdvCutScene> m_cutScene;
    std::unique_ptr<MoverFadeSequencer> m_moverFader;
    std::unique_ptr<BokeSphereManager> m_bokeSphere;
    std::unique_ptr<MemoryModeManager> m_memoryMode;

    TimelineDataReader m_dataReader;
    std::optional<ScenarioListData::Info> _currentInfo;
    std::optional<int> _scenarioToLoad;
    SceneDefine m_initialScene = SceneDefine::Blank;
    std::unique_ptr<Engine::Owner> m_scenarioScope = std::make_unique<Engine::Owner>();

    WaitMode m_wait = WaitMode::None;
    std::shared_ptr<ISequenceCommand> m_waitingCommand;
    std::vector<Ref<BaseLogicCommand>> m_commandLogicStacks;
    Subscription m_cutSceneForwarding;
    bool m_isWaitingSceneLoad = false;
    bool m_isReservedAutoSave = false;
    bool m_hasPlayedFirstFade = false;
    bool m_isClearingScenario = false;

    Subject<int> _subjectScenarioCompleted;
    Subject<const TimelineDataReader*> _subjectPreloadRequested;
};

} // namespace Halvern
