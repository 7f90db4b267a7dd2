/*
 * Turns each laser into a pointer for the event system. Process takes the lasers in order: it
 * casts the ray, updates hovering and the beam's length, and on the trigger's release runs Press
 * and then Release on the same event. A laser's index in lasers also picks its slot in
 * pointEvents, where its hover, press and click count last between frames. The ray camera, the
 * selection and the spent-press flag are shared by all lasers. Canvases wait for that camera
 * through LaserTargetCanvas.
 */
#include "core/input/laser/laser_input_module.h"

#include "engine/base/clock.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"

namespace Halvern {
namespace {

using namespace Engine::PointerEvents;
using Event = Engine::PointerEventType;

constexpr float RAY_NEAR_CLIP = 0.01f;
constexpr double DOUBLE_CLICK_SECONDS = 0.3;
constexpr float MODULE_SEARCH_SECONDS = 1;

struct CurrentModule {
    Ref<LaserInputModule> module;
};

} // namespace

ENGINE_COMPONENT(LaserInputModule);
ENGINE_COMPONENT(LaserTargetCanvas);

Ref<LaserInputModule> LaserInputModule::Module() {
    return Engine::Service<CurrentModule>().module;
}

Ref<Engine::Camera> LaserInputModule::ModuleCamera() {
    const Ref<LaserInputModule> module = Module();
    return module ? module->UICamera : nullptr;
}

void LaserInputModule::Awake() {
    Engine::Service<CurrentModule>().module = this;
    const Ref<GameObject> object = GameObject::Create("UICamera", Object());
    UICamera = object->AddComponent<Engine::Camera>();
    UICamera->SetEnabled(false);
    UICamera->SetNearClip(RAY_NEAR_CLIP);
    object->AddComponent<Engine::ColliderRaycaster>();
}

void LaserInputModule::AddLaser(LaserController& laser) {
    // The limit is also the size of pointEvents. A laser beyond it would have no event slot and
    // would index past the array.
    if (lasers.size() < LAZER_MAX) {
        lasers.emplace_back(laser);
    } else {
        Log::Error("The laser '{0}' is refused: there can be no more than {1}.", laser.Name(), LAZER_MAX);
    }
}

void LaserInputModule::RemoveLaser(const LaserController& laser) {
    std::erase(lasers, &laser);
}

void LaserInputModule::ClearSelection() {
    if (System().Selected()) {
        System().SetSelected(nullptr);
    }
}

void LaserInputModule::Select(const Ref<GameObject>& object) {
    // The old selection goes even when the new object cannot be selected, so pressing such an
    // object leaves nothing selected.
    ClearSelection();
    if (FindHandler(object, Event::Select)) {
        System().SetSelected(object);
    }
}

void LaserInputModule::Process() {
    for (size_t index = 0; index < lasers.size(); ++index) {
        ProcessLaser(index);
    }
}

void LaserInputModule::ProcessLaser(size_t index) {
    LaserController& laser = *lasers[index];
    LaserPointerEventData& event = pointEvents[index];
    // A selection made by a press thus lasts until the next laser is processed, in this frame or
    // the following one.
    ClearSelection();
    GUIRaycast(index);
    // This comes before the check for a disabled laser. GUIRaycast has left such a laser's hit
    // empty, so it stops hovering over what it last pointed at.
    Hover(event, event.currentRaycast.object);
    // AdjustLaserDistance takes 0 to mean no hit, so a real hit at distance 0 is not passed on and
    // the beam stays as it was.
    if (!event.currentRaycast || event.currentRaycast.distance > 0) {
        laser.AdjustLaserDistance(event.currentRaycast.distance);
    }
    if (!laser.IsEnabled()) {
        return;
    }
    // The flag belongs to the module, not to one laser. SpendPress sets it, and it blocks releases
    // until some enabled laser's trigger goes down again.
    if (laser.GetTriggerDown()) {
        m_isPressSpent = false;
    }
    if (laser.GetTriggerUp() && !m_isPressSpent) {
        Press(event);
        Release(event);
    }
    Drag(event);
    event.scrollDelta = laser.GetScrollDelta();
    Scroll(event);
}

void LaserInputModule::GUIRaycast(size_t index) {
    const Ref<LaserController>& laser = lasers[index];
    LaserPointerEventData& event = pointEvents[index];
    event.used = false;
    // Emptied before the early return, so an inactive laser does not keep the hit of an earlier
    // frame.
    event.currentRaycast = {};
    if (!laser->IsActiveAndEnabled()) {
        return;
    }

    event.pointerId = static_cast<int>(index);
    event.laserController = laser;
    // Whole pixels, as a pointer's position always is.
    event.position = Vector2(Engine::Screen::Width() / 2, Engine::Screen::Height() / 2);
    event.delta = Vector2(0.0f);
    // The shared camera must stand on this laser before the raycast, and GetHitPosition relies on
    // it still being there afterwards.
    UICamera->Object().SetPosition(laser->Object().Position());
    UICamera->Object().SetRotation(laser->Object().Rotation());
    event.currentRaycast = System().Raycast(event.position);
    if (event.currentRaycast) {
        // The exchange stores the new point and hands back the old one. Frames without a hit do
        // not touch dim3Position, so the first delta after a gap is measured from the last point
        // hit.
        const Vector3 previous = std::exchange(event.dim3Position, GetHitPosition(event.currentRaycast));
        event.delta = Vector2(event.dim3Position - previous);
    }
}

Vector3 LaserInputModule::GetHitPosition(const Engine::RaycastResult& hit) const {
    const Vector3 point = UICamera->Object().Position() + UICamera->Object().Forward() * hit.distance;
    // Turning the object's forward onto the common one puts movement across a flat panel into x
    // and y, whichever way the panel faces. That matters because delta drops z. On a panel facing
    // along X, a step of 0.3 along Z becomes one of 0.3 along X, sign aside.
    return Engine::FromToRotation(hit.object->Forward(), Engine::FORWARD) * point;
}

void LaserInputModule::Press(LaserPointerEventData& event) {
    event.pressPosition = event.position;
    event.dim3PressPosition = event.dim3Position;
    event.pressRaycast = event.currentRaycast;
    event.useDragThreshold = true;
    event.dragging = false;
    event.delta = Vector2(0.0f);
    const Ref<GameObject> root = event.currentRaycast.object;
    if (!root) {
        return;
    }

    event.eligibleForClick = true;
    const Ref<GameObject> downHandler = SendUpwards(root, Event::Down, event);
    // An object that handles clicks but not Down still becomes the pressed one, so Release can
    // click it.
    if (const Ref<GameObject> pressed = downHandler ? downHandler : FindHandler(root, Event::Click)) {
        const double now = Engine::Time::UnscaledNow();
        // Each press is timed from the one before, in unscaled time, so slowing or pausing the
        // game does not stretch the limit. For the same object, gaps of 0.2 and then 0.4 seconds
        // give counts of 1, 2 and 1.
        const bool isRepeated = pressed == event.lastPress && now - event.clickTime < DOUBLE_CLICK_SECONDS;
        event.clickCount = isRepeated ? event.clickCount + 1 : 1;
        event.clickTime = now;
        event.SetPointerPress(pressed);
        event.rawPointerPress = root;
        Select(pressed);
    }
    event.pointerDrag = FindHandler(root, Event::Drag);
    Send(event.pointerDrag, Event::InitializeDrag, event);
}

void LaserInputModule::Release(LaserPointerEventData& event) {
    const Ref<GameObject> root = event.currentRaycast.object;
    Send(event.pointerPress, Event::Up, event);
    // The click goes out only if the pressed object is also the click handler under the ray. An
    // object that took Down while another handles Click gets no click.
    if (event.eligibleForClick && event.pointerPress == FindHandler(root, Event::Click)) {
        Send(event.pointerPress, Event::Click, event);
    } else if (event.pointerDrag) {
        SendUpwards(root, Event::Drop, event);
    }
    // Cleared after the events are sent, since the handlers are given this same event and may read
    // its press state.
    event.eligibleForClick = false;
    event.SetPointerPress(nullptr);
    event.rawPointerPress = nullptr;

    if (event.dragging) {
        Send(event.pointerDrag, Event::EndDrag, event);
    }
    event.dragging = false;
    event.pointerDrag = nullptr;

    if (root != event.pointerEnter) {
        Hover(event, nullptr);
        Hover(event, root);
    }
}

bool LaserInputModule::ShouldStartDrag(const Vector3& pressPos, const Vector3& currentPos, float threshold,
                                       bool useThreshold) {
    // A distance equal to the threshold is enough: at 0.2, a move of exactly 0.2 starts a drag.
    return !useThreshold || glm::distance(pressPos, currentPos) >= threshold;
}

void LaserInputModule::Drag(LaserPointerEventData& event) const {
    if (event.delta == Vector2(0.0f) || !event.pointerDrag) {
        return;
    }
    if (!event.dragging) {
        if (!ShouldStartDrag(event.dim3PressPosition, event.dim3Position, _dragThreshould, event.useDragThreshold)) {
            return;
        }
        Send(event.pointerDrag, Event::BeginDrag, event);
        event.dragging = true;
    }
    if (event.pointerPress != event.pointerDrag) {
        Send(event.pointerPress, Event::Up, event);
        event.eligibleForClick = false;
        event.SetPointerPress(nullptr);
        event.rawPointerPress = nullptr;
    }
    Send(event.pointerDrag, Event::Drag, event);
}

void LaserInputModule::Scroll(LaserPointerEventData& event) {
    if (event.scrollDelta != Vector2(0.0f)) {
        SendUpwards(event.currentRaycast.object, Event::Scroll, event);
    }
}

Routine LaserTargetCanvas::TakeModuleCamera() {
    // A module that wakes later in this same frame is found at the frame's end, without the wait
    // of a whole second between the later tries.
    if (!LaserInputModule::ModuleCamera()) {
        co_await Engine::EndOfFrame();
    }
    while (!LaserInputModule::ModuleCamera()) {
        co_await Engine::WaitSeconds(MODULE_SEARCH_SECONDS);
    }
    GetComponent<Engine::Canvas>()->SetEventCamera(LaserInputModule::ModuleCamera());
}

} // namespace Halvern
