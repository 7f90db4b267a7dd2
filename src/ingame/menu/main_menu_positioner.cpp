/*
 * Turns the head's pose into a pose for the menu content, which moves only when forced or when the
 * view has turned far enough from it. The facing comes from the head, or partly from the stage
 * when the window rig is fixed to a front.
 */
#include "ingame/menu/main_menu_positioner.h"

#include "core/platform/play_area_manager.h"
#include "ingame/stage/game_window_positioner.h"
#include "ingame/stage/main_position.h"

namespace Halvern {
namespace {

constexpr float RIGHT_ANGLE = 90;

Ref<GameWindowPositioner> WindowRig() {
    return MainPosition::HasInstance() ? MainPosition::WindowPositioner() : nullptr;
}

} // namespace

ENGINE_COMPONENT(MainMenuPositioner);

bool MainMenuPositioner::SetPositionToMainCamera(bool forceAdjust) {
    const Ref<GameObject> head = PlayAreaManager::Instance()->HeadTransform();
    const Quaternion facing = FacingOf(*head);
    // Measured against where the content faces now: at the default 20 degrees, a turn of 20 leaves
    // it and 21 moves it.
    if (!forceAdjust && Engine::Angle(facing, _contentTransform->Rotation()) <= _autoRotateDegree) {
        return false;
    }
    _contentTransform->SetPosition(head->Position());
    _contentTransform->SetRotation(facing);
    return true;
}

bool MainMenuPositioner::IsFixedToFront() const {
    return WindowRig() && WindowRig()->IsFixedToFront();
}

bool MainMenuPositioner::IsFixVertical() const {
    return WindowRig() && WindowRig()->IsFixVertical();
}

float MainMenuPositioner::FrontFixYaw() const {
    return WindowRig() ? WindowRig()->FrontFixYaw() : 0;
}

float MainMenuPositioner::FrontFixPitch() const {
    return WindowRig() ? WindowRig()->FrontFixPitch() : 0;
}

Quaternion MainMenuPositioner::FacingOf(const GameObject& head) const {
    // A level gaze lies 90 degrees from up, so it gives a pitch of 0.
    const float pitch = Engine::DeltaAngle(RIGHT_ANGLE, Engine::SignedAngle(Engine::UP, head.Forward(), head.Right()));
    if (IsFixedToFront()) {
        const float yaw = MainPosition::MainTransform()->EulerAngles().y + FrontFixYaw();
        // The pitch still follows the head unless the vertical is fixed too.
        return Engine::FromEuler(IsFixVertical() ? FrontFixPitch() : pitch, yaw, 0);
    }
    // Undoing the pitch first keeps the heading steady when the player looks almost straight up or
    // down, where Euler yaw can jump.
    const float heading = Engine::ToEuler(head.Rotation() * Engine::FromEuler(-pitch, 0, 0)).y;
    return Engine::FromEuler(pitch, heading, 0);
}

} // namespace Halvern
