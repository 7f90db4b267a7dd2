/*
 * Connects one hand's laser with GameInputManager. Awake hands the laser its trigger and vibration
 * callbacks and learns from it which hand this is; Start then subscribes to that hand's tracking
 * and to changes of the main hand. Those events set flags, and two update methods derive the
 * laser's and the model's state from them.
 */
#include "core/platform/hand_object.h"

#include "core/input/game_input_manager.h"
#include "core/input/laser/laser_controller.h"

namespace Halvern {

using VRDeviceDefine::Buttons;
using Hand = VRDeviceDefine::HandType;

ENGINE_COMPONENT(HandObject);

void HandObject::Awake() {
    _laser = GetComponent<LaserController>();
    // The callback holds a Ref and tests it, so a laser that asks after the hand has gone gets
    // false.
    _laser->InputTriggerDown = [self = Ref(this)] { return self && self->GetTriggerDown(); };
    _laser->InputTriggerUp = [self = Ref(this)] { return self && self->GetTriggerUp(); };
    _laser->InputVibrate = [self = Ref(this)](float length, float power) { self->Vibrate(length, power); };
    // Start needs this value to choose between the left and right tracking streams, so it has to
    // be set in Awake.
    _handType = _laser->GetHandType() == LaserController::HandType::Left ? Hand::Left : Hand::Right;
}

void HandObject::Start() {
    const GameInputManager& input = *GameInputManager::Instance();
    const Stream<bool> tracked = _handType == Hand::Left ? input.OnToggleTrackedLeft() : input.OnToggleTrackedRight();
    tracked.Subscribe(*this, [this](bool isTracked) { ToggleTracked(isTracked); });
    // The change is applied one frame late. Until the first one arrives _isMainHand stays false,
    // which keeps the laser disabled even on a tracked hand.
    input.OnChangeMainHand().DelayFrames(1).Subscribe(*this, [this](Hand mainHand) {
        _isMainHand = mainHand == _handType;
        UpdateLaserEnable();
    });
}

float HandObject::CurrentLaserLength() const {
    return _laser->CurrentLength();
}

void HandObject::ToggleTracked(bool isTracked) {
    _isTracked = isTracked;
    UpdateLaserEnable();
    UpdateVisibleController();
}

void HandObject::ToggleVisible(bool isVisible) {
    _isControllerVisible = isVisible;
    UpdateLaserEnable();
    UpdateVisibleController();
}

void HandObject::ToggleLaserVisible(bool isVisible) {
    _laser->SetVisibleLaser(isVisible);
}

void HandObject::ToggleLaserAutoDisappear(bool isAutoDisappear) {
    _laser->SetAutoDisappear(isAutoDisappear);
}

bool HandObject::GetTriggerDown() const {
    const GameInputManager& input = *GameInputManager::Instance();
    // Either button counts on its own, so pressing the second while the first is held reports
    // another press.
    return input.GetVRButtonDown(_handType, Buttons::MainAction) ||
           input.GetVRButtonDown(_handType, Buttons::PointerAction);
}

bool HandObject::GetTriggerUp() const {
    const GameInputManager& input = *GameInputManager::Instance();
    return input.GetVRButtonUp(_handType, Buttons::MainAction) ||
           input.GetVRButtonUp(_handType, Buttons::PointerAction);
}

Vector2 HandObject::GetScrollDelta() const {
    return GameInputManager::Instance()->GetVRScrollDelta(_handType);
}

void HandObject::Vibrate(float length, float power) const {
    GameInputManager::Instance()->Vibrate(_handType, length, power);
}

void HandObject::UpdateLaserEnable() {
    _laser->SetEnabled(_isTracked && _isMainHand);
}

void HandObject::UpdateVisibleController() {
    // The model is optional. Hiding it does not affect the laser, which depends on other flags.
    if (_handModel) {
        _handModel->SetActive(_isTracked && _isControllerVisible);
    }
}

} // namespace Halvern
