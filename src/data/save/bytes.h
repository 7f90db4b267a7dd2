/*
 * Turns numbers into bytes and back for the save records. The bytes carry no types or names, so a
 * reader must ask for the same types in the same order as they were written. Both directions build
 * on shifts, which makes the result independent of the machine's own byte order. Each read goes
 * through ReadBytes and its check of the remaining length.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Halvern {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Stored data that cannot be used.
class SaveDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read went past the last byte.
class EndOfStreamException : public SaveDataException {
public:
    EndOfStreamException() : SaveDataException("Unable to read beyond the end of the stream.") {}
};

/// Collects little-endian values into bytes.
class BinaryWriter {
public:
    void WriteBool(bool value) { m_bytes.push_back(value ? 1 : 0); }
    void WriteInt16(std::int16_t value) { Write(static_cast<std::uint16_t>(value)); }
    void WriteInt32(std::int32_t value) { Write(static_cast<std::uint32_t>(value)); }
    void WriteInt64(std::int64_t value) { Write(static_cast<std::uint64_t>(value)); }
    void WriteFloat(float value) { Write(std::bit_cast<std::uint32_t>(value)); }

    /// Hands over what was written and leaves the writer empty.
    Bytes Take() { return std::move(m_bytes); }

private:
    template <class Unsigned>
    void Write(Unsigned value) {
        // Lowest byte first: WriteInt32(258), which is 0x00000102, appends 02 01 00 00.
        for (std::size_t i = 0; i < sizeof value; ++i) {
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

    Bytes m_bytes;
};

/// Reads little-endian values from bytes that outlive it. Reading past their end throws EndOfStreamException.
class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) : m_rest(bytes) {}

    bool IsAtEnd() const { return m_rest.empty(); }

    ByteView ReadBytes(std::size_t count) {
        // Checked before anything is taken, so a failed read leaves the reader where it was. The
        // returned view points into the original bytes and copies nothing.
        if (count > m_rest.size()) {
            throw EndOfStreamException();
        }
        const ByteView bytes = m_rest.first(count);
        m_rest = m_rest.subspan(count);
        return bytes;
    }

    std::uint8_t ReadByte() { return ReadBytes(1).front(); }
    // One byte, of which anything but zero counts as true.
    bool ReadBool() { return ReadByte() != 0; }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(Read<std::uint32_t>()); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(Read<std::uint64_t>()); }
    float ReadFloat() { return std::bit_cast<float>(Read<std::uint32_t>()); }

private:
    template <class Unsigned>
    Unsigned Read() {
        const ByteView bytes = ReadBytes(sizeof(Unsigned));
        Unsigned value = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // The byte is widened before the shift. Left as it is, it would be promoted to int,
            // which is too narrow for the shifts of up to 56 bits that a 64-bit value needs.
            value |= Unsigned{bytes[i]} << (8 * i);
        }
        return value;
    }

    ByteView m_rest;
};

} // namespace Halvern
