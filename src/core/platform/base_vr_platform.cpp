/*
 * Registers the three headset platforms with the engine as components.
 */
#include "core/platform/base_vr_platform.h"

namespace Halvern {

ENGINE_COMPONENT(VRPlatformOculus);
ENGINE_COMPONENT(VRPlatformOpenVR);
ENGINE_COMPONENT(VRPlatformPlaystation);

} // namespace Halvern
