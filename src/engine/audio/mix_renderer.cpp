#include "engine/audio/mix_renderer.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <thread>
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
/// A channel's ring is refilled a chunk at a time. All of it but one chunk must outlast a run at the highest sample
/// rate that a clip may have.
constexpr int CHUNK_FRAMES = 1536;
constexpr int RING_FLOATS = 4 * CHUNK_FRAMES * MIX_CHANNELS;
/// How far from the point of play OpenAL's resampler may read.
constexpr int RESAMPLER_REACH = 64;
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

/// The format of a channel's ring: how many channels it feeds to OpenAL, and at what rate.
struct MixRenderer::Format {
    int channels = 0;
    int frequency = 0;

    static Format Of(const Voice& voice) { return {voice.position ? 1 : MIX_CHANNELS, voice.clip->Frequency()}; }
    /// The ring holds the same number of bytes in every format, so that it never needs to grow.
    int RingFrames() const { return RING_FLOATS / channels; }
    ALenum AlFormat() const { return channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32; }
    bool operator==(const Format&) const = default;
};

/// Opens the decoders of voices that are yet to start, on a thread of its own. Opening one takes over a thousand
/// allocations and a good part of a millisecond, which the mixing thread is spared whenever a voice is scheduled ahead.
class MixRenderer::Opener {
public:
    Opener() {
        for (Slot& slot : m_slots) {
            slot.reader = std::make_unique<ClipReader>();
        }
        m_thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }

    ~Opener() {
        {
            // Under the lock, so that the opener cannot miss it between looking for work and waiting.
            const std::scoped_lock lock(m_mutex);
            m_thread.request_stop();
        }
        m_work.notify_all();
    }

    Opener(const Opener&) = delete;
    Opener& operator=(const Opener&) = delete;

    /// Before a render from `time` to `end`: asks for the voices that start at `end` or later, and forgets those that
    /// are gone or were never heard. One that it has no room for is opened when it starts.
    void Prepare(const MixState& state, MixTime time, MixTime end) {
        const std::scoped_lock lock(m_mutex);
        for (Slot& slot : m_slots) {
            const auto entry = std::ranges::find(state.voices, slot.id, &MixState::Entry::id);
            if (slot.state != State::Free && (entry == state.voices.end() || *entry->voice.start < time)) {
                Forget(slot);
            }
        }
        bool isAsked = false;
        for (const MixState::Entry& entry : state.voices) {
            if (*entry.voice.start < end || std::ranges::find(m_slots, entry.id, &Slot::id) != m_slots.end()) {
                continue;
            }
            const auto free = std::ranges::find(m_slots, State::Free, &Slot::state);
            if (free == m_slots.end()) {
                break;
            }
            free->id = entry.id;
            free->clip = entry.voice.clip;
            free->firstSample = entry.voice.SampleAt(*entry.voice.start);
            free->loop = entry.voice.loop;
            // The decoder keeps taking memory until it has met each kind of block in the stream, which the first
            // second of a piece nearly always holds.
            free->aheadSamples = std::max(Format::Of(entry.voice).RingFrames(), entry.voice.clip->Frequency());
            free->state = State::Asked;
            isAsked = true;
        }
        if (isAsked) {
            m_work.notify_one();
        }
    }

    /// Hands over the decoder of the voice, opened at `firstSample`, in exchange for `reader`. False when it is not
    /// ready yet, and `reader` is left as it was: opening one then is quicker than waiting for the opener, which also
    /// decodes a second ahead.
    bool Take(std::uint64_t id, int firstSample, std::unique_ptr<ClipReader>& reader) {
        const std::scoped_lock lock(m_mutex);
        const auto slot = std::ranges::find(m_slots, id, &Slot::id);
        if (slot == m_slots.end()) {
            return false;
        }
        const bool isUsable = slot->state == State::Ready && slot->firstSample == firstSample;
        if (isUsable) {
            std::swap(reader, slot->reader);
        }
        Forget(*slot);
        return isUsable;
    }

private:
    enum class State { Free, Asked, Opening, Ready, Dropped };

    struct Slot {
        State state = State::Free;
        std::uint64_t id = 0;
        std::shared_ptr<const AudioClip> clip;
        int firstSample = 0;
        bool loop = false;
        int aheadSamples = 0;
        std::unique_ptr<ClipReader> reader;
    };

    /// The opener is at work on it, and nobody else may touch its reader.
    static bool IsBusy(const Slot& slot) { return slot.state == State::Opening || slot.state == State::Dropped; }

    /// Needs the lock. A decoder that is being opened is let go by the opener when it is done.
    static void Forget(Slot& slot) {
        if (IsBusy(slot)) {
            slot.state = State::Dropped;
        } else {
            Clear(slot);
        }
    }

    static void Clear(Slot& slot) {
        slot.reader->Close();
        slot.clip = nullptr;
        slot.id = 0;
        slot.state = State::Free;
    }

    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        while (true) {
            const auto asked = [this] { return std::ranges::find(m_slots, State::Asked, &Slot::state); };
            m_work.wait(lock, [&] { return stop.stop_requested() || asked() != m_slots.end(); });
            if (stop.stop_requested()) {
                return;
            }
            Slot& slot = *asked();
            slot.state = State::Opening;
            lock.unlock();
            slot.reader->Open(*slot.clip, slot.firstSample, slot.loop);
            slot.reader->ReadAhead(slot.aheadSamples);
            lock.lock();
            if (slot.state == State::Dropped) {
                Clear(slot);
            } else {
                slot.state = State::Ready;
            }
        }
    }

    static constexpr int SLOT_COUNT = 8;

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::array<Slot, SLOT_COUNT> m_slots;
    std::jthread m_thread;
};

/// A voice as OpenAL hears it: a source that loops over a ring of samples, which is refilled just behind the point
/// where it plays. A channel outlives its voice and serves the next one in its format, so that starting and feeding
/// a voice takes nothing from the heap.
class MixRenderer::Channel {
public:
    Channel(const Format& format, ALuint busSlot)
        : m_format(format),
          m_ringFrames(format.RingFrames()),
          m_reader(std::make_unique<ClipReader>()),
          m_busSlot(busSlot) {
        alGenSources(1, &m_source);
        alGenBuffers(1, &m_buffer);
        alGenFilters(1, &m_filter);
        alFilteri(m_filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
        alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(m_source, AL_MAX_GAIN, PANNING_MAKE_UP);
        alBufferData(m_buffer, m_format.AlFormat(), m_ring.data(), static_cast<ALsizei>(sizeof(m_ring)),
                     m_format.frequency);
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_buffer));
        alSourcei(m_source, AL_LOOPING, AL_TRUE);
    }

    ~Channel() {
        alDeleteSources(1, &m_source);
        alDeleteBuffers(1, &m_buffer);
        alDeleteFilters(1, &m_filter);
    }

    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    const Format& GetFormat() const { return m_format; }
    bool IsFree() const { return m_id == 0; }
    std::uint64_t Id() const { return m_id; }
    MixTime End() const { return m_end; }
    bool FeedsBus() const { return !IsFree() && m_voice.tone.reverb > 0.0f; }

    /// A voice whose start has passed joins where it would be by now, and so stays in step with its neighbours.
    void Start(const MixState::Entry& entry, MixTime time, Opener& opener) {
        m_id = entry.id;
        m_voice = entry.voice;
        m_easeIn = m_voice.softStart || time > *m_voice.start;
        m_end = m_voice.End();
        const int firstSample = m_voice.SampleAt(time);
        if (!opener.Take(m_id, firstSample, m_reader)) {
            m_reader->Open(*m_voice.clip, firstSample, m_voice.loop);
        }
        ApplyTone();
        ApplyVolumeAndPosition();

        for (int frame = 0; frame < m_ringFrames; frame += CHUNK_FRAMES) {
            Decode(frame);
        }
        alBufferSubDataSOFT(m_buffer, m_format.AlFormat(), m_ring.data(), 0, static_cast<ALsizei>(sizeof(m_ring)));
        m_written = m_ringFrames;
        m_played = 0;
        m_playOffset = 0;
        alSourcePlay(m_source);
    }

    /// Falls silent and lets go of its voice.
    void Stop() {
        alSourceStop(m_source);
        m_reader->Close();
        m_voice = {};
        m_id = 0;
    }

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

    /// Writes the next samples over those that have been played. What is left ahead then outlasts the longest run.
    void Refill() {
        ALint offset = 0;
        alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
        m_played += (offset - m_playOffset + m_ringFrames) % m_ringFrames;
        m_playOffset = offset;
        while (m_written - m_ringFrames + CHUNK_FRAMES + RESAMPLER_REACH <= m_played) {
            const auto frame = static_cast<int>(m_written % m_ringFrames);
            Decode(frame);
            const std::span chunk = std::span(m_ring).subspan(static_cast<size_t>(frame) * m_format.channels,
                                                              static_cast<size_t>(CHUNK_FRAMES) * m_format.channels);
            alBufferSubDataSOFT(m_buffer, m_format.AlFormat(), chunk.data(),
                                static_cast<ALsizei>(frame * m_format.channels * sizeof(float)),
                                static_cast<ALsizei>(chunk.size_bytes()));
            m_written += CHUNK_FRAMES;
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

    /// Decodes a chunk into the ring, from `frame` on.
    void Decode(int frame) {
        const int clipChannels = m_voice.clip->Channels();
        std::array<float, CHUNK_FRAMES * MIX_CHANNELS> decoded;
        m_reader->Read(std::span(decoded).first(static_cast<size_t>(CHUNK_FRAMES) * clipChannels));

        // OpenAL pans mono sources only and plays stereo ones as they are.
        float* fed = m_ring.data() + static_cast<ptrdiff_t>(frame) * m_format.channels;
        for (int sample = 0; sample < CHUNK_FRAMES; ++sample) {
            const float gain = m_easeIn && sample < EASE_FRAMES ? static_cast<float>(sample) / EASE_FRAMES : 1.0f;
            const float left = gain * decoded[sample * clipChannels];
            const float right = gain * decoded[sample * clipChannels + clipChannels - 1];
            if (m_format.channels == 1) {
                fed[sample] = (left + right) / 2.0f;
            } else {
                fed[2 * sample] = left;
                fed[2 * sample + 1] = right;
            }
        }
        m_easeIn = false;
    }

    Format m_format;
    int m_ringFrames;
    std::unique_ptr<ClipReader> m_reader;
    std::uint64_t m_id = 0;
    Voice m_voice;
    ALuint m_busSlot = 0;
    bool m_easeIn = false;
    MixTime m_end = 0;
    /// In frames of the ring since the voice started.
    MixTime m_written = 0;
    MixTime m_played = 0;
    ALint m_playOffset = 0;
    ALuint m_source = 0;
    ALuint m_buffer = 0;
    ALuint m_filter = 0;
    std::array<float, RING_FLOATS> m_ring{};
};

MixRenderer::MixRenderer() : m_device(std::make_unique<Device>()), m_opener(std::make_unique<Opener>()) {
    const auto use = m_device->Use();
    m_bus = std::make_unique<Bus>();
}

MixRenderer::~MixRenderer() {
    m_opener.reset();
    const auto use = m_device->Use();
    m_channels.clear();
    m_bus.reset();
}

void MixRenderer::Render(const MixState& state, MixTime time, std::span<float> interleaved) {
    const MixTime end = time + std::ssize(interleaved) / MIX_CHANNELS;
    m_opener->Prepare(state, time, end);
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
    return std::ranges::all_of(m_channels, &Channel::IsFree) && !m_bus->IsRinging() &&
           std::ranges::all_of(state.voices, startsLater);
}

void MixRenderer::UpdateChannels(const MixState& state, MixTime time) {
    for (const auto& channel : m_channels) {
        if (channel->IsFree()) {
            continue;
        }
        const auto entry = std::ranges::find(state.voices, channel->Id(), &MixState::Entry::id);
        if (entry != state.voices.end()) {
            channel->Follow(entry->voice);
        } else {
            channel->Release(time);
        }
        if (channel->End() <= time) {
            channel->Stop();
        } else {
            channel->Refill();
        }
    }

    for (const MixState::Entry& entry : state.voices) {
        const bool sounds = *entry.voice.start <= time && time < entry.voice.End();
        if (sounds && std::ranges::find(m_channels, entry.id, &Channel::Id) == m_channels.end()) {
            FreeChannel(Format::Of(entry.voice)).Start(entry, time, *m_opener);
        }
    }
}

MixRenderer::Channel& MixRenderer::FreeChannel(const Format& format) {
    const auto free = std::ranges::find_if(
        m_channels, [&format](const auto& channel) { return channel->IsFree() && channel->GetFormat() == format; });
    if (free != m_channels.end()) {
        return **free;
    }
    return *m_channels.emplace_back(std::make_unique<Channel>(format, m_bus->Slot()));
}

MixTime MixRenderer::NextChange(const MixState& state, MixTime time) const {
    MixTime next = NEVER;
    for (const auto& channel : m_channels) {
        if (!channel->IsFree()) {
            next = std::min(next, channel->End());
        }
    }
    for (const MixState::Entry& entry : state.voices) {
        if (*entry.voice.start > time) {
            next = std::min(next, *entry.voice.start);
        }
    }
    return next;
}

} // namespace Engine
