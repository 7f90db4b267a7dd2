#pragma once

#include <vector>

#include "core/input/device_module.h"
#include "core/platform/base_vr_platform.h"
#include "core/platform/phone/camera_director.h"
#include "core/platform/tracking_object_components.h"

namespace Engine {
class Button;
}

namespace Halvern {

class LaserController;

/// The platform without a headset, and that of this edition. The scenario directs its camera and the player turns it
/// by swiping; input comes from the device module; and the hands are pointed at whatever the menus select.
///
/// Without a device module every question about input is answered with false or zero.
class VRPlatformNone : public BaseVRPlatform {
public:
    using InputCode = DeviceModule::InputCode;

    /// What turned the camera last.
    enum class OperationType { Pad, Pointer };

    /// The rig's platform if it is this one; else empty.
    static Ref<VRPlatformNone> Current();

    void Describe(Engine::Fields& fields) override;

    HandType AvailableHand() const override { return HandType::Right; }
    VRDeviceDefine::DeviceType CurrentDeviceType() const override { return VRDeviceDefine::DeviceType::Disabled; }
    void OnInitialize() override;
    bool IsHandTracked(HandType hand) const override { return hand == HandType::Right; }
    bool GetVRButton(HandType hand, Buttons button) const override;
    bool GetVRButtonDown(HandType hand, Buttons button) const override;
    bool GetVRButtonUp(HandType hand, Buttons button) const override;
    Vector2 GetAxisStick2D(HandType hand) const override;
    void Vibrate(HandType hand, float length, float power) override;
    void OnSequence(int sequenceIndex, int line) override;

    bool GetInputButton(InputCode code) const;
    bool GetInputButtonDown(InputCode code) const;
    bool GetInputButtonUp(InputCode code) const;
    bool GetInputDirectionButton(InputCode code) const;
    bool GetInputDirectionButtonDown(InputCode code) const;
    bool IsDownSlideType(DeviceModule::ScreenSlideType type) const;
    VRDeviceDefine::InputType LastInputType() const { return lastInputType; }
    OperationType CurrentOperationType() const { return _currentOperationType; }

    void ResetCameraPosition() { m_camera.ResetPosition(); }
    void ResetCameraBaesRotation() { m_camera.ResetBaseRotation(); }
    /// How far the player may turn: freely within `allow`, and against a full pull at `limit`. Both are whole angles in
    /// degrees, x horizontal and y vertical. With both at zero the view is fixed.
    void SetLimitRotation(Vector2 allow, Vector2 limit) { m_camera.SetRange({allow, limit}); }
    /// Back to the ranges of the start-up, which follow the shape of the screen.
    void ResetLimitRotation();

    /// Makes it the current button, and points the hands at it. These three do nothing when given nothing.
    void SetSelectButton(const Ref<Engine::Button>& button);
    /// Points the hands at the middle of a UI object.
    void SelectMenuButton(const Ref<GameObject>& button);
    void SelectWorldObject(const Ref<GameObject>& target);
    /// The current button's neighbour in a direction of the world, if it has one.
    Ref<Engine::Button> FindButton(const Vector3& direction) const;

    /// The button that a menu or the pad has chosen. The hands follow it in the next step.
    const Ref<Engine::Button>& CurrentButton() const { return currentButton; }
    void SetCurrentButton(Ref<Engine::Button> button) { currentButton = std::move(button); }
    const std::vector<Ref<Engine::Button>>& TitleMainButtons() const { return titleMainButtons; }
    void SetTitleMainButtons(std::vector<Ref<Engine::Button>> buttons) { titleMainButtons = std::move(buttons); }

    Ref<Halvern::TrackingObjectComponents> TrackingObjectComponents() const { return _trackingObjectComponents; }
    /// The right hand's.
    Ref<Halvern::LaserController> LaserController() const;

    // Switches that the menus set.
    /// No turning by swipe, and no reset key.
    bool DisableCameraRotation = false;
    /// No moving between buttons by pad.
    bool DisableKeyButtonSelect = false;
    bool DisableVibrate = false;
    bool DisableCursorIcon = false;
    /// Keeps the pad off the title's main buttons.
    bool IsOpeningTitleSubMenu = false;
    bool IsOpeningConfigMenuPage1 = false;
    /// The main action and the code `A` read as pressed, held and released all the time.
    bool IsAutoPlay = false;

private:
    void Start() override;
    void Update() override;

    Routine LoadCameraData();
    void NavigateByPad();
    Vector3 PressedDirection() const;
    void TurnByInput();
    void PointHandsAt(const Vector3& point) const;

    float _sensitivity = 1;
    /// From pixels of a swipe to a stick's tilt.
    float _swipeSensitivity = 0.083333f;
    Ref<GameObject> rightHandParent;

    Ref<Halvern::TrackingObjectComponents> _trackingObjectComponents;
    CameraDirector m_camera;
    VRDeviceDefine::InputType lastInputType = VRDeviceDefine::InputType::Button;
    OperationType _currentOperationType = OperationType::Pad;
    /// The touch that is down began while the menu was open, and turns nothing.
    bool m_isTouchOfMenu = false;
    std::vector<Ref<Engine::Button>> titleMainButtons;
    Ref<Engine::Button> currentButton;
    /// The button that the hands were last pointed at.
    Ref<Engine::Button> lastSelectButton;
};

} // namespace Halvern
