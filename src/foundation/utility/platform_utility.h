#pragma once

#include <string_view>

#include "foundation/engine_types.h"

namespace Halvern::Brannock {

/// The sets of input icons that help pictures come in.
ENGINE_ENUM(InputIconType, KeyboardAndMouse, XInput, Switch, PS4, Mouse);

namespace InputIconTypeUtility {

/// The set of this edition.
constexpr InputIconType ToIconType() {
    return InputIconType::Mouse;
}

} // namespace InputIconTypeUtility

namespace EcUtility {

/// This edition is in no store, so this only logs a warning.
Task<> OpenStorePage();

} // namespace EcUtility
} // namespace Halvern::Brannock

/// The names by which head-mounted displays are loaded.
namespace Halvern::VRDeviceTypes {

inline constexpr std::string_view NONE = "None";
inline constexpr std::string_view OCULUS = "Oculus";
inline constexpr std::string_view OPEN_VR = "OpenVR";
inline constexpr std::string_view CARDBOARD = "cardboard";
inline constexpr std::string_view DAYDREAM = "daydream";

bool IsVRMode();

} // namespace Halvern::VRDeviceTypes
