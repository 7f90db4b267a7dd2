#pragma once

#include "engine/render/camera.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Names the parts of a rig. Every platform's template has one, and so has the player rig, for its own head and hands.
class TrackingObjectComponents : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<Engine::Camera> eyeCameraComponent;
    Ref<Engine::Camera> uiCameraComponent;
    /// The eye camera sits on or under it.
    Ref<GameObject> headComponent;
    Ref<GameObject> leftHandComponent;
    Ref<GameObject> rightHandComponent;
};

} // namespace Halvern
