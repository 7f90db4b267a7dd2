/*
 * Casts world rays against box, sphere and upright capsule volumes. Raycast carries the ray into
 * the object's space, centres it on the volume and lets the shape's RaycastShape solve for the
 * entry. The direction is not normalised on the way, so the number found locally holds along the
 * world ray too. Enabling and disabling a collider keeps the shared roster behind Enabled up to
 * date.
 */
#include "engine/ui/collider.h"

#include <algorithm>
#include <limits>

#include "engine/ui/roster.h"

namespace Engine {
namespace {

/// Also serves an endless upright cylinder, for a ray that has been flattened onto the ground.
std::optional<float> EnterSphere(const Vector3& origin, const Vector3& direction, float radius) {
    // Solves the quadratic for the nearer crossing. From (0, 0, -5) along (0, 0, 2) with radius 1,
    // approach is 10, clearance 24 and discriminant 4, so the answer is (10 - 2) / 4 = 2, which is
    // the point z = -1.
    const float squaredSpeed = glm::dot(direction, direction);
    const float approach = -glm::dot(origin, direction);
    const float clearance = glm::dot(origin, origin) - radius * radius;
    const float discriminant = approach * approach - squaredSpeed * clearance;
    // Rejects a start inside, a ray that leads away and a miss. A zero direction has zero
    // approach, so it also ends here, before the division.
    if (clearance < 0 || approach <= 0 || discriminant < 0) {
        return std::nullopt;
    }
    return (approach - std::sqrt(discriminant)) / squaredSpeed;
}

} // namespace

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);
ENGINE_COMPONENT(CapsuleCollider);

std::span<Collider* const> Collider::Enabled() {
    return Roster<Collider>::Members();
}

void Collider::Describe(Fields& fields) {
    fields("center", m_center);
}

std::optional<float> Collider::Raycast(const Ray& ray) const {
    const Matrix4& toWorld = Object().WorldMatrix();
    if (glm::determinant(toWorld) == 0) {
        return std::nullopt;
    }
    const Matrix4 toLocal = glm::inverse(toWorld);
    // The zero w keeps the object's translation out of the direction.
    return RaycastShape({MultiplyPoint(toLocal, ray.origin) - m_center, toLocal * Vector4(ray.direction, 0)});
}

void Collider::OnEnable() {
    Roster<Collider>::Join(*this);
}

void Collider::OnDisable() {
    Roster<Collider>::Leave(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", m_size);
}

std::optional<float> BoxCollider::RaycastShape(const Ray& ray) const {
    const Vector3 half = glm::abs(m_size) * 0.5f;
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] != 0) {
            // The ray is between this axis's two faces from middle - spread to middle + spread.
            // With half 0.5, origin -3 and direction 1 that is 2.5 to 3.5.
            const float middle = -ray.origin[axis] / ray.direction[axis];
            const float spread = half[axis] / std::abs(ray.direction[axis]);
            entry = std::max(entry, middle - spread);
            exit = std::min(exit, middle + spread);
        } else if (std::abs(ray.origin[axis]) > half[axis]) {
            return std::nullopt;
        }
    }
    // A negative entry means the ray starts inside or has passed the box; an entry beyond the exit
    // means it is never between all three pairs of faces at once.
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", m_radius);
}

std::optional<float> SphereCollider::RaycastShape(const Ray& ray) const {
    return EnterSphere(ray.origin, ray.direction, m_radius);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", m_radius)("height", m_height);
}

std::optional<float> CapsuleCollider::RaycastShape(const Ray& ray) const {
    // Height 2 and radius 0.5 leave a half shaft of 0.5. A height below twice the radius leaves
    // none, and the shape is a sphere.
    const float halfShaft = std::max(m_height * 0.5f - m_radius, 0.0f);
    const auto nearestOnAxis = [halfShaft](const Vector3& point) { return UP * Clamp(point.y, -halfShaft, halfShaft); };
    // Must come first: a ray that starts in the shaft could otherwise still report a hit on a
    // round end.
    if (glm::distance(ray.origin, nearestOnAxis(ray.origin)) < m_radius) {
        return std::nullopt;
    }
    const Vector3 ground(1, 0, 1);
    const std::optional<float> side = EnterSphere(ray.origin * ground, ray.direction * ground, m_radius);
    const Vector3 arrival = ray.PointAt(side.value_or(0));
    if (side && std::abs(arrival.y) <= halfShaft) {
        return side;
    }
    // The ray is now above or below the shaft, so it can only come in through the round end on that side.
    return EnterSphere(ray.origin - nearestOnAxis(arrival), ray.direction, m_radius);
}

} // namespace Engine
