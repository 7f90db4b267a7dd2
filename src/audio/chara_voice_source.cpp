#include "audio/chara_voice_source.h"

#include "audio/sound_options.h"
#include "data/tables/sound_tables.h"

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
    SetupToLocator(charaID, nullptr);
    SetupVoiceAdaptiveControl(GetAdaptiveControlName(charaID, isMemory));
}

void CharaVoiceSource::SetupToFlashback(CharaID charaID, Ref<GameObject> target) {
    SetupToLocator(charaID, std::move(target));
    m_target = nullptr;
    SetupVoiceAdaptiveControl(_MEMORY_CONTROL);
}

void CharaVoiceSource::SetupToLocator(CharaID charaID, Ref<GameObject> targetLocator) {
    m_charaID = charaID;
    m_target = std::move(targetLocator);
    FollowTarget();
}

void CharaVoiceSource::SetMemoryMode(bool isMemoryMode) {
    m_is2DMode = isMemoryMode;
    SetupVoiceAdaptiveControl(isMemoryMode ? _MEMORY_CONTROL : "");
}

void CharaVoiceSource::Play(std::string_view cueName, bool /*isLipsync*/, float volume) {
    m_audioSource->SetVolume(volume);
    m_audioSource->Play(cueName);
}

void CharaVoiceSource::StopVoice() {
    m_audioSource->Stop();
    m_target = nullptr;
}

void CharaVoiceSource::Update() {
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

} // namespace Halvern
