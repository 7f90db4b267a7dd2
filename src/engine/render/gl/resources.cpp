#include "engine/render/gl/resources.h"

#include <vector>

#include "engine/base/clock.h"

namespace Engine::Gl {
namespace {

constexpr unsigned OPAQUE = 255;

bool IsOpaque(std::span<const std::uint8_t> rgba) {
    unsigned common = OPAQUE;
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        common &= rgba[alpha];
    }
    return common == OPAQUE;
}

std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> rgba) {
    std::vector<std::uint8_t> result(rgba.begin(), rgba.end());
    for (std::size_t pixel = 0; pixel < result.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            result[channel] = static_cast<std::uint8_t>((rgba[channel] * rgba[pixel + 3] + OPAQUE / 2) / OPAQUE);
        }
    }
    return result;
}

void Upload(const Image& image) {
    const auto send = [&image](GLint storage, GLenum layout, std::span<const std::uint8_t> bytes) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, storage, image.Width(), image.Height(), 0, layout, GL_UNSIGNED_BYTE,
                     bytes.data());
    };
    const bool alphaOnly = image.Format() == PixelFormat::Alpha;
    if (alphaOnly) {
        send(GL_R8, GL_RED, image.Bytes());
    } else if (IsOpaque(image.Bytes())) {
        send(GL_RGBA8, GL_RGBA, image.Bytes());
    } else {
        send(GL_RGBA8, GL_RGBA, Premultiplied(image.Bytes()));
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alphaOnly ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alphaOnly ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alphaOnly ? GL_RED : GL_ALPHA);
}

} // namespace

void Resources::Bind(const std::shared_ptr<const Texture>& texture) {
    auto& copy = m_textures[texture];
    copy.lastBound = Time::UnscaledNow();
    BindTexture(0, copy.object.Name());
    if (!copy.Renew(texture->Revision())) {
        return;
    }
    Upload(texture->Pixels());
    texture->ReleasePixels();
    const Texture::Sampling& sampling = texture->SamplingMode();
    // Blending two mipmap levels would double the cost of every textured pixel on a software rasteriser.
    SetSampling(sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (sampling.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Resources::BindVertices(const std::shared_ptr<const MeshVertices>& vertices) {
    auto& copy = m_vertices[vertices];
    glBindBuffer(GL_ARRAY_BUFFER, copy.object.Name());
    if (copy.Renew(vertices->revision)) {
        Fill(GL_ARRAY_BUFFER, std::span(vertices->items), vertices->revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    }
}

void Resources::BindIndices(const std::shared_ptr<const Mesh>& mesh) {
    auto& copy = m_indices[mesh];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.object.Name());
    if (copy.Renew(0)) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, mesh->Indices(), GL_STATIC_DRAW);
    }
}

void Resources::CopyInto(const std::shared_ptr<const Texture>& texture, const Viewport& picture) {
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
        return !texture || (texture->CanDecodeAgain() && entry.second.lastBound < unseenSince);
    });
    std::erase_if(m_vertices, isOrphan);
    std::erase_if(m_indices, isOrphan);
}

} // namespace Engine::Gl
