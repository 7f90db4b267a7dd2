#include "engine/platform/audio_output.h"

#include <cmath>
#include <stdexcept>

#include <SDL.h>

#include "engine/audio/mixer.h"

namespace Engine {
namespace {

constexpr int BUFFER_FRAMES = 512;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    // SDL counts the buffer in bytes, the mixer in float samples.
    static_cast<Mixer*>(mixer)->Pull({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

} // namespace

SoundCard::SoundCard(Mixer& mixer) : m_audio(SDL_INIT_AUDIO) {
    SDL_AudioSpec format{};
    format.freq = MIX_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = MIX_CHANNELS;
    format.samples = BUFFER_FRAMES;
    format.callback = FillBuffer;
    format.userdata = &mixer;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (m_device == 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // SDL opens a device paused; the callback starts from here.
    SDL_PauseAudioDevice(m_device, 0);
}

SoundCard::~SoundCard() {
    SDL_CloseAudioDevice(m_device);
}

std::span<const float> SilentOutput::Pull(double seconds) {
    // The fraction lost in rounding is carried over: 735.6 frames owed hands out 736 and leaves
    // -0.4 for the next pull.
    m_framesOwed += seconds * MIX_RATE;
    const double frames = std::max(std::round(m_framesOwed), 0.0);
    m_framesOwed -= frames;
    m_samples.resize(static_cast<size_t>(frames) * MIX_CHANNELS);
    m_mixer.Pull(m_samples);
    return m_samples;
}

} // namespace Engine
