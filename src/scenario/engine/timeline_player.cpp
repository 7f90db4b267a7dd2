// The step from command to command. Loading, scene changes and the reset are in timeline_player_loading.cpp.

#include "scenario/engine/timeline_player.h"

#include "audio/sound_manager.h"
#include "characters/characters_manager.h"
#include "characters/memory/memory_mode_manager.h"
#include "commands/text_command.h"
#include "core/app/fade_manager.h"
#include "core/app/master_manager.h"
#include "core/input/game_input_manager.h"
#include "data/definitions/analytics_utility.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "engine/assets/assets.h"
#include "engine/platform/application.h"
#include "ingame/choice/selection_controller.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/adv_background.h"
#include "ingame/stage/boke_sphere_manager.h"
#include "ingame/stage/emotion_image_generator.h"
#include "ingame/stage/flashback_root.h"
#include "ingame/stage/forcus_up_window_controller.h"
#include "ingame/stage/in_game_manager.h"
#include "ingame/stage/main_position.h"
#include "scenario/cutscene/adv_cut_scene.h"
#include "scenario/engine/mover_fade_sequencer.h"
#include "scenario/engine/scenario_exceptions.h"
#include "scenario/messages/message_player.h"
#include "scenario/messages/timeline_input.h"

namespace Halvern {
namespace {

using ForceModes = MessagePlayer::ForceModes;

constexpr float HARD_SKIP_FADE_SECONDS = 0.5f;
constexpr Color EMERGENCY_TINT{1.0f, 0.0f, 0.0f, 0.5f};

} // namespace

ENGINE_COMPONENT(TimelinePlayer);

TimelinePlayer::TimelinePlayer() = default;
TimelinePlayer::~TimelinePlayer() = default;

void TimelinePlayer::Describe(Engine::Fields& fields) {
    fields("m_messagePlayer", m_messagePlayer)("m_emotions", m_emotions)("m_forcusUpWindow", m_forcusUpWindow);
    fields("m_flashbackRoot", m_flashbackRoot)("m_selectionController", m_selectionController);
}

void TimelinePlayer::Initialize() {
    Engine::Assets::UnloadUnused();
    m_bokeSphere = std::make_unique<BokeSphereManager>();
    m_playerInput = GetComponent<TimelineInput>();
    FindFlashback();
    m_moverFader = std::make_unique<MoverFadeSequencer>(Fader(), MainPosition::MainCamera(), Colors::BLACK);
    m_memoryMode = std::make_unique<MemoryModeManager>(*this);

    const MasterManager& master = *MasterManager::Instance();
    master.OnBeforeExitFade().Subscribe(*this, [this] { m_wait = WaitMode::Emergency; });
    master.OnBeforeStartInGame().Subscribe(*this, [this] { ClearScenarioRelations(); });
    master.OnBeforeEndInGame().Subscribe(*this, [this] { ClearInGameItems(); });
    m_messagePlayer->OnMessagePaged().Subscribe(*this, [this] { ReleaseCommandWait(); });
    OnScenarioCompleted().Subscribe(*this, [](int id) { GameData::Instance()->SystemData().AddReadFlag(id); });
}

void TimelinePlayer::OnShutdown() {
    m_scenarioScope->EndActivities();
    if (MasterManager::HasInstance()) {
        MasterManager::Instance()->RemoveBusy(*this);
    }
}

void TimelinePlayer::OnUpdate(float delta) {
    const bool isHeld =
        MasterManager::Instance()->IsBusy() || !InGameManager::IsReadyInGame() || m_wait == WaitMode::Emergency;
    if (m_wait == WaitMode::Loading) {
        StopOnException([this] { UpdateLoading(); });
    } else if (!isHeld) {
        StopOnException([&] { Step(delta); });
    } else if (IsScenarioReserved()) {
        StopOnException([this] { LoadReservedScenario(); });
    }
}

void TimelinePlayer::Step(float delta) {
    m_playerInput->UpdateInputModeChange();
    if (const std::shared_ptr<ISequenceCommand> waiting = m_waitingCommand;
        waiting && waiting->UpdateCommand(*this, delta)) {
        ReleaseCommandWait();
    }
    while (!IsWaiting()) {
        NextPage();
    }
    if (IsScenarioReserved()) {
        LoadReservedScenario();
    }
}

void TimelinePlayer::NextPage() {
    m_dataReader.IncrementIndex();
    CheckSkipMode();
    if (const std::shared_ptr<ISequenceCommand>& command = CommandAtIndex(); command->IsLogic() || IsLastLogicTrue()) {
        Play(command);
    }
}

void TimelinePlayer::CheckSkipMode() {
    LocalData& local = *LocalData::Instance();
    const int destination = local.SkipDestinationIndex();
    if (IsSkipMode() && destination != GameDefine::INVALID_VALUE && m_dataReader.CurrentIndex >= destination) {
        local.SetSkipDestinationIndex(GameDefine::INVALID_VALUE);
        EndSkipMode();
    }
}

void TimelinePlayer::EndSkipMode() {
    if (IsSkipMode()) {
        m_messagePlayer->ResetPlayMode();
    }
}

const std::shared_ptr<ISequenceCommand>& TimelinePlayer::CommandAtIndex() const {
    if (m_dataReader.IsOverflowed()) {
        throw SequenceOverflowException();
    }
    return m_dataReader.CurrentCommand();
}

void TimelinePlayer::Play(std::shared_ptr<ISequenceCommand> command) {
    if (!command->PlayCommand(*this)) {
        m_waitingCommand = command;
        command->OnStart(*this);
    }
}

void TimelinePlayer::PrepareOnFirstFade() {
    if (!m_hasPlayedFirstFade) {
        CharactersManager::Instance()->OnPrepareFistFade(m_dataReader.InitialTalkChara, IsMemoryMode());
        m_hasPlayedFirstFade = true;
    }
}

void TimelinePlayer::ReleaseCommandWait() {
    if (const std::shared_ptr<ISequenceCommand> released = std::exchange(m_waitingCommand, nullptr)) {
        released->OnEnd(*this);
    }
}

bool TimelinePlayer::IsWaiting() const {
    return !IsScenarioLoaded() || IsScenarioReserved() || m_wait != WaitMode::None || m_isWaitingSceneLoad ||
           IsWaitingCommand();
}

void TimelinePlayer::StartLegacyWait(float duration) {
    m_wait = WaitMode::Time;
    Engine::AfterSeconds(ScenarioScope(), duration, [this] { ReleaseLegacyWait(); });
}

void TimelinePlayer::UpdateWaitInput() {
    if (GameInputManager::Instance()->GetVRButtonDown(VRDeviceDefine::HandType::Both,
                                                      VRDeviceDefine::Buttons::MainAction)) {
        ReleaseCommandWait();
    }
}

void TimelinePlayer::UpdateMessageInput() {
    m_playerInput->UpdateMessageInput();
}

bool TimelinePlayer::IsLastLogicTrue() const {
    return m_commandLogicStacks.empty() || m_commandLogicStacks.back()->IsLogicTrue;
}

void TimelinePlayer::AddLogicStack(BaseLogicCommand& command) {
    m_commandLogicStacks.emplace_back(command);
}

bool TimelinePlayer::RemoveLastLogicStack() {
    const bool wasTrue = IsLastLogicTrue();
    if (m_commandLogicStacks.empty()) {
        EmergencyStop("IFもELSEも無いのにENDIFを実行しました。");
    } else {
        m_commandLogicStacks.pop_back();
    }
    return wasTrue;
}

bool TimelinePlayer::IsSkipMode() const {
    return m_messagePlayer->IsSkipMode();
}

bool TimelinePlayer::IsSkipAllowed() const {
    const ForceModes mode = m_messagePlayer->ForceMode();
    return mode != ForceModes::NoSkip && mode != ForceModes::NoAutoSkip && mode != ForceModes::ForceAuto;
}

bool TimelinePlayer::IsScenarioSkippable() const {
    const SystemSave& system = GameData::Instance()->SystemData();
    if (!_currentInfo || !system.GetFlag(GameFlags::EndingNormal)) {
        return false;
    }
    const bool wasRead = system.IsScenarioReaded(LocalData::Instance()->NextScenarioID());
    switch (_currentInfo->SkipMode) {
        case ScenarioListData::SkipModes::Normal: return wasRead;
        case ScenarioListData::SkipModes::Related: return wasRead || system.IsScenarioReaded(_currentInfo->RelatedSqid);
        case ScenarioListData::SkipModes::Flag: return wasRead || system.GetFlag(_currentInfo->FlagToSkip);
        case ScenarioListData::SkipModes::Always: return true;
        default: return false;
    }
}

void TimelinePlayer::StartHardSkip() {
    if (m_wait != WaitMode::None || m_isWaitingSceneLoad || !IsScenarioLoaded() || IsScenarioReserved()) {
        return;
    }
    m_wait = WaitMode::HardSkip;
    ReleaseCommandWait();
    m_messagePlayer->FlushMessageLog();
    SoundManager::Voice().StopCurrentVoice();
    SoundManager::Instance()->StopAll(BgmPlayer::StopMode::Fade, HARD_SKIP_FADE_SECONDS);
    if (m_background && m_background->HasAudioSource()) {
        m_background->Audio()->StopWithFade(HARD_SKIP_FADE_SECONDS);
    }
    AnalyticsUtility::SendSkipEvent();
    if (m_cutScene) {
        m_cutScene->DisposeTimeline();
    }
    Fader().Dispose();
    Fader().StartFade(
        Colors::BLACK, HARD_SKIP_FADE_SECONDS, false, [this, scope = Ref<const Engine::Owner>(ScenarioScope())] {
            if (scope) {
                Engine::AfterFrames(*scope, 1, [this] { StopOnException([this] { HardSkipSequence(); }); });
            }
        });
}

void TimelinePlayer::HardSkipSequence() {
    // The rows that would bring the stage back are passed over, and a choice or a special scene needs it.
    m_flashbackRoot->CutShort();
    m_bokeSphere->RemoveSphere();
    m_moverFader->CutShort();
    while (IsHardSkip()) {
        m_dataReader.IncrementIndex();
        const std::shared_ptr<ISequenceCommand>& command = CommandAtIndex();
        if (command->IsLogic() || (IsLastLogicTrue() && command->PlayInHardSkip())) {
            Play(command);
        }
        if (IsHardSkip() && IsWaitingCommand()) {
            m_wait = WaitMode::None;
        }
    }
}

void TimelinePlayer::EmergencyStop(const std::exception& exception) {
    const std::string type = Engine::ReplaceAll(Engine::QualifiedTypeName(typeid(exception)), "::", ".");
    EmergencyStop(Format("{0} が発生しました\n{1}", type, exception.what()));
}

void TimelinePlayer::EmergencyStop(std::string_view message) {
    const int index = m_dataReader.CurrentIndex;
    const std::string text =
        Format("★★★ No.{0}の{1}個目で緊急停止しました ★★★\n{2}", m_dataReader.ScenarioID, index, message);
    Log::Error("{0}\nLine = {1}", text, index);
    m_messagePlayer->AddMessageEmergency(
        std::make_shared<CommandText>(CharaID::BASE, Format("<color=#FF0000>{0}</color>", text), 0, "", -1, false));
    EmergencyStop();
}

void TimelinePlayer::EmergencyStop() {
    m_wait = WaitMode::Emergency;
    _scenarioToLoad.reset();
    m_scenarioScope->EndActivities();
    Fader().Dispose();
    Fader().SetColour(EMERGENCY_TINT);
    SoundManager::Instance()->StopAll(BgmPlayer::StopMode::Immidiate, 0.0f);

    // The player must be able to read the message, and to leave through the menu.
    MasterManager::Instance()->RemoveBusy(*this);
    m_messagePlayer->LiftForceMode();
    MainMenuManager::Instance()->ResetProhibitions();
}

void TimelinePlayer::QuitToTitle() {
    MasterManager::Instance()->ExitInGame();
}

void TimelinePlayer::EndDemo() {
    MasterManager::Instance()->ExitInGame(SceneDefine::EndProto);
}

void TimelinePlayer::QuitApplication() {
    Engine::Application::Quit();
}

void TimelinePlayer::AddBusy() {
    MasterManager::Instance()->AddBusy(*this);
}

bool TimelinePlayer::IsMemoryMode() const {
    return m_memoryMode && m_memoryMode->IsPlaying();
}

IFader& TimelinePlayer::Fader() const {
    return *FadeManager::Instance()->sceneFader;
}

GameObject& TimelinePlayer::MainPositionTransform() const {
    return *MainPosition::MainTransform();
}

} // namespace Halvern
