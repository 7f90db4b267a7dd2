#pragma once

#include <functional>
#include <string>

#include "data/save/bytes.h"
#include "foundation/engine_types.h"

namespace Engine {
class AudioClip;
}

namespace Halvern {

/// Turns records into stored files and back. Everything completes inside the call. An operation on storage that fails
/// is logged and answers false.
class FileIOManagerBase : public Engine::Component {
public:
    using ReadCallback = std::function<void(BinaryReader&)>;
    using WriteCallback = std::function<void(BinaryWriter&)>;

    /// The steps between plain and stored bytes, each of which can be replaced for the rest of the run.
    struct Codec {
        using Whole = std::function<Bytes(ByteView key, ByteView bytes)>;
        using InPlace = std::function<void(ByteView key, std::span<std::uint8_t> buffer, size_t offset, size_t count)>;

        Whole CustomEncode = DefaultEncode;
        Whole CustomDecode = DefaultDecode;
        InPlace CustomEncodeNoCompress = DefaultEncodeNoCompress;
        InPlace CustomDecodeNoCompress = DefaultDecodeNoCompress;
    };

    static Codec& Hooks() { return Engine::Service<Codec>(); }

    /// Compresses, then ciphers.
    static Bytes DefaultEncode(ByteView key, ByteView data);
    /// Throws SaveDataException on damaged input.
    static Bytes DefaultDecode(ByteView key, ByteView stored);
    static void DefaultEncodeNoCompress(ByteView key, std::span<std::uint8_t> buffer, size_t offset, size_t count);
    static void DefaultDecodeNoCompress(ByteView key, std::span<std::uint8_t> buffer, size_t offset, size_t count);

    /// The number that is stored as those four characters.
    static constexpr std::int32_t ToMagicID(char c0, char c1, char c2, char c3) {
        return c0 | c1 << 8 | c2 << 16 | c3 << 24;
    }

    /// The game's folders for what it keeps and for what it may lose. Both end in a slash.
    static std::string SdkPersistentDataPath();
    static std::string SdkTemporaryCachePath();

    virtual Bytes Decode(ByteView bytes) const = 0;
    virtual void DecodeNoCompress(std::span<std::uint8_t> bytes) const = 0;
    virtual Bytes Encode(ByteView bytes) const = 0;
    /// Ciphers in place, starting the key afresh every 256 KiB.
    virtual void EncodeNoCompress(std::span<std::uint8_t> bytes) const = 0;

    /// Stores the bytes as they are. Unlike the operations below, it lets a storage error through.
    virtual bool Write(const std::string& path, ByteView bytes) = 0;
    /// A missing file answers false without a word.
    virtual bool ReadBinaryDecode(const std::string& path, const ReadCallback& callback) = 0;
    virtual bool WriteBinaryEncode(const std::string& path, const WriteCallback& callback) = 0;
    virtual bool WriteEncode(const std::string& path, ByteView bytes) = 0;
    virtual bool WriteEncodeNoCompress(const std::string& path, ByteView bytes) = 0;
    /// Stores the numbers of samples and channels and the frequency, then the samples in 16 bits, all ciphered.
    virtual bool WriteSound(const std::string& path, const Engine::AudioClip& clip) = 0;

    /// True when the folder part of the path was made just now.
    virtual bool CreateDirectory(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual void Delete(const std::string& path) = 0;
};

} // namespace Halvern
