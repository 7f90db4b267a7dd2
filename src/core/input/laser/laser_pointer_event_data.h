#pragma once

#include <string>

#include "core/input/laser/laser_controller.h"
#include "engine/ui/pointer_event.h"

namespace Halvern {

/// A pointer event that a laser has made.
struct LaserPointerEventData : Engine::PointerEventData {
    std::string ToString() const;

    Ref<LaserController> laserController;
    /// Where the ray hits, and where it hit at the last press, in the axes of what was hit.
    Vector3 dim3Position{0.0f};
    Vector3 dim3PressPosition{0.0f};
};

namespace LaserPointerEventDataExtension {

bool IsLaserPointer(const Engine::PointerEventData& event);
/// Empty for an event that no laser has made.
Ref<LaserController> GetLaserController(const Engine::PointerEventData& event);

} // namespace LaserPointerEventDataExtension
} // namespace Halvern
