/*
 * Streams sound to disk as 16-bit PCM behind a header whose sizes are known only at the end. The
 * constructor writes a header for zero bytes of data, `Append` adds samples and counts their
 * bytes, and `Finish` or the destructor goes back to fill in the totals.
 */
#include "drive/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/audio/mixer.h"

namespace Drive {
namespace {

using Sample = int16_t;

constexpr uint32_t HEADER_BYTES_AFTER_SIZE = 36;
constexpr uint32_t FORMAT_CHUNK_BYTES = 16;
constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FRAME_BYTES = Engine::MIX_CHANNELS * sizeof(Sample);
// The RIFF size field holds the data size plus 36, and this limit keeps that sum within 32 bits.
constexpr uint32_t MAX_DATA_BYTES = std::numeric_limits<uint32_t>::max() - HEADER_BYTES_AFTER_SIZE;

template <typename Integer>
void PutLittleEndian(std::ostream& file, Integer value) {
    for (size_t byte = 0; byte < sizeof(Integer); ++byte) {
        file.put(static_cast<char>(value >> (8 * byte)));
    }
}

} // namespace

WavWriter::WavWriter(const std::filesystem::path& path) : m_path(path), m_file(path, std::ios::binary) {
    WriteHeader();
    Check();
}

void WavWriter::Append(std::span<const float> interleaved) {
    const size_t bytes = interleaved.size() * sizeof(Sample);
    // The subtraction cannot wrap, as `m_dataBytes` never exceeds the limit. Testing before the
    // loop means a refused batch leaves no samples behind.
    if (bytes > MAX_DATA_BYTES - m_dataBytes) {
        throw std::runtime_error("The recording is longer than a WAV file can be.");
    }
    for (const float value : interleaved) {
        // Full scale is 32767 on both sides: -1.0 becomes -32767, and 2.0 is cut to 32767 instead
        // of overflowing.
        const float scaled = std::clamp(value, -1.0f, 1.0f) * std::numeric_limits<Sample>::max();
        PutLittleEndian(m_file, static_cast<Sample>(std::lrint(scaled)));
    }
    m_dataBytes += static_cast<uint32_t>(bytes);
}

void WavWriter::Finish() {
    WriteHeader();
    // Closing flushes what is still buffered, so a write can fail as late as here, and the check
    // has to follow it.
    m_file.close();
    Check();
}

void WavWriter::WriteHeader() {
    // The position ends up at byte 44, right behind the header, where the first samples belong.
    // Once there is sound in the file, an `Append` after this would overwrite it.
    m_file.seekp(0);
    m_file << "RIFF";
    PutLittleEndian<uint32_t>(m_file, HEADER_BYTES_AFTER_SIZE + m_dataBytes);
    m_file << "WAVEfmt ";
    PutLittleEndian<uint32_t>(m_file, FORMAT_CHUNK_BYTES);
    PutLittleEndian<uint16_t>(m_file, FORMAT_PCM);
    PutLittleEndian<uint16_t>(m_file, Engine::MIX_CHANNELS);
    PutLittleEndian<uint32_t>(m_file, Engine::MIX_RATE);
    PutLittleEndian<uint32_t>(m_file, Engine::MIX_RATE * FRAME_BYTES);
    PutLittleEndian<uint16_t>(m_file, FRAME_BYTES);
    PutLittleEndian<uint16_t>(m_file, 8 * sizeof(Sample));
    m_file << "data";
    PutLittleEndian<uint32_t>(m_file, m_dataBytes);
}

void WavWriter::Check() const {
    if (!m_file) {
        throw std::runtime_error("Cannot write " + m_path.string());
    }
}

} // namespace Drive
