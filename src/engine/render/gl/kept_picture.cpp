#include "engine/render/gl/kept_picture.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/gl/overlay_changes.h"

namespace Engine::Gl {
namespace {

/// Mixes the bytes of a value into a hash.
template <class T>
void Mix(std::size_t& hash, const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t index = 0; index < sizeof(T); ++index) {
        hash = (hash ^ bytes[index]) * 1099511628211U;
    }
}

/// Whether a solid item's look depends on what was drawn before it.
bool DependsOnOrder(const DrawList::Item& item) {
    const auto* mesh = std::get_if<DrawList::MeshDraw>(&item.draw);
    if (!mesh) {
        return true;
    }
    const Surface& surface = mesh->material->Settings();
    return surface.blend != Blend::Opaque || !surface.depthTest;
}

/// The least and most pixel that the box covers on the screen, clipped by the near plane but not by the far one, and
/// not by the screen's sides either; none where it is all behind the eye.
std::optional<std::pair<Vector2, Vector2>> Extent(const Bounds& bounds, const Matrix4& viewProjection, Size size) {
    std::array<Vector4, 8> corners{};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vector3 corner((index & 1) != 0 ? bounds.max.x : bounds.min.x,
                             (index & 2) != 0 ? bounds.max.y : bounds.min.y,
                             (index & 4) != 0 ? bounds.max.z : bounds.min.z);
        corners[index] = viewProjection * Vector4(corner, 1);
    }
    // In front of the near plane, z + w is positive.
    const auto ahead = [](const Vector4& point) { return point.z + point.w; };
    Vector2 least(std::numeric_limits<float>::max());
    Vector2 most(std::numeric_limits<float>::lowest());
    const auto take = [&](const Vector4& point) {
        const Vector2 onScreen = (Vector2(point) / std::max(point.w, 1e-6f) * 0.5f + 0.5f) * Vector2(size);
        least = glm::min(least, onScreen);
        most = glm::max(most, onScreen);
    };
    for (std::size_t index = 0; index < corners.size(); ++index) {
        if (ahead(corners[index]) >= 0) {
            take(corners[index]);
        }
        for (const std::size_t axis : {1U, 2U, 4U}) {
            const std::size_t other = index | axis;
            if ((index & axis) == 0 && (ahead(corners[index]) >= 0) != (ahead(corners[other]) >= 0)) {
                const float share = ahead(corners[index]) / (ahead(corners[index]) - ahead(corners[other]));
                take(glm::mix(corners[index], corners[other], share));
            }
        }
    }
    if (least.x > most.x) {
        return std::nullopt;
    }
    return std::pair(least, most);
}

/// Around the boxes that a skinned mesh's bones reach, each as its bone stands, which is closer than the box around
/// them in the world. Every vertex lies between the boxes of the bones that move it. None where a box reaches behind
/// the eye, as the mesh may then cross the near plane between two boxes.
std::optional<std::pair<Vector2, Vector2>> SkinnedExtent(const MeshPose& pose, const Matrix4& viewProjection,
                                                         Size size) {
    const std::span<const Matrix4> bindPoses = pose.mesh->BindPoses();
    const std::span<const Mesh::BoneReach> reaches = pose.mesh->BoneReaches();
    if (reaches.empty() || pose.bones.size() != bindPoses.size()) {
        return std::nullopt;
    }
    Vector2 least(std::numeric_limits<float>::max());
    Vector2 most(std::numeric_limits<float>::lowest());
    for (const Mesh::BoneReach& reach : reaches) {
        const Matrix4 toClip = viewProjection * pose.bones[reach.bone] * glm::inverse(bindPoses[reach.bone]);
        for (int index = 0; index < 8; ++index) {
            const Vector4 corner = toClip * Vector4((index & 1) != 0 ? reach.bounds.max.x : reach.bounds.min.x,
                                                    (index & 2) != 0 ? reach.bounds.max.y : reach.bounds.min.y,
                                                    (index & 4) != 0 ? reach.bounds.max.z : reach.bounds.min.z, 1);
            if (corner.z + corner.w < 0 || corner.w <= 0) {
                return std::nullopt;
            }
            const Vector2 onScreen = (Vector2(corner) / corner.w * 0.5f + 0.5f) * Vector2(size);
            least = glm::min(least, onScreen);
            most = glm::max(most, onScreen);
        }
    }
    return std::pair(least, most);
}

/// The pixels of the extent and as many more around it, kept inside the screen.
PixelBox Around(const std::pair<Vector2, Vector2>& extent, Size size, float margin) {
    const Vector2 low = glm::clamp(glm::floor(extent.first - margin), Vector2(0), Vector2(size));
    const Vector2 high = glm::clamp(glm::ceil(extent.second + margin), Vector2(0), Vector2(size));
    return {Size(low), Size(high)};
}

/// Around each figure of the triangles, a figure being a run of them each of which shares a corner with the one before
/// it: a quad, a glyph, a particle. Those whose corners lie nowhere are left out, as they draw nothing.
template <class PositionOf>
std::vector<Bounds> Figures(std::span<const std::uint32_t> indices, PositionOf positionOf) {
    std::vector<Bounds> figures;
    std::span<const std::uint32_t> before;
    for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
        const std::span<const std::uint32_t> triangle = indices.subspan(first, 3);
        const bool joined = std::ranges::any_of(
            triangle, [&](std::uint32_t corner) { return std::ranges::find(before, corner) != before.end(); });
        std::optional<Bounds> bounds;
        for (const std::uint32_t corner : triangle) {
            const Vector3 position = positionOf(corner);
            bounds = Union(bounds, Bounds{position, position});
        }
        if (joined) {
            figures.back() = Union(figures.back(), *bounds);
        } else {
            figures.push_back(*bounds);
        }
        before = triangle;
    }
    return figures;
}

/// The pixels that lie inside both sets of boxes.
std::vector<PixelBox> Within(std::span<const PixelBox> some, std::span<const PixelBox> others) {
    std::vector<PixelBox> both;
    for (const PixelBox& one : some) {
        for (const PixelBox& other : others) {
            const PixelBox shared{glm::max(one.min, other.min), glm::min(one.max, other.max)};
            if (!shared.IsEmpty()) {
                both.push_back(shared);
            }
        }
    }
    return both;
}

} // namespace

bool KeptPicture::MeshKey::operator==(const MeshKey& other) const {
    return SameOwner(mesh, other.mesh) && SameOwner(vertices, other.vertices) &&
           verticesRevision == other.verticesRevision && toWorld == other.toWorld && subMesh == other.subMesh &&
           surface == other.surface && SameOwner(texture, other.texture) && textureRevision == other.textureRevision;
}

KeptPicture::KeptPicture() : m_changes(std::make_unique<OverlayChanges>()) {}

KeptPicture::~KeptPicture() = default;

std::optional<KeptPicture::MeshKey> KeptPicture::KeyOf(const DrawList::Item& item) {
    if (item.order.blended || DependsOnOrder(item)) {
        return std::nullopt;
    }
    return LookOf(item);
}

std::optional<KeptPicture::MeshKey> KeptPicture::LookOf(const DrawList::Item& item) {
    const auto* draw = std::get_if<DrawList::MeshDraw>(&item.draw);
    if (!draw || !draw->pose->bones.empty()) {
        return std::nullopt;
    }
    Surface surface = draw->material->Settings();
    const std::shared_ptr<Texture> texture = std::exchange(surface.mainTexture, nullptr);
    if (texture && dynamic_cast<const RenderTexture*>(texture.get())) {
        return std::nullopt;
    }
    return MeshKey{
        .mesh = draw->pose->mesh,
        .vertices = draw->pose->vertices,
        .verticesRevision = draw->pose->vertices->revision,
        .toWorld = draw->pose->toWorld,
        .subMesh = draw->subMesh,
        .surface = surface,
        .texture = texture,
        .textureRevision = texture ? texture->Revision() : 0,
    };
}

std::size_t KeptPicture::Hash(const MeshKey& key) {
    std::size_t hash = 14695981039346656037U;
    Mix(hash, std::hash<const void*>()(key.mesh.lock().get()));
    Mix(hash, std::hash<const void*>()(key.vertices.lock().get()));
    Mix(hash, key.verticesRevision);
    Mix(hash, key.toWorld);
    Mix(hash, key.subMesh);
    const Surface& surface = key.surface;
    Mix(hash, surface.shader);
    Mix(hash, surface.blend);
    Mix(hash, surface.cull);
    Mix(hash, surface.Queue());
    Mix(hash, surface.depthTest);
    Mix(hash, surface.fog);
    Mix(hash, surface.color);
    Mix(hash, surface.alpha);
    Mix(hash, surface.cutoff);
    Mix(hash, surface.outline);
    Mix(hash, surface.outlineScale);
    Mix(hash, surface.outlineColor);
    Mix(hash, surface.shadeColor);
    Mix(hash, surface.shadeThreshold);
    Mix(hash, surface.shadeSoftness);
    Mix(hash, surface.rim);
    Mix(hash, std::hash<const void*>()(key.texture.lock().get()));
    Mix(hash, key.textureRevision);
    return hash;
}

void KeptPicture::AddBoxes(const DrawList& list, const DrawList::Item& item, const Matrix4& viewProjection, Size size,
                           std::vector<PixelBox>& boxes) {
    // Rasterising may cover a pixel beside the exact outline.
    constexpr float EDGE_PIXELS = 1;
    std::vector<Bounds> figures;
    std::vector<std::pair<Vector2, Vector2>> extents;
    float outline = 0;
    if (const auto* mesh = std::get_if<DrawList::MeshDraw>(&item.draw)) {
        if (!mesh->pose->staysInBounds) {
            boxes.push_back({Size(0), size});
            return;
        }
        const Surface& surface = mesh->material->Settings();
        outline = std::max(surface.outline * surface.outlineScale, 0.0f) * Painter::OUTLINE_HEIGHT_SHARE *
                  static_cast<float>(size.y);
        const std::span<const std::uint32_t> indices = mesh->pose->mesh->Indices();
        const SubMesh& part = mesh->subMesh;
        if (mesh->pose->bones.empty() && part.indexCount <= MOST_FIGURE_INDICES &&
            std::size_t{part.firstIndex} + part.indexCount <= indices.size()) {
            const std::vector<MeshVertex>& vertices = mesh->pose->vertices->items;
            const Matrix4& toWorld = mesh->pose->toWorld;
            figures = Figures(indices.subspan(part.firstIndex, part.indexCount), [&](std::uint32_t index) {
                return Vector3(toWorld * Vector4(vertices[index].position, 1));
            });
        } else if (const auto extent =
                       mesh->pose->bones.empty() ? std::nullopt : SkinnedExtent(*mesh->pose, viewProjection, size)) {
            extents.push_back(*extent);
        } else {
            figures.push_back(mesh->pose->worldBounds);
        }
    } else {
        const auto& flat = std::get<DrawList::FlatDraw>(item.draw);
        figures = Figures(list.FlatIndices().subspan(flat.firstIndex, flat.indexCount),
                          [&](std::uint32_t index) { return list.FlatVertices()[index].position; });
    }
    // The outline keeps its width in the middle of the view. Away from it the same swelling covers more pixels: at
    // most 1 + x² + y² times as many, for the tangents x and y of its angles from the middle.
    const Vector2 edgeTangents = list.Viewer().ViewSizeAt(1) / 2.0f;
    const auto tangents = [&](const Vector2& pixel) { return (pixel / Vector2(size) * 2.0f - 1.0f) * edgeTangents; };
    for (const Bounds& figure : figures) {
        if (const auto extent = Extent(figure, viewProjection, size)) {
            extents.push_back(*extent);
        }
    }
    for (const auto& [least, most] : extents) {
        const Vector2 widest = glm::max(glm::abs(tangents(least)), glm::abs(tangents(most)));
        boxes.push_back(Around({least, most}, size, outline * (1 + glm::dot(widest, widest)) + EDGE_PIXELS));
    }
}

bool KeptPicture::Holds(const Keys& keys, std::size_t hash, const MeshKey& key) {
    const auto [first, last] = keys.equal_range(hash);
    return std::any_of(first, last, [&](const Keys::value_type& held) { return held.second == key; });
}

void KeptPicture::Forget() {
    ForgetKept();
    *m_changes = OverlayChanges();
    m_saved.reset();
    m_lastFrame.clear();
    m_lastView.reset();
    m_lastUnkeyed.reset();
    m_lastOrder.clear();
}

void KeptPicture::ForgetKept() {
    m_savedBoxes.clear();
    m_view.reset();
    m_kept.clear();
    m_live.reset();
    m_drawnOver.clear();
}

std::vector<PixelBox> KeptPicture::Paint(Painter& painter, const DrawList& list, const Atmosphere& atmosphere,
                                         const Color& background, Size size, std::optional<Target>* spare) {
    const Camera& camera = list.Viewer();
    const ViewKey view{camera.ProjectionMatrix() * camera.ViewMatrix(), list.Eye(), atmosphere, background, size};
    const std::span<const DrawList::Item> items = list.Items();
    m_plain = items.empty();
    m_paintedAnew = false;
    std::vector<bool> kept(items.size());
    std::vector<bool> keyed(items.size());
    std::vector<MeshKey> keys;
    Keys thisFrame;
    // The kept come first, as they are drawn first.
    std::vector<std::size_t> thisOrder;
    std::vector<std::size_t> unkeptOrder;
    // Whether what is kept comes in the order it came in the frame before, which decides between two as far.
    bool inOrder = true;
    std::size_t lastPlace = 0;
    bool ordered = true;
    // While the view moves nothing is kept, which would cost a copy in every frame and save nothing.
    const bool stillView = m_lastView == view;
    m_lastView = view;
    for (std::size_t index = 0; index < items.size() && !items[index].order.blended; ++index) {
        std::optional<MeshKey> key = KeyOf(items[index]);
        if (!key) {
            ordered = ordered && !DependsOnOrder(items[index]);
            continue;
        }
        keyed[index] = true;
        const std::size_t hash = Hash(*key);
        thisFrame.emplace(hash, *key);
        if (ordered && stillView && Holds(m_lastFrame, hash, *key)) {
            thisOrder.push_back(hash);
            kept[index] = true;
            while (lastPlace < m_lastOrder.size() && m_lastOrder[lastPlace] != hash) {
                ++lastPlace;
            }
            inOrder = inOrder && lastPlace < m_lastOrder.size();
            ++lastPlace;
            keys.push_back(std::move(*key));
        } else {
            unkeptOrder.push_back(hash);
        }
    }
    thisOrder.insert(thisOrder.end(), unkeptOrder.begin(), unkeptOrder.end());
    // Where every mesh that could be kept in the frame before is still there as it was, the picture can have changed
    // only where the rest is drawn, in this frame or that.
    const bool allStayed = std::ranges::all_of(
        m_lastFrame, [&](const Keys::value_type& last) { return Holds(thisFrame, last.first, last.second); });
    // Nothing that could be kept is drawn, in this frame or the one before.
    const bool noneKeyed = thisFrame.empty() && m_lastFrame.empty();
    // Each frame is compared item by item with the one before. Where both are painted alike, with nothing kept in
    // either or with the same meshes kept under the same view, the items of both are drawn in the same order, so that
    // where the items of the two frames are alike, so are their pixels.
    const std::vector<PixelBox> unlike = m_changes->Compare(std::span(&list, 1), atmosphere, size);
    m_lastFrame = std::move(thisFrame);
    m_lastOrder = std::move(thisOrder);
    std::vector<PixelBox> unkeyed;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (!keyed[index]) {
            AddBoxes(list, items[index], view.viewProjection, view.size, unkeyed);
        }
    }
    std::optional<std::vector<PixelBox>> lastUnkeyed = std::exchange(m_lastUnkeyed, std::move(unkeyed));
    // Neither this picture nor the one before holds anything but the background and what could not be kept, so they
    // differ only where an item of either is drawn otherwise.
    const bool comparable = noneKeyed && stillView && lastUnkeyed;
    const bool keptAsBefore = m_saved && m_view == view && m_kept == keys && m_live;
    // Painted as the one before and drawn alike, it would be the same picture.
    if ((comparable || keptAsBefore) && unlike.empty()) {
        painter.MarkSeen(list);
        return {};
    }

    std::vector<PixelBox> whole{{Size(0), size}};
    if (keys.empty()) {
        if (m_lastFrame.empty()) {
            // Let go while nothing that could be kept is drawn, as under a chapter's card: as the spare where the
            // caller has none, which it then need not make anew.
            if (spare && !*spare && m_saved) {
                spare->emplace(std::move(*m_saved));
            }
            m_saved.reset();
        } else if (spare && *spare) {
            // While the view or the meshes move, the room stays for when they stop, in place of the spare.
            if (!m_saved) {
                m_saved.emplace(std::move(**spare));
            }
            spare->reset();
        }
        ForgetKept();
        Clear(Sized(m_picture, size).View(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, background);
        painter.Paint(list, atmosphere);
        m_paintedAnew = true;
        return comparable ? unlike : whole;
    }
    const Target& picture = Sized(m_picture, size);
    const Target& saved = Sized(m_saved, size);
    std::vector<PixelBox> live = *m_lastUnkeyed;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (keyed[index] && !kept[index]) {
            AddBoxes(list, items[index], view.viewProjection, view.size, live);
        }
    }
    std::vector<PixelBox> changed = std::move(whole);
    if (keptAsBefore) {
        // Outside what was drawn over it, this frame or the one before, the picture is still the kept one, and so it
        // is where the items are drawn over it as before: it can have changed only where both of those tell.
        std::vector<PixelBox> drawnOverEither = *m_live;
        drawnOverEither.insert(drawnOverEither.end(), live.begin(), live.end());
        changed = Within(Merged(std::move(drawnOverEither), 0, size), Merged(unlike, 0, size));
        painter.MarkSeen(list, kept);
        // Without what was drawn over them in the frame before, the picture holds the kept meshes alone again.
        for (const PixelBox& box : m_drawnOver) {
            CopyWhole(saved.View(), picture.View(), box);
        }
    } else {
        // Something is kept, so the view is the one that the frame before was painted with.
        if (allStayed && inOrder && lastUnkeyed) {
            changed = std::move(*lastUnkeyed);
            changed.insert(changed.end(), live.begin(), live.end());
        }
        Clear(picture.View(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, background);
        painter.Paint(list, atmosphere, kept, true);
        m_paintedAnew = true;
        m_view = view;
        m_kept = std::move(keys);
        m_savedBoxes.clear();
    }
    // The kept meshes alone are saved where the rest is drawn over them, but for what was saved already. Anything
    // else that is saved is of them alone too.
    std::vector<PixelBox> drawnOver = Merged(live, 0, size);
    std::vector<PixelBox> unsaved;
    for (const PixelBox& box : drawnOver) {
        const std::vector<PixelBox> pieces = Outside(box, m_savedBoxes);
        unsaved.insert(unsaved.end(), pieces.begin(), pieces.end());
    }
    for (const PixelBox& box : Merged(std::move(unsaved), 0, size)) {
        CopyWhole(picture.View(), saved.View(), box);
        m_savedBoxes.push_back(box);
    }
    if (m_savedBoxes.size() > MOST_SAVED_BOXES) {
        m_savedBoxes.erase(m_savedBoxes.begin(), m_savedBoxes.end() - static_cast<std::ptrdiff_t>(MOST_SAVED_BOXES));
    }
    m_live = std::move(live);
    m_drawnOver = std::move(drawnOver);
    picture.View().Bind();
    painter.Paint(list, atmosphere, kept, false);
    return changed;
}

} // namespace Engine::Gl
