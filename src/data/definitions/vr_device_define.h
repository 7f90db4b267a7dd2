/*
 * Names the platforms, devices, hands and buttons that input code deals in, and supplies the
 * exception for a device the game does not implement.
 */
#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/format.h"

/// The vocabulary of the input layer.
namespace Halvern::VRDeviceDefine {

ENGINE_ENUM(PlatformType, Disabled, Unsupported, OpenVR, Oculus, Playstation);
ENGINE_ENUM(DeviceType, Disabled, Unsupported, Vive, OculusRift, OculusGo, OculusQuest, GearVR, OtherOpenVRDevice,
            PSDualshock, PSMove);
/// How the player last gave input.
ENGINE_ENUM(InputType, Button, Touch);
// None comes last, so a zero-initialised HandType means Left, not None.
ENGINE_ENUM(HandType, Left, Right, Both, None);
ENGINE_ENUM(Buttons, DeviceSystem, DeviceBack, SubAction, Cancel, MainAction, PositionReset, RemoveInterface, SkipScene,
            Up, Down, Left, Right, PointerAction);

class NotSupportedDeviceException : public std::runtime_error {
public:
    NotSupportedDeviceException() : runtime_error("Detected VR device that is not implemented.") {}
    explicit NotSupportedDeviceException(std::string_view device)
        : runtime_error(Engine::Format("Detected VR device '{0}' that is not implemented.", device)) {}
    // Turns the device into text and delegates to the constructor above, so both give the same
    // sentence. The temporary text outlives that call, and runtime_error keeps its own copy of the
    // message.
    explicit NotSupportedDeviceException(DeviceType device)
        : NotSupportedDeviceException(Engine::Format("{0}", device)) {}
};

} // namespace Halvern::VRDeviceDefine
