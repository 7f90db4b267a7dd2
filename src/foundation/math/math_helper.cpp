/*
 * Finds the points where tangents touch a circle, beside a few small helpers. All contact
 * functions come down to Tangent; those for a plane first convert to the object's local space,
 * solve in two of its axes and convert back.
 */
#include "foundation/math/math_helper.h"

#include <cmath>

#include "engine/base/random.h"

namespace Halvern::MathHelper {

namespace {

// The two contacts mirror each other about the line to the centre, so only the sign of the
// sideways part differs.
constexpr float LEFT_SIDE = 1.0f;
constexpr float RIGHT_SIDE = -1.0f;

/// The axis that, with Y, spans a plane.
constexpr int X_AXIS = 0;
constexpr int Z_AXIS = 2;

Vector2 Tangent(Vector2 from, float radius, Vector2 centre, float side) {
    const Vector2 outward = from - centre;
    const float distanceSquared = Pow2(outward.x) + Pow2(outward.y);
    // On the circle this is 0 and both sides return `from` itself; inside it the root of a
    // negative number makes the result NaN.
    const float tangentLength = std::sqrt(distanceSquared - Pow2(radius));
    const Vector2 across = Vector2(outward.y, -outward.x) * side;
    // From (5, 0) to a circle of radius 3 about the origin, the tangent length is 4 and the left
    // contact (1.8, -2.4).
    return centre + (outward * radius + across * tangentLength) * (radius / distanceSquared);
}

Vector3 TangentInPlane(Vector3 from, float radius, Vector3 centre, const GameObject& local, int axis, float side) {
    Vector3 point = local.InverseTransformPoint(from);
    const Vector3 localCentre = local.InverseTransformPoint(centre);
    const Vector2 contact = Tangent({point[axis], point.y}, radius, {localCentre[axis], localCentre.y}, side);
    // Only two coordinates are replaced; the third stays that of `from` in local space. The radius
    // is not converted, so it counts in local units.
    point[axis] = contact.x;
    point.y = contact.y;
    return local.TransformPoint(point);
}

} // namespace

bool GetRandomBool() {
    return Engine::Random::Range(0, 2) == 1;
}

float GetAngle(Vector3 from, Vector3 to) {
    return std::atan2(to.z - from.z, to.x - from.x);
}

Vector2 ContactPointLeft(Vector2 from, float radius, Vector2 circleP) {
    return Tangent(from, radius, circleP, LEFT_SIDE);
}

Vector2 ContactPointRight(Vector2 from, float radius, Vector2 circleP) {
    return Tangent(from, radius, circleP, RIGHT_SIDE);
}

Vector2 ContactPoint(Vector2 from, float radius) {
    return ContactPointLeft(from, radius, Vector2(0.0f));
}

Vector3 ContactPointLeftXY(Vector3 from, float radius, Vector3 circleP, const GameObject& local) {
    return TangentInPlane(from, radius, circleP, local, X_AXIS, LEFT_SIDE);
}

Vector3 ContactPointRightXY(Vector3 from, float radius, Vector3 circleP, const GameObject& local) {
    return TangentInPlane(from, radius, circleP, local, X_AXIS, RIGHT_SIDE);
}

Vector3 ContactPointLeftYZ(Vector3 from, float radius, Vector3 circleP, const GameObject& local) {
    return TangentInPlane(from, radius, circleP, local, Z_AXIS, LEFT_SIDE);
}

Vector3 ContactPointRightYZ(Vector3 from, float radius, Vector3 circleP, const GameObject& local) {
    return TangentInPlane(from, radius, circleP, local, Z_AXIS, RIGHT_SIDE);
}

} // namespace Halvern::MathHelper
