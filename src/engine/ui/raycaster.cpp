/*
 * Turns a screen position into a ray from a camera and returns the foremost thing it meets, as a
 * RaycastResult that can be compared with those of other raycasters. Graphics are searched in
 * painting order and colliders by distance. Enabled raycasters keep themselves in a shared roster,
 * which Enabled exposes.
 */
#include "engine/ui/raycaster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/collider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/roster.h"

namespace Engine {
namespace {

RaycastResult HitOn(const Component& target, const Ray& ray, float distance) {
    RaycastResult hit;
    hit.object = target.Object();
    hit.distance = distance;
    hit.worldPosition = ray.PointAt(distance);
    return hit;
}

} // namespace

ENGINE_COMPONENT(GraphicRaycaster);
ENGINE_COMPONENT(ColliderRaycaster);

std::span<Raycaster* const> Raycaster::Enabled() {
    return Roster<Raycaster>::Members();
}

void Raycaster::OnEnable() {
    Roster<Raycaster>::Join(*this);
}

void Raycaster::OnDisable() {
    Roster<Raycaster>::Leave(*this);
}

RaycastResult GraphicRaycaster::Raycast(const Vector2& screenPosition) const {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    const Ref<Camera> camera = canvas && canvas->IsShown() ? canvas->EventCamera() : nullptr;
    if (!camera) {
        return {};
    }
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    const std::span<Graphic* const> graphics = canvas->Painter().PaintedGraphics();
    // Walks from the last painted graphic to the first, so the first hit is the foremost and the
    // search can end there. The signed index starts at -1 for an empty list, which skips the loop.
    for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
        const Graphic& graphic = *graphics[depth];
        // The painter's list can hold graphics that belong to another canvas; those are left to
        // that canvas's own raycaster.
        if (!graphic.IsRaycastTarget() || canvas != graphic.OwningCanvas() || !graphic.BlocksRaycasts()) {
            continue;
        }
        if (const std::optional<float> distance = graphic.Raycast(ray)) {
            RaycastResult hit = HitOn(graphic, ray, *distance);
            hit.sortingOrder = canvas->DrawOrder();
            hit.painter = canvas->Painter();
            hit.depth = depth;
            return hit;
        }
    }
    return {};
}

RaycastResult ColliderRaycaster::Raycast(const Vector2& screenPosition) const {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) {
        return {};
    }
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    RaycastResult nearest;
    // Distances count from the near plane, so planes at 1 and 101 give a reach of 100. Each
    // accepted hit shortens it: after one at 30, another at 50 is ignored, and at equal distance
    // the earlier collider stays.
    float reach = camera->FarClip() - camera->NearClip();
    for (const Collider* collider : Collider::Enabled()) {
        const auto distance = camera->ShowsLayer(collider->Object().Layer()) ? collider->Raycast(ray) : std::nullopt;
        if (distance && *distance < reach) {
            reach = *distance;
            nearest = HitOn(*collider, ray, *distance);
        }
    }
    return nearest;
}

} // namespace Engine
