#include "engine/audio/mix_renderer.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/audio_clip.h"

namespace Engine {
namespace {

/// The longest run rendered at once. OpenAL spreads a change of gain over one run, so that it does not click.
constexpr MixTime MAX_RUN_FRAMES = 1024;
/// How long a voice takes to come in or go out when it is cut in the middle of a wave.
constexpr int EASE_FRAMES = 240;
/// All buffers but one must outlast a run at the highest sample rate that a clip may have.
constexpr int BUFFER_COUNT = 4;
constexpr int BUFFER_SAMPLES = 1536;
/// Panning shares a sound's power between the ears. This brings one that is straight ahead back to about the loudness
/// it has without a position.
constexpr float PANNING_MAKE_UP = 1.5f;
/// OpenAL fades to a new reverb over this many samples.
constexpr MixTime REVERB_FADE_FRAMES = 128;
/// The reverb runs on for this many of its decay times after its last input.
constexpr float TAIL_DECAYS = 1.5f;

/// Unlike std::clamp, this also tames a NaN.
float Limit(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

} // namespace

/// The loopback device and its context.
class MixRenderer::Device {
public:
    Device() {
        // The loopback device needs none of OpenAL's own outputs, and probing them is slow and noisy.
        static const int withoutOutputs = setenv("ALSOFT_DRIVERS", "null", 0);
        static_cast<void>(withoutOutputs);

        const std::array<ALCint, 13> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_STEREO_SOFT, //
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_FLOAT_SOFT, //
                                                ALC_FREQUENCY,
                                                MIX_RATE, //
                                                ALC_OUTPUT_LIMITER_SOFT,
                                                ALC_FALSE, //
                                                ALC_HRTF_SOFT,
                                                ALC_FALSE, //
                                                ALC_MAX_AUXILIARY_SENDS,
                                                1,
                                                0};
        m_device.reset(alcLoopbackOpenDeviceSOFT(nullptr));
        if (m_device) {
            m_context.reset(alcCreateContext(m_device.get(), attributes.data()));
        }
        if (!m_context) {
            throw std::runtime_error("OpenAL cannot open a loopback device");
        }
    }

    /// Directs this thread's OpenAL calls to the device until the result is dropped.
    [[nodiscard]] auto Use() const {
        alcSetThreadContext(m_context.get());
        const auto leave = [](ALCcontext*) { alcSetThreadContext(nullptr); };
        return std::unique_ptr<ALCcontext, decltype(leave)>(m_context.get(), leave);
    }

    void Render(std::span<float> interleaved) const {
        alcRenderSamplesSOFT(m_device.get(), interleaved.data(),
                             static_cast<ALCsizei>(interleaved.size() / MIX_CHANNELS));
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> m_device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> m_context{nullptr, alcDestroyContext};
};

/// The reverb. It costs more than several voices, so it only runs while something rings in it.
class MixRenderer::Bus {
public:
    Bus() {
        alGenAuxiliaryEffectSlots(1, &m_slot);
        alGenEffects(1, &m_effect);
        alEffecti(m_effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    }

    ~Bus() {
        alDeleteAuxiliaryEffectSlots(1, &m_slot);
        alDeleteEffects(1, &m_effect);
    }

    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    ALuint Slot() const { return m_slot; }
    bool IsRinging() const { return m_running.gain > 0.0f; }

    void Update(const Reverb& reverb, bool hasInput, MixTime time) {
        if (hasInput) {
            m_silentFrom = time + ToMixTime(reverb.delaySeconds + reverb.decaySeconds * TAIL_DECAYS);
        }
        const Reverb wanted = time < m_silentFrom ? reverb : Reverb{};
        if (wanted != m_running) {
            Run(wanted);
            m_fadeEnd = time + REVERB_FADE_FRAMES;
        }
    }

    /// The most that may be rendered in one go. OpenAL 1.19 overruns its buffers when a long run starts in the middle
    /// of the fade and not on a multiple of four samples, so the fade is taken sample by sample.
    MixTime LongestRun(MixTime time) const { return time < m_fadeEnd ? 1 : MAX_RUN_FRAMES; }

private:
    void Run(const Reverb& reverb) {
        m_running = reverb;
        alEffectf(m_effect, AL_REVERB_GAIN, Limit(reverb.gain, 0.0f, 1.0f));
        alEffectf(m_effect, AL_REVERB_GAINHF, Limit(reverb.highs, 0.0f, 1.0f));
        alEffectf(m_effect, AL_REVERB_DIFFUSION, Limit(reverb.diffusion, 0.0f, 1.0f));
        alEffectf(m_effect, AL_REVERB_DECAY_TIME,
                  Limit(reverb.decaySeconds, AL_REVERB_MIN_DECAY_TIME, AL_REVERB_MAX_DECAY_TIME));
        alEffectf(m_effect, AL_REVERB_REFLECTIONS_DELAY,
                  Limit(reverb.delaySeconds, 0.0f, AL_REVERB_MAX_REFLECTIONS_DELAY));
        alAuxiliaryEffectSloti(m_slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(IsRinging() ? m_effect : 0));
    }

    ALuint m_slot = 0;
    ALuint m_effect = 0;
    Reverb m_running;
    MixTime m_fadeEnd = 0;
    MixTime m_silentFrom = 0;
};

/// A sounding voice: an OpenAL source that is fed from the clip just ahead of the mix.
class MixRenderer::Channel {
public:
    /// A voice whose start has passed joins where it would be by now, and so stays in step with its neighbours.
    Channel(const MixState::Entry& entry, MixTime time, ALuint busSlot)
        : m_id(entry.id),
          m_voice(entry.voice),
          m_reader(*m_voice.clip, m_voice.SampleAt(time), m_voice.loop),
          m_busSlot(busSlot),
          m_channels(m_voice.position ? 1 : MIX_CHANNELS),
          m_easeIn(m_voice.softStart || time > *m_voice.start),
          m_end(m_voice.End()) {
        alGenSources(1, &m_source);
        alGenBuffers(BUFFER_COUNT, m_buffers.data());
        alGenFilters(1, &m_filter);
        alFilteri(m_filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
        alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(m_source, AL_MAX_GAIN, PANNING_MAKE_UP);
        ApplyTone();
        ApplyVolumeAndPosition();
        for (const ALuint buffer : m_buffers) {
            Queue(buffer);
        }
        alSourcePlay(m_source);
    }

    ~Channel() {
        alDeleteSources(1, &m_source);
        alDeleteBuffers(BUFFER_COUNT, m_buffers.data());
        alDeleteFilters(1, &m_filter);
    }

    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    std::uint64_t Id() const { return m_id; }
    MixTime End() const { return m_end; }
    bool FeedsBus() const { return m_voice.tone.reverb > 0.0f; }

    void Follow(const Voice& voice) {
        const Voice old = std::exchange(m_voice, voice);
        m_end = voice.End();
        if (voice.tone != old.tone) {
            ApplyTone();
        }
        if (voice.tone != old.tone || voice.volume != old.volume || voice.position != old.position) {
            ApplyVolumeAndPosition();
        }
    }

    /// Fades out, for a voice that was dropped before its end.
    void Release(MixTime time) {
        m_end = std::min(m_end, time + EASE_FRAMES);
        alSourcef(m_source, AL_GAIN, 0.0f);
    }

    void Refill() {
        ALint played = 0;
        alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(m_source, 1, &buffer);
            Queue(buffer);
        }
    }

private:
    void ApplyTone() const {
        const Tone& tone = m_voice.tone;
        alSourcef(m_source, AL_REFERENCE_DISTANCE, tone.nearDistance);
        alSourcef(m_source, AL_ROLLOFF_FACTOR, tone.rollOff);
        alFilterf(m_filter, AL_BANDPASS_GAINLF, Limit(tone.lows, 0.0f, 1.0f));
        alFilterf(m_filter, AL_BANDPASS_GAINHF, Limit(tone.highs, 0.0f, 1.0f));

        // A source copies a filter's settings, so one filter serves both paths.
        alFilterf(m_filter, AL_BANDPASS_GAIN, 1.0f);
        alSourcei(m_source, AL_DIRECT_FILTER, static_cast<ALint>(m_filter));
        alFilterf(m_filter, AL_BANDPASS_GAIN, Limit(tone.reverb, 0.0f, 1.0f));
        alSource3i(m_source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(FeedsBus() ? m_busSlot : 0), 0,
                   static_cast<ALint>(m_filter));
    }

    void ApplyVolumeAndPosition() const {
        const float gain = Limit(m_voice.volume * m_voice.tone.gain, 0.0f, 1.0f);
        alSourcef(m_source, AL_GAIN, m_voice.position ? gain * PANNING_MAKE_UP : gain);
        if (m_voice.position) {
            // OpenAL's listener looks along -Z.
            alSource3f(m_source, AL_POSITION, m_voice.position->x, m_voice.position->y, -m_voice.position->z);
        }
    }

    void Queue(ALuint buffer) {
        const int clipChannels = m_voice.clip->Channels();
        std::array<float, BUFFER_SAMPLES * MIX_CHANNELS> decoded;
        std::array<float, BUFFER_SAMPLES * MIX_CHANNELS> fed;
        m_reader.Read(std::span(decoded).first(BUFFER_SAMPLES * clipChannels));

        // OpenAL pans mono sources only and plays stereo ones as they are.
        for (int sample = 0; sample < BUFFER_SAMPLES; ++sample) {
            const float gain = m_easeIn && sample < EASE_FRAMES ? static_cast<float>(sample) / EASE_FRAMES : 1.0f;
            const float left = gain * decoded[sample * clipChannels];
            const float right = gain * decoded[sample * clipChannels + clipChannels - 1];
            if (m_channels == 1) {
                fed[sample] = (left + right) / 2.0f;
            } else {
                fed[2 * sample] = left;
                fed[2 * sample + 1] = right;
            }
        }
        m_easeIn = false;

        alBufferData(buffer, m_channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, fed.data(),
                     static_cast<ALsizei>(sizeof(float)) * BUFFER_SAMPLES * m_channels, m_voice.clip->Frequency());
        alSourceQueueBuffers(m_source, 1, &buffer);
    }

    std::uint64_t m_id;
    Voice m_voice;
    ClipReader m_reader;
    ALuint m_busSlot;
    int m_channels;
    bool m_easeIn;
    MixTime m_end;
    ALuint m_source = 0;
    ALuint m_filter = 0;
    std::array<ALuint, BUFFER_COUNT> m_buffers{};
};

MixRenderer::MixRenderer() : m_device(std::make_unique<Device>()) {
    const auto use = m_device->Use();
    m_bus = std::make_unique<Bus>();
}

MixRenderer::~MixRenderer() {
    const auto use = m_device->Use();
    m_channels.clear();
    m_bus.reset();
}

void MixRenderer::Render(const MixState& state, MixTime time, std::span<float> interleaved) {
    const MixTime end = time + std::ssize(interleaved) / MIX_CHANNELS;
    if (IsSilent(state, end)) {
        std::ranges::fill(interleaved, 0.0f);
        return;
    }

    const auto use = m_device->Use();
    for (std::span<float> rest = interleaved; time < end;) {
        UpdateChannels(state, time);
        m_bus->Update(state.reverb, std::ranges::any_of(m_channels, &Channel::FeedsBus), time);

        const MixTime runEnd = std::min({end, time + m_bus->LongestRun(time), NextChange(state, time)});
        const auto runSize = static_cast<std::size_t>(runEnd - time) * MIX_CHANNELS;
        m_device->Render(rest.first(runSize));
        rest = rest.subspan(runSize);
        time = runEnd;
    }
    for (float& sample : interleaved) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

bool MixRenderer::IsSilent(const MixState& state, MixTime end) const {
    const auto startsLater = [end](const MixState::Entry& entry) { return *entry.voice.start >= end; };
    return m_channels.empty() && !m_bus->IsRinging() && std::ranges::all_of(state.voices, startsLater);
}

void MixRenderer::UpdateChannels(const MixState& state, MixTime time) {
    for (const auto& channel : m_channels) {
        const auto entry = std::ranges::find(state.voices, channel->Id(), &MixState::Entry::id);
        if (entry != state.voices.end()) {
            channel->Follow(entry->voice);
        } else {
            channel->Release(time);
        }
        channel->Refill();
    }
    std::erase_if(m_channels, [time](const auto& channel) { return channel->End() <= time; });

    for (const MixState::Entry& entry : state.voices) {
        const bool sounds = *entry.voice.start <= time && time < entry.voice.End();
        if (sounds && std::ranges::find(m_channels, entry.id, &Channel::Id) == m_channels.end()) {
            m_channels.push_back(std::make_unique<Channel>(entry, time, m_bus->Slot()));
        }
    }
}

MixTime MixRenderer::NextChange(const MixState& state, MixTime time) const {
    MixTime next = NEVER;
    for (const auto& channel : m_channels) {
        next = std::min(next, channel->End());
    }
    for (const MixState::Entry& entry : state.voices) {
        if (*entry.voice.start > time) {
            next = std::min(next, *entry.voice.start);
        }
    }
    return next;
}

} // namespace Engine
