#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.h"
#include "engine/input/key_code.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, or the mouse while its primary button is down. A touch that ended is still counted,
/// with its position, in the frame in which it ended.
struct Touch {
    int fingerId = 0;
    Vector2 position{};      ///< Screen pixels from the bottom left.
    Vector2 deltaPosition{}; ///< Pixels moved since the previous frame.
    TouchPhase phase = TouchPhase::Began;
};

/// What the player is doing in this frame. The answers change only between frames.
namespace Input {

/// The touches in the order in which they began. Valid until the next frame.
std::span<const Touch> Touches();
int TouchCount();

/// Where the pointer is. The first touch drives it too, and holds `KeyCode::Mouse0` down.
Vector2 MousePosition();

bool GetKey(KeyCode key);     ///< Held.
bool GetKeyDown(KeyCode key); ///< Pressed in this frame.
bool GetKeyUp(KeyCode key);   ///< Released in this frame.
bool AnyKeyDown();

/// A named axis from -1 to 1. "Horizontal" follows A and D, "Vertical" the up and down arrows, and both the first
/// joystick's stick; any other name reads 0.
float GetAxis(std::string_view name);

} // namespace Input
} // namespace Engine
