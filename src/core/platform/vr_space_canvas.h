#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

/// Makes the canvas on its object draw through the rig's UI camera.
class VRSpaceCanvas : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    /// Whether the canvas is also put at `playerDistance` from the camera.
    bool forceSetPlayerDistance = false;
    float playerDistance = 0.1f;
};

} // namespace Halvern
