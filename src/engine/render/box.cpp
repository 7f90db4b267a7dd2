/*
 * Grows and transforms axis-aligned boxes, and tests them against the six planes of a view.
 */
#include "engine/render/box.h"

#include <algorithm>

namespace Engine {

void Box::Add(const Vector3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Box::Add(const Box& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Box Box::Transformed(const Matrix4& matrix) const {
    if (IsEmpty()) {
        return {};
    }
    const Vector3 center(matrix * Vector4(Center(), 1));
    const Vector3 half = HalfSize();
    // Summing the absolute axes gives the reach without visiting eight corners: a cube of half
    // size 1 turned 45 degrees about z reaches 1.41 in x and y. The matrix must be affine, since w
    // is dropped.
    const Vector3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {center - reach, center + reach};
}

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    // Inside means -w <= x <= w, and likewise for y and z, so x + w >= 0 gives the first plane.
    // Normals point inwards and are not of unit length.
    m_planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Box& box) const {
    return !box.IsEmpty() && std::ranges::all_of(m_planes, [&box](const Vector4& plane) {
        const Vector3 normal(plane);
        // Tests the corner farthest along the normal. A box beyond the frustum's edge may still
        // pass, but one that reaches inside is not refused.
        return glm::dot(normal, box.Center()) + glm::dot(glm::abs(normal), box.HalfSize()) + plane.w >= 0;
    });
}

} // namespace Engine
