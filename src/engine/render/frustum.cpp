/*
 * Cuts a view-projection matrix into six planes and tests boxes against them.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace Engine {

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    m_planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(m_planes, [&bounds](const Vector4& plane) {
        const Vector3 normal(plane);
        // The box's corner farthest along the normal decides; only the sign counts, so the planes
        // need no normalising.
        return glm::dot(normal, bounds.Center()) + glm::dot(glm::abs(normal), bounds.Size()) / 2 + plane.w >= 0;
    });
}

} // namespace Engine
