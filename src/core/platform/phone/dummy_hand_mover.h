#pragma once

#include "data/definitions/vr_device_define.h"
#include "engine/render/camera.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Stands in for a tracked controller on a flat screen. It keeps its hand at the eye, where a ray through a point of
/// the screen hits just what is seen there, and aims it: at its finger, at what a menu or a choice has selected, or
/// else along the view. The right hand has the first finger and the left the second.
class DummyHandMover : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("handType", handType); }

    void SetPointByScreenPosition(const Vector2& screenPosition);
    void SetPointByWorldPosition(const Vector3& worldPosition);

    /// While a choice runs, the hand keeps the direction that it was last given.
    bool IsSelecting = false;

private:
    void Start() override;
    void EarlyUpdate() override;

    void MoveToEye();

    VRDeviceDefine::HandType handType = VRDeviceDefine::HandType::Right;
    Ref<Engine::Camera> _eyeCameraComponent;
    bool m_wasIdle = false;
};

} // namespace Halvern
