#pragma once

#include <vector>

#include "core/input/touchpad_scroller.h"
#include "core/platform/base_vr_platform.h"
#include "foundation/singleton_component.h"

namespace Halvern {

/// Where game code asks for input. It owns no device and passes the questions on to the rig's platform, adding the
/// main hand (the one whose laser is used), scrolling by touchpad, and the recentre that a controller asks for.
/// It lives in a permanent scene, with the rig and the laser module.
class GameInputManager : public SingletonComponent<GameInputManager> {
public:
    using Buttons = VRDeviceDefine::Buttons;
    using HandType = VRDeviceDefine::HandType;

    void Describe(Engine::Fields& fields) override { fields("_touchScrollSensivility", _touchScrollSensivility); }

    /// Held, pressed in this frame, and released in this frame.
    bool GetVRButton(HandType hand, Buttons button) const { return Platform().GetVRButton(hand, button); }
    bool GetVRButtonDown(HandType hand, Buttons button) const { return Platform().GetVRButtonDown(hand, button); }
    bool GetVRButtonUp(HandType hand, Buttons button) const { return Platform().GetVRButtonUp(hand, button); }
    bool GetAxisPadStartTouch(HandType hand) const { return Platform().GetAxisPadStartTouch(hand); }
    bool GetAxisPadTouching(HandType hand) const { return Platform().GetAxisPadTouching(hand); }
    Vector2 GetAxisPad2D(HandType hand) const { return Platform().GetAxisPad2D(hand); }
    Vector2 GetAxisStick2D(HandType hand) const { return Platform().GetAxisStick2D(hand); }
    /// The stick, plus the swipe on a touchpad.
    Vector2 GetVRScrollDelta(HandType hand) const;
    void Vibrate(HandType hand, float length, float power) const { Platform().Vibrate(hand, length, power); }
    void OnBackFromRoot() const { Platform().OnBackFromRoot(); }

    bool IsMovileDevice() const { return Platform().IsMovileDevice(); }
    bool IsMenuOpened() const;

    HandType AvailableHand() const { return Platform().AvailableHand(); }
    bool IsTwoSideController() const { return AvailableHand() == HandType::Both; }
    bool IsOneSideController() const { return AvailableHand() == HandType::Left || AvailableHand() == HandType::Right; }
    bool IsHandTracked(HandType hand) const { return Platform().IsHandTracked(hand); }
    Vector3 GetHandPosition(HandType hand) const { return Platform().GetHandPosition(hand); }
    Quaternion GetHandRotation(HandType hand) const { return Platform().GetHandRotation(hand); }
    /// Gives `transform` the hand's pose as its local one.
    void MoveToController(Engine::Transform& transform, HandType hand) const;
    /// Each is sampled once a frame, and emits its first sample and every change.
    Stream<bool> OnToggleTrackedLeft() const { return WatchTracking(HandType::Left); }
    Stream<bool> OnToggleTrackedRight() const { return WatchTracking(HandType::Right); }

    HandType CurrentMainHand() const { return _currentMainHand.Value(); }
    bool IsMainHandAvailable() const { return CurrentMainHand() != HandType::None; }
    bool IsMainHand(HandType hand) const;
    Stream<HandType> OnChangeMainHand() const { return _currentMainHand; }
    /// The player's option.
    HandType PrefferdHand() const;
    Stream<HandType> PrefferdHandObservable() const;

    bool IsRecenteredController() const { return Platform().IsRecenteredController(); }
    void RecenterPosition() const { Platform().Recenter(); }
    void RecenterPositionWithoutFade() const { Platform().Recenter(); }
    Stream<> OnPositionReset() const { return Platform().PositionRecenteredObservable(); }

private:
    static BaseVRPlatform& Platform();
    static Stream<bool> WatchTracking(HandType hand);

    void InitializeOnAwake() override;
    void Start() override;
    void Update() override;

    void InitMainHandProcess();
    void CheckMainHand();

    float _touchScrollSensivility = 4;
    std::vector<TouchpadScroller> _scrollers;
    Property<HandType> _currentMainHand{HandType::None};
    Engine::Deadline m_nextRecenter;
};

} // namespace Halvern
