/*
 * A pair of integers for grid positions, with a hash that lets it serve as a key in unordered
 * containers.
 */
#pragma once

#include <functional>
#include <string>

#include "foundation/engine_types.h"

namespace Halvern {

/// A point on a grid. Arithmetic is by component; dividing by a zero component is the caller's fault.
struct Point {
    int X = 0;
    int Y = 0;

    static constexpr Point Zero() { return {}; }

    constexpr Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    constexpr Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
    constexpr Point operator*(Point other) const { return {X * other.X, Y * other.Y}; }
    // Integer division drops the fraction: (-7, 7) / (2, 2) is (-3, 3).
    constexpr Point operator/(Point other) const { return {X / other.X, Y / other.Y}; }
    constexpr bool operator==(const Point&) const = default;

    std::string ToString() const { return Format("({0}, {1})", X, Y); }
    Vector2 ToVector2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
};

} // namespace Halvern

template <>
struct std::hash<Halvern::Point> {
    size_t operator()(Halvern::Point point) const noexcept {
        // X fills the upper and Y the lower 32 bits, so different points give different keys.
        // Without the cast to 32 bits, a negative Y would spread its sign over X's half.
        return std::hash<uint64_t>()(uint64_t{static_cast<uint32_t>(point.X)} << 32 | static_cast<uint32_t>(point.Y));
    }
};
