#include "engine/render/gl/kept_picture.h"

#include <cstring>
#include <functional>

#include "engine/render/camera.h"

namespace Engine::Gl {
namespace {

/// True for the same original, or for none: one that is gone matches nothing.
template <class T>
bool SameOwner(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) {
    const auto owns = [](const std::weak_ptr<T>& p, const std::weak_ptr<T>& q) {
        return !p.owner_before(q) && !q.owner_before(p);
    };
    return owns(a, b) && (!a.expired() || owns(a, std::weak_ptr<T>()));
}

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

} // namespace

bool KeptPicture::MeshKey::operator==(const MeshKey& other) const {
    return SameOwner(mesh, other.mesh) && SameOwner(vertices, other.vertices) &&
           verticesRevision == other.verticesRevision && toWorld == other.toWorld && subMesh == other.subMesh &&
           surface == other.surface && SameOwner(texture, other.texture) && textureRevision == other.textureRevision;
}

std::optional<KeptPicture::MeshKey> KeptPicture::KeyOf(const DrawList::Item& item) {
    const auto* draw = std::get_if<DrawList::MeshDraw>(&item.draw);
    if (!draw || item.order.blended || !draw->pose->bones.empty() || DependsOnOrder(item)) {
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
    Mix(hash, key.mesh.lock().get());
    Mix(hash, key.vertices.lock().get());
    Mix(hash, key.verticesRevision);
    Mix(hash, key.toWorld);
    Mix(hash, key.subMesh);
    Mix(hash, key.surface.color);
    Mix(hash, key.surface.alpha);
    Mix(hash, key.surface.outline);
    Mix(hash, key.texture.lock().get());
    Mix(hash, key.textureRevision);
    return hash;
}

void KeptPicture::Paint(Painter& painter, const DrawList& list, const Atmosphere& atmosphere,
                        const Color& background, const Target& picture) {
    const Camera& camera = list.Viewer();
    const ViewKey view{camera.ProjectionMatrix() * camera.ViewMatrix(), list.Eye(), atmosphere, background,
                       picture.View().size};
    const std::span<const DrawList::Item> items = list.Items();
    std::vector<bool> kept(items.size());
    std::vector<MeshKey> keys;
    std::unordered_set<std::size_t> thisFrame;
    bool ordered = true;
    for (std::size_t index = 0; index < items.size() && !items[index].order.blended; ++index) {
        std::optional<MeshKey> key = KeyOf(items[index]);
        if (!key) {
            ordered = ordered && !DependsOnOrder(items[index]);
            continue;
        }
        const std::size_t hash = Hash(*key);
        thisFrame.insert(hash);
        if (ordered && m_lastFrame.contains(hash)) {
            kept[index] = true;
            keys.push_back(std::move(*key));
        }
    }
    m_lastFrame = std::move(thisFrame);

    if (keys.empty()) {
        m_target.reset();
        m_view.reset();
        m_kept.clear();
        Clear(picture.View(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, background);
        painter.Paint(list, atmosphere);
        return;
    }
    if (!m_target || m_view != view || m_kept != keys) {
        const Target& target = Sized(m_target, view.size);
        Clear(target.View(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, background);
        painter.Paint(list, atmosphere, kept, true);
        m_view = view;
        m_kept = std::move(keys);
    }
    CopyWhole(m_target->View(), picture.View());
    picture.View().Bind();
    painter.Paint(list, atmosphere, kept, false);
}

} // namespace Engine::Gl
