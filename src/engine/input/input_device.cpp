/*
 * Turns queued reports into the keys, touches and pointer of the current frame. At the start of a
 * frame it saves the held keys, retires old touches and then applies reports in order until one
 * has to wait. That report and those behind it stay queued for the next frame.
 */
#include "engine/input/input_device.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Engine {
namespace {

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void MoveTo(Touch& touch, Vector2 position) {
    // Adds up, so moves of 3 and 4 pixels in one frame give 7.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
}

} // namespace

InputDevice::InputDevice() {
    OnPhase(FramePhase::Input).Subscribe(*this, [this] { BeginFrame(); });
}

void InputDevice::BeginFrame() {
    // Must come before the reports: the difference between the two sets is what counts as pressed
    // or released.
    m_heldBefore = m_held;
    RetireTouches();

    auto next = m_queue.begin();
    while (next != m_queue.end() && Apply(*next)) {
        ++next;
    }
    m_queue.erase(m_queue.begin(), next);

    // Derived from the touches after all reports, so it overrides key reports for `Mouse0`.
    // Without touches it is false.
    m_held[static_cast<size_t>(KeyCode::Mouse0)] = !std::ranges::all_of(m_touches, IsOver);
    if (!m_touches.empty()) {
        m_pointer = m_touches.front().position;
    }
}

void InputDevice::RetireTouches() {
    std::erase_if(m_touches, IsOver);
    for (Touch& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

bool InputDevice::Apply(const Report& report) {
    switch (report.kind) {
        case Report::KeyDown: return ApplyKey(report.key, true);
        case Report::KeyUp: return ApplyKey(report.key, false);
        case Report::Interruption: ApplyInterruption(); return true;
        default: return ApplyFinger(report);
    }
}

bool InputDevice::ApplyKey(KeyCode key, bool isHeld) {
    // A repeated press changes nothing and is used up, so it does not hold up the queue.
    if (!IsKey(key) || IsHeld(key) == isHeld) {
        return true;
    }
    // The key has already changed in this frame. If A is pressed and released together, the
    // release waits here.
    if (IsHeld(key) != WasHeld(key)) {
        return false;
    }
    m_held[static_cast<size_t>(key)] = isHeld;
    return true;
}

bool InputDevice::ApplyFinger(const Report& report) {
    // The mouse moves the pointer even with its button up, when it has no touch.
    if (report.finger == MOUSE_FINGER) {
        m_pointer = report.position;
    }
    const auto touch = std::ranges::find(m_touches, report.finger, &Touch::fingerId);
    if (touch == m_touches.end()) {
        if (report.kind == Report::FingerDown) {
            m_touches.push_back({.fingerId = report.finger, .position = report.position});
        }
        return true;
    }
    // A touch is seen where it began and where it ended, so what follows either waits.
    if (IsOver(*touch) || touch->phase == TouchPhase::Began) {
        return false;
    }
    MoveTo(*touch, report.position);
    // The last movement is applied first, so an ended touch carries its final position and delta.
    if (report.kind == Report::FingerUp) {
        touch->phase = TouchPhase::Ended;
    } else if (touch->deltaPosition != Vector2{}) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

void InputDevice::ApplyInterruption() {
    m_held.reset();
    for (Touch& touch : m_touches) {
        // Cancelled touches stay listed for this frame, so that readers can see them end;
        // `RetireTouches` removes them in the next.
        if (!IsOver(touch)) {
            touch.phase = TouchPhase::Canceled;
        }
    }
}

} // namespace Engine
