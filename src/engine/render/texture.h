#pragma once

#include <cstdint>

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

    int Width() const { return m_image.Width(); }
    int Height() const { return m_image.Height(); }
    const Sampling& SamplingMode() const { return m_sampling; }
    const Image& Pixels() const { return m_image; }

    /// The pixels, to paste into, overwrite or replace by an image of another size. Ask anew for every change.
    Image& EditPixels() {
        ++m_revision;
        return m_image;
    }

    /// Grows with every edit.
    std::uint64_t Revision() const { return m_revision; }

private:
    Image m_image;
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
