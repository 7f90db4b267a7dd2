#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

class SoundFile;

/// A mono or stereo recording, loaded from an .ogg or .wav file. It stays in memory as it was stored and is decoded
/// while it plays, so a long piece of music costs no more than its file. A "sample" is one instant of all channels.
class AudioClip : public Asset {
public:
    /// Takes the bytes of a sound file. Throws ContentError, naming `file`, when they are malformed or cut off.
    AudioClip(const std::string& file, std::string bytes);

    /// Makes a clip of interleaved samples in [-1, 1].
    static std::shared_ptr<AudioClip> FromSamples(std::span<const float> samples, int channels, int frequency);

    int Channels() const { return m_channels; }
    /// Samples a second.
    int Frequency() const { return m_frequency; }
    int Samples() const { return m_samples; }
    /// In seconds.
    double Length() const { return static_cast<double>(m_samples) / m_frequency; }
    /// The file as it was stored.
    std::string_view Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    int m_channels = 0;
    int m_frequency = 0;
    int m_samples = 0;
};

/// Decodes a clip piece by piece. Any number may read one clip, each on one thread at a time; the clip must outlive
/// them. Whatever cannot be decoded reads as silence, so the clip's length always holds. A reader may be opened again
/// and again: it keeps its own memory, though the decoder still takes memory of its own when it opens.
class ClipReader {
public:
    ClipReader();
    ClipReader(const AudioClip& clip, int firstSample, bool loop);
    ~ClipReader();

    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;

    void Open(const AudioClip& clip, int firstSample, bool loop);
    /// Lets go of the clip and of the decoder's memory.
    void Close();

    /// Fills `out` with the next samples in the clip's channels, interleaved. Past the end comes silence or the start.
    void Read(std::span<float> out);
    /// Decodes the next `samples` now, and Read hands them out later. A decoder takes memory while it warms up, so
    /// this lets that happen on a thread of the caller's choosing.
    void ReadAhead(int samples);

private:
    void Decode(std::span<float> out);

    const AudioClip* m_clip = nullptr;
    std::unique_ptr<SoundFile> m_file;
    int m_position = 0;
    bool m_loop = false;
    std::vector<float> m_ahead;
    size_t m_aheadRead = 0;
};

} // namespace Engine
