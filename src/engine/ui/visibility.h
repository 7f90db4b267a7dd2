#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {

class Collider;
class Graphic;

/// What a player can see, for tools that play the game. A result is the middle of the thing in screen pixels, or
/// nothing when it is inactive, faded out, masked, off the screen or shown by no camera. What lies in front is not
/// considered.
std::optional<Vector2> VisibleScreenPoint(const Graphic& graphic);
std::optional<Vector2> VisibleScreenPoint(const Collider& collider);
/// Of the first graphic or collider on or under the object that is visible.
std::optional<Vector2> VisibleScreenPoint(const GameObject& object);

/// False while the object belongs to a control that rays cannot reach just now, because its panel is switched off
/// or something in its canvas covers it. True for anything that is no part of a control.
bool IsReadyForPointer(const GameObject& object);

} // namespace Engine
