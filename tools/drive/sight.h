#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

/// What the driver can see on the screen, found without drawing. Points are screen pixels. What an opaque fader
/// covers is not seen; whether anything else stands in front is not tested.
namespace Drive::Sight {

/// Whether a label that a player can see holds the text. A line break in a label reads as a space, or as nothing.
bool SeesText(std::string_view text);

/// Where to tap the shortest such label; nothing while its control is not ready to be tapped.
std::optional<Engine::Vector2> AimAtText(std::string_view text);

/// Where to tap the first visible object whose path ends in `name`.
std::optional<Engine::Vector2> AimAtObject(std::string_view name);

} // namespace Drive::Sight
