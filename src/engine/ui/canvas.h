#pragma once

#include <span>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/structure.h"

namespace Engine {

class Graphic;

/// `Screen` fills the view of one camera, at a set distance in front of it.
ENGINE_ENUM(CanvasMode, World, Screen);
/// A later layer is drawn over an earlier one, whatever their sorting orders.
ENGINE_ENUM(SortingLayer, Default, Front);

/// Says how large a screen canvas is in its own units. Without one, a unit is a pixel.
class CanvasScaler : public Component {
public:
    void Describe(Fields& fields) override;

    Vector2 ReferenceSize() const { return m_referenceSize; }
    /// 0 keeps the reference width and 1 the reference height. Until this is set, whichever shows all of the reference.
    void SetMatch(float widthOrHeight) { m_match = widthOrHeight; }
    float PixelsPerUnit(const Vector2& screenSize) const;

private:
    Vector2 m_referenceSize{1280, 720};
    std::optional<float> m_match;
};

/// Draws the graphics on and under its object, parents first. Disabling it hides them all.
///
/// A canvas under another takes its mode and cameras from the outermost, and is drawn as a part of the one above it
/// unless it overrides sorting. A screen canvas sets its own object's pose and rectangle.
class Canvas : public Drawable {
public:
    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void Draw(DrawList& list) override;

    CanvasMode Mode() const { return Root().m_mode; }
    void SetMode(CanvasMode mode);
    /// The camera whose view a screen canvas fills: the one set, or else the main one.
    Ref<Camera> RenderCamera() const;
    void SetRenderCamera(Ref<Camera> camera);
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance);
    /// The camera through which a pointer's screen position becomes a ray: the one set, or else the render camera.
    Ref<Camera> EventCamera() const;
    void SetEventCamera(Ref<Camera> camera) { m_eventCamera = std::move(camera); }

    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    SortingLayer Layer() const { return m_sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { m_sortingLayer = layer; }

    /// This canvas and every one above it are enabled and active.
    bool IsShown() const;
    bool IsShownBy(const Camera& camera) const;
    /// The canvas that draws this one's graphics: itself, or one above.
    const Canvas& Painter() const;
    /// The painter's sorting layer and order as one number.
    int DrawOrder() const;
    /// The enabled graphics that this canvas is the painter of, from back to front.
    std::span<Graphic* const> PaintedGraphics() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// After the rectangles, and before whoever reads the canvas's size or pose.
    static constexpr int EXECUTION_ORDER = -900;

    void LateUpdate() override { FitToCamera(); }
    void Settle() override { FitToCamera(); }

    const Canvas* Parent() const;
    const Canvas& Root() const;
    void FitToCamera();
    void Collect(const GameObject& object) const;

    CanvasMode m_mode = CanvasMode::World;
    Ref<Camera> m_camera;
    Ref<Camera> m_eventCamera;
    float m_planeDistance = 1;
    bool m_overrideSorting = false;
    int m_sortingOrder = 0;
    SortingLayer m_sortingLayer = SortingLayer::Default;
    /// Solid things in front of the canvas hide it.
    bool m_depthTest = false;

    mutable StructureWatch m_parentWatch;
    mutable Ref<Canvas> m_parent;
    mutable StructureWatch m_graphicsWatch;
    mutable std::vector<Graphic*> m_graphics;
};

} // namespace Engine
