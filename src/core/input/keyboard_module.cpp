/*
 * Answers a pad's questions from the state of the keyboard and mouse. The queries by InputCode go
 * through CodeToKeyCode and its table, those by Buttons through DefineToEngineKey, and both then
 * ask the engine about the resulting key. The two mappings are separate, so a key changed in one
 * must be changed in the other if they are to agree. Nothing is stored here: GetInput gets the
 * last input type from its caller.
 */
#include "core/input/keyboard_module.h"

#include "engine/input/input.h"

namespace Halvern::DeviceModule {

namespace {

using Engine::KeyCode;
namespace Input = Engine::Input;

/// In the order of InputCode.
// clang-format off
constexpr std::array CODE_KEYS{
    KeyCode::Return,      KeyCode::X,            KeyCode::B,         KeyCode::V,          // A B X Y
    KeyCode::Alpha1,      KeyCode::Alpha0,       KeyCode::LeftShift, KeyCode::RightShift, // stick clicks, L R
    KeyCode::LeftControl, KeyCode::RightControl, KeyCode::F2,        KeyCode::F1,         // ZL ZR + -
    KeyCode::A,           KeyCode::W,            KeyCode::D,         KeyCode::S,          // the cross
    KeyCode::A,           KeyCode::W,            KeyCode::D,         KeyCode::S,          // the left stick
    KeyCode::J,           KeyCode::I,            KeyCode::L,         KeyCode::K,          // the right stick
};
// clang-format on

} // namespace

KeyCode KeyboardModule::CodeToKeyCode(InputCode code) {
    // The table has 24 entries, so index 23 is the last with its own key and 24 already gives
    // Escape. A negative code turns into a huge index and ends there too.
    const auto index = static_cast<size_t>(code);
    return index < CODE_KEYS.size() ? CODE_KEYS[index] : KeyCode::Escape;
}

KeyCode KeyboardModule::DefineToEngineKey(Buttons button) {
    switch (button) {
        case Buttons::DeviceBack: return KeyCode::Escape;
        case Buttons::SubAction: return KeyCode::Z;
        case Buttons::Cancel: return KeyCode::X;
        case Buttons::MainAction: return KeyCode::Return;
        case Buttons::PositionReset: return KeyCode::C;
        case Buttons::RemoveInterface: return KeyCode::Mouse2;
        case Buttons::Up: return KeyCode::W;
        case Buttons::Down: return KeyCode::S;
        case Buttons::Left: return KeyCode::A;
        case Buttons::Right: return KeyCode::D;
        case Buttons::PointerAction: return KeyCode::Mouse0;
        default: return KeyCode::None;
    }
}

InputType KeyboardModule::GetInput(InputType lastInputType) const {
    // The held mouse button is tested first, so it wins over a key pressed in the same frame. With
    // no new input the last type is kept.
    if (Input::GetKey(KeyCode::Mouse0)) {
        return InputType::Touch;
    }
    return Input::AnyKeyDown() ? InputType::Button : lastInputType;
}

bool KeyboardModule::GetInputButton(InputCode code) const {
    return Input::GetKey(CodeToKeyCode(code));
}

bool KeyboardModule::GetInputButtonDown(InputCode code) const {
    return Input::GetKeyDown(CodeToKeyCode(code));
}

bool KeyboardModule::GetInputButtonUp(InputCode code) const {
    return Input::GetKeyUp(CodeToKeyCode(code));
}

// One keyboard serves both hands, so a question about either hand gets the same answer.
bool KeyboardModule::GetButton(HandType /*hand*/, Buttons button) const {
    return Input::GetKey(DefineToEngineKey(button));
}

bool KeyboardModule::GetButtonDown(HandType /*hand*/, Buttons button) const {
    return Input::GetKeyDown(DefineToEngineKey(button));
}

bool KeyboardModule::GetButtonUp(HandType /*hand*/, Buttons button) const {
    return Input::GetKeyUp(DefineToEngineKey(button));
}

Vector2 KeyboardModule::GetAxisStick2D(HandType hand) const {
    // With both keys held the first wins.
    const auto tilt = [](KeyCode towards, KeyCode away) {
        return Input::GetKey(towards) ? 1.0f : Input::GetKey(away) ? -1.0f : 0.0f;
    };
    switch (hand) {
        // The left stick reads the engine's named axes, so its keys are not taken from CODE_KEYS.
        case HandType::Left: return {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
        case HandType::Right: return {tilt(KeyCode::L, KeyCode::J), -tilt(KeyCode::K, KeyCode::I)};
        default: return Vector2(0.0f);
    }
}

} // namespace Halvern::DeviceModule
