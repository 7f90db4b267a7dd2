#pragma once

#include <array>
#include <string>

#include "data/definitions/vr_device_define.h"
#include "data/save/bytes.h"
#include "foundation/engine_types.h"

namespace Halvern::DeviceModule {

using VRDeviceDefine::Buttons;
using VRDeviceDefine::HandType;
using VRDeviceDefine::InputType;

/// The controls of a pad, by which every device is asked.
ENGINE_ENUM(InputCode, A, B, X, Y, StickL, StickR, L, R, ZL, ZR, Plus, Minus, Left, Up, Right, Down, StickLLeft,
            StickLUp, StickLRight, StickLDown, StickRLeft, StickRUp, StickRRight, StickRDown, LeftSL, LeftSR, RightSL,
            RightSR, None);

/// A drag from an edge of the screen past its middle. Only the two that open are ever detected.
ENGINE_ENUM(ScreenSlideType, None, RightOpen, RightClose, LeftOpen, LeftClose, Max);

/// The lowest input layer: a device's buttons, sticks, touches and vibration, and its storage for the save files.
///
/// PlatformInputModule owns the one module of a run. A button, code or hand that a module does not know answers false
/// or zero. "Down" means pressed in this frame, and "Up" released in it.
class IDeviceModule {
public:
    virtual ~IDeviceModule() = default;

    virtual void Initialize() = 0;
    /// Once a frame, before anyone asks.
    virtual bool Update() = 0;
    /// How the player is giving input, given how they did last.
    virtual InputType GetInput(InputType lastInputType) const = 0;

    virtual bool GetInputButton(InputCode code) const = 0;
    virtual bool GetInputButtonDown(InputCode code) const = 0;
    virtual bool GetInputButtonUp(InputCode code) const = 0;
    virtual bool GetButton(HandType hand, Buttons button) const = 0;
    virtual bool GetButtonDown(HandType hand, Buttons button) const = 0;
    virtual bool GetButtonUp(HandType hand, Buttons button) const = 0;
    virtual Vector2 GetAxisStick2D(HandType hand) const = 0;

    virtual int GetTouchCount() const = 0;
    /// Pixels moved since the previous frame.
    virtual Vector2 GetTouchDeltPosition() const = 0;
    /// True in one frame of a press: the first in which it has become that slide.
    virtual bool IsDownSlideType(ScreenSlideType type) const = 0;

    /// True once when a stick is pushed that way. No direction fires again until that stick has come back to rest.
    virtual bool GetInputDirectionButtonDown(InputCode code) = 0;
    virtual bool GetInputDirectionButton(InputCode code) const = 0;

    virtual void Vibrate(HandType hand, float duration, float frequency) = 0;
    virtual void ForceStopVibrate(HandType hand) = 0;

    virtual bool Exists(const std::string& path) const = 0;
    /// For 000 and 001, the path `keyBaseName` + number + `saveKeyExtension` if that file exists, else an empty text.
    virtual std::array<std::string, 2> GetExistSavedataFullKeys(const std::string& saveKeyExtension,
                                                                const std::string& keyBaseName) const = 0;
    /// The whole file. Throws when it cannot be read.
    virtual Bytes Read(const std::string& path) const = 0;
    /// Replaces the whole file, or throws and leaves the old one as it was.
    virtual bool Write(const std::string& path, ByteView bytes) = 0;
    /// Makes the folders before the path's last separator. False when they were there; throws when they cannot be made.
    virtual bool CreateDirectory(const std::string& path) = 0;
    /// False when there was no such file. Throws when it cannot be removed.
    virtual bool Delete(const std::string& path) = 0;
    /// Renames a file, replacing what has the new name. Throws when it cannot.
    virtual void Move(const std::string& path, const std::string& newPath) = 0;
};

} // namespace Halvern::DeviceModule
