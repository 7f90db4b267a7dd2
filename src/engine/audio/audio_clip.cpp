/*
 * Checks sound files as they load and decodes them piece by piece while they play. An `AudioClip`
 * keeps the stored bytes and opens a decoder only briefly, to validate them and learn their
 * format. Each `ClipReader` then owns a `SoundFile` of its own over those shared bytes, with its
 * own position, so readers of one clip do not disturb each other. `SoundFile` feeds libsndfile
 * through callbacks that read from memory.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

#include <sndfile.h>

namespace Engine {

/// libsndfile on bytes in memory, which must outlive it while it is open.
class SoundFile {
public:
    SoundFile() = default;
    explicit SoundFile(std::string_view bytes) { Open(bytes); }
    // libsndfile holds a pointer to this object for its callbacks, so the object must stay at one
    // address while it is open.
    SoundFile(const SoundFile&) = delete;

    /// Opens for reading, and tells whether that worked.
    bool Open(std::string_view bytes) {
        // The old decoder reads through this object, so it is closed before the bytes and the
        // offset change under it.
        Close();
        m_bytes = bytes;
        m_offset = 0;
        // libsndfile wants the format field to be zero when it opens a file for reading.
        m_info = {};
        SF_VIRTUAL_IO io{.get_filelen = Length, .seek = SeekBytes, .read = ReadBytes, .tell = Tell};
        // Opening writes to an error state that the library keeps for the whole process.
        static std::mutex opening;
        const std::scoped_lock lock(opening);
        m_file.reset(sf_open_virtual(&io, SFM_READ, &m_info, this));
        return IsOpen();
    }

    void Close() { m_file = nullptr; }

    bool IsOpen() const { return m_file != nullptr; }
    const SF_INFO& Info() const { return m_info; }

    // Needs an open file and a sample between 0 and the clip's length. In a clip of 441000 samples
    // at 44100 Hz, the last safe target is 441000 - 132300 = 308700. A seek to 400000 lands there
    // and then reads 91300 samples away.
    void Seek(int sample) {
        // The library misses a target in the last page of an Ogg stream, so that is reached by reading.
        const sf_count_t lastSafe =
            std::max<sf_count_t>(m_info.frames - sf_count_t{LAST_PAGE_SECONDS} * m_info.samplerate, 0);
        const sf_count_t landing = std::min<sf_count_t>(sample, lastSafe);
        sf_seek(m_file.get(), landing, SEEK_SET);
        std::vector<float> skipped((sample - landing) * m_info.channels);
        Read(skipped);
    }

    void Read(std::span<float> out) {
        // The count is in single floats, not samples of all channels. A short read leaves a gap at
        // the end, which is filled with silence.
        const sf_count_t count = std::max<sf_count_t>(sf_read_float(m_file.get(), out.data(), std::ssize(out)), 0);
        std::ranges::fill(out.subspan(count), 0.0f);
        // One such value would stay in the filters for good.
        std::ranges::replace_if(
            out, [](float value) { return !(std::abs(value) < MAX_AMPLITUDE); }, 0.0f);
    }

private:
    static constexpr int LAST_PAGE_SECONDS = 3;
    static constexpr float MAX_AMPLITUDE = 100.0f;

    static SoundFile& Self(void* self) { return *static_cast<SoundFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Self(self).m_bytes); }
    static sf_count_t Tell(void* self) { return Self(self).m_offset; }

    // Keeps the offset between 0 and the length whatever is asked. With 100 bytes and the offset
    // at 90, a step of 20 from the current place is clamped to 10 and ends at 100.
    static sf_count_t SeekBytes(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Length(self) : 0;
        return Self(self).m_offset = origin + std::clamp(offset, -origin, Length(self) - origin);
    }

    static sf_count_t ReadBytes(void* out, sf_count_t count, void* self) {
        SoundFile& file = Self(self);
        // `copy` throws when it starts past the end, which the clamping in `SeekBytes` rules out.
        // At the very end it copies 0 bytes, and the library takes that as the end of the file.
        const auto copied = static_cast<sf_count_t>(file.m_bytes.copy(static_cast<char*>(out), count, file.m_offset));
        file.m_offset += copied;
        return copied;
    }

    std::string_view m_bytes;
    sf_count_t m_offset = 0;
    SF_INFO m_info{};
    // Declared last and so destroyed first, while the members that its callbacks use still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> m_file{nullptr, sf_close};
};

namespace {

constexpr int MIN_FREQUENCY = 4000;
constexpr int MAX_FREQUENCY = 192000;
constexpr int MAX_SECONDS = 3600;

// Goes from the last byte to the first: 0x10 0x27 becomes 0x27, then 0x2710, which is 10000. Eight
// bytes are the most that fit.
std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        value = value << 8 | static_cast<std::uint8_t>(*byte);
    }
    return value;
}

// Writes the lowest `size` bytes and drops the rest. A negative sample arrives as two's
// complement, so -2 in two bytes is 0xFE 0xFF.
void AppendLittleEndian(std::string& bytes, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> 8 * i);
    }
}

// What eight single-bit steps do to each possible top byte, so that a page can be checked a byte
// at a time. For byte 1, seven shifts bring its bit to the top and the eighth turns it into the
// polynomial, so entry 1 is 0x04C11DB7.
constexpr std::array<std::uint32_t, 256> OGG_CHECKSUM_STEPS = [] {
    constexpr std::uint32_t POLYNOMIAL = 0x04C11DB7;
    std::array<std::uint32_t, 256> steps{};
    for (std::uint32_t byte = 0; byte < steps.size(); ++byte) {
        std::uint32_t& step = steps[byte] = byte << 24;
        for (int bit = 0; bit < 8; ++bit) {
            step = step << 1 ^ (step >> 31) * POLYNOMIAL;
        }
    }
    return steps;
}();

/// A page's checksum counts its own four bytes as zero.
bool IsIntactOggPage(std::string_view page) {
    constexpr size_t CHECKSUM_OFFSET = 22;
    constexpr std::string_view NO_CHECKSUM("\0\0\0\0", 4);
    std::uint32_t checksum = 0;
    for (const std::string_view piece :
         {page.substr(0, CHECKSUM_OFFSET), NO_CHECKSUM, page.substr(CHECKSUM_OFFSET + NO_CHECKSUM.size())}) {
        for (const char byte : piece) {
            checksum = checksum << 8 ^ OGG_CHECKSUM_STEPS[checksum >> 24 ^ static_cast<std::uint8_t>(byte)];
        }
    }
    return checksum == LittleEndian(page.substr(CHECKSUM_OFFSET, NO_CHECKSUM.size()));
}

/// True when intact pages lead up to one that closes the stream.
bool IsWholeOgg(std::string_view bytes) {
    constexpr size_t HEADER_SIZE = 27;
    constexpr size_t FLAGS_OFFSET = 5;
    constexpr int LAST_PAGE_FLAG = 4;
    while (bytes.size() >= HEADER_SIZE && bytes.starts_with("OggS")) {
        // The header ends with the number of segments, and one size byte for each follows it. Two
        // segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294. If the table itself is
        // cut short, the page already comes out larger than the bytes left and is refused.
        const size_t segmentCount = static_cast<std::uint8_t>(bytes[HEADER_SIZE - 1]);
        size_t pageSize = HEADER_SIZE + segmentCount;
        for (const char segmentSize : bytes.substr(HEADER_SIZE, segmentCount)) {
            pageSize += static_cast<std::uint8_t>(segmentSize);
        }
        if (pageSize > bytes.size() || !IsIntactOggPage(bytes.substr(0, pageSize))) {
            return false;
        }
        // Whatever follows the closing page is not looked at.
        if ((bytes[FLAGS_OFFSET] & LAST_PAGE_FLAG) != 0) {
            return true;
        }
        bytes.remove_prefix(pageSize);
    }
    return false;
}

// The stored size leaves out the first 8 bytes, so a file of 144 bytes states 136. Extra bytes at
// the end are accepted. The length is tested before the subtraction, which would wrap around on a
// shorter file.
bool IsWholeWave(std::string_view bytes) {
    constexpr size_t HEADER_SIZE = 8;
    return bytes.starts_with("RIFF") && bytes.size() >= HEADER_SIZE &&
           LittleEndian(bytes.substr(4, 4)) <= bytes.size() - HEADER_SIZE;
}

std::string EncodeWave(std::span<const float> samples, int channels, int frequency) {
    constexpr int SAMPLE_SIZE = 2;
    constexpr int FORMAT_SIZE = 16;
    constexpr int INTEGER_FORMAT = 1;
    // What the stored RIFF size counts besides the samples: "WAVE", the format chunk with its
    // 8-byte head, and the 8-byte head of the data chunk, 4 + 24 + 8.
    constexpr int SIZE_BEFORE_DATA = 36;
    constexpr float FULL_SCALE = 32767.0f;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, SIZE_BEFORE_DATA + samples.size() * SAMPLE_SIZE, 4);
    bytes += "WAVEfmt ";
    // WAVE fixes the order and the widths of these fields. Stereo at 48000 Hz gives 192000 bytes a
    // second, 4 bytes a sample and 16 bits a channel.
    for (const auto& [value, size] : {std::pair{FORMAT_SIZE, 4},
                                      {INTEGER_FORMAT, 2},
                                      {channels, 2},
                                      {frequency, 4},
                                      {frequency * channels * SAMPLE_SIZE, 4},
                                      {channels * SAMPLE_SIZE, 2},
                                      {SAMPLE_SIZE * 8, 2}}) {
        AppendLittleEndian(bytes, value, size);
    }
    bytes += "data";
    AppendLittleEndian(bytes, samples.size() * SAMPLE_SIZE, 4);
    for (const float sample : samples) {
        // Clamping keeps loud samples from wrapping to the opposite sign: 1.5 is stored as 32767
        // and -1 as -32767.
        AppendLittleEndian(bytes, std::lround(std::clamp(sample, -1.0f, 1.0f) * FULL_SCALE), SAMPLE_SIZE);
    }
    return bytes;
}

// The constructor goes by content, so an Ogg file with the ending .wav loads as well.
const AssetRegistration<AudioClip> SOUND_FILES({".ogg", ".wav"}, [](const AssetSource& source) {
    return std::make_shared<AudioClip>(source.path.string(), source.ReadBytes());
});

} // namespace

AudioClip::AudioClip(const std::string& file, std::string bytes) : m_bytes(std::move(bytes)) {
    const auto require = [&file](bool holds, std::string_view problem) {
        if (!holds) {
            throw ContentError(file, 0, problem);
        }
    };
    // The decoder would quietly play the front of a file that is cut off, and skip damaged pages.
    require(IsWholeOgg(m_bytes) || IsWholeWave(m_bytes), "expected a complete Ogg or WAVE file");
    const SoundFile sound(m_bytes);
    require(sound.IsOpen(), "the sound cannot be decoded");

    const SF_INFO& info = sound.Info();
    require(info.channels == 1 || info.channels == 2, "expected mono or stereo sound");
    require(info.samplerate >= MIN_FREQUENCY && info.samplerate <= MAX_FREQUENCY, "expected a rate of 4 to 192 kHz");
    // The rate was checked just before, so the division is never by zero. These limits also keep
    // the length below 192000 * 3600 = 691200000, which fits the `int` it is stored in.
    require(info.frames > 0 && info.frames / info.samplerate < MAX_SECONDS, "expected some sound, and under an hour");
    m_channels = info.channels;
    m_frequency = info.samplerate;
    m_samples = static_cast<int>(info.frames);
}

// Encodes to a 16-bit WAVE file and passes through the same checks as a loaded one, so empty input
// throws `ContentError`.
std::shared_ptr<AudioClip> AudioClip::FromSamples(std::span<const float> samples, int channels, int frequency) {
    return std::make_shared<AudioClip>("samples", EncodeWave(samples, channels, frequency));
}

ClipReader::ClipReader() : m_file(std::make_unique<SoundFile>()) {}

ClipReader::ClipReader(const AudioClip& clip, int firstSample, bool loop) : ClipReader() {
    Open(clip, firstSample, loop);
}

ClipReader::~ClipReader() = default;

void ClipReader::Open(const AudioClip& clip, int firstSample, bool loop) {
    m_clip = &clip;
    m_position = std::clamp(firstSample, 0, clip.Samples());
    m_loop = loop;
    m_ahead.clear();
    m_aheadRead = 0;
    m_file->Open(clip.Bytes());
    // A decoder that was just opened already stands at sample 0.
    if (m_position > 0) {
        m_file->Seek(m_position);
    }
}

void ClipReader::Close() {
    m_file->Close();
    m_clip = nullptr;
    m_ahead = {};
    m_aheadRead = 0;
}

// Needs an open clip. Unread floats move to the front and new ones are decoded behind them: with
// 200 of 300 floats read, 50 more stereo samples make a buffer of 100 + 100.
void ClipReader::ReadAhead(int samples) {
    const size_t unread = m_ahead.size() - m_aheadRead;
    m_ahead.erase(m_ahead.begin(), m_ahead.begin() + static_cast<std::ptrdiff_t>(m_aheadRead));
    m_aheadRead = 0;
    m_ahead.resize(unread + static_cast<size_t>(samples) * m_clip->Channels());
    Decode(std::span(m_ahead).subspan(unread));
}

// Samples decoded ahead go out first. `m_position` already stands behind them, so decoding the
// remainder continues without a gap.
void ClipReader::Read(std::span<float> out) {
    if (m_aheadRead < m_ahead.size()) {
        const size_t count = std::min(out.size(), m_ahead.size() - m_aheadRead);
        std::copy_n(m_ahead.begin() + static_cast<std::ptrdiff_t>(m_aheadRead), count, out.begin());
        m_aheadRead += count;
        out = out.subspan(count);
        if (m_aheadRead == m_ahead.size()) {
            // The swap gives the memory back, where `clear` would keep it for as long as the
            // reader plays.
            std::vector<float>().swap(m_ahead);
            m_aheadRead = 0;
        }
    }
    Decode(out);
}

// `out` must hold whole samples of all channels, or a looping clip would never fill it. At sample
// 900 of a looping clip of 1000, a request for 250 takes 100, rewinds, takes 150 and leaves the
// position at 150. Without the loop, the last 150 are silence.
void ClipReader::Decode(std::span<float> out) {
    const int channels = m_clip->Channels();
    while (!out.empty() && (m_loop || m_position < m_clip->Samples())) {
        if (m_position >= m_clip->Samples()) {
            m_position = 0;
            m_file->Seek(0);
        }
        const int count = std::min(static_cast<int>(out.size()) / channels, m_clip->Samples() - m_position);
        const size_t size = static_cast<size_t>(count) * channels;
        m_file->Read(out.first(size));
        out = out.subspan(size);
        m_position += count;
    }
    std::ranges::fill(out, 0.0f);
}

} // namespace Engine
