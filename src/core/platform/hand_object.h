#pragma once

#include "data/definitions/vr_device_define.h"
#include "engine/scene/component.h"
#include "foundation/engine_types.h"

namespace Halvern {

class LaserController;

/// One of the player rig's hands. It gives the laser on its object its trigger, and keeps that laser enabled only while
/// this is the main hand and is tracked.
class HandObject : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("_handModel", _handModel); }

    Ref<GameObject> ThisTransform() const { return Object(); }
    VRDeviceDefine::HandType HandType() const { return _handType; }
    float CurrentLaserLength() const;

    void ToggleTracked(bool isTracked);
    /// Shows the controller's model while the hand is tracked.
    void ToggleVisible(bool isVisible);
    void ToggleLaserVisible(bool isVisible);
    void ToggleLaserAutoDisappear(bool isAutoDisappear);

    /// The trigger is the main action or a touch.
    bool GetTriggerDown() const;
    bool GetTriggerUp() const;
    Vector2 GetScrollDelta() const;
    void Vibrate(float length, float power) const;

private:
    void Awake() override;
    void Start() override;

    void UpdateLaserEnable();
    void UpdateVisibleController();

    Ref<GameObject> _handModel;
    bool _isTracked = false;
    bool _isMainHand = false;
    bool _isControllerVisible = false;
    Ref<LaserController> _laser;
    VRDeviceDefine::HandType _handType = VRDeviceDefine::HandType::Right;
};

} // namespace Halvern
