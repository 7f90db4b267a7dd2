/*
 * Holds what renderers of every kind share: material slots, culling by layer and bounds, and
 * notices of visibility. Draw tests the list's own camera before it calls DrawInView, while
 * IsVisible asks all the cameras that Scenery knows. Notices cost nothing until someone asks for
 * the stream, which puts the renderer on Scenery's watch list.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>

#include "engine/base/services.h"
#include "engine/render/scenery.h"

namespace Engine {

void Renderer::Describe(Fields& fields) {
    fields("m_materials", m_materials)("m_sortingOrder", m_sortingOrder);
}

void Renderer::SetSharedMaterials(MaterialList materials) {
    m_materials = std::move(materials);
    m_ownsMaterials = false;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Makes a first slot if there is none and leaves the later slots as they are.
    m_materials.resize(std::max<std::size_t>(m_materials.size(), 1));
    m_materials.front() = std::move(material);
    // Clears the mark for the whole list, so the next call to Materials() copies every slot anew.
    m_ownsMaterials = false;
}

const Renderer::MaterialList& Renderer::Materials() {
    // The exchange yields the old mark and sets it in one step, so copies are made only on the
    // first call.
    if (!std::exchange(m_ownsMaterials, true)) {
        for (std::shared_ptr<Material>& material : m_materials) {
            material = material ? material->Copy() : nullptr;
        }
    }
    return m_materials;
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    // Materials() has to run first: it puts the copies into m_materials, from which the front is
    // then taken.
    return Materials().empty() ? nullptr : m_materials.front();
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Service<Scenery>().Cameras(), [this, &bounds](const Ref<Camera>& camera) {
        return camera->ShowsLayer(Object().Layer()) && camera->ViewFrustum().Touches(bounds);
    });
}

Stream<bool> Renderer::OnVisibilityChanged() {
    if (!std::exchange(m_watched, true)) {
        Service<Scenery>().Watch(*this);
    }
    return m_visibilityChanged;
}

void Renderer::Draw(DrawList& list) {
    if (list.Viewer().ShowsLayer(Object().Layer()) && list.IsInView(WorldBounds())) {
        DrawInView(list);
    }
}

Batch Renderer::MakeBatch() const {
    Batch batch;
    batch.toWorld = Object().WorldMatrix();
    batch.layer = Object().Layer();
    batch.sortingOrder = m_sortingOrder;
    if (const std::shared_ptr<Material> material = SharedMaterial()) {
        const Surface& surface = material->Settings();
        batch.texture = surface.mainTexture;
        // Both opacities count: a colour alpha of 0.5 with a surface alpha of 0.5 gives 0.25.
        batch.tint = surface.color.WithAlpha(surface.color.a * surface.alpha);
        batch.queue = surface.queue.value_or(batch.queue);
        batch.depthTest = surface.depthTest;
        batch.fog = surface.fog;
        batch.additive = surface.blend == Blend::Additive;
    }
    return batch;
}

void Renderer::NoticeVisibility() {
    if (IsVisible() != m_wasVisible) {
        // Stored before emitting, so a listener already finds the new state recorded.
        m_wasVisible = !m_wasVisible;
        m_visibilityChanged.Emit(m_wasVisible);
    }
}

} // namespace Engine
