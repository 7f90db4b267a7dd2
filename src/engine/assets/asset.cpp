/*
 * Reads an asset's file whole and holds the program-wide list of decoders, which registrations
 * fill and the asset store searches.
 */
#include "engine/assets/asset.h"

#include <fstream>

namespace Engine {
namespace {

std::vector<AssetDecoder>& Decoders() {
    static std::vector<AssetDecoder> decoders;
    return decoders;
}

} // namespace

std::string AssetSource::ReadBytes() const {
    constexpr std::uintmax_t LARGEST_FILE_BYTES = 1 << 30;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Checked before the buffer is allocated. Exactly 1 GiB still passes, and an empty file gives
    // an empty string.
    if (error || size > LARGEST_FILE_BYTES) {
        Fail(error ? error.message() : "the file is too large");
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        Fail("the file cannot be read");
    }
    return bytes;
}

const std::vector<AssetDecoder>& AssetDecoder::All() {
    return Decoders();
}

void AssetDecoder::Register(AssetDecoder decoder) {
    // Growing the list can move its elements, to which `AssetStore` holds pointers while decoding,
    // and nothing locks it. Register before any loading starts.
    Decoders().push_back(std::move(decoder));
}

} // namespace Engine
