// How the scenario player gets from one scenario, or one stage, to the next.

#include "audio/sound_manager.h"
#include "characters/avatar/player_avater.h"
#include "characters/avatar/player_avater_resource_controller.h"
#include "characters/characters_manager.h"
#include "characters/memory/memory_mode_manager.h"
#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/data_manager.h"
#include "data/local_data.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "foundation/fader.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/adv_background.h"
#include "ingame/stage/boke_sphere_manager.h"
#include "ingame/stage/flashback_root.h"
#include "ingame/stage/forcus_up_window_controller.h"
#include "ingame/stage/in_game_manager.h"
#include "ingame/stage/main_position.h"
#include "scenario/cutscene/adv_cut_scene.h"
#include "scenario/engine/mover_fade_sequencer.h"
#include "scenario/engine/scenario_exceptions.h"
#include "scenario/engine/sequence_pre_setupper.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"

namespace Halvern {
namespace {

using PreloadTypes = ISequenceCommand::PreloadTypes;

/// Simple music takes a negative fade as "at once".
constexpr float WITHOUT_FADE = -1.0f;

/// Only the current scene counts: a preloaded stage is still active in the frame in which it wakes.
template <typename T>
Ref<T> FindOnStage() {
    const Ref<Engine::Scene>& stage = TransitionManager::Instance()->CurrentScene();
    return stage ? stage->Find<T>() : nullptr;
}

} // namespace

void TimelinePlayer::ReserveLoadScenerio(int id) {
    if (!IsScenarioReserved()) {
        SoundManager::Voice().StopCurrentVoice();
    }
    LocalData::Instance()->SetNextScenarioID(id);
    _scenarioToLoad = id;
}

void TimelinePlayer::ReserveLoadScenerioWithComplete(int id) {
    CompleteScenario();
    ReserveLoadScenerio(id);
}

void TimelinePlayer::CompleteScenario() {
    LocalData& local = *LocalData::Instance();
    _subjectScenarioCompleted.Emit(local.NextScenarioID());
    if (local.IsOmitNextAutoSave()) {
        local.SetIsOmitNextAutoSave(false);
    } else {
        ReserveAutoSave();
    }
}

void TimelinePlayer::ResolveReservedAutoSave() {
    if (std::exchange(m_isReservedAutoSave, false)) {
        MasterManager::Instance()->AutoSave();
    }
}

void TimelinePlayer::LoadReservedScenario() {
    const int id = *std::exchange(_scenarioToLoad, std::nullopt);
    if (id == GameDefine::INVALID_VALUE) {
        throw NotFoundScenarioException(id);
    }
    Log::Info("Timeline: Start Loading scenario '{0:D5}'", id);
    AddBusy();
    Engine::AfterFrames(ScenarioScope(), 1, [this, id] { StopOnException([this, id] { LoadScenario(id); }); });
}

void TimelinePlayer::LoadScenario(int id) {
    ResolveReservedAutoSave();
    if (IsScenarioLoaded()) {
        ClearScenarioRelations();
    }
    m_dataReader.LoadScenrario(id);
    if (IsScenarioLoaded()) {
        OnLoadScenario();
    } else {
        EmergencyStop(Format("シーケンス {0:00000} は不慮の事故により読み込めませんでした", id));
    }
}

void TimelinePlayer::OnLoadScenario() {
    m_wait = WaitMode::Loading;
    _currentInfo = DataManager::Instance()->GeneralData().GetScenarioInfo(LoadedScenarioID());
    MasterManager::Instance()->SetSpoilerMode(_currentInfo->IsSpoiler);
    if (IsMemoryMode() && !m_dataReader.HasMemoryMode) {
        m_memoryMode->End();
    }
    PreloadScenarioAssets();
    CharactersManager::Instance()->SetAnimationLimitation(false);
    EndSkipMode();
}

void TimelinePlayer::PreloadScenarioAssets() {
    const TimelineDataReader& reader = m_dataReader;
    SoundManager::SE().LoadAllSE(reader.GetPreloadSeList());
    SoundManager::Voice().LoadAllVoices(reader.ScenarioID, reader.TextMessageList(), reader.PlayerChara(),
                                        reader.HasMemoryMode);
    SoundManager::Bgm().Load(reader.GetPreloadBgmAdvancedList(), reader.GetPreloadBgmSimpleList(),
                             reader.FirstBgmCommand());
    m_forcusUpWindow->LoadAllTextures(reader.GetGeneralPreloadList(PreloadTypes::FocusUp));
    m_flashbackRoot->LoadAllTextures(reader.GetGeneralPreloadList(PreloadTypes::FlashBack));
    m_bokeSphere->LoadAll(reader.GetGeneralPreloadList(PreloadTypes::BokeSphere));
    m_memoryMode->Load(reader.GetGeneralPreloadList(PreloadTypes::MemoryChara));

    std::vector<int> scenes = reader.GetGeneralPreloadList(PreloadTypes::StageScene);
    std::erase_if(scenes, [](int scene) { return IsSystemScene(static_cast<SceneDefine>(scene)); });
    m_initialScene = scenes.empty() ? SceneDefine::Blank : static_cast<SceneDefine>(scenes.front());
    TransitionManager::Instance()->ReserveSceneFromList(scenes);
    _subjectPreloadRequested.Emit(&reader);
}

bool TimelinePlayer::IsAnythingLoading() const {
    return SoundManager::Instance()->IsLoading() || m_forcusUpWindow->IsLoading() || m_flashbackRoot->IsLoading() ||
           m_memoryMode->IsLoading() || m_bokeSphere->IsLoading() ||
           TransitionManager::Instance()->IsSceneReservedAndLoading(m_initialScene);
}

void TimelinePlayer::UpdateLoading() {
    if (!IsAnythingLoading()) {
        m_isWaitingSceneLoad ? ReleaseSceneWait() : OnScenarioLoadComplete();
    }
}

void TimelinePlayer::OnScenarioLoadComplete() {
    m_wait = WaitMode::AfterLoad;
    MainPositionTransform().SetLocalPosition(GameDefine::PLAYER_DEFAULT_POSITION);
    SoundManager::Instance()->PrepareFirstBgm();
    Engine::Assets::UnloadUnused();
    Engine::AfterFrames(ScenarioScope(), 1, [this] {
        if (m_wait == WaitMode::AfterLoad) {
            BeginPlaying();
        }
    });
}

void TimelinePlayer::BeginPlaying() {
    m_wait = WaitMode::None;
    MasterManager::Instance()->RemoveBusy(*this);
    MainMenuManager::Instance()->ResetProhibitions();
    Fader().StartFade(Colors::BLACK, 0.0f, false);
    Log::Info("Timeline: Scenario '{0:D5}' Load Completed", LoadedScenarioID());
}

void TimelinePlayer::ChangeScene(SceneDefine nextScene) {
    LoadScene(nextScene, &TimelinePlayer::OnSceneLoaded);
}

void TimelinePlayer::ChangeSceneToSpecial(SceneDefine scene) {
    LoadScene(scene, &TimelinePlayer::OnSpecialSceneLoaded);
}

void TimelinePlayer::LoadScene(SceneDefine scene, void (TimelinePlayer::*onLoaded)()) {
    const std::string source = m_dataReader.IsOverflowed() || m_dataReader.CurrentIndex < 0
                                   ? std::string()
                                   : m_dataReader.CurrentCommand()->Source();
    const auto stop = [this, scene, source] {
        EmergencyStop(Format("{0}{1}シーン {2} を読み込めませんでした", source, source.empty() ? "" : ": ", scene));
    };
    if (IsSystemScene(scene)) {
        stop();
        return;
    }
    m_isWaitingSceneLoad = true;
    TransitionManager& transitions = *TransitionManager::Instance();
    transitions.ChangeActiveSceneAsync(scene, ScenarioScope(),
                                       [this, stop, onLoaded](const Ref<Engine::Scene>& loaded) {
                                           if (m_wait == WaitMode::Emergency) {
                                               return;
                                           }
                                           if (loaded) {
                                               StopOnException([&] { (this->*onLoaded)(); });
                                           } else {
                                               stop();
                                           }
                                       });
}

void TimelinePlayer::OnSceneLoaded() {
    FindBackground();
    FindCutScene();
    PreloadSceneProps();
    SequencePreSetupper(m_dataReader).PreloadAudioData();
    if (SoundManager::Instance()->IsLoading()) {
        m_wait = WaitMode::Loading;
    } else {
        ReleaseSceneWait();
    }
}

void TimelinePlayer::ReleaseSceneWait() {
    m_isWaitingSceneLoad = false;
    m_wait = WaitMode::None;
    ReleaseCommandWait();
    Engine::Assets::UnloadUnused();
}

void TimelinePlayer::OnSpecialSceneLoaded() {
    FindBackground();
    FindCutScene();
    m_wait = WaitMode::SpecialScene;
    m_isWaitingSceneLoad = false;
    m_messagePlayer->ClearScenarioRelations();
    CharactersManager::Instance()->OnEndSequence();
    DisposeFades();
}

void TimelinePlayer::EndSpecialScene() {
    if (m_wait == WaitMode::SpecialScene) {
        ReleaseCommandWait();
    } else if (InGameManager::IsReadyInGame() && m_wait != WaitMode::Exit) {
        EmergencyStop("特殊シーンではないのに特殊シーン終了処理が発生しました");
    }
}

void TimelinePlayer::FindBackground() {
    m_background = FindOnStage<AdvBackground>();
    if (m_background) {
        CharactersManager::Instance()->SetCharaTextures(m_background->CharaTextureSettings());
        MainPosition::Avater()->AvaterResources()->SetTextureSetting(m_background->CharaTextureSettings());
    }
}

void TimelinePlayer::FindCutScene() {
    m_cutScene = FindOnStage<AdvCutScene>();
    m_cutSceneForwarding.Dispose();
    if (m_cutScene) {
        m_cutSceneForwarding = m_cutScene->ForwardCommandObservable().Subscribe(*this, [this] {
            if (m_waitingCommand && m_waitingCommand->Type() == CommandTypes::WaitTimeline) {
                ReleaseCommandWait();
            }
        });
    }
}

void TimelinePlayer::FindFlashback() {
    if (!m_flashbackRoot) {
        m_flashbackRoot = Engine::Scenes::Find<FlashbackRoot>();
    }
}

void TimelinePlayer::PreloadSceneProps() {
    if (m_background) {
        using PropDefines::PropType;
        m_background->ProcessPreloadProps(PropType::Static,
                                          m_dataReader.GetGeneralPreloadList(PreloadTypes::PropStatic));
        m_background->ProcessPreloadProps(PropType::Dynamic,
                                          m_dataReader.GetGeneralPreloadList(PreloadTypes::PropDynamic));
    }
}

void TimelinePlayer::StopBackgroundAmbient() {
    if (m_background && m_background->HasAudioSource()) {
        m_background->Audio()->Stop();
    }
}

void TimelinePlayer::ClearScenarioRelations() {
    m_scenarioScope = std::make_unique<Engine::Owner>();
    m_wait = WaitMode::None;
    m_isWaitingSceneLoad = false;
    m_isClearingScenario = true;
    Engine::Guarded([this] { ReleaseCommandWait(); });
    m_isClearingScenario = false;
    ClearLogicStack();

    if (const Ref<AdvBackground> background = std::exchange(m_background, nullptr)) {
        background->ClearScenarioRelations();
    }
    // The next scenario finds the cut-scene again when it asks for one.
    m_cutScene = nullptr;
    m_cutSceneForwarding.Dispose();
    m_messagePlayer->ClearScenarioRelations();
    m_forcusUpWindow->CloseAll(true, Engine::Ease::InOutCubic);
    m_forcusUpWindow->Clear();
    m_flashbackRoot->OnScenarioEnd();
    m_bokeSphere->Clear();
    m_memoryMode->OnScenarioEnd();
    CharactersManager::Instance()->OnEndSequence();
    MainPosition::Instance()->ClearScenarioRelations();
    SoundManager::Instance()->StopSimpleBgm(WITHOUT_FADE);
    SoundManager::SE().Stop();
    SoundManager::SE().StopAll3D();
    DisposeFades();
    m_hasPlayedFirstFade = false;
}

void TimelinePlayer::DisposeFades() {
    if (m_moverFader->IsPlaying()) {
        m_moverFader->Reset();
    }
    if (Fader().IsFading()) {
        Fader().Dispose();
    }
    Fader().SetColour(Colors::BLACK);
    PlayAreaManager& rig = *PlayAreaManager::Instance();
    rig.SetClearColor(Colors::BLACK);
    rig.ResetBoundaryRange();
}

void TimelinePlayer::ClearInGameItems() {
    if (m_wait == WaitMode::Exit) {
        return;
    }
    ClearScenarioRelations();
    m_wait = WaitMode::Exit;
    _scenarioToLoad.reset();
    SoundManager::Instance()->ClearAllExceptBgm();
}

} // namespace Halvern
