/*
 * Takes a rectangle's corners to world x and y, and judges visibility by how many of them lie in a
 * window.
 */
#include "foundation/math/rect_transform_extension.h"

#include <algorithm>
#include <array>

namespace Halvern::RectTransformExtension {

namespace {

constexpr int CORNER_COUNT = 4;

/// Clockwise from the bottom left.
std::array<Vector2, CORNER_COUNT> WorldCorners(const RectTransform& rect) {
    const auto [min, max] = rect.LocalRect();
    const auto inWorld = [&rect](float x, float y) { return Vector2(rect.Object().TransformPoint({x, y, 0.0f})); };
    // GetWorldRect relies on this order, in which elements 0 and 2 are opposite corners.
    return {inWorld(min.x, min.y), inWorld(min.x, max.y), inWorld(max.x, max.y), inWorld(max.x, min.y)};
}

} // namespace

int CountCornersVisibleFrom(const RectTransform& rect, const Engine::Rect& windowRect) {
    return static_cast<int>(std::ranges::count_if(WorldCorners(rect), [&windowRect](Vector2 corner) {
        // The added comparisons keep a corner at x = 100 out of a window from 0 to 100.
        return windowRect.Contains(corner) && corner.x < windowRect.max.x && corner.y < windowRect.max.y;
    }));
}

bool IsFullyVisibleFrom(const RectTransform& rect, const Engine::Rect& windowRect) {
    return CountCornersVisibleFrom(rect, windowRect) == CORNER_COUNT;
}

bool IsVisibleFrom(const RectTransform& rect, const Engine::Rect& windowRect) {
    return CountCornersVisibleFrom(rect, windowRect) > 0;
}

Engine::Rect GetWorldRect(const RectTransform& rect) {
    const auto corners = WorldCorners(rect);
    // After a half turn, corners at (10, 10) and (4, 6) give a rectangle from (10, 10) to (16,
    // 14); without the absolute value its maximum would lie below its minimum.
    return {corners[0], corners[0] + glm::abs(corners[2] - corners[0])};
}

} // namespace Halvern::RectTransformExtension
