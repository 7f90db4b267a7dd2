/*
 * Logs a warning where a store page would open, and reads from the engine's XR settings whether a
 * headset is loaded.
 */
#include "foundation/utility/platform_utility.h"

#include "engine/platform/xr.h"

namespace Halvern {

Task<> Brannock::EcUtility::OpenStorePage() {
    Log::Warning("[EcUtility] No Store Page can be shown.");
    co_return;
}

bool VRDeviceTypes::IsVRMode() {
    const auto& xr = Engine::Service<Engine::XRSettings>();
    return xr.enabled && !xr.loadedDeviceName.empty() && xr.loadedDeviceName != NONE;
}

} // namespace Halvern
