/*
 * Answers button queries from the phase of the first touch in the engine's list, read afresh on
 * each call. The hand is ignored, and a button other than PointerAction has no phase.
 */
#include "core/input/mobile_module.h"

#include <optional>

#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace Halvern::DeviceModule {

namespace {

using Engine::TouchPhase;

constexpr int FRAMES_PER_SECOND = 60;

std::optional<TouchPhase> PhaseOf(Buttons button) {
    const auto touches = Engine::Input::Touches();
    if (button != Buttons::PointerAction || touches.empty()) {
        return std::nullopt;
    }
    return touches.front().phase;
}

} // namespace

void MobileModule::Initialize() {
    Engine::Application::SetTargetFrameRate(FRAMES_PER_SECOND);
}

bool MobileModule::GetButton(HandType /*hand*/, Buttons button) const {
    // No touch is treated like a cancelled one, so both read as not held. Every other phase counts
    // as held, Ended included.
    return PhaseOf(button).value_or(TouchPhase::Canceled) != TouchPhase::Canceled;
}

bool MobileModule::GetButtonDown(HandType /*hand*/, Buttons button) const {
    // An empty optional never equals a phase, so without a touch this is false.
    return PhaseOf(button) == TouchPhase::Began;
}

bool MobileModule::GetButtonUp(HandType /*hand*/, Buttons button) const {
    return PhaseOf(button) == TouchPhase::Ended;
}

int MobileModule::GetTouchCount() const {
    return Engine::Input::TouchCount();
}

Vector2 MobileModule::GetTouchDeltPosition() const {
    const auto touches = Engine::Input::Touches();
    return touches.empty() ? Vector2(0.0f) : touches.front().deltaPosition;
}

} // namespace Halvern::DeviceModule
