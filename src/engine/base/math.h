#pragma once

#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees. Euler angles apply Z, then X, then Y;
/// positive pitch looks down and positive yaw turns right.
///
/// The vector types are glm's, which leaves them uninitialised unless they are given braces or a value.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEGREES_TO_RADIANS = PI / 180.0f;
inline constexpr float RADIANS_TO_DEGREES = 180.0f / PI;

inline const Vector3 RIGHT{1.0f, 0.0f, 0.0f};
inline const Vector3 UP{0.0f, 1.0f, 0.0f};
inline const Vector3 FORWARD{0.0f, 0.0f, 1.0f};
inline const Quaternion NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};

/// Unlike std::clamp, defined for a range that is the wrong way round: the lower limit is tested first.
template <typename T>
constexpr T Clamp(T value, T lowest, T highest) {
    return value < lowest ? lowest : value > highest ? highest : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <typename T>
constexpr T LerpUnclamped(const T& from, const T& to, float rate) {
    return from + (to - from) * rate;
}

template <typename T>
constexpr T Lerp(const T& from, const T& to, float rate) {
    return LerpUnclamped(from, to, Clamp01(rate));
}

/// Where `value` lies between the two ends, within [0, 1]; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxStep);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float rate);
/// Equal but for rounding errors.
bool Approximately(float a, float b);

/// Conversions that are defined for every float: they saturate, and NaN gives 0. Rounding takes ties to even.
int TruncateToInt(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Zero for a vector too short to have a direction.
Vector2 Normalized(const Vector2& vector);
Vector3 Normalized(const Vector3& vector);
/// The angle between two directions, in [0, 180]; 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal);

Quaternion FromEuler(const Vector3& degrees);
Quaternion FromEuler(float pitch, float yaw, float roll);
/// Each angle in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Turns +Z onto `forward`. Always a unit rotation, also when `forward` is zero or parallel to `up`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = UP);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
/// Both take the short way round and clamp the rate.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float rate);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float rate);
float Angle(const Quaternion& from, const Quaternion& to);

/// Scales, then rotates, then translates.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

inline Vector3 MultiplyPoint(const Matrix4& matrix, const Vector3& point) {
    return matrix * Vector4(point, 1.0f);
}

struct Rect {
    Vector2 min{0.0f};
    Vector2 max{0.0f};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(const Vector2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};

    Vector3 Size() const { return max - min; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    void Encapsulate(const Vector3& point);
    /// The smallest such box around this one once it has been transformed.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
