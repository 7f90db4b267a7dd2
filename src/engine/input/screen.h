#pragma once

#include "engine/base/math.h"

/// The size of the picture the player sees, in pixels. Screen positions start at the bottom left.
namespace Engine::Screen {

inline constexpr int DEFAULT_WIDTH = 1280;
inline constexpr int DEFAULT_HEIGHT = 720;

int Width();
int Height();
Vector2 Size();

/// The screen position of a point given as fractions of the picture from its top left, as window systems count.
Vector2 PointAt(Vector2 fraction);

/// Called by whoever owns the display, between frames. Neither side becomes smaller than one pixel.
void Resize(int width, int height);

} // namespace Engine::Screen
