#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "support/world_test.h"

namespace Testing {

enum class Ear { Left, Right };

/// A stretch of the mix. Times are seconds from its start.
class Recording {
public:
    void Append(std::span<const float> interleaved);

    int Frames() const { return static_cast<int>(m_samples.size()) / Engine::MIX_CHANNELS; }
    double Seconds() const { return static_cast<double>(Frames()) / Engine::MIX_RATE; }
    float At(int frame, Ear ear = Ear::Left) const;
    /// The root mean square.
    float Level(Ear ear = Ear::Left) const;
    /// The largest difference between neighbouring samples, which a click gives away.
    float LargestStep() const;
    /// The frames at which the left ear's signal rises through `threshold`.
    std::vector<int> Onsets(float threshold) const;

private:
    std::vector<float> m_samples;
};

/// The bytes of a WAVE file of mono samples.
std::string WaveFile(const std::vector<float>& samples, int frequency = Engine::MIX_RATE);
std::vector<float> Sine(double seconds, double hertz = 440.0, float amplitude = 0.5f, int frequency = Engine::MIX_RATE);
std::vector<float> Constant(double seconds, float value);
std::shared_ptr<Engine::AudioClip> ClipOf(const std::vector<float>& samples, int frequency = Engine::MIX_RATE);

/// A world whose mix is pulled after each frame, as the headless runtime does.
class AudioTest : public WorldTest {
protected:
    /// Steps frames of `frameSeconds` and gives what they sounded like.
    Recording Listen(double seconds, double frameSeconds = FRAME_SECONDS);
    void ListenInto(Recording& recording, double seconds, double frameSeconds = FRAME_SECONDS);
};

} // namespace Testing
