#pragma once

#include "core/input/device_module.h"
#include "data/definitions/vr_device_define.h"
#include "foundation/engine_types.h"

namespace Engine {
class Button;
struct PointerEventData;
} // namespace Engine

/// What menus ask of the platform without a headset: its current button, its switches and its pad. On any other
/// platform these do nothing and answer no.
namespace Halvern::MenuPlatform {

using Buttons = VRDeviceDefine::Buttons;
using InputCode = DeviceModule::InputCode;

Ref<Engine::Button> CurrentButton();
/// Makes it the current button and points the hands at it. Nothing for an empty one.
void Select(const Ref<Engine::Button>& button);
void ClearCurrentButton();

bool IsKeySelectionSuppressed();
void SuppressKeySelection(bool suppresses);
void SuppressVibration(bool suppresses);
void SuppressCursorIcon(bool suppresses);

/// Pressed in this frame, and held; buttons count on either hand.
bool WasPressed(Buttons button);
bool WasPressed(InputCode code);
bool IsHeld(Buttons button);
bool IsHeld(InputCode code);

/// Each shakes the hand whose pointer it is.
void VibrateForFocus(const Engine::PointerEventData& pointer);
void VibrateForPress(const Engine::PointerEventData& pointer);

/// Parks the pointer on `dummy`, without vibration or key selection, while a menu animates in. Then selects what
/// `target` answers.
Routine Preselect(Ref<Engine::Button> dummy, std::function<Ref<Engine::Button>()> target);

} // namespace Halvern::MenuPlatform
