/*
 * Decodes, checks, edits and saves pictures held as tightly packed bytes. Decode and Check both
 * start with Measure, which accepts only PNG and JPEG signatures and limits the size before any
 * pixels are decoded. From there Check walks a PNG's chunks and their checksums but has to decode
 * a JPEG, while Decode hands the file to stb_image and copies the result. The editing methods all
 * find their bytes through BytesPerRow.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Engine {
namespace {

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> JPEG_SIGNATURE{0xFF, 0xD8, 0xFF};

// The size is compared first because `first` may not be asked for more bytes than the file has.
bool StartsWith(std::span<const std::uint8_t> file, std::span<const std::uint8_t> signature) {
    return file.size() >= signature.size() && std::ranges::equal(file.first(signature.size()), signature);
}

// Called back by the PNG writer with the stream that SavePng passed. A failed write is not
// reported here but stays in the stream's state, which SavePng looks at in the end.
void AppendToStream(void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
}

/// The checksum that closes each chunk of a PNG file.
class Crc32 {
public:
    // Takes a byte at a time, with the effect of eight single-bit steps looked up in a table built
    // at compile time. The register starts as all ones and is inverted at the end, as PNG demands,
    // so an empty span gives 0.
    static std::uint32_t Of(std::span<const std::uint8_t> bytes) {
        static constexpr std::array<std::uint32_t, 256> TABLE = [] {
            std::array<std::uint32_t, 256> table{};
            for (std::uint32_t index = 0; index < table.size(); ++index) {
                std::uint32_t value = index;
                for (int bit = 0; bit < 8; ++bit) {
                    value = (value & 1U) != 0 ? POLYNOMIAL ^ (value >> 1U) : value >> 1U;
                }
                table[index] = value;
            }
            return table;
        }();
        std::uint32_t crc = ~0U;
        for (const std::uint8_t byte : bytes) {
            crc = TABLE[(crc ^ byte) & 0xFFU] ^ (crc >> 8U);
        }
        return ~crc;
    }

private:
    // Written with its bits reversed, to match the shifts to the right; a left-shifting loop would
    // need the other form.
    static constexpr std::uint32_t POLYNOMIAL = 0xEDB88320U;
};

// Reads the first four bytes and needs at least that many: 0, 0, 1, 2 gives 258. The casts come
// before the shifts so that a high first byte does not land in the sign bit of an int.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24U | static_cast<std::uint32_t>(bytes[1]) << 16U |
           static_cast<std::uint32_t>(bytes[2]) << 8U | bytes[3];
}

/// True when every chunk is there and intact, from the header to the end, with pixels between.
bool IsWholePng(std::span<const std::uint8_t> file) {
    constexpr std::size_t FRAME_BYTES = 12; // length, type and checksum
    constexpr std::string_view FIRST = "IHDR";
    constexpr std::string_view PIXELS = "IDAT";
    constexpr std::string_view LAST = "IEND";
    // The caller must have matched the signature already, or there might be fewer bytes than are
    // skipped here.
    std::span<const std::uint8_t> rest = file.subspan(PNG_SIGNATURE.size());
    bool first = true;
    bool hasPixels = false;
    while (rest.size() >= FRAME_BYTES) {
        const std::size_t length = BigEndian(rest);
        // The loop condition keeps this subtraction from going below zero, and nothing is added to
        // a length taken from the file before it is known to fit.
        if (length > rest.size() - FRAME_BYTES) {
            return false;
        }
        // The checksum covers type and data but not the length. With 13 bytes of data, the span
        // runs from byte 4 up to byte 21, where the checksum begins, and the whole chunk takes 25
        // bytes.
        const std::span<const std::uint8_t> typeAndData = rest.subspan(4, 4 + length);
        if (Crc32::Of(typeAndData) != BigEndian(rest.subspan(8 + length))) {
            return false;
        }
        const std::string_view type(reinterpret_cast<const char*>(typeAndData.data()), 4);
        if (std::exchange(first, false) && type != FIRST) {
            return false;
        }
        hasPixels = hasPixels || type == PIXELS;
        // Whatever follows the end chunk is ignored. Running out of bytes before reaching it
        // counts as cut off.
        if (type == LAST) {
            return hasPixels;
        }
        rest = rest.subspan(FRAME_BYTES + length);
    }
    return false;
}

/// As much of the file as the library can take.
int LengthOf(std::span<const std::uint8_t> file) {
    return static_cast<int>(std::min<std::size_t>(file.size(), std::numeric_limits<int>::max()));
}

/// Width and height, from the header alone.
glm::ivec2 Measure(std::span<const std::uint8_t> file) {
    // The library knows more formats than these, some of which it guesses at without a signature.
    const bool known = StartsWith(file, PNG_SIGNATURE) || StartsWith(file, JPEG_SIGNATURE);
    glm::ivec2 size{0};
    if (!known || !stbi_info_from_memory(file.data(), LengthOf(file), &size.x, &size.y, nullptr)) {
        throw std::runtime_error("expected a PNG or JPEG picture");
    }
    // Tested on the header's numbers, so an oversized picture is turned down before memory is
    // taken for its pixels. A side of 8192 passes, 8193 does not.
    if (std::max(size.x, size.y) > Image::MAX_SIDE_PIXELS) {
        throw std::runtime_error("expected a picture of at most " + std::to_string(Image::MAX_SIDE_PIXELS) +
                                 " pixels a side");
    }
    return size;
}

[[noreturn]] void FailDamaged() {
    throw std::runtime_error("the picture is damaged or cut off");
}

} // namespace

Image::Image(int width, int height, PixelFormat format) : m_width(width), m_height(height), m_format(format) {
    // Has to come before the resize, where a negative side would turn into an enormous size.
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE_PIXELS) {
        throw std::invalid_argument("a picture cannot measure " + std::to_string(width) + " by " +
                                    std::to_string(height) + " pixels");
    }
    m_bytes.resize(BytesPerRow() * height);
}

Image Image::Decode(std::span<const std::uint8_t> file) {
    glm::ivec2 size = Measure(file);
    // Asking for STBI_rgb_alpha gives four bytes a pixel whatever the file holds, which matches
    // the default format of the image below. The pointer frees the library's buffer on every way
    // out, exceptions included.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(file.data(), LengthOf(file), &size.x, &size.y, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!pixels) {
        FailDamaged();
    }
    Image image(size.x, size.y);
    std::copy_n(pixels.get(), image.m_bytes.size(), image.m_bytes.begin());
    return image;
}

glm::ivec2 Image::Check(std::span<const std::uint8_t> file) {
    const glm::ivec2 size = Measure(file);
    if (!StartsWith(file, PNG_SIGNATURE)) {
        Decode(file); // A JPEG has no checksums, so only decoding it tells.
    } else if (!IsWholePng(file)) {
        FailDamaged();
    }
    return size;
}

Color Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        throw std::out_of_range("the pixel lies outside the picture");
    }
    // In an RGBA picture 4 pixels wide, (2, 1) starts at byte 1 * 16 + 2 * 4 = 24.
    const auto bytes = Bytes().subspan(y * BytesPerRow()).subspan(static_cast<std::size_t>(x) * BytesPerPixel());
    const auto channel = [bytes](int index) { return static_cast<float>(bytes[index]) / 255; };
    if (m_format == PixelFormat::Alpha) {
        return {1, 1, 1, channel(0)};
    }
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Image::Paste(const Image& source, int x, int y) {
    // Subtracting also handles a source larger than this image: the difference is negative, so
    // even 0 exceeds it. A source 4 wide fits into 10 at x from 0 to 6.
    if (source.m_format != m_format || x < 0 || y < 0 || x > m_width - source.m_width ||
        y > m_height - source.m_height) {
        throw std::out_of_range("the pasted picture does not fit");
    }
    const std::size_t indent = static_cast<std::size_t>(x) * BytesPerPixel();
    for (int row = 0; row < source.m_height; ++row) {
        std::ranges::copy(source.Bytes().subspan(row * source.BytesPerRow(), source.BytesPerRow()),
                          Bytes().subspan((y + row) * BytesPerRow() + indent).begin());
    }
}

void Image::FlipVertically() {
    const auto row = [this](int y) { return Bytes().subspan(y * BytesPerRow(), BytesPerRow()); };
    // Stops halfway, or the rows would be swapped back. Of 5 rows, 0 and 4 then 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < m_height / 2; ++y) {
        std::ranges::swap_ranges(row(y), row(m_height - 1 - y));
    }
}

void Image::SavePng(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    const bool encoded =
        stbi_write_png_to_func(AppendToStream, &file, m_width, m_height, BytesPerPixel(), m_bytes.data(), 0) != 0;
    // Buffered bytes may fail to reach the disk only now, so the flush is part of the test. It
    // also catches a file that never opened.
    if (!encoded || !file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace Engine
