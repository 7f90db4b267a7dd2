#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it. A spatial source sounds from its object's position and in the
/// room of the bus. It falls silent when it is disabled; playing does nothing then, or without a clip.
///
/// Times are seconds on the audio clock, `Audio::Time()`.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void OnFieldsAnimated() override { SetVolume(m_volume); }

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    /// Stops the clip that it replaces. One-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    float Volume() const { return m_volume; }
    /// From 0 to 1, for the clip and the one-shots. The change is smoothed.
    void SetVolume(float volume);

    /// Starts the clip over, or from where it was paused or moved to while silent.
    void Play();
    /// The same, exact to the sample. If the time has passed, the clip joins where it would be by now.
    void PlayScheduled(double time);
    /// Cuts off the clip that is playing or scheduled.
    void SetScheduledEndTime(double time);
    void PlayOneShot(std::shared_ptr<AudioClip> clip);
    /// Ends the one-shots too, and rewinds.
    void Stop();
    /// Holds the clip; one-shots play out.
    void Pause();
    /// Does nothing unless paused.
    void UnPause();

    /// True from the call that plays or schedules something until all of it has ended, stopped or paused.
    bool IsPlaying() const;
    /// The same, but for a clip that loops.
    bool IsPlayingToAnEnd() const;
    /// The position in the clip, in its own samples.
    int TimeSamples() const;
    void SetTimeSamples(int sample);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Settle() override;

    bool IsClipPlaying() const;
    void StartClip(int firstSample, std::optional<MixTime> start);
    std::shared_ptr<Voice> Sound(Voice voice) const;

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_playOnEnable = false;
    bool m_spatial = false;
    /// Of a spatial source.
    Tone m_tone{.reverb = 1.0f};

    std::shared_ptr<Voice> m_voice;
    std::vector<std::shared_ptr<Voice>> m_oneShots;
    /// Where the clip will start.
    int m_restingSample = 0;
    bool m_isPaused = false;
};

} // namespace Engine
