#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/render/image.h"

namespace Engine {

/// A picture to draw with: a `.png` asset, or one that code makes and keeps changing (a glyph atlas, a video frame).
/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
///
/// Always held by std::shared_ptr. It may be made on any thread: its pixels reach the GPU when it is next drawn.
class Texture : public Asset {
public:
    using Family = Texture;

    struct Sampling {
        bool mipmaps = false; ///< Stays smooth when drawn small, but makes every change slow.
        bool repeat = false;  ///< Tiles outside 0 to 1 in place of stretching its edge.
    };

    explicit Texture(Image image) : Texture(std::move(image), Sampling{}) {}
    Texture(Image image, Sampling sampling) : m_image(std::move(image)), m_sampling(sampling) {}
    /// From a picture file, which it keeps in place of the far larger pixels. Throws when `Image::Check` finds the file
    /// malformed.
    Texture(std::span<const std::uint8_t> file, Sampling sampling);

    int Width() const { return m_image ? m_image->Width() : m_fileWidth; }
    int Height() const { return m_image ? m_image->Height() : m_fileHeight; }
    const Sampling& SamplingMode() const { return m_sampling; }
    /// Those of a file are decoded now if need be, and are good until `ReleasePixels`. Throws std::runtime_error when
    /// a file that looked whole does not decode.
    const Image& Pixels() const;
    /// Frees them, if they can be decoded again.
    void ReleasePixels() const;
    /// True for a picture from a file that no edit has changed.
    bool CanDecodeAgain() const { return !m_file.empty(); }

    /// The pixels, to paste into, overwrite or replace by an image of another size. Ask anew for every change.
    Image& EditPixels();

    /// Grows with every edit.
    std::uint64_t Revision() const { return m_revision; }

private:
    /// Empty for a picture that code made, or has changed.
    std::vector<std::uint8_t> m_file;
    int m_fileWidth = 0;
    int m_fileHeight = 0;
    mutable std::optional<Image> m_image;
    Sampling m_sampling;
    std::uint64_t m_revision = 0;
};

/// A texture that a camera draws into: a `.target.yaml` asset, or one made by code. What was drawn stays on the GPU, so
/// Pixels() does not show it.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(Image(width, height)) {}
};

} // namespace Engine
