#include "engine/ui/visibility.h"

#include "engine/base/services.h"
#include "engine/render/scenery.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/selectable.h"

namespace Engine {
namespace {

constexpr float FAINTEST_VISIBLE_ALPHA = 0.1f;

/// `canvas` may be null.
std::optional<Vector2> ScreenPointOf(const Vector3& world, int layer, const Canvas* canvas) {
    for (const Ref<Camera>& camera : Service<Scenery>().Cameras()) {
        if (camera->TargetTexture() || !camera->ShowsLayer(layer) || (canvas && !canvas->IsShownBy(*camera))) {
            continue;
        }
        const Vector3 point = camera->WorldToScreenPoint(world);
        if (point.z > 0 && point.z <= camera->FarClip() && Rect{Vector2(0), camera->PixelSize()}.Contains(point)) {
            return Vector2(point);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Vector2> VisibleScreenPoint(const Graphic& graphic) {
    if (!graphic.IsActiveAndEnabled() || graphic.GetColor().a * graphic.InheritedAlpha() < FAINTEST_VISIBLE_ALPHA) {
        return std::nullopt;
    }
    const std::optional<Rect> area = graphic.PaintedArea();
    const Vector3 scale = graphic.Object().WorldScale();
    if (!area || scale.x * scale.y == 0) {
        return std::nullopt;
    }
    const Vector3 middle = graphic.Object().TransformPoint({area->Center(), 0});
    return graphic.IsInsideMask(middle) ? ScreenPointOf(middle, graphic.Object().Layer(), graphic.OwningCanvas())
                                        : std::nullopt;
}

std::optional<Vector2> VisibleScreenPoint(const Collider& collider) {
    return collider.IsActiveAndEnabled() ? ScreenPointOf(collider.WorldCenter(), collider.Object().Layer(), nullptr)
                                         : std::nullopt;
}

std::optional<Vector2> VisibleScreenPoint(const GameObject& object) {
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>()) {
        std::optional<Vector2> point;
        if (const Ref<Graphic> graphic = component.As<Graphic>()) {
            point = VisibleScreenPoint(*graphic);
        } else if (const Ref<Collider> collider = component.As<Collider>()) {
            point = VisibleScreenPoint(*collider);
        }
        if (point) {
            return point;
        }
    }
    return std::nullopt;
}

bool IsReadyForPointer(const GameObject& object) {
    const Ref<Selectable> control = object.GetComponentInParent<Selectable>();
    const Ref<Graphic> graphic = control ? control->TargetGraphic() : nullptr;
    if (!graphic || !graphic->OwningCanvas()) {
        return true;
    }
    const Ref<GraphicRaycaster> raycaster = graphic->OwningCanvas()->GetComponent<GraphicRaycaster>();
    return control->IsEnabled() && graphic->BlocksRaycasts() && (!raycaster || raycaster->IsEnabled());
}

} // namespace Engine
