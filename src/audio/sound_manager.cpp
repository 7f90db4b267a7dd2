/*
 * Builds the players of music, voices and effects from the described fields, then ties them to the
 * game's events: a completed transition selects the bus snapshot of the scene, and the start or
 * end of play cuts the sound. The name of the scene's snapshot is remembered, so that a temporary
 * one can be applied over it and undone.
 */
#include "audio/sound_manager.h"

#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "ingame/stage/main_position.h"

namespace Halvern {
namespace {

constexpr std::string_view _SNAPSHOT_2D = "011Memory";
constexpr std::array SCENES_WITHOUT_SNAPSHOT{SceneDefine::MainTitle, SceneDefine::Blank, SceneDefine::Gallery,
                                             SceneDefine::SoundTune};

} // namespace

ENGINE_COMPONENT(SoundManager);

void SoundManager::Describe(Engine::Fields& fields) {
    fields("m_bgmData", m_bgmData)("m_tarvo", m_tarvo);
    fields("sourceSystemSe", sourceSystemSe)("systemSoundClips", systemSoundClips)("m_se3DSources", m_se3DSources);
    fields("m_charaVoiceSource", m_charaVoiceSource)("m_playerVolume", m_playerVolume);
}

// The static accessors and the forwarding methods reach into these optionals, so nothing may be
// played or queried through them before this has run.
void SoundManager::InitializeOnAwake() {
    m_bgmPlayer.emplace(m_tarvo, m_bgmData);
    m_voicePlayer.emplace(m_charaVoiceSource, m_playerVolume);
    m_sePlayer.emplace(sourceSystemSe, systemSoundClips, m_se3DSources);
}

void SoundManager::Start() {
    if (TransitionManager::HasInstance()) {
        TransitionManager::Instance()->OnCompleteTransition().Subscribe(*this, [this](const Ref<Engine::Scene>& scene) {
            // A scene whose name is not in the table changes nothing.
            if (const std::optional<SceneDefine> known = SceneNameDefine::Find(scene->Name())) {
                LoadSceneSetting(*known);
            }
        });
    }
    if (MasterManager::HasInstance()) {
        const auto cutSound = [this] { StopAll(BgmPlayer::StopMode::Immidiate, 0.0f); };
        MasterManager::Instance()->OnBeforeStartInGame().Subscribe(*this, cutSound);
        MasterManager::Instance()->OnBeforeEndInGame().Subscribe(*this, cutSound);
    }
}

bool SoundManager::IsLoading() const {
    return m_bgmPlayer->IsLoading() || m_voicePlayer->IsLoading() || m_sePlayer->IsLoading();
}

void SoundManager::StopAll(BgmPlayer::StopMode stopMode, float simpleBgmFadeDuration,
                           Ref<Engine::AudioSource> seSource) {
    StopBgm(stopMode);
    StopSimpleBgm(simpleBgmFadeDuration);
    // Without a player anchor even a source passed in is left alone. Voices and placed emitters
    // are not stopped here in either case.
    if (MainPosition::HasInstance()) {
        m_sePlayer->Stop(std::move(seSource));
    }
}

void SoundManager::ClearAll() {
    ClearAllExceptBgm();
    ClearBgm();
}

void SoundManager::ClearAllExceptBgm() {
    m_sePlayer->Clear();
    m_voicePlayer->Clear();
}

float SoundManager::GetBgmBarDuration(int numBars, bool isCountCurrentBar) const {
    return m_bgmPlayer->GetSecondsFromBars(numBars, isCountCurrentBar, true);
}

void SoundManager::LoadSceneSetting(SceneDefine scene) {
    // A listed scene leaves the remembered name alone too, so a later reset returns to the
    // snapshot that was selected before it.
    if (std::ranges::count(SCENES_WITHOUT_SNAPSHOT, scene) == 0) {
        LoadSceneSetting(SceneNameDefine::NameOf(scene));
    }
}

void SoundManager::LoadSceneSetting(std::string_view name) {
    m_currentSnapshot = name;
    ResetToCurrentSceneSetting();
}

void SoundManager::SetTo2DSceneSettings() const {
    // m_currentSnapshot is not touched, which is what lets ResetToCurrentSceneSetting go back.
    Engine::Audio::ApplySnapshot(_SNAPSHOT_2D);
}

void SoundManager::ResetToCurrentSceneSetting() const {
    Engine::Audio::ApplySnapshot(m_currentSnapshot);
}

} // namespace Halvern
