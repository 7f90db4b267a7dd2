/*
 * Sends pulses of fixed length and strength to a laser's hand, with both named pulses going
 * through VibrateLaser, where the check for an empty laser is made once.
 */
#include "core/input/laser/game_input_helper.h"

namespace Halvern {
namespace {

struct Pulse {
    float seconds;
    float power;
};

// Entering is felt less than pressing: 0.05 seconds at 0.2 against 0.1 at 0.6.
constexpr Pulse FOCUS_PULSE{0.05f, 0.2f};
constexpr Pulse PRESS_PULSE{0.1f, 0.6f};

} // namespace

void GameInputHelper::VibrateLaser(const Ref<LaserController>& laser, float length, float power) {
    if (laser) {
        laser->Vibrate(length, power);
    }
}

void GameInputHelper::VibrateLaserForFocus(const Ref<LaserController>& laser) {
    VibrateLaser(laser, FOCUS_PULSE.seconds, FOCUS_PULSE.power);
}

void GameInputHelper::VibrateLaserForPress(const Ref<LaserController>& laser) {
    VibrateLaser(laser, PRESS_PULSE.seconds, PRESS_PULSE.power);
}

} // namespace Halvern
