#pragma once

#include "core/input/laser/laser_controller.h"

namespace Halvern {

/// The standard pulses of a laser's hand. They do nothing without a laser.
namespace GameInputHelper {

void VibrateLaser(const Ref<LaserController>& laser, float length, float power);
/// When the laser enters a button or a choice.
void VibrateLaserForFocus(const Ref<LaserController>& laser);
/// When it presses one.
void VibrateLaserForPress(const Ref<LaserController>& laser);

} // namespace GameInputHelper
} // namespace Halvern
