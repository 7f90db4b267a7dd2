/*
 * Decides in each LateUpdate whether the cursor shows, from the platform's current button, its
 * switch and the last kind of input; while the rig has another platform the cursor stays as it
 * was.
 */
#include "core/platform/phone/cursor_icon.h"

#include "core/platform/phone/vr_platform_none.h"
#include "engine/ui/button.h"

namespace Halvern {

ENGINE_COMPONENT(CursorIcon);

void CursorIcon::LateUpdate() {
    if (const Ref<VRPlatformNone> platform = VRPlatformNone::Current()) {
        const Ref<Engine::Button>& current = platform->CurrentButton();
        SetActive(current && buttonObject == &current->Object() && !platform->DisableCursorIcon &&
                  platform->LastInputType() != VRDeviceDefine::InputType::Touch);
    }
}

} // namespace Halvern
