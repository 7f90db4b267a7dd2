/*
 * Brings a mirror's camera level with the player's eyes in the mirror's own space, and switches it
 * together with the component.
 */
#include "characters/mirror_plane.h"

#include "core/platform/play_area_manager.h"
#include "engine/render/camera.h"

namespace Halvern {

ENGINE_COMPONENT(MirrorPlane);

void MirrorPlane::Describe(Engine::Fields& fields) {
    fields("_mirrorCamera", _mirrorCamera);
}

Ref<GameObject> MirrorPlane::MainCameraTransform() {
    return PlayAreaManager::Instance()->EyeCamera()->Object();
}

void MirrorPlane::MoveMirrorCamera() const {
    const Vector3 eyes = Object().InverseTransformPoint(MainCameraTransform()->Position());
    // Eyes at local (0.3, 1.2, 2) put the camera at (0.3, 1.2, 0).
    _mirrorCamera->Object().SetLocalPosition({eyes.x, eyes.y, 0.0f});
}

void MirrorPlane::SwitchCamera(bool isOn) const {
    if (_mirrorCamera) {
        _mirrorCamera->SetEnabled(isOn);
    }
}

} // namespace Halvern
