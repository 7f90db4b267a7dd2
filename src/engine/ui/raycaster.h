#pragma once

#include <span>

#include "engine/ui/pointer_event.h"

namespace Engine {

/// Finds what lies under a pointer, for the event system. Disabling one makes all that it covers untouchable.
class Raycaster : public Component {
public:
    static std::span<Raycaster* const> Enabled();

    /// The foremost hit.
    virtual RaycastResult Raycast(const Vector2& screenPosition) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Hits the graphics of the canvas on its object, through that canvas's event camera. A canvas further down needs a
/// raycaster of its own.
class GraphicRaycaster : public Raycaster {
public:
    RaycastResult Raycast(const Vector2& screenPosition) const override;
};

/// Hits colliders through the camera on its object, which may be disabled: those on its layers, up to its far plane.
class ColliderRaycaster : public Raycaster {
public:
    RaycastResult Raycast(const Vector2& screenPosition) const override;
};

} // namespace Engine
