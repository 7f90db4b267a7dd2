#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Engine {

enum class PixelFormat {
    Rgba, ///< Four bytes a pixel; the colour is not multiplied by the alpha.
    Alpha ///< One byte a pixel, which draws as white with that alpha.
};

/// Pixels in memory, row after row from the top, without padding.
class Image {
public:
    static constexpr int MAX_SIDE_PIXELS = 8192;

    /// All bytes zero. Throws std::invalid_argument unless both sides are from 1 to MAX_SIDE_PIXELS.
    Image(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// Reads a PNG or JPEG file's bytes as RGBA. Throws std::runtime_error when they are malformed or cut off.
    static Image Decode(std::span<const std::uint8_t> file);
    /// The width and height of a picture file, without decoding its pixels. A PNG is checked for its signature, header
    /// and chunks, each by its checksum, a JPEG by decoding it. Throws std::runtime_error when the file is malformed or
    /// cut off; a PNG that passes may still fail to decode.
    static glm::ivec2 Check(std::span<const std::uint8_t> file);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    PixelFormat Format() const { return m_format; }
    int BytesPerPixel() const { return m_format == PixelFormat::Rgba ? 4 : 1; }
    std::size_t BytesPerRow() const { return static_cast<std::size_t>(m_width) * BytesPerPixel(); }

    std::span<const std::uint8_t> Bytes() const { return m_bytes; }
    std::span<std::uint8_t> Bytes() { return m_bytes; }

    /// Counts from the top left. Throws std::out_of_range outside the image.
    Color Pixel(int x, int y) const;

    /// Copies `source` to (x, y). Throws std::out_of_range unless it fits and has this image's format.
    void Paste(const Image& source, int x, int y);

    void FlipVertically();

    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    int m_width;
    int m_height;
    PixelFormat m_format;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace Engine
