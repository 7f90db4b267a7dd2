/*
 * Gives the hooks empty bodies, so callers need no platform check.
 */
#include "core/app/vr_utility.h"

namespace Halvern::VrUtility {

void SetToMaxCpuLevel() {}

void SetToMinCpuLevel() {}

void OnLoadStart(bool /*isChangeGraphics*/) {}

void OnLoadEnd(bool /*isChangeGraphics*/) {}

} // namespace Halvern::VrUtility
