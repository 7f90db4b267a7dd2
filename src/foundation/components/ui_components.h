#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "foundation/engine_types.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Halvern {

class AspectRatioRect;

/// Draws nothing, but is hit by the pointer like any other graphic: a touch area, or a shield for what lies behind.
class DummyGraphic : public Engine::Graphic {
public:
    std::optional<Engine::Rect> PaintedArea() const override { return std::nullopt; }
};

/// Puts the canvas of an open drop-down list, and that of the "Blocker" behind it, on a sorting layer.
class DropdownSortingLayer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;
    void Start() override;

    bool _overrideSort = false;
    Engine::SortingLayer _sortingLayerName = Engine::SortingLayer::Front;
    bool _sortBlocker = false;
};

/// Disables the button on its object while that is scaled down too far to be seen, judging by the x axis.
class ButtonActiveSetter : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("disableLossyScale", disableLossyScale); }

    void SetDisableLossyScale(Vector3 scale) { disableLossyScale = scale; }

private:
    void Start() override;
    void Update() override;

    Vector3 disableLossyScale{0.011f};
    Ref<Engine::Button> m_button;
    /// The canvas around it that grows with a narrow screen's view, if there is one.
    Ref<AspectRatioRect> m_fittedCanvas;
};

/// Keeps its object `space.x` from where the text of `target` begins.
class GuideIcon : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    Ref<Engine::Label> target;
    Vector2 space{50.0f, 0.0f};
};

} // namespace Halvern
