/*
 * Answers two separate questions: where on the screen a thing shows, and whether a pointer would
 * reach its control. The first takes the middle of a graphic or collider, rules it out if it is
 * inactive, faint or masked, and then looks for a camera that shows that point. The second starts
 * from the control's target graphic and checks its raycaster and the graphics painted after it on
 * the same canvas.
 */
#include "engine/ui/visibility.h"

#include <algorithm>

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
        // A camera with a target texture does not draw to the screen, so its pixels would be the
        // wrong answer.
        if (camera->TargetTexture() || !camera->ShowsLayer(layer) || (canvas && !canvas->IsShownBy(*camera))) {
            continue;
        }
        const Vector3 point = camera->WorldToScreenPoint(world);
        // A point behind a camera can still project into its rectangle, so the depth is tested
        // too.
        if (point.z > 0 && point.z <= camera->FarClip() && Rect{Vector2(0), camera->PixelSize()}.Contains(point)) {
            return Vector2(point);
        }
    }
    return std::nullopt;
}

// The graphic must have an owning canvas, which is used here without a test.
bool IsInReach(const Graphic& graphic) {
    const Ref<GraphicRaycaster> raycaster = graphic.OwningCanvas()->GetComponent<GraphicRaycaster>();
    return graphic.BlocksRaycasts() && raycaster && raycaster->IsEnabled();
}

/// By a graphic that its canvas draws later, and that is no part of the control.
bool IsCovered(const Graphic& face, const GameObject& control) {
    const GameObject& object = face.Object();
    const Ray ray{object.TransformPoint({face.LocalRect().Center(), -1}), object.Forward()};
    const std::span<Graphic* const> graphics = face.OwningCanvas()->Painter().PaintedGraphics();
    // Only graphics from the face onwards in drawing order can lie over it. A face that was not
    // painted gives an empty range, and so counts as uncovered.
    return std::any_of(std::ranges::find(graphics, &face), graphics.end(), [&](const Graphic* later) {
        return later->IsRaycastTarget() && !later->Object().IsUnder(control) && IsInReach(*later) &&
               later->Raycast(ray);
    });
}

} // namespace

std::optional<Vector2> VisibleScreenPoint(const Graphic& graphic) {
    // The two alphas multiply: 0.5 under an inherited 0.1 gives 0.05, which is too faint.
    if (!graphic.IsActiveAndEnabled() || graphic.GetColor().a * graphic.InheritedAlpha() < FAINTEST_VISIBLE_ALPHA) {
        return std::nullopt;
    }
    const std::optional<Rect> area = graphic.PaintedArea();
    const Vector3 scale = graphic.Object().WorldScale();
    // A zero scale on either axis leaves no area to see.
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
    // Without a control, a target graphic or a canvas there is nothing to test, and IsInReach
    // needs the canvas.
    if (!graphic || !graphic->OwningCanvas()) {
        return true;
    }
    // Whether the control is interactable is not asked, since it takes pointer events either way.
    return control->IsEnabled() && IsInReach(*graphic) && !IsCovered(*graphic, control->Object());
}

} // namespace Engine
