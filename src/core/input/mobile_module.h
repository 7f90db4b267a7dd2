#pragma once

#include "core/input/base_module.h"

namespace Halvern::DeviceModule {

/// The touch screen, and the module of this edition. Its one button is `PointerAction`: the first finger.
class MobileModule final : public BaseModule {
public:
    /// Sets the frame rate.
    void Initialize() override;

    /// Still true in the frame in which the finger lifts, but not when the touch is cancelled.
    bool GetButton(HandType hand, Buttons button) const override;
    bool GetButtonDown(HandType hand, Buttons button) const override;
    bool GetButtonUp(HandType hand, Buttons button) const override;
    int GetTouchCount() const override;
    Vector2 GetTouchDeltPosition() const override;
};

} // namespace Halvern::DeviceModule
