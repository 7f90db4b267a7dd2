/*
 * Answers questions about the player's input by reading the `InputDevice` service, and keeps no
 * state of its own. Presses and releases are found by comparing the keys held in this frame with
 * those held in the one before, so they last for a single frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>

#include "engine/base/services.h"
#include "engine/input/input_device.h"

namespace Engine::Input {
namespace {

struct NamedAxis {
    std::string_view name;
    KeyCode negativeKey;
    KeyCode positiveKey;
    int stickComponent;
};

constexpr std::array<NamedAxis, 2> AXES{{
    {"Horizontal", KeyCode::A, KeyCode::D, 0},
    {"Vertical", KeyCode::DownArrow, KeyCode::UpArrow, 1},
}};

const InputDevice& Device() {
    return Service<InputDevice>();
}

} // namespace

std::span<const Touch> Touches() {
    return Device().Touches();
}

int TouchCount() {
    return static_cast<int>(Touches().size());
}

Vector2 MousePosition() {
    return Device().Pointer();
}

bool GetKey(KeyCode key) {
    return Device().IsHeld(key);
}

bool GetKeyDown(KeyCode key) {
    return Device().IsHeld(key) && !Device().WasHeld(key);
}

bool GetKeyUp(KeyCode key) {
    return !Device().IsHeld(key) && Device().WasHeld(key);
}

bool AnyKeyDown() {
    return Device().AnyKeyDown();
}

float GetAxis(std::string_view name) {
    // The match is exact, so "horizontal" finds nothing and reads 0.
    const auto* axis = std::ranges::find(AXES, name, &NamedAxis::name);
    if (axis == AXES.end()) {
        return 0;
    }
    const auto push = [](KeyCode key) { return GetKey(key) ? 1.0f : 0.0f; };
    const float tilt = Device().Stick()[axis->stickComponent];
    // Opposite keys cancel out and leave the tilt. D with a tilt of 0.5 adds up to 1.5 and is
    // clamped to 1.
    return std::clamp(push(axis->positiveKey) - push(axis->negativeKey) + tilt, -1.0f, 1.0f);
}

} // namespace Engine::Input
