#pragma once

#include "core/input/device_module.h"

namespace Halvern::DeviceModule {

/// What all devices share: the tracking of the pointer with its edge slides, stick directions, and files as storage.
/// It has no buttons, sticks or vibration of its own.
class BaseModule : public IDeviceModule {
public:
    using ScreenSlideType = DeviceModule::ScreenSlideType;

    void Initialize() override {}
    bool Update() override;
    InputType GetInput(InputType) const override { return InputType::Touch; }

    bool GetInputButton(InputCode) const override { return false; }
    bool GetInputButtonDown(InputCode) const override { return false; }
    bool GetInputButtonUp(InputCode) const override { return false; }
    bool GetButton(HandType, Buttons) const override { return false; }
    bool GetButtonDown(HandType, Buttons) const override { return false; }
    bool GetButtonUp(HandType, Buttons) const override { return false; }
    Vector2 GetAxisStick2D(HandType) const override { return Vector2(0.0f); }

    int GetTouchCount() const override;
    Vector2 GetTouchDeltPosition() const override { return m_deltaPosition; }
    bool IsDownSlideType(ScreenSlideType type) const override;

    bool GetInputDirectionButtonDown(InputCode code) override;
    bool GetInputDirectionButton(InputCode code) const override;

    void Vibrate(HandType, float /*duration*/, float /*frequency*/) override {}
    void ForceStopVibrate(HandType) override {}

    bool Exists(const std::string& path) const override;
    std::array<std::string, 2> GetExistSavedataFullKeys(const std::string& saveKeyExtension,
                                                        const std::string& keyBaseName) const override;
    Bytes Read(const std::string& path) const override;
    bool Write(const std::string& path, ByteView bytes) override;
    bool CreateDirectory(const std::string& path) override;
    bool Delete(const std::string& path) override;
    void Move(const std::string& path, const std::string& newPath) override;

    static bool IsStickLeft(InputCode code) { return code >= InputCode::StickLLeft && code <= InputCode::StickLDown; }
    static bool IsStickRight(InputCode code) { return code >= InputCode::StickRLeft && code <= InputCode::StickRDown; }
    /// Turns `vector` onto the nearest multiple of an angle, keeping its length.
    static Vector2 SnapAngle(Vector2 vector, float stepRadians);

private:
    void TrackPointer();
    ScreenSlideType SlideTo(Vector2 position) const;
    Vector2 SnappedStick(HandType hand) const;
    bool IsReleaseStick(HandType hand) const;

    bool m_isTouching = false;
    bool m_hasSlid = false;
    Vector2 m_startTouchPos{0.0f};
    Vector2 m_screenPosition{0.0f};
    Vector2 m_deltaPosition{0.0f};
    /// The slide that began in this frame.
    ScreenSlideType m_screenSlideType = ScreenSlideType::None;
    /// The stick that fired a direction and has not come back to rest.
    HandType m_latchedStick = HandType::None;
};

} // namespace Halvern::DeviceModule
