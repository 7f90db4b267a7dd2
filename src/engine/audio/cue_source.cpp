/*
 * Plays a named cue as a single voice and keeps that voice in step with its object. Attaching or
 * detaching a control only recomputes `m_tone`; `Settle` then copies tone, volume and position to
 * the voice.
 */
#include "engine/audio/cue_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/services.h"

namespace Engine {

ENGINE_COMPONENT(CueSource);

void CueSource::Play(std::string_view cueName) {
    // Comes first, so the old cue ends even when the new one is not found.
    Stop();
    std::shared_ptr<AudioClip> clip = IsActiveAndEnabled() ? Audio::FindCue(cueName) : nullptr;
    if (clip) {
        m_voice = Service<Mixer>().Play(
            {.clip = std::move(clip), .volume = m_volume, .tone = m_tone, .position = Object().Position()});
    }
}

bool CueSource::IsPlaying() const {
    return m_voice && Service<Mixer>().Now() < m_voice->End();
}

void CueSource::AttachAdaptiveControl(std::string_view name) {
    // Erasing first avoids duplicates and moves a control that is attached again to the end, where
    // it wins.
    std::erase(m_controls, name);
    m_controls.emplace_back(name);
    ChooseTone();
}

void CueSource::DetachAdaptiveControl(std::string_view name) {
    std::erase(m_controls, name);
    ChooseTone();
}

void CueSource::Settle() {
    if (m_voice) {
        m_voice->volume = m_volume;
        m_voice->tone = m_tone;
        m_voice->position = Object().Position();
    }
}

void CueSource::ChooseTone() {
    m_tone = PLAIN_TONE;
    for (const std::string& name : m_controls) {
        // An unknown name keeps the tone found so far.
        m_tone = Audio::FindAdaptiveControl(name).value_or(m_tone);
    }
}

} // namespace Engine
