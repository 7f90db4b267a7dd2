/*
 * Makes rotations from directions and matrices, and blends two of them along an arc.
 * SlerpUnclamped does the blending, and Slerp only limits `t` before it.
 */
#include "foundation/math/quaternion_extension.h"

namespace Halvern::QuaternionExtension {

namespace {

/// The cosine from which an arc is so short that its chord serves, and the sine below would lose precision.
constexpr float NEARLY_PARALLEL = 0.99f;

} // namespace

Quaternion GetLookAt(Vector3 position, Vector3 target) {
    return Engine::LookRotation(target - position);
}

void CreateLookAt(Vector3 position, Vector3 target, Quaternion& rotation) {
    rotation = GetLookAt(position, target);
}

Quaternion GetRotation(const Engine::Matrix4& m) {
    return glm::quat_cast(m);
}

void SetRotation(const Engine::Matrix4& m, Quaternion& result) {
    result = GetRotation(m);
}

Quaternion SlerpUnclamped(const Quaternion& a, Quaternion b, float t) {
    if (LengthSquared(a) == 0.0f) {
        return LengthSquared(b) == 0.0f ? IDENTITY : b;
    }
    float cosine = glm::dot(a, b);
    // Rounding can push the cosine past 1, where acos has no result.
    if (LengthSquared(b) == 0.0f || std::abs(cosine) >= 1.0f) {
        return a;
    }
    // A quaternion and its negative are the same rotation; flipping one end makes the blend take
    // the shorter arc.
    if (cosine < 0.0f) {
        b = -b;
        cosine = -cosine;
    }

    const auto weight = [cosine, half = std::acos(cosine)](float share) {
        // For a cosine of 0.5 the angle is 60 degrees, and halfway both weights are sin 30 / sin
        // 60, about 0.577.
        return cosine < NEARLY_PARALLEL ? std::sin(half * share) / std::sin(half) : share;
    };
    const Quaternion blend = a * weight(1.0f - t) + b * weight(t);
    // Chord weights give a blend shorter than 1, hence the division.
    return LengthSquared(blend) > 0.0f ? blend / Length(blend) : IDENTITY;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Engine::Clamp01(t));
}

} // namespace Halvern::QuaternionExtension
