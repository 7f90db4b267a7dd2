#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/engine_types.h"

/// Widths and heights here are those of the size delta, which is the size itself unless the anchors are spread.
namespace Halvern::RectTransformExtension {

using Engine::RectTransform;

// clang-format off
inline float GetWidth(const RectTransform& rect) { return rect.SizeDelta().x; }
inline float GetHeight(const RectTransform& rect) { return rect.SizeDelta().y; }
inline void SetSize(RectTransform& rect, float width, float height) { rect.SetSizeDelta({width, height}); }
inline void SetWidth(RectTransform& rect, float width) { SetSize(rect, width, GetHeight(rect)); }
inline void SetHeight(RectTransform& rect, float height) { SetSize(rect, GetWidth(rect), height); }
// clang-format on

/// How many corners lie, by their world x and y, inside `windowRect`, whose upper edges are not part of it.
int CountCornersVisibleFrom(const RectTransform& rect, const Engine::Rect& windowRect);
bool IsFullyVisibleFrom(const RectTransform& rect, const Engine::Rect& windowRect);
bool IsVisibleFrom(const RectTransform& rect, const Engine::Rect& windowRect);

/// Starts at the bottom left corner in the world, and is as wide and high as that lies from the opposite one.
Engine::Rect GetWorldRect(const RectTransform& rect);

} // namespace Halvern::RectTransformExtension
