#pragma once

#include <span>

#include "foundation/engine_types.h"

/// Vector arithmetic by name. A function either returns its result, writes it to `result`, or changes the vector that
/// it takes by reference. Only those that say so guard against a zero length.
namespace Halvern::Vector3Extension {

inline constexpr float kEpsilon = 0.00001f;
inline constexpr float kEpsilonNormalSqrt = 1e-15f;

inline const Vector3 Zero{0.0f};
inline const Vector3 Up{0.0f, 1.0f, 0.0f};
inline const Vector3 Right{1.0f, 0.0f, 0.0f};
inline const Vector3 Forward{0.0f, 0.0f, 1.0f};

// clang-format off
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline void Add(Vector3 a, Vector3 b, Vector3& result) { result = a + b; }
inline void AddTarget(Vector3& addTo, Vector3 addAmount) { addTo += addAmount; }

inline Vector3 Subtract(Vector3 a, Vector3 b) { return a - b; }
inline void Subtract(Vector3 a, Vector3 b, Vector3& result) { result = a - b; }
inline void SubtractTarget(Vector3& target, Vector3 subtractAmount) { target -= subtractAmount; }

inline Vector3 Multiply(Vector3 a, float d) { return a * d; }
inline Vector3 Multiply(Vector3 a, Vector3 b) { return a * b; }
inline Vector3 Multiply(Vector3 point, const Quaternion& rotation) { return rotation * point; }
inline void Multiply(Vector3 a, float d, Vector3& result) { result = a * d; }
inline void Multiply(Vector3 a, Vector3 b, Vector3& result) { result = a * b; }
inline void MultiplyTarget(float amount, Vector3& target) { target *= amount; }
inline void MultiplyTarget(Vector3 amount, Vector3& target) { target *= amount; }
inline void MultiplyTarget(const Quaternion& rotation, Vector3& target) { target = rotation * target; }

inline Vector3 Divide(Vector3 a, float d) { return a / d; }
inline void Divide(Vector3 a, float d, Vector3& result) { result = a / d; }
inline void Divide(Vector3 a, Vector3 b, Vector3& result) { result = a / b; }
inline void DivideOut(float d, Vector3& result) { result /= d; }

inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Engine::Lerp(a, b, t); }
inline void Lerp(Vector3 a, Vector3 b, float t, Vector3& result) { result = Engine::Lerp(a, b, t); }

inline float DotProduct(Vector3 lhs, Vector3 rhs) { return glm::dot(lhs, rhs); }
inline Vector3 CrossProduct(Vector3 lhs, Vector3 rhs) { return glm::cross(lhs, rhs); }
inline void CrossProduct(Vector3 lhs, Vector3 rhs, Vector3& result) { result = glm::cross(lhs, rhs); }

inline float Length(Vector3 v) { return glm::length(v); }
inline float LengthSquared(Vector3 v) { return glm::dot(v, v); }
inline float Distance(Vector3 left, Vector3 right) { return Length(left - right); }
inline float DistanceSquared(Vector3 left, Vector3 right) { return LengthSquared(left - right); }
/// The unit vector from `right` towards `left`.
inline Vector3 Direction(Vector3 left, Vector3 right) { return (left - right) / Distance(left, right); }
// clang-format on

/// Guarded: a vector no longer than kEpsilon becomes zero.
void Normalize(Vector3& v);
/// Returns the length that `v` has.
float Normalize(Vector3 v, Vector3& result);
/// Flattens `v` and normalises it. Returns its horizontal length.
float NormalizeXZ(Vector3& v);

/// Degrees between two unit vectors.
float Angle(Vector3 a, Vector3 b);
/// Guarded: a zero normal gives zero.
Vector3 Project(Vector3 vector, Vector3 onNormal);
void Project(Vector3 vector, Vector3 onNormal, Vector3& result);
Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
/// The earliest of the nearest; zero when there are none.
Vector3 GetClosest(Vector3 position, std::span<const Vector3> otherPositions);

void RotateAroundPivot(Vector3& point, Vector3 pivot, const Quaternion& rotation);
void RotateAroundPivot(Vector3& point, Vector3 pivot, Vector3 euler);
/// Turns a pose by `angle` degrees about an axis through `point`.
void RotateAround(Vector3& pos, Quaternion& rotation, Vector3 point, Vector3 axis, float angle);

} // namespace Halvern::Vector3Extension

namespace Halvern::Vector2Extension {

inline float Length(Vector2 v) {
    return glm::length(v);
}

} // namespace Halvern::Vector2Extension

namespace Halvern::Matrix4x4Extension {

inline Vector3 MultiplyPoint3x4(const Engine::Matrix4& m, Vector3 point) {
    return Engine::MultiplyPoint(m, point);
}

/// Without the translation.
inline Vector3 MultiplyVector(const Engine::Matrix4& m, Vector3 vector) {
    return m * Engine::Vector4(vector, 0.0f);
}

} // namespace Halvern::Matrix4x4Extension
