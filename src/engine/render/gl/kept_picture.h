#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/painter.h"

namespace Engine::Gl {

class OverlayChanges;

/// True for the same original, or for none: one that is gone matches nothing. Weak pointers cannot be mistaken for a
/// later original at the same address.
template <class T>
bool SameOwner(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) {
    const auto owns = [](const std::weak_ptr<T>& p, const std::weak_ptr<T>& q) {
        return !p.owner_before(q) && !q.owner_before(p);
    };
    return owns(a, b) && (!a.expired() || owns(a, std::weak_ptr<T>()));
}

/// A camera's picture of the solid meshes that stood still since the frame before, drawn once and reused for as long
/// as they and the view stay exactly the same. The rest is drawn over it in place, once what it covers is saved
/// aside. The next frame first takes that back, unless it draws the kept meshes anew, and saves only what it covers
/// that was not saved yet. A frame that keeps the same meshes as the one before, or keeps nothing in either, and draws
/// every item as the one before did, under the same view, leaves the picture as it is.
///
/// A mesh is kept when neither it nor the view has changed since the frame before, and it has no bones, is opaque,
/// takes the depth test and shows no texture that a camera draws into. Kept meshes come before the others: for those
/// that write and test depth the order changes nothing but where two of them are exactly as far, and no kept mesh
/// follows one whose look depends on what was drawn before it.
class KeptPicture {
public:
    KeptPicture();
    ~KeptPicture();

    /// Paints the list over the background into a picture of that size, which it keeps as Picture() until the next
    /// call. Gives the pixels that can differ from those of the picture before, in boxes that may overlap: the whole
    /// picture where that cannot be told. Where it draws meshes that could be kept but keeps none, and so gives the
    /// whole picture, it takes `spare`, a target of the caller's that is then not needed, as room to save aside what
    /// is drawn over them once they and the view stop, or lets go of it where it has that room already. Where it
    /// draws nothing that could be kept, it lets go of that room, as `spare` where the caller has none.
    std::vector<PixelBox> Paint(Painter& painter, const DrawList& list, const Atmosphere& atmosphere,
                                const Color& background, Size size, std::optional<Target>* spare = nullptr);
    const Target& Picture() const { return *m_picture; }
    /// Whether the picture holds the background alone, as when the camera sees nothing.
    bool IsPlain() const { return m_plain; }
    /// Whether the last call painted the whole picture anew over the background: from the kept meshes, as when they
    /// or the view have just stopped, or all of it, where it keeps nothing.
    bool IsPaintedAnew() const { return m_paintedAnew; }
    /// Forgets what it kept and what it saw, for a frame that it did not paint, but keeps room for the picture, which
    /// costs more to make than to keep.
    void Forget();

    /// Around each figure of the item, its outline included, where it can draw; the whole picture when that cannot
    /// be told.
    static void AddBoxes(const DrawList& list, const DrawList::Item& item, const Matrix4& viewProjection, Size size,
                         std::vector<PixelBox>& boxes);

    /// Everything of its own that decides how a mesh without bones looks: not the view, the light or the fog, nor,
    /// for one that is blended, what lies under it. Weak pointers cannot be mistaken for a later original at the same
    /// address.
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
    /// None for a flat item, and for a mesh with bones or one that shows a texture that a camera draws into, whose
    /// look is not all told.
    static std::optional<MeshKey> LookOf(const DrawList::Item& item);

private:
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

    static std::size_t Hash(const MeshKey& key);
    void ForgetKept();

    /// The kept meshes with the rest drawn over them.
    std::optional<Target> m_picture;
    bool m_plain = false;
    bool m_paintedAnew = false;
    /// The kept meshes alone, inside the saved boxes, to take back what was drawn over them.
    std::optional<Target> m_saved;
    std::vector<PixelBox> m_savedBoxes;
    /// Beyond this many saved boxes the oldest are forgotten, which costs saving their pixels again when they are
    /// drawn over.
    static constexpr std::size_t MOST_SAVED_BOXES = 16;
    /// What was drawn over the kept meshes in the picture, where the picture starts from them: as told, and merged,
    /// which is what the next frame takes back.
    std::optional<std::vector<PixelBox>> m_live;
    std::vector<PixelBox> m_drawnOver;
    std::optional<ViewKey> m_view;
    std::vector<MeshKey> m_kept;
    /// Every mesh that could be kept in the frame before, by its hash, to tell what stood still.
    using Keys = std::unordered_multimap<std::size_t, MeshKey>;
    static bool Holds(const Keys& keys, std::size_t hash, const MeshKey& key);
    Keys m_lastFrame;
    std::optional<ViewKey> m_lastView;
    /// Where the frame before drew what could not be kept, which with what it could keep makes up all it drew.
    std::optional<std::vector<PixelBox>> m_lastUnkeyed;
    /// What the frame before drew, to tell which of its items drew otherwise.
    std::unique_ptr<OverlayChanges> m_changes;
    /// The hashes of what could be kept in the frame before, in the order it was drawn: what was kept first.
    std::vector<std::size_t> m_lastOrder;
};

} // namespace Engine::Gl
