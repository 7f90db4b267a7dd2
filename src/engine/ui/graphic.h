#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/structure.h"

namespace Engine {

class Camera;
class Canvas;
class CanvasGroup;

/// Something flat that fills its object's rectangle and that pointers can hit. The nearest canvas above draws it;
/// without one it draws itself as a part of the 3D scene. This base class is invisible.
class Graphic : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) final;

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    /// Multiplies the colour. It belongs to the selectable that shows its state on this graphic.
    void SetStateTint(const Color& tint) { m_stateTint = tint; }
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_raycastTarget = isTarget; }

    /// Both are empty when the object has no `RectTransform`.
    Ref<RectTransform> Rectangle() const;
    Rect LocalRect() const;
    /// The nearest on or above the object, or null.
    const Canvas* OwningCanvas() const { return Surroundings().canvas; }
    /// The product of the canvas groups above.
    float InheritedAlpha() const;
    /// False when a canvas group above lets rays pass.
    bool BlocksRaycasts() const;
    /// How far along the ray it is hit, if it is: within its rectangle and its mask.
    std::optional<float> Raycast(const Ray& ray) const;
    /// False for a point that the mask above hides.
    bool IsInsideMask(const Vector3& worldPoint) const;

    /// The local area in which something is drawn; nothing when the graphic is blank.
    virtual std::optional<Rect> PaintedArea() const { return LocalRect(); }

    /// For the canvas.
    void DrawSorted(DrawList& list, int sortingOrder, bool depthTest);

protected:
    /// Adds triangles in the object's own space, with `batch` or with copies of it. The batch's tint holds the
    /// inherited alpha and the state tint, but not `GetColor()`. As with `Draw`, the game must not depend on this call.
    virtual void Paint(DrawList& /*list*/, const Batch& /*batch*/) {}

    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Ancestry {
        const Canvas* canvas = nullptr;
        const RectTransform* mask = nullptr;
        std::vector<const CanvasGroup*> groups;
    };

    const Ancestry& Surroundings() const;

    Color m_color = Colors::WHITE;
    Color m_stateTint = Colors::WHITE;
    bool m_raycastTarget = true;
    /// Counts only without a canvas.
    int m_sortingOrder = 0;

    mutable Ref<RectTransform> m_rectangle;
    mutable StructureWatch m_watch;
    mutable Ancestry m_ancestry;
};

} // namespace Engine
