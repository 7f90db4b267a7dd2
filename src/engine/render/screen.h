#pragma once

#include "engine/base/math.h"

/// The size of the window's picture in pixels: 1280 by 720 until the platform says otherwise.
namespace Engine::Screen {

int Width();
int Height();
Vector2 Size();

/// For the platform, at start-up and when the window is resized. Each side is kept within what can be drawn.
void SetSize(int width, int height);

} // namespace Engine::Screen
