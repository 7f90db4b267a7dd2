#pragma once

#include "foundation/engine_types.h"

namespace Halvern::QuaternionExtension {

inline const Quaternion IDENTITY = Engine::NO_ROTATION;

// clang-format off
inline Vector3 CreateUp(const Quaternion& rotation) { return rotation * Engine::UP; }
inline Vector3 CreateRight(const Quaternion& rotation) { return rotation * Engine::RIGHT; }
inline Vector3 CreateForward(const Quaternion& rotation) { return rotation * Engine::FORWARD; }

inline float LengthSquared(const Quaternion& a) { return glm::dot(a, a); }
inline float Length(const Quaternion& a) { return glm::length(a); }
/// Does not guard against a zero length.
inline void Normalize(Quaternion& a) { a /= Length(a); }
// clang-format on

/// The upright rotation that looks from `position` towards `target`. It is a unit rotation also when the target lies
/// on the position, or straight above or below it.
Quaternion GetLookAt(Vector3 position, Vector3 target);
void CreateLookAt(Vector3 position, Vector3 target, Quaternion& rotation);

/// The rotation of a matrix that does not scale.
Quaternion GetRotation(const Engine::Matrix4& m);
void SetRotation(const Engine::Matrix4& m, Quaternion& result);

/// Along the shorter arc. An end of zero length is left out; with two such ends the result is IDENTITY.
Quaternion SlerpUnclamped(const Quaternion& a, Quaternion b, float t);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

} // namespace Halvern::QuaternionExtension
