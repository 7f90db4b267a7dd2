/*
 * Aims the hand in each EarlyUpdate, after moving it to the eye: a finger comes first, then the
 * view if the hand was idle the frame before, and otherwise the last direction stays. The two
 * SetPoint methods let other code aim it too, and both end in the same LookAt.
 */
#include "core/platform/phone/dummy_hand_mover.h"

#include "core/input/game_input_manager.h"
#include "core/platform/play_area_manager.h"
#include "engine/input/input.h"
#include "title/main_title_manager.h"

namespace Halvern {
namespace {

using VRDeviceDefine::HandType;

/// Null while the hand's finger is not on the screen.
const Engine::Touch* TouchOf(HandType hand) {
    const std::span<const Engine::Touch> touches = Engine::Input::Touches();
    if (hand == HandType::Right && !touches.empty()) {
        return &touches[0];
    }
    // One finger alone moves only the right hand; the left gets null until a second one is down.
    return hand == HandType::Left && touches.size() > 1 ? &touches[1] : nullptr;
}

} // namespace

ENGINE_COMPONENT(DummyHandMover);

void DummyHandMover::Start() {
    const auto tracking = PlayAreaManager::Instance()->InputVR()->GetComponent<TrackingObjectComponents>();
    _eyeCameraComponent = tracking->eyeCameraComponent;
}

void DummyHandMover::EarlyUpdate() {
    if (!_eyeCameraComponent) {
        return;
    }
    MoveToEye();
    // Cleared first, so a frame with a finger ends the idleness. The first frame without one can
    // only set the flag again, and the hand keeps the finger's aim for that frame before it turns
    // to the view.
    const bool wasIdle = std::exchange(m_wasIdle, false);
    if (const Engine::Touch* touch = TouchOf(handType)) {
        SetPointByScreenPosition(touch->position);
        return;
    }
    if (wasIdle) {
        Object().SetRotation(_eyeCameraComponent->Object().Rotation());
    }
    m_wasIdle = !IsSelecting && !MainTitleManager::HasInstance() && !GameInputManager::Instance()->IsMenuOpened();
}

void DummyHandMover::SetPointByScreenPosition(const Vector2& screenPosition) {
    // Any depth gives the same direction; the near plane's would give it less exactly, far from the origin.
    constexpr float AIM_DEPTH = 10;
    SetPointByWorldPosition(_eyeCameraComponent->ScreenToWorldPoint(Vector3(screenPosition, AIM_DEPTH)));
}

void DummyHandMover::SetPointByWorldPosition(const Vector3& worldPosition) {
    // The direction depends on where the hand stands, so it goes to the eye before it looks.
    MoveToEye();
    Object().LookAt(worldPosition);
}

void DummyHandMover::MoveToEye() {
    if (_eyeCameraComponent) {
        Object().SetPosition(_eyeCameraComponent->Object().Position());
    }
}

} // namespace Halvern
