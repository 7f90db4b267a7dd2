/*
 * Draws a text block with its object's matrix and layer, and finds the screen point at which a
 * camera shows it.
 */
#include "engine/text/world_label.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace Engine {

ENGINE_COMPONENT(WorldLabel);

void WorldLabel::Describe(Fields& fields) {
    DescribeText(fields);
    fields("color", m_color)("size", m_size)("sortingOrder", m_sortingOrder)("depthTest", m_depthTest);
}

void WorldLabel::Draw(DrawList& list) {
    Batch batch;
    batch.toWorld = Object().WorldMatrix();
    batch.layer = Object().Layer();
    batch.sortingOrder = m_sortingOrder;
    batch.depthTest = m_depthTest;
    DrawText(list, batch);
}

std::optional<Vector2> WorldLabel::ScreenPoint() const {
    const std::optional<Rect> ink = InkArea();
    // A text that is empty, blank or fully transparent has no middle to look for.
    if (!ink) {
        return std::nullopt;
    }
    const Vector3 middle = Object().TransformPoint(Vector3(ink->Center(), 0));
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
        // A camera that renders to a texture does not count, as its picture is not the screen
        // itself.
        const bool showsLabel = camera->IsEnabled() && !camera->TargetTexture() && camera->ShowsLayer(Object().Layer());
        const Vector3 point = camera->WorldToScreenPoint(middle);
        // Rules out points behind the camera, which could otherwise land inside the screen
        // rectangle.
        const bool isInRange = point.z >= camera->NearClip() && point.z <= camera->FarClip();
        if (showsLabel && isInRange && Rect{{0, 0}, camera->PixelSize()}.Contains(point)) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace Engine
