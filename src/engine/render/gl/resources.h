#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

/// The GPU's copies of textures and meshes. Each is made when it is first bound, renewed when its original has
/// changed, and dropped by Sweep once the original is gone. A picture from a file that has not been bound for
/// `UNSEEN_SECONDS` of unscaled game time is dropped too, for a software rasteriser keeps its copies in the game's own
/// memory; it is decoded again when it is next drawn.
///
/// Colours on the GPU are multiplied by their alpha, so that filtering never pulls in the colour of a clear pixel.
class Resources {
public:
    static constexpr double UNSEEN_SECONDS = 20;

    /// To texture unit 0.
    void Bind(const std::shared_ptr<const Texture>& texture);
    void BindVertices(const std::shared_ptr<const MeshVertices>& vertices);
    void BindIndices(const std::shared_ptr<const Mesh>& mesh);

    /// Counts a texture as seen now, as binding it does, when what shows it is drawn from a picture that was kept.
    void MarkSeen(const std::shared_ptr<const Texture>& texture);

    /// Makes a picture that a camera drew the texture's content.
    void CopyInto(const std::shared_ptr<const Texture>& texture, const Viewport& picture);

    void Sweep();

    /// How many textures have a copy on the GPU.
    std::size_t TextureCopies() const { return m_textures.size(); }

private:
    template <class GlObject>
    struct Copy {
        GlObject object;
        std::optional<std::uint64_t> revision;
        double lastBound = 0;

        /// True when the copy has yet to be filled with that revision, which the caller then does.
        bool Renew(std::uint64_t latest) { return std::exchange(revision, latest) != latest; }
    };

    /// A weak key cannot be mistaken for a later original at the same address.
    template <class Original, class GlObject>
    using Copies = std::map<std::weak_ptr<const Original>, Copy<GlObject>, std::owner_less<>>;

    Copies<Texture, TextureObject> m_textures;
    Copies<MeshVertices, BufferObject> m_vertices;
    Copies<Mesh, BufferObject> m_indices;
    FramebufferObject m_copyTarget;
};

/// Replaces the content of the buffer that is bound to `target`.
template <class T>
void Fill(GLenum target, std::span<const T> items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

} // namespace Engine::Gl
