/*
 * Carries records between memory and the storage of the device module. A write fills a buffer
 * through a callback, encodes it with the key through the replaceable hooks and hands it to the
 * storage; a read runs the same steps backwards. The encoding writes, directory creation, deletion
 * and moves run inside Attempt, which turns an exception into a log line and false. Write, Exists
 * and Load let exceptions through, so their callers must expect them.
 */
#include "data/save/file_io_manager.h"

#include <limits>

#include "core/input/platform_input_module.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"

namespace Halvern {

ENGINE_COMPONENT(FileIOManager);

namespace {

/// Ciphering without compression starts the key afresh after this many bytes.
constexpr size_t CIPHER_CHUNK_BYTES = 256 * 1024;
constexpr std::string_view WRITE_FAILURE = "Error - Failed to write file, ";

std::string TypeNameOf(const std::exception& error) {
    return Engine::ShortTypeName(typeid(error));
}

/// Answers what `operation` does, or logs its exception after `prefix` and answers false.
template <class Operation>
bool Attempt(std::string_view prefix, Operation operation) {
    // Only exceptions derived from std::exception are caught. An operation that merely answers
    // false leaves no line in the log.
    try {
        return operation();
    } catch (const std::exception& error) {
        Log::Error("{0}{1}: {2}", prefix, TypeNameOf(error), error.what());
        return false;
    }
}

std::int16_t ToSixteenBits(float sample) {
    constexpr float FULL_SCALE = std::numeric_limits<std::int16_t>::max();
    // NaN passes through std::clamp unchanged, and converting it to an integer is undefined, so it
    // is replaced by silence first.
    if (std::isnan(sample) || sample == std::numeric_limits<float>::infinity()) {
        return 0;
    }
    // The scale is 32767 on both sides, so -1 becomes -32767. The cast cuts toward zero: 0.5 gives
    // 16383.5 and is stored as 16383.
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * FULL_SCALE);
}

Bytes SoundHeader(const Engine::AudioClip& clip) {
    BinaryWriter writer;
    writer.WriteInt32(clip.Samples());
    writer.WriteInt32(clip.Channels());
    writer.WriteInt32(clip.Frequency());
    return writer.Take();
}

Bytes SoundSamples(const Engine::AudioClip& clip) {
    // Room for one value per sample and channel. Both factors are widened first, so that the
    // product is not computed in int.
    std::vector<float> samples(static_cast<size_t>(clip.Samples()) * static_cast<size_t>(clip.Channels()));
    Engine::ClipReader(clip, 0, false).Read(samples);
    BinaryWriter writer;
    for (const float sample : samples) {
        writer.WriteInt16(ToSixteenBits(sample));
    }
    return writer.Take();
}

} // namespace

// The hook is looked up on each call, so a replacement takes effect from the next one.
Bytes FileIOManager::Decode(ByteView bytes) const {
    return Hooks().CustomDecode(CryptKeyBytes(), bytes);
}

void FileIOManager::DecodeNoCompress(std::span<std::uint8_t> bytes) const {
    Hooks().CustomDecodeNoCompress(CryptKeyBytes(), bytes, 0, bytes.size());
}

Bytes FileIOManager::Encode(ByteView bytes) const {
    return Hooks().CustomEncode(CryptKeyBytes(), bytes);
}

void FileIOManager::EncodeNoCompress(std::span<std::uint8_t> bytes) const {
    // A buffer of 600 KiB is ciphered in pieces of 256, 256 and 88 KiB, each from the key's first
    // byte. The default key has 16 bytes, which divide the piece size, so its fresh start falls
    // where it would repeat anyway. An empty buffer still reaches the hook once, with an empty
    // piece.
    do {
        const std::span<std::uint8_t> chunk = bytes.first(std::min(bytes.size(), CIPHER_CHUNK_BYTES));
        Hooks().CustomEncodeNoCompress(CryptKeyBytes(), chunk, 0, chunk.size());
        bytes = bytes.subspan(chunk.size());
    } while (!bytes.empty());
}

bool FileIOManager::Write(const std::string& path, ByteView bytes) {
    return Storage() && Storage()->Write(path, bytes);
}

bool FileIOManager::ReadBinaryDecode(const std::string& path, const ReadCallback& callback) {
    if (!Exists(path)) {
        return false;
    }
    // Damaged data and an exception from the callback both end here as false. The callback may
    // have taken over some values by then, so its owner must not rely on them after a failure.
    try {
        const Bytes plain = Decode(FileReadAllBytes(path).value());
        BinaryReader reader(plain);
        callback(reader);
        return true;
    } catch (const std::exception& error) {
        Log::Error("REALLY OOPS: '{1}' on read PATH = {0} ({2})", path, TypeNameOf(error), error.what());
        return false;
    }
}

bool FileIOManager::WriteBinaryEncode(const std::string& path, const WriteCallback& callback) {
    // WriteEncode catches and logs its own failures, so this outer Attempt is there for exceptions
    // from the callback, and a failure is logged once.
    return Attempt(WRITE_FAILURE, [&] {
        BinaryWriter writer;
        callback(writer);
        return WriteEncode(path, writer.Take());
    });
}

bool FileIOManager::WriteEncode(const std::string& path, ByteView bytes) {
    return Attempt(WRITE_FAILURE, [&] { return FileWriteAllBytes(path, Encode(bytes)); });
}

bool FileIOManager::WriteEncodeNoCompress(const std::string& path, ByteView bytes) {
    return Attempt("", [&] {
        // The cipher works in place and the caller's view is read-only, so it runs on a copy.
        Bytes stored(bytes.begin(), bytes.end());
        EncodeNoCompress(stored);
        return Write(path, stored);
    });
}

bool FileIOManager::WriteSound(const std::string& path, const Engine::AudioClip& clip) {
    return Attempt("", [&] {
        Bytes stored = SoundHeader(clip);
        Bytes samples = SoundSamples(clip);
        // The two parts are ciphered apart, so the key starts again at the first sample, 12 bytes
        // into the file. A reader must decode the header and the samples separately too.
        EncodeNoCompress(stored);
        EncodeNoCompress(samples);
        stored.insert(stored.end(), samples.begin(), samples.end());
        return Write(path, stored);
    });
}

bool FileIOManager::CreateDirectory(const std::string& path) {
    return Attempt("", [&] { return Storage() && Storage()->CreateDirectory(path); });
}

bool FileIOManager::Exists(const std::string& path) {
    return Storage() && Storage()->Exists(path);
}

void FileIOManager::Delete(const std::string& path) {
    // The preference stored under the same name goes as well, even without a module. The outcome
    // of the file's deletion is dropped; an exception shows only in the log.
    Engine::Application::DeletePreference(path);
    Attempt("", [&] { return Storage() && Storage()->Delete(path); });
}

bool FileIOManager::Move(const std::string& path, const std::string& newPath) {
    // Without a module this answers false and logs nothing. Otherwise success means that the
    // storage threw no exception.
    return Storage() && Attempt("", [&] {
               Storage()->Move(path, newPath);
               return true;
           });
}

std::optional<Bytes> FileIOManager::Load(const std::string& path) {
    return Storage() ? std::optional(Storage()->Read(path)) : std::nullopt;
}

std::optional<Bytes> FileIOManager::FileReadAllBytes(const std::string& path) {
    Log::Info("[BNKLoad]path:{0}", path);
    return Load(path);
}

bool FileIOManager::FileWriteAllBytes(const std::string& path, ByteView bytes) {
    Log::Info("[BNKSave]path:{0}", path);
    return Write(path, bytes);
}

DeviceModule::IDeviceModule* FileIOManager::Storage() {
    // The instance is fetched anew on each call, so a new module is followed. Once there is none,
    // the last one held still serves.
    if (PlatformInputModule::HasInstance()) {
        m_device = PlatformInputModule::Instance();
    }
    return m_device ? &m_device->Module() : nullptr;
}

} // namespace Halvern
