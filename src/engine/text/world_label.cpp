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

std::optional<Vector2> WorldLabel::ShownAt(const Vector2& local) const {
    const Vector3 world = Object().TransformPoint(Vector3(local, 0));
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
        if (const std::optional<Vector2> point = ShownBy(*camera, world, Object().Layer())) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace Engine
