/*
 * Turns play, pause and seek calls into voices that the mixer plays. The clip has at most one
 * voice here, `m_voice`, and dropping the pointer is how it is stopped; one-shots are kept in a
 * list beside it. While the clip is silent, `m_restingSample` remembers where it will start. A
 * voice is never moved within its clip: a seek or a change of looping replaces it through
 * `StartClip`.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/base/services.h"

namespace Engine {
namespace {

MixTime Now() {
    return Service<Mixer>().Now();
}

// A voice whose end is exactly now counts as ended.
bool HasEnded(const std::shared_ptr<Voice>& voice) {
    return voice->End() <= Now();
}

} // namespace

ENGINE_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("m_clip", m_clip)("m_volume", m_volume)("m_loop", m_loop)("m_playOnEnable", m_playOnEnable);
    fields("m_spatial", m_spatial)("m_tone", m_tone);
}

void AudioSource::DescribeActions(Actions& actions) {
    actions("Play", &AudioSource::Play)("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != m_clip) {
        m_clip = std::move(clip);
        m_voice = nullptr;
        m_restingSample = 0;
        m_isPaused = false;
    }
}

void AudioSource::SetLoop(bool loop) {
    // The exchange stores the new value even when the function then returns. Only a change during
    // play needs a new voice.
    if (std::exchange(m_loop, loop) == loop || !IsClipPlaying()) {
        return;
    }
    // A clip that has begun goes on now from its current sample, while one that still waits keeps
    // its scheduled start.
    const bool hasBegun = m_voice->start && *m_voice->start < Now();
    StartClip(TimeSamples(), hasBegun ? Now() : m_voice->start);
}

void AudioSource::SetVolume(float volume) {
    // Written so that NaN fails the comparison and becomes 0, as a negative volume does.
    m_volume = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    if (m_voice) {
        m_voice->volume = m_volume;
    }
    for (const std::shared_ptr<Voice>& oneShot : m_oneShots) {
        oneShot->volume = m_volume;
    }
}

void AudioSource::Play() {
    StartClip(m_restingSample, std::nullopt);
}

void AudioSource::PlayScheduled(double time) {
    StartClip(m_restingSample, ToMixTime(time));
}

void AudioSource::SetScheduledEndTime(double time) {
    if (IsClipPlaying()) {
        m_voice->cutOff = ToMixTime(time);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    if (clip && IsActiveAndEnabled()) {
        m_oneShots.push_back(Sound({.clip = std::move(clip)}));
    }
}

void AudioSource::Stop() {
    m_voice = nullptr;
    m_oneShots.clear();
    m_restingSample = 0;
    m_isPaused = false;
}

void AudioSource::Pause() {
    if (IsClipPlaying()) {
        // Read before the voice is dropped, since `TimeSamples` then answers with the resting
        // sample instead.
        m_restingSample = TimeSamples();
        m_voice = nullptr;
        m_isPaused = true;
    }
}

void AudioSource::UnPause() {
    if (m_isPaused) {
        Play();
    }
}

bool AudioSource::IsPlaying() const {
    // `all_of` is true for an empty list, so without one-shots only the clip counts.
    return IsClipPlaying() || !std::ranges::all_of(m_oneShots, HasEnded);
}

bool AudioSource::IsPlayingToAnEnd() const {
    return (IsClipPlaying() && !m_loop) || !std::ranges::all_of(m_oneShots, HasEnded);
}

int AudioSource::TimeSamples() const {
    return IsClipPlaying() ? m_voice->SampleAt(Now()) : m_restingSample;
}

void AudioSource::SetTimeSamples(int sample) {
    sample = m_clip ? std::clamp(sample, 0, m_clip->Samples()) : 0;
    if (IsClipPlaying()) {
        // A start still to come is kept, and only the sample changes. An empty start means at
        // once.
        StartClip(sample, m_voice->start > Now() ? m_voice->start : std::nullopt);
    } else {
        m_restingSample = sample;
    }
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) {
        Play();
    }
}

void AudioSource::Settle() {
    // Comes before the early return, because sources without a position must shed their ended
    // one-shots too.
    std::erase_if(m_oneShots, HasEnded);
    if (!m_spatial) {
        return;
    }
    if (m_voice) {
        m_voice->position = Object().Position();
    }
    for (const std::shared_ptr<Voice>& oneShot : m_oneShots) {
        oneShot->position = Object().Position();
    }
}

bool AudioSource::IsClipPlaying() const {
    return m_voice && !HasEnded(m_voice);
}

void AudioSource::StartClip(int firstSample, std::optional<MixTime> start) {
    if (!m_clip || !IsActiveAndEnabled()) {
        return;
    }
    // A scheduled start may be the other half of a join, which easing would break.
    const bool softStart = firstSample > 0 && !(start > Now());
    // Replaces any voice that was playing. `softStart` compares an optional: an empty start is
    // less than any time, so a plain `Play` from sample 4800 is eased in and one from 0 is not.
    m_voice =
        Sound({.clip = m_clip, .firstSample = firstSample, .loop = m_loop, .softStart = softStart, .start = start});
    // Once used, the resting place is cleared, so the next `Play` starts the clip over.
    m_restingSample = 0;
    m_isPaused = false;
}

// The position is set here already, so a voice need not wait for the next `Settle` to be placed.
std::shared_ptr<Voice> AudioSource::Sound(Voice voice) const {
    voice.volume = m_volume;
    if (m_spatial) {
        voice.tone = m_tone;
        voice.position = Object().Position();
    }
    return Service<Mixer>().Play(std::move(voice));
}

} // namespace Engine
