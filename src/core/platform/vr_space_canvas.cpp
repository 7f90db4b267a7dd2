/*
 * Ties a canvas to the rig's UI camera once, on start.
 */
#include "core/platform/vr_space_canvas.h"

#include "core/platform/play_area_manager.h"
#include "engine/ui/canvas.h"

namespace Halvern {

ENGINE_COMPONENT(VRSpaceCanvas);

void VRSpaceCanvas::Describe(Engine::Fields& fields) {
    fields("forceSetPlayerDistance", forceSetPlayerDistance)("playerDistance", playerDistance);
}

void VRSpaceCanvas::Start() {
    // The canvas on this object and the rig must both exist by now, as neither is checked for.
    Engine::Canvas& canvas = *GetComponent<Engine::Canvas>();
    canvas.SetRenderCamera(PlayAreaManager::Instance()->UICamera());
    if (forceSetPlayerDistance) {
        canvas.SetPlaneDistance(playerDistance);
    }
}

} // namespace Halvern
