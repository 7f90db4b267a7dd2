/*
 * Wraps the platform used without a headset, so that menus need no null checks of their own.
 * Nearly every call looks the platform up afresh and does nothing, or answers false or null, when
 * there is none; the two vibration calls go through the pointer's laser controller instead. The
 * suppression switches are plain flags on the platform, shared by all callers, so the last call
 * wins and nested requests do not add up.
 */
#include "ingame/menu/menu_platform.h"

#include "core/input/laser/game_input_helper.h"
#include "core/input/laser/laser_pointer_event_data.h"
#include "core/platform/phone/vr_platform_none.h"
#include "engine/ui/button.h"

namespace Halvern::MenuPlatform {
namespace {

constexpr float PARKED_SECONDS = 0.29f;
/// Long enough for the pointer to reach its target before a key can move it on.
constexpr float POINTER_ARRIVAL_SECONDS = 0.01f;
constexpr VRDeviceDefine::HandType EITHER_HAND = VRDeviceDefine::HandType::Both;

void SetSwitch(bool VRPlatformNone::*flag, bool value) {
    if (const Ref<VRPlatformNone> platform = VRPlatformNone::Current()) {
        (*platform).*flag = value;
    }
}

} // namespace

Ref<Engine::Button> CurrentButton() {
    const Ref<VRPlatformNone> platform = VRPlatformNone::Current();
    return platform ? platform->CurrentButton() : nullptr;
}

void Select(const Ref<Engine::Button>& button) {
    if (const Ref<VRPlatformNone> platform = VRPlatformNone::Current()) {
        platform->SetSelectButton(button);
    }
}

void ClearCurrentButton() {
    if (const Ref<VRPlatformNone> platform = VRPlatformNone::Current()) {
        // Select cannot do this, as it ignores an empty button.
        platform->SetCurrentButton(nullptr);
    }
}

bool IsKeySelectionSuppressed() {
    const Ref<VRPlatformNone> platform = VRPlatformNone::Current();
    return platform && platform->DisableKeyButtonSelect;
}

void SuppressKeySelection(bool suppresses) {
    SetSwitch(&VRPlatformNone::DisableKeyButtonSelect, suppresses);
}

void SuppressVibration(bool suppresses) {
    SetSwitch(&VRPlatformNone::DisableVibrate, suppresses);
}

void SuppressCursorIcon(bool suppresses) {
    SetSwitch(&VRPlatformNone::DisableCursorIcon, suppresses);
}

bool WasPressed(Buttons button) {
    const Ref<VRPlatformNone> platform = VRPlatformNone::Current();
    return platform && platform->GetVRButtonDown(EITHER_HAND, button);
}

bool WasPressed(InputCode code) {
    const Ref<VRPlatformNone> platform = VRPlatformNone::Current();
    return platform && platform->GetInputButtonDown(code);
}

bool IsHeld(Buttons button) {
    const Ref<VRPlatformNone> platform = VRPlatformNone::Current();
    return platform && platform->GetVRButton(EITHER_HAND, button);
}

bool IsHeld(InputCode code) {
    const Ref<VRPlatformNone> platform = VRPlatformNone::Current();
    return platform && platform->GetInputButton(code);
}

void VibrateForFocus(const Engine::PointerEventData& pointer) {
    GameInputHelper::VibrateLaserForFocus(LaserPointerEventDataExtension::GetLaserController(pointer));
}

void VibrateForPress(const Engine::PointerEventData& pointer) {
    GameInputHelper::VibrateLaserForPress(LaserPointerEventDataExtension::GetLaserController(pointer));
}

// Both arguments are taken by value, since the coroutine runs on after the caller's own may be
// gone.
Routine Preselect(Ref<Engine::Button> dummy, std::function<Ref<Engine::Button>()> target) {
    SuppressVibration(true);
    SuppressKeySelection(true);
    // The dummy is selected again each frame, so a selection that strays meanwhile is brought
    // back. At 60 frames a second this makes about 18 rounds.
    for (const auto end = Engine::Deadline::InSeconds(PARKED_SECONDS); !end.HasPassed();) {
        Select(dummy);
        co_await Engine::NextFrame();
    }
    SuppressVibration(false);
    // The target is asked for only now, so the choice fits the menu as it stands after the wait.
    // Vibration is already back, but keys stay blocked until the pointer has arrived.
    Select(target());
    co_await Engine::WaitSeconds(POINTER_ARRIVAL_SECONDS);
    SuppressKeySelection(false);
}

} // namespace Halvern::MenuPlatform
