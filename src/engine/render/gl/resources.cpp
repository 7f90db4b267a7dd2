/*
 * Keeps GPU copies of textures, vertices and indices in step with their originals. Each bind finds
 * or creates the copy, binds it, and uploads only when Renew reports a revision that the copy does
 * not hold. Uploading acts on whatever is bound, so binding comes first. Sweep drops copies by
 * their expired keys, and textures also by the time that Bind and MarkSeen record.
 */
#include "engine/render/gl/resources.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace Engine::Gl {
namespace {

constexpr unsigned OPAQUE = 255;

// A bit missing from any alpha is missing from the result, so 255 is left only if every pixel has
// it. No pixels at all count as opaque.
bool IsOpaque(std::span<const std::uint8_t> rgba) {
    unsigned common = OPAQUE;
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        common &= rgba[alpha];
    }
    return common == OPAQUE;
}

void Premultiply(std::span<const std::uint8_t> rgba, std::span<std::uint8_t> result) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            // Adding half the divisor rounds to the nearest: 100 at alpha 129 is 50.59 and becomes
            // 51, where plain division would give 50.
            result[channel] = static_cast<std::uint8_t>((rgba[channel] * rgba[pixel + 3] + OPAQUE / 2) / OPAQUE);
        }
        result[pixel + 3] = rgba[pixel + 3];
    }
}

/// A band of rows at a time, so that a large picture never needs a second copy of itself.
void SendPremultiplied(const Image& image) {
    constexpr std::size_t BAND_BYTES = 256 * 1024;
    // Only reserves the storage, which the bands then fill.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const std::size_t rowBytes = image.BytesPerRow();
    // A picture 1024 pixels wide has rows of 4096 bytes and goes 64 rows at a time. A row longer
    // than the band still goes, alone. The width must not be 0, as the row's bytes are the
    // divisor.
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, BAND_BYTES / rowBytes));
    std::vector<std::uint8_t> band(std::min(image.Bytes().size(), bandRows * rowBytes));
    for (int top = 0; top < image.Height(); top += bandRows) {
        const int rows = std::min(bandRows, image.Height() - top);
        const std::span<std::uint8_t> premultiplied = std::span(band).first(rows * rowBytes);
        Premultiply(image.Bytes().subspan(top * rowBytes, premultiplied.size()), premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
    }
}

void Upload(const Image& image) {
    // Rows are packed without padding. By default OpenGL rounds each up to 4 bytes, and would read
    // a row of 5 alpha bytes as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto send = [&image](GLint storage, GLenum layout) {
        glTexImage2D(GL_TEXTURE_2D, 0, storage, image.Width(), image.Height(), 0, layout, GL_UNSIGNED_BYTE,
                     image.Bytes().data());
    };
    const bool alphaOnly = image.Format() == PixelFormat::Alpha;
    if (alphaOnly) {
        send(GL_R8, GL_RED);
    } else if (IsOpaque(image.Bytes())) {
        send(GL_RGBA8, GL_RGBA);
    } else {
        SendPremultiplied(image);
    }
    // An alpha picture keeps its one channel in red, and reading it from all four gives white
    // already multiplied by its alpha. The other formats set the swizzle back, as a renewed
    // texture may have changed its format.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alphaOnly ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alphaOnly ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alphaOnly ? GL_RED : GL_ALPHA);
}

} // namespace

void Resources::Bind(const std::shared_ptr<const Texture>& texture) {
    auto& copy = m_textures[texture];
    copy.lastBound = Time::UnscaledNow();
    BindTexture(0, copy.object.Name());
    // The revision is noted before the upload, so a picture that fails to decode is not tried
    // again at every draw, but once its revision changes.
    if (!copy.Renew(texture->Revision())) {
        return;
    }
    try {
        Upload(texture->Pixels());
    } catch (const std::runtime_error& error) {
        // Its file was whole when it loaded, but what it holds does not decode: it draws as nothing.
        Log::Error("{0}: {1}", texture->Address(), error.what());
        Upload(Image(1, 1));
    }
    // Must follow the upload, which reads those pixels.
    texture->ReleasePixels();
    const Texture::Sampling& sampling = texture->SamplingMode();
    // Blending two mipmap levels would double the cost of every textured pixel on a software rasteriser.
    SetSampling(sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (sampling.mipmaps) {
        // Built from the level just uploaded, so it comes last.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Resources::MarkSeen(const std::shared_ptr<const Texture>& texture) {
    // Looks the copy up without creating one, for an empty copy would serve nothing.
    if (const auto copy = m_textures.find(texture); copy != m_textures.end()) {
        copy->second.lastBound = Time::UnscaledNow();
    }
}

void Resources::BindVertices(const std::shared_ptr<const MeshVertices>& vertices) {
    auto& copy = m_vertices[vertices];
    glBindBuffer(GL_ARRAY_BUFFER, copy.object.Name());
    if (copy.Renew(vertices->revision)) {
        // Vertices still at revision 0 have never changed and are taken to stay so; later
        // revisions suggest that more will follow.
        Fill(GL_ARRAY_BUFFER, std::span(vertices->items), vertices->revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    }
}

// The binding goes into the current vertex array, so the caller must have bound the right one.
void Resources::BindIndices(const std::shared_ptr<const Mesh>& mesh) {
    auto& copy = m_indices[mesh];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.object.Name());
    // A mesh's indices have no revisions, so this is true for a new copy alone.
    if (copy.Renew(0)) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, mesh->Indices(), GL_STATIC_DRAW);
    }
}

void Resources::CopyInto(const std::shared_ptr<const Texture>& texture, const Viewport& picture) {
    // Gives the texture its copy and storage first, since a texture without storage cannot be
    // drawn into.
    Bind(texture);
    const Viewport destination{m_copyTarget.Name(), {texture->Width(), texture->Height()}};
    destination.Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_textures[texture].object.Name(), 0);
    // A framebuffer's first row is its bottom one, and a texture's its top one.
    Blit(picture, destination, true);
}

void Resources::Sweep() {
    const auto isOrphan = [](const auto& entry) { return entry.first.expired(); };
    const double unseenSince = Time::UnscaledNow() - UNSEEN_SECONDS;
    std::erase_if(m_textures, [unseenSince](const auto& entry) {
        const std::shared_ptr<const Texture> texture = entry.first.lock();
        // A texture that cannot be decoded again stays however long it goes unseen, as its content
        // would be lost. At 100 seconds, one last seen at 79 goes and one seen at 81 stays.
        return !texture || (texture->CanDecodeAgain() && entry.second.lastBound < unseenSince);
    });
    std::erase_if(m_vertices, isOrphan);
    std::erase_if(m_indices, isOrphan);
}

} // namespace Engine::Gl
