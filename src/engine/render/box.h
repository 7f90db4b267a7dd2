#pragma once

#include <array>
#include <limits>

#include "engine/base/math.h"

namespace Engine {

/// An axis-aligned box that starts out empty and grows around what is added to it.
struct Box {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) / 2.0f; }
    Vector3 HalfSize() const { return (max - min) / 2.0f; }

    void Add(const Vector3& point);
    void Add(const Box& other);

    /// The smallest axis-aligned box around this one once it is transformed.
    Box Transformed(const Matrix4& matrix) const;
};

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// Errs towards true for a box just outside a corner.
    bool Touches(const Box& box) const;

private:
    std::array<Vector4, 6> m_planes{}; ///< Their normals point inwards.
};

} // namespace Engine
