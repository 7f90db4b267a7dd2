#pragma once

#include "foundation/updateable_component.h"

namespace Engine {
class Camera;
}

namespace Halvern {

/// A mirror on a stage. The camera that draws its picture runs exactly while this component does.
class MirrorPlane : public UpdateableComponent {
public:
    void Describe(Engine::Fields& fields) override;

    static Ref<GameObject> MainCameraTransform();
    /// Puts the mirror's camera on the glass, opposite the player's eyes.
    void MoveMirrorCamera() const;

private:
    void OnEnable() override { SwitchCamera(true); }
    void OnDisable() override { SwitchCamera(false); }
    void SwitchCamera(bool isOn) const;

    Ref<Engine::Camera> _mirrorCamera;
};

} // namespace Halvern
