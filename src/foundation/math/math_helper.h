#pragma once

#include <algorithm>

#include "foundation/engine_types.h"

namespace Halvern::MathHelper {

inline constexpr float PI = 3.1415927f;
inline constexpr float PI_OVER_2 = PI / 2.0f;
inline constexpr float PI_OVER_4 = PI / 4.0f;
inline constexpr float TWO_PI = PI * 2.0f;
inline constexpr float RADIAN_TO_DEGREE = 57.29578f;
inline constexpr float DEGREE_TO_RADIAN = 0.017453292f;
inline const Vector3 RIGHT{1.0f, 0.0f, 0.0f};

constexpr float Abs(float a) {
    return a < 0.0f ? -a : a;
}

constexpr float Clamp01(float a) {
    return std::clamp(a, 0.0f, 1.0f);
}

constexpr float Pow2(float x) {
    return x * x;
}

/// How much of `target` is reached, from 0 to 1.
constexpr float GetRate(float current, float target) {
    return Clamp01(current / target);
}

/// Where `current` lies between `start` (0) and `target` (1); not clamped.
constexpr float GetPercentage(float start, float target, float current) {
    return (current - start) / (target - start);
}

/// The number of decimal digits. A negative number counts as one.
constexpr int CountDigit(int num) {
    int digits = 1;
    for (; num >= 10; num /= 10) {
        ++digits;
    }
    return digits;
}

bool GetRandomBool();

/// The bearing of `to` from `from` in the horizontal plane, in radians from +X towards +Z.
float GetAngle(Vector3 from, Vector3 to);

/// Where a line through `from` touches the circle about `circleP`. There is no answer for a point inside the circle.
Vector2 ContactPointLeft(Vector2 from, float radius, Vector2 circleP);
Vector2 ContactPointRight(Vector2 from, float radius, Vector2 circleP);
/// The left one, for a circle about the origin.
Vector2 ContactPoint(Vector2 from, float radius);

/// The same for points in the world, seen in one plane of the object `local`.
Vector3 ContactPointLeftXY(Vector3 from, float radius, Vector3 circleP, const GameObject& local);
Vector3 ContactPointRightXY(Vector3 from, float radius, Vector3 circleP, const GameObject& local);
Vector3 ContactPointLeftYZ(Vector3 from, float radius, Vector3 circleP, const GameObject& local);
Vector3 ContactPointRightYZ(Vector3 from, float radius, Vector3 circleP, const GameObject& local);

} // namespace Halvern::MathHelper
