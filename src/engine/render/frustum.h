#pragma once

#include <array>

#include "engine/base/math.h"

namespace Engine {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// Errs towards true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> m_planes{}; ///< Their normals point inwards.
};

} // namespace Engine
