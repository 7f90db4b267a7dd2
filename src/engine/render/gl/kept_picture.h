#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/painter.h"

namespace Engine::Gl {

/// A camera's picture of the solid meshes that stood still since the frame before, drawn once and reused for as long
/// as they and the view stay exactly the same. Each frame starts from a copy of it and draws the rest over it.
///
/// A mesh is kept when neither it nor the view has changed since the frame before, and it has no bones, is opaque,
/// takes the depth test and shows no texture that a camera draws into. Kept meshes come before the others: for those
/// that write and test depth the order changes nothing but where two of them are exactly as far, and no kept mesh
/// follows one whose look depends on what was drawn before it.
class KeptPicture {
public:
    struct Painted {
        /// Whether anything was kept, and whether that is what was kept in the frame before.
        bool anyKept = false;
        bool keptAsBefore = false;
        /// Around each figure drawn over the kept part, its outline included.
        std::vector<PixelBox> live;
    };

    /// Clears `picture` to the background and paints the list into it.
    Painted Paint(Painter& painter, const DrawList& list, const Atmosphere& atmosphere, const Color& background,
                  const Target& picture);

private:
    /// Everything that decides how a kept mesh looks. Weak pointers cannot be mistaken for a later original at the
    /// same address.
    struct MeshKey {
        std::weak_ptr<const Mesh> mesh;
        std::weak_ptr<const MeshVertices> vertices;
        std::uint64_t verticesRevision = 0;
        Matrix4 toWorld{1};
        SubMesh subMesh;
        Surface surface; ///< Without its texture, which is the next two.
        std::weak_ptr<const Texture> texture;
        std::uint64_t textureRevision = 0;

        bool operator==(const MeshKey& other) const;
    };

    /// What the whole picture depends on.
    struct ViewKey {
        Matrix4 viewProjection{1};
        Vector3 eye{0};
        Atmosphere atmosphere;
        Color background;
        Size size{0};

        bool operator==(const ViewKey&) const = default;
    };

    static std::optional<MeshKey> KeyOf(const DrawList::Item& item);
    /// Beyond this many indices a mesh is taken as one figure, its bounds.
    static constexpr std::uint32_t MOST_FIGURE_INDICES = 1536;

    /// Around each figure of the item, where it can draw; the whole picture when that cannot be told.
    static void AddBoxes(const DrawList& list, const DrawList::Item& item, const Matrix4& viewProjection, Size size,
                         std::vector<PixelBox>& boxes);
    static std::size_t Hash(const MeshKey& key);

    std::optional<Target> m_target;
    std::optional<ViewKey> m_view;
    std::vector<MeshKey> m_kept;
    /// Of every mesh that could be kept in the frame before, to tell what stood still.
    std::unordered_set<std::size_t> m_lastFrame;
    std::optional<ViewKey> m_lastView;
};

} // namespace Engine::Gl
