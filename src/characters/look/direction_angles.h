#pragma once

#include "engine/base/math.h"

namespace Halvern {

/// Degrees by which a direction points above the horizon.
inline float ElevationOf(const Engine::Vector3& direction) {
    return std::atan2(direction.y, std::hypot(direction.x, direction.z)) * Engine::RADIANS_TO_DEGREES;
}

/// Degrees by which a direction points to the right of +Z.
inline float HeadingOf(const Engine::Vector3& direction) {
    return std::atan2(direction.x, direction.z) * Engine::RADIANS_TO_DEGREES;
}

} // namespace Halvern
