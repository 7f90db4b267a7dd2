#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/mixer.h"

namespace Engine {

/// The mixer's back end: renders a state of the mix through an OpenAL loopback device. Each run of frames is split
/// wherever a voice starts or ends, which makes both exact to the sample. Once its channels are warm, it renders
/// without taking memory from the heap. Owned by the mixer. Throws std::runtime_error when OpenAL has no such device.
class MixRenderer {
public:
    MixRenderer();
    ~MixRenderer();

    /// Fills `interleaved` with the frames from `time` on. Calls must follow each other without a gap.
    void Render(const MixState& state, MixTime time, std::span<float> interleaved);

private:
    class Device;
    class Bus;
    struct Format;
    class Opener;
    class Channel;

    bool IsSilent(const MixState& state, MixTime end) const;
    void UpdateChannels(const MixState& state, MixTime time);
    /// A channel that sounds nothing, made if there is none.
    Channel& FreeChannel(const Format& format);
    MixTime NextChange(const MixState& state, MixTime time) const;

    std::unique_ptr<Device> m_device;
    std::unique_ptr<Opener> m_opener;
    std::unique_ptr<Bus> m_bus;
    std::vector<std::unique_ptr<Channel>> m_channels;
};

} // namespace Engine
