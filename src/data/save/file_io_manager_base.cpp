/*
 * Supplies the default codec steps and the game's folder paths. Whole records are compressed and
 * then ciphered, and decoding undoes this in reverse order; the variants without compression
 * cipher a range of the caller's buffer in place.
 */
#include "data/save/file_io_manager_base.h"

#include <filesystem>

#include "data/save/compression.h"
#include "data/save/crypt.h"
#include "data/save/file_path_util.h"
#include "engine/platform/application.h"

namespace Halvern {

namespace {
constexpr std::string_view SDK_DIRECTORY_NAME = "GameFile/";
}

Bytes FileIOManagerBase::DefaultEncode(ByteView key, ByteView data) {
    // Compression must come first: it lives on repeated patterns, which the cipher disturbs.
    Bytes stored = Compression::Compress(data);
    Crypt::EncryptXor(key, stored);
    return stored;
}

Bytes FileIOManagerBase::DefaultDecode(ByteView key, ByteView stored) {
    // The stored bytes are a read-only view, so they are deciphered in a copy.
    Bytes compressed(stored.begin(), stored.end());
    Crypt::DecryptXor(key, compressed);
    return Compression::Decompress(compressed);
}

void FileIOManagerBase::DefaultEncodeNoCompress(ByteView key, std::span<std::uint8_t> buffer, size_t offset,
                                                size_t count) {
    Crypt::EncryptXor(key, buffer, offset, count);
}

void FileIOManagerBase::DefaultDecodeNoCompress(ByteView key, std::span<std::uint8_t> buffer, size_t offset,
                                                size_t count) {
    Crypt::DecryptXor(key, buffer, offset, count);
}

std::string FileIOManagerBase::SdkPersistentDataPath() {
    // The slash that ends the folder name survives the joining, so a file name can be appended
    // directly.
    return FilePathUtil::Combine({Engine::Application::PersistentDataPath().string(), SDK_DIRECTORY_NAME});
}

std::string FileIOManagerBase::SdkTemporaryCachePath() {
    // Throws std::filesystem::filesystem_error when the system has no usable temporary folder.
    return FilePathUtil::Combine({std::filesystem::temp_directory_path().string(), SDK_DIRECTORY_NAME});
}

} // namespace Halvern
