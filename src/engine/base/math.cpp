/*
 * Implements the scalar, angle, rotation and bounds arithmetic on top of glm. Normalized turns a
 * vector without a usable direction into exactly zero, and the rotation builders test for that
 * zero to choose a fallback. Angles are passed around in degrees and become radians only next to
 * the trigonometry.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;
constexpr float FULL_TURN_DEGREES = 360.0f;

// An infinite or NaN length also gives zero, so callers need to check for one special result only.
template <typename Vector>
Vector UnitOrZero(const Vector& vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION && std::isfinite(length) ? vector / length : Vector(0.0f);
}

bool IsZero(const Vector3& vector) {
    return vector == Vector3(0.0f);
}

float ToPositiveDegrees(double radians) {
    // Without the dead zone a rounding error just below zero would read back as 359.9999.
    constexpr float NOISE_DEGREES = 1e-4f;
    const auto degrees = static_cast<float>(radians * 180.0 / std::numbers::pi);
    return std::abs(degrees) < NOISE_DEGREES ? 0.0f : Repeat(degrees, FULL_TURN_DEGREES);
}

} // namespace

float InverseLerp(float from, float to, float value) {
    // The ends may be in descending order: from 10 to 0, the value 2.5 gives 0.75.
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

float Repeat(float value, float length) {
    // Rounding down makes negative values wrap upwards: -30 over 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to `length` itself, which lies outside the range, so it
    // becomes 0. So does the NaN that a zero length produces.
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is first 340, then -20.
    const float turn = Repeat(to - from, FULL_TURN_DEGREES);
    return turn > FULL_TURN_DEGREES / 2 ? turn - FULL_TURN_DEGREES : turn;
}

float LerpAngle(float from, float to, float rate) {
    // The result is not wrapped: from 350 to 10, a rate of 1 gives 370.
    return from + DeltaAngle(from, to) * Clamp01(rate);
}

bool Approximately(float a, float b) {
    constexpr float RELATIVE_TOLERANCE = 1e-6f;
    const float tolerance = RELATIVE_TOLERANCE * std::max(std::abs(a), std::abs(b));
    // The smallest normal float is the floor for the tolerance; without it the strict comparison
    // would fail for two zeros.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamps as double because a float cannot hold the largest int: it would round up to
    // 2147483648, and the cast would overflow. NaN passes both comparisons of Clamp, hence the
    // separate test.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

Vector2 Normalized(const Vector2& vector) {
    return UnitOrZero(vector);
}

Vector3 Normalized(const Vector3& vector) {
    return UnitOrZero(vector);
}

float Angle(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (IsZero(a) || IsZero(b)) {
        return 0.0f;
    }
    // Unlike acos of the dot product, atan2 stays accurate near 0 and 180 degrees and cannot fail
    // on a dot product that rounds to just above 1.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RADIANS_TO_DEGREES;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // From FORWARD to RIGHT about UP is +90, in line with positive yaw.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal) {
    const Vector3 unit = Normalized(normal);
    // A zero normal leaves the vector unchanged.
    return vector - unit * glm::dot(vector, unit);
}

Quaternion FromEuler(const Vector3& degrees) {
    return FromEuler(degrees.x, degrees.y, degrees.z);
}

Quaternion FromEuler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first. ToEuler undoes exactly this order, so the two must change
    // together.
    return AngleAxis(yaw, UP) * AngleAxis(pitch, RIGHT) * AngleAxis(roll, FORWARD);
}

Vector3 ToEuler(const Quaternion& rotation) {
    constexpr double POLE = 0.9999999;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinPitch = -axes[2].y;
    // Leaving early also keeps asin from seeing a value that rounding has pushed beyond 1.
    if (std::abs(sinPitch) > POLE) {
        // Looking straight up or down, yaw and roll turn about the same axis: yaw takes it all.
        return {sinPitch > 0 ? 90.0f : 270.0f, ToPositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    }
    // asin gives -90 to 90, so a pitch of -30 reads back as 330.
    return {ToPositiveDegrees(std::asin(sinPitch)), ToPositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            ToPositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return IsZero(unit) ? NO_ROTATION : glm::angleAxis(degrees * DEGREES_TO_RADIANS, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(glm::cross(up, z));
    // There is no sideways axis when `forward` is zero or parallel to `up`. For a zero `forward`
    // the fallback turns by 0 degrees.
    if (IsZero(x)) {
        return FromToRotation(FORWARD, z);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel directions have no cross product. If they are opposite, the half turn needs some
    // perpendicular axis: the level part of UP, or RIGHT when `from` is vertical. If they are
    // equal the angle is 0 and the axis does not matter.
    if (IsZero(axis)) {
        const Vector3 level = Normalized(ProjectOnPlane(UP, from));
        axis = IsZero(level) ? RIGHT : level;
    }
    return AngleAxis(Angle(from, to), axis);
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float rate) {
    // A quaternion and its negative are the same rotation; picking the nearer one gives the short
    // way and keeps the blend from cancelling out to zero.
    const Quaternion near = glm::dot(from, to) < 0.0f ? -to : to;
    const float weight = Clamp01(rate);
    return glm::normalize(from * (1.0f - weight) + near * weight);
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float rate) {
    return glm::normalize(glm::slerp(from, to, Clamp01(rate)));
}

float Angle(const Quaternion& from, const Quaternion& to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // The absolute value treats a quaternion and its negative alike, which keeps the result within
    // 0 to 180.
    return 2.0f * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RADIANS_TO_DEGREES;
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

// A default box is the single point at the origin, so start from a first point unless the origin
// belongs inside.
void Bounds::Encapsulate(const Vector3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 center = MultiplyPoint(matrix, Center());
    // Absolute axes add up the furthest reach in each direction, which saves transforming eight
    // corners. Half sizes (2, 1, 1) turned 90 degrees about Y become (1, 1, 2).
    const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
    const Vector3 extent = reach * (Size() * 0.5f);
    return {center - extent, center + extent};
}

} // namespace Engine
