#include "engine/render/image.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Engine {
namespace {

constexpr std::array<std::uint8_t, 4> PNG_SIGNATURE{0x89, 'P', 'N', 'G'};
constexpr std::array<std::uint8_t, 3> JPEG_SIGNATURE{0xFF, 0xD8, 0xFF};

bool StartsWith(std::span<const std::uint8_t> file, std::span<const std::uint8_t> signature) {
    return file.size() >= signature.size() && std::ranges::equal(file.first(signature.size()), signature);
}

void AppendToStream(void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
}

} // namespace

Image::Image(int width, int height, PixelFormat format) : m_width(width), m_height(height), m_format(format) {
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE_PIXELS) {
        throw std::invalid_argument("a picture cannot measure " + std::to_string(width) + " by " +
                                    std::to_string(height) + " pixels");
    }
    m_bytes.resize(BytesPerRow() * height);
}

Image Image::Decode(std::span<const std::uint8_t> file) {
    // The library knows more formats than these, some of which it guesses at without a signature.
    const bool known = StartsWith(file, PNG_SIGNATURE) || StartsWith(file, JPEG_SIGNATURE);
    const int length = static_cast<int>(std::min<std::size_t>(file.size(), std::numeric_limits<int>::max()));
    int width = 0;
    int height = 0;
    if (!known || !stbi_info_from_memory(file.data(), length, &width, &height, nullptr)) {
        throw std::runtime_error("expected a PNG or JPEG picture");
    }
    if (std::max(width, height) > MAX_SIDE_PIXELS) {
        throw std::runtime_error("expected a picture of at most " + std::to_string(MAX_SIDE_PIXELS) + " pixels a side");
    }

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(file.data(), length, &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!pixels) {
        throw std::runtime_error("the picture is damaged or cut off");
    }
    Image image(width, height);
    std::copy_n(pixels.get(), image.m_bytes.size(), image.m_bytes.begin());
    return image;
}

Color Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        throw std::out_of_range("the pixel lies outside the picture");
    }
    const auto bytes = Bytes().subspan(y * BytesPerRow()).subspan(static_cast<std::size_t>(x) * BytesPerPixel());
    const auto channel = [bytes](int index) { return static_cast<float>(bytes[index]) / 255; };
    if (m_format == PixelFormat::Alpha) {
        return {1, 1, 1, channel(0)};
    }
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Image::Paste(const Image& source, int x, int y) {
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
    for (int y = 0; y < m_height / 2; ++y) {
        std::ranges::swap_ranges(row(y), row(m_height - 1 - y));
    }
}

void Image::SavePng(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    const bool encoded =
        stbi_write_png_to_func(AppendToStream, &file, m_width, m_height, BytesPerPixel(), m_bytes.data(), 0) != 0;
    if (!encoded || !file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace Engine
