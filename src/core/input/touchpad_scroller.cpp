/*
 * Follows a finger through landing, passing the start offset and scrolling, then eases the last
 * speed to zero on release.
 */
#include "core/input/touchpad_scroller.h"

namespace Halvern {

void TouchpadScroller::UpdateAxisDelta(const Pad& pad, float deltaTime) {
    pad.isTouched ? Follow(pad) : GlideOut(deltaTime);
}

void TouchpadScroller::Follow(const Pad& pad) {
    if (!m_isTouching) {
        m_isTouching = true;
        m_oldAxis = pad.position;
    } else if (!m_isScrolling) {
        m_lastSpeed = Vector2(0.0f);
        // m_oldAxis still holds the landing point here, so slow movement adds up: 0.06 and then
        // 0.12 away starts the scroll.
        m_isScrolling = glm::distance(m_oldAxis, pad.position) >= START_OFFSET;
    } else {
        // A new touch only resets the reference point, as the jump between fingers is no swipe.
        if (!pad.isNewTouch) {
            m_axisDelta = m_lastSpeed = (pad.position - m_oldAxis) * -m_sensitivity;
        }
        m_oldAxis = pad.position;
    }
}

void TouchpadScroller::GlideOut(float deltaTime) {
    m_isTouching = m_isScrolling = false;
    m_timerSmooth.Update(deltaTime);
    m_axisDelta = Engine::Lerp(m_lastSpeed, Vector2(0.0f), m_timerSmooth.Rate());
}

} // namespace Halvern
