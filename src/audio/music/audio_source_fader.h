#pragma once

#include <functional>
#include <memory>

#include "audio/sound_define.h"
#include "engine/audio/audio_source.h"
#include "foundation/engine_types.h"
#include "foundation/tweener.h"

namespace Halvern {

/// An audio source with a linear fade of its volume, which moves only while the fader's owner calls `Update`.
///
/// One fade runs at a time: a new one, a new volume or a new start drops the old one with its end step. A fade of 0
/// seconds or less ends inside the call.
class AudioSourceFader {
public:
    using EndAction = std::function<void()>;

    explicit AudioSourceFader(Ref<Engine::AudioSource> source);
    AudioSourceFader(const AudioSourceFader&) = delete;
    AudioSourceFader& operator=(const AudioSourceFader&) = delete;

    Engine::AudioSource& Source() const { return *m_source; }
    bool IsPlaying() const { return m_source && m_source->IsPlaying(); }
    /// Fading out in order to stop.
    bool IsStopping() const { return m_isStopping; }
    float Volume() const { return m_volume; }

    void Update(float delta);

    void Fade(float targetVolume, float duration, EndAction onFadeEnd = {});
    void Fade(float startVolume, float targetVolume, float duration, EndAction onFadeEnd = {});
    void FadeVolume(float fadeDuration, float targetVolume) { Fade(targetVolume, fadeDuration); }
    void FadeVolume(float fadeDuration, float targetVolume, float startVolume) {
        Fade(startVolume, targetVolume, fadeDuration);
    }
    void SetVolume(float volume) { Fade(volume, 0.0f); }
    /// A factor on top of the volume, which fades leave alone.
    void SetGain(float gain);

    /// Without `clip` these play the one that the source has, if any.
    void PlayWithFade(float targetVolume, float startVolume, float fadeDuration, const AudioClipPtr& clip = nullptr);
    /// Fades in to the present volume, beginning now. `time` is on the audio clock.
    void PlayScheduledWithFade(double time, float fadeDuration, const AudioClipPtr& clip = nullptr);
    /// Does nothing on a silent source. A negative duration stops without `onComplete`.
    void StopWithFade(float duration, EndAction onComplete = {});
    void Stop();
    /// A fade waits with the sound.
    void Pause();
    void UnPause();

    void SetClip(AudioClipPtr clip) { m_source->SetClip(std::move(clip)); }
    void SetLoop(bool loop) { m_source->SetLoop(loop); }

private:
    void DropFade();
    void Apply(float volume);

    Ref<Engine::AudioSource> m_source;
    Tweener<float> m_volumeFader;
    EndAction m_onFadeEnd;
    float m_volume;
    float m_gain = 1.0f;
    bool m_isStopping = false;
    bool m_isPaused = false;
};

} // namespace Halvern
