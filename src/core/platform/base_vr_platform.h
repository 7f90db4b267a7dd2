#pragma once

#include <stdexcept>
#include <string>

#include "data/definitions/achievement_define.h"
#include "data/definitions/game_define.h"
#include "data/definitions/vr_device_define.h"
#include "engine/scene/component.h"
#include "foundation/engine_types.h"

namespace Halvern {

class GameData;

/// Thrown by a platform that has no set-up of its own. The rig logs it and uses the platform all the same.
class NotImplementedVRPlatformException : public std::runtime_error {
public:
    explicit NotImplementedVRPlatformException(const std::string& message = {}) : runtime_error(message) {}
};

/// For a platform whose hardware would not start.
class FailedVRPlatformInitializationException : public std::runtime_error {
public:
    explicit FailedVRPlatformInitializationException(const std::string& message = {}) : runtime_error(message) {}
};

/// A platform's template holds no platform component.
class MissingVRPlatformComponentException : public std::runtime_error {
public:
    explicit MissingVRPlatformComponentException(const std::string& message = {}) : runtime_error(message) {}
};

/// The hardware that the game runs on. The player rig makes one when it wakes and offers it as `InputVR`; input is
/// mostly asked of `GameInputManager`. Every operation has a neutral answer, so a platform overrides only what it has.
class BaseVRPlatform : public Engine::Component {
public:
    using Buttons = VRDeviceDefine::Buttons;
    using HandType = VRDeviceDefine::HandType;

    /// Whether it is a mobile headset.
    virtual bool IsMovileDevice() const { return false; }
    virtual bool IsTouchpadAvailable() const { return false; }
    virtual bool UseTrackedHands() const { return false; }
    virtual bool IsAvailableRecenter() const { return true; }
    /// Samples a pixel.
    virtual int AntiAiliasRate() const { return 8; }
    virtual float EyeTextureScale() const { return 1.25f; }
    virtual float TargetFPS() const { return 90; }
    /// Degrees by which the hands are tilted against their controllers.
    virtual float PitchControllerOffset() const { return 0; }
    virtual HandType AvailableHand() const { return HandType::None; }
    virtual VRDeviceDefine::DeviceType CurrentDeviceType() const { return VRDeviceDefine::DeviceType::Unsupported; }
    /// Whether a controller asks for a recentre in this frame.
    virtual bool IsRecenteredController() const { return false; }
    virtual bool IsOutOfBoundary() const { return false; }

    /// Once, right after the platform was made.
    virtual void OnInitialize() { throw NotImplementedVRPlatformException(); }

    virtual bool IsHandTracked(HandType) const { return false; }
    virtual Vector3 GetHandPosition(HandType) const { return Vector3(0.0f); }
    virtual Quaternion GetHandRotation(HandType) const { return Engine::NO_ROTATION; }
    /// Held, pressed in this frame, and released in this frame.
    virtual bool GetVRButton(HandType, Buttons) const { return false; }
    virtual bool GetVRButtonDown(HandType, Buttons) const { return false; }
    virtual bool GetVRButtonUp(HandType, Buttons) const { return false; }
    virtual bool GetAxisPadStartTouch(HandType) const { return false; }
    virtual bool GetAxisPadTouching(HandType) const { return false; }
    virtual Vector2 GetAxisPad2D(HandType) const { return Vector2(0.0f); }
    virtual Vector2 GetAxisStick2D(HandType) const { return Vector2(0.0f); }
    virtual void Vibrate(HandType, float /*length*/, float /*power*/) {}

    virtual bool IsLanguageProhibited(Languages) const { return false; }
    /// The back button, when there is no menu to go back in.
    virtual void OnBackFromRoot() {}
    virtual void OnStartBusy() {}
    virtual void OnEndBusy() {}
    virtual void PrepareAchievement(AchievementDefine::Keys) {}
    virtual void UnlockAchievement(AchievementDefine::Keys) {}
    virtual void ClearAllAchievements() {}
    /// Makes the head's present pose the neutral one.
    virtual void Recenter() { _recenteredSubject.Emit(); }
    virtual void OnChangeSpoilerMode(bool /*isSpoiler*/) {}
    /// Around every write of a save file. `targetId` is the slot, -1 for the system record or -2 for the config.
    virtual bool OnBeforeSave(GameData&, int /*targetId*/) { return true; }
    virtual bool OnAfterSave(GameData&, int /*targetId*/) { return true; }
    /// The scenario `sequenceIndex` has advanced to the command `line`.
    virtual void OnSequence(int /*sequenceIndex*/, int /*line*/) {}

    Stream<> PositionRecenteredObservable() const { return _recenteredSubject; }

protected:
    BaseVRPlatform() = default;

    Subject<>& RecenteredSubject() { return _recenteredSubject; }

private:
    Subject<> _recenteredSubject;
};

/// The headsets. This edition drives none of them, so they give the neutral answers.
class VRPlatformOculus : public BaseVRPlatform {};
class VRPlatformOpenVR : public BaseVRPlatform {};
class VRPlatformPlaystation : public BaseVRPlatform {};

} // namespace Halvern
