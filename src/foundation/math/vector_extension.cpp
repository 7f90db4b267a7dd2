/*
 * Normalises, measures, projects and rotates vectors. The functions hold no state and build on the
 * header's inline helpers and on one another.
 */
#include "foundation/math/vector_extension.h"

#include <algorithm>
#include <limits>

#include "foundation/math/math_helper.h"

namespace Halvern::Vector3Extension {

void Normalize(Vector3& v) {
    const float length = Length(v);
    v = length > kEpsilon ? v / length : Zero;
}

float Normalize(Vector3 v, Vector3& result) {
    const float length = Length(v);
    result = v / length;
    return length;
}

float NormalizeXZ(Vector3& v) {
    // The vector is passed by value, so v can be both source and result: (3, 5, 4) becomes (0.6,
    // 0, 0.8) and 5 is returned.
    return Normalize({v.x, 0.0f, v.z}, v);
}

float Angle(Vector3 a, Vector3 b) {
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    return std::acos(std::clamp(DotProduct(a, b), -1.0f, 1.0f)) * MathHelper::RADIAN_TO_DEGREE;
}

Vector3 Project(Vector3 vector, Vector3 onNormal) {
    const float lengthSquared = LengthSquared(onNormal);
    if (lengthSquared < std::numeric_limits<float>::min()) {
        return Zero;
    }
    // Dividing by the squared length means onNormal need not be a unit vector.
    return onNormal * DotProduct(vector, onNormal) / lengthSquared;
}

void Project(Vector3 vector, Vector3 onNormal, Vector3& result) {
    result = Project(vector, onNormal);
}

Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
    return glm::reflect(inDirection, inNormal);
}

Vector3 GetClosest(Vector3 position, std::span<const Vector3> otherPositions) {
    if (otherPositions.empty()) {
        return Zero;
    }
    return std::ranges::min(otherPositions, {}, [position](Vector3 other) { return DistanceSquared(position, other); });
}

void RotateAroundPivot(Vector3& point, Vector3 pivot, const Quaternion& rotation) {
    point = rotation * (point - pivot) + pivot;
}

void RotateAroundPivot(Vector3& point, Vector3 pivot, Vector3 euler) {
    RotateAroundPivot(point, pivot, Engine::FromEuler(euler));
}

void RotateAround(Vector3& pos, Quaternion& rotation, Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = Engine::AngleAxis(angle, axis);
    RotateAroundPivot(pos, point, turn);
    // Multiplying on the left applies the turn after the existing rotation, about the same axis
    // that moved the position.
    rotation = turn * rotation;
}

} // namespace Halvern::Vector3Extension
