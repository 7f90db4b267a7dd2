/*
 * Sounds voices from one source in the world and moves a character's lips while the cue lasts. A
 * setup chooses the speaker, the object to follow and, in most cases, the adaptive control; `Play`
 * starts the cue and, if asked, the lip sync; `Update` notices the end and closes the mouth. The
 * character whose lips move is remembered apart from the speaker, so that a new setup in between
 * still leaves the right mouth to close.
 */
#include "audio/chara_voice_source.h"

#include "audio/sound_options.h"
#include "characters/adv_chara.h"
#include "characters/adv_chara_model.h"
#include "characters/characters_manager.h"
#include "data/tables/sound_tables.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace Halvern {
namespace {

constexpr std::string_view _MEMORY_CONTROL = "D_KAI";

struct AdaptiveControl {
    CharaID chara;
    std::string_view name;
};

/// The first also serves every other speaker.
constexpr std::array<AdaptiveControl, 10> ADAPTIVE_CONTROLS{{
    {CharaID::AVERIN, "D_AVR"},
    {CharaID::BELCOTE, "D_BLC"},
    {CharaID::ONDRY, "D_OND"},
    {CharaID::DELPHY, "D_DPH"},
    {CharaID::EDRAVINE, "D_EDR"},
    {CharaID::FENNICK, "D_FNK"},
    {CharaID::GALLOWAY, "D_GLW"},
    {CharaID::HARRODE, "D_HRD"},
    {CharaID::ISHMORE, "D_ISH"},
    {CharaID::JOLVY, "D_JOLVY"},
}};

Ref<AdvChara> FindChara(CharaID charaID) {
    // Null also when no manager exists, which the callers treat like a character who is not on
    // stage.
    return CharactersManager::HasInstance() ? CharactersManager::Instance()->GetChara(charaID) : nullptr;
}

void PlayLipSync(Engine::Animator& animator, int number) {
    // The number goes in before the trigger, so that the transition it sets off reads the new
    // value.
    animator.SetInteger("lipsyncNo", number);
    animator.SetTrigger("lipsyncTrigger");
}

} // namespace

ENGINE_COMPONENT(CharaVoiceSource);

std::string_view CharaVoiceSource::GetAdaptiveControlName(CharaID charaID, bool isMemory) {
    if (isMemory) {
        return _MEMORY_CONTROL;
    }
    const auto* control = std::ranges::find(ADAPTIVE_CONTROLS, charaID, &AdaptiveControl::chara);
    return (control != ADAPTIVE_CONTROLS.end() ? *control : ADAPTIVE_CONTROLS.front()).name;
}

void CharaVoiceSource::Describe(Engine::Fields& fields) {
    fields("m_audioSource", m_audioSource)("m_charaID", m_charaID)("m_mouthMorphIndex", m_mouthMorphIndex);
}

void CharaVoiceSource::SetupChara(CharaID charaID, bool isMemory) {
    const Ref<AdvChara> chara = FindChara(charaID);
    // For a character who is not on stage the target is null, and the source stays where it last
    // was.
    SetupToLocator(charaID, chara ? chara->Head() : nullptr);
    SetupVoiceAdaptiveControl(GetAdaptiveControlName(charaID, isMemory));
}

void CharaVoiceSource::SetupToFlashback(CharaID charaID, Ref<GameObject> target) {
    SetupToLocator(charaID, std::move(target));
    // The call above has already moved the source there once; without a target, `LateUpdate` no
    // longer follows.
    m_target = nullptr;
    SetupVoiceAdaptiveControl(_MEMORY_CONTROL);
}

void CharaVoiceSource::SetupToLocator(CharaID charaID, Ref<GameObject> targetLocator) {
    m_charaID = charaID;
    m_target = std::move(targetLocator);
    FollowTarget();
}

void CharaVoiceSource::SetMemoryMode(bool isMemoryMode) {
    // The old mode alone does not prove a repeated start: a setup in between may have attached
    // another control, so the name is compared as well.
    const bool wasMemoryMode = std::exchange(m_is2DMode, isMemoryMode);
    // A second start keeps the control of memories on, rather than taking it off the voice for a moment.
    if (isMemoryMode && wasMemoryMode && m_previousAdaptiveControl == _MEMORY_CONTROL) {
        return;
    }
    SetupVoiceAdaptiveControl(isMemoryMode ? _MEMORY_CONTROL : "");
}

void CharaVoiceSource::Play(std::string_view cueName, bool isLipsync, float volume) {
    // Closes the mouth of the previous cue first, because `StartLipSync` overwrites the character
    // remembered for it.
    ResetLipSync();
    m_audioSource->SetVolume(volume);
    m_audioSource->Play(cueName);
    if (isLipsync) {
        StartLipSync(cueName);
    }
}

void CharaVoiceSource::StopVoice() {
    m_audioSource->Stop();
    m_target = nullptr;
    ResetLipSync();
}

void CharaVoiceSource::Update() {
    // Only a cue with lip sync is tidied up here. One without simply ends, and the source goes on
    // following its target.
    if (m_lipSyncChara && !IsPlaying()) {
        StopVoice();
    }
}

void CharaVoiceSource::FollowTarget() {
    if (m_target) {
        Object().SetPosition(m_target->Position());
    }
}

void CharaVoiceSource::SetupVoiceAdaptiveControl(std::string_view name) {
    m_audioSource->DetachAdaptiveControl(m_previousAdaptiveControl);
    m_previousAdaptiveControl = name;
    if (!name.empty()) {
        m_audioSource->AttachAdaptiveControl(name);
    }
}

void CharaVoiceSource::StartLipSync(std::string_view cueName) {
    m_lipSyncChara = FindChara(m_charaID);
    if (m_lipSyncChara) {
        PlayLipSync(*m_lipSyncChara->Model()->Animator(), LipSyncDefine::AnimationIndex(m_charaID, cueName));
    }
}

void CharaVoiceSource::ResetLipSync() {
    // Emptied at once, so that a second reset, as in `Play` after `StopVoice`, does nothing.
    const Ref<AdvChara> chara = std::exchange(m_lipSyncChara, nullptr);
    if (!chara) {
        return;
    }
    // The animator of a character out of focus does not run, and would leave the mouth open: the shapes are closed
    // by hand, before the animator is reset and again after.
    const Ref<Engine::SkinnedMeshRenderer> face = chara->FaceRenderer();
    // A missing face only skips the shapes; the animator is still reset below.
    if (!face) {
        Log::Error("3Dキャラ設定が無いのにリップシンクをリセットしようとしています！キャラ： {0}, 演出：{1}", m_charaID,
                   SoundOptions::RunningScenarioID());
    }
    const auto closeMouth = [this, &face] {
        if (face) {
            for (const int shape : m_mouthMorphIndex) {
                face->SetBlendShapeWeight(shape, 0.0f);
            }
        }
    };
    closeMouth();
    PlayLipSync(*chara->Model()->Animator(), LipSyncDefine::DEFAULT_LIP_SYNC);
    closeMouth();
}

} // namespace Halvern
