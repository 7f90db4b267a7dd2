/*
 * Moves a source's volume along a timed fade and ties playing, scheduling and stopping to it. Each
 * volume goes out through Apply, which multiplies it by the gain, so m_volume itself stays free of
 * the gain. A new fade and a stop both go through DropFade first, which keeps at most one fade and
 * one end action alive.
 */
#include "audio/music/audio_source_fader.h"

#include "foundation/utility/audio_source_extension.h"

namespace Halvern {

AudioSourceFader::AudioSourceFader(Ref<Engine::AudioSource> source)
    : m_source(std::move(source)), m_volume(m_source->Volume()) {}

void AudioSourceFader::Update(float delta) {
    if (!m_volumeFader.IsActive() || m_isPaused) {
        return;
    }
    m_volumeFader.Update(delta);
    Apply(m_volumeFader.CurrentValue());
    // The action is moved out before it runs, since it may call Stop or Fade, which would clear or
    // replace m_onFadeEnd while it is still executing.
    if (!m_volumeFader.IsActive() && m_onFadeEnd) {
        std::exchange(m_onFadeEnd, {})();
    }
}

void AudioSourceFader::Fade(float targetVolume, float duration, EndAction onFadeEnd) {
    Fade(m_volume, targetVolume, duration, std::move(onFadeEnd));
}

void AudioSourceFader::Fade(float startVolume, float targetVolume, float duration, EndAction onFadeEnd) {
    DropFade();
    m_volumeFader.Start(startVolume, targetVolume, duration);
    Apply(m_volumeFader.CurrentValue());
    if (m_volumeFader.IsActive()) {
        m_onFadeEnd = std::move(onFadeEnd);
    } else if (onFadeEnd) {
        onFadeEnd();
    }
}

void AudioSourceFader::SetGain(float gain) {
    m_gain = gain;
    Apply(m_volume);
}

void AudioSourceFader::PlayWithFade(float targetVolume, float startVolume, float fadeDuration,
                                    const AudioClipPtr& clip) {
    Stop();
    if (AudioSourceExtension::Play(*m_source, clip ? clip : m_source->Clip(), 1.0f)) {
        Fade(startVolume, targetVolume, fadeDuration);
    }
}

void AudioSourceFader::PlayScheduledWithFade(double time, float fadeDuration, const AudioClipPtr& clip) {
    if (clip) {
        SetClip(clip);
    }
    m_isPaused = false;
    // The target is copied from m_volume before Apply sets that to 0. After a finished fade-out it
    // is 0 already, so a volume must be set again before this start can be heard.
    Fade(0.0f, m_volume, fadeDuration);
    m_source->PlayScheduled(time);
}

void AudioSourceFader::StopWithFade(float duration, EndAction onComplete) {
    if (!IsPlaying()) {
        return;
    }
    if (duration < 0.0f) {
        Stop();
        return;
    }
    Fade(0.0f, duration, [this, onComplete = std::move(onComplete)] {
        Stop();
        if (onComplete) {
            onComplete();
        }
    });
    // Set after Fade, whose DropFade clears the flag. At 0 seconds the stop has already happened
    // inside the call.
    m_isStopping = duration > 0.0f;
}

void AudioSourceFader::Stop() {
    DropFade();
    m_isPaused = false;
    m_source->Stop();
}

void AudioSourceFader::Pause() {
    m_isPaused = true;
    m_source->Pause();
}

void AudioSourceFader::UnPause() {
    m_isPaused = false;
    m_source->UnPause();
}

void AudioSourceFader::DropFade() {
    m_volumeFader.Dispose();
    m_onFadeEnd = {};
    m_isStopping = false;
}

void AudioSourceFader::Apply(float volume) {
    m_volume = volume;
    m_source->SetVolume(volume * m_gain);
}

} // namespace Halvern
