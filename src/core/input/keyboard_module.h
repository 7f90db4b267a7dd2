#pragma once

#include "core/input/base_module.h"
#include "engine/input/key_code.h"

namespace Halvern::DeviceModule {

/// Keyboard and mouse, standing in for a pad: W A S D is the left stick and I J K L the right. This edition never
/// makes one.
class KeyboardModule final : public BaseModule {
public:
    /// The mouse button means touch, and any other key means buttons.
    InputType GetInput(InputType lastInputType) const override;

    bool GetInputButton(InputCode code) const override;
    bool GetInputButtonDown(InputCode code) const override;
    bool GetInputButtonUp(InputCode code) const override;
    bool GetButton(HandType hand, Buttons button) const override;
    bool GetButtonDown(HandType hand, Buttons button) const override;
    bool GetButtonUp(HandType hand, Buttons button) const override;
    Vector2 GetAxisStick2D(HandType hand) const override;

    /// Escape for a code without a key of its own.
    static Engine::KeyCode CodeToKeyCode(InputCode code);
    /// `None` for a button without a key.
    static Engine::KeyCode DefineToEngineKey(Buttons button);
};

} // namespace Halvern::DeviceModule
