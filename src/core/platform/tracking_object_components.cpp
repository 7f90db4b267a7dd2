/*
 * Only lists the parts as fields under their names, so that a template can fill them in; it has no
 * behaviour.
 */
#include "core/platform/tracking_object_components.h"

namespace Halvern {

ENGINE_COMPONENT(TrackingObjectComponents);

void TrackingObjectComponents::Describe(Engine::Fields& fields) {
    fields("eyeCameraComponent", eyeCameraComponent)("uiCameraComponent", uiCameraComponent);
    fields("headComponent", headComponent);
    fields("leftHandComponent", leftHandComponent)("rightHandComponent", rightHandComponent);
}

} // namespace Halvern
