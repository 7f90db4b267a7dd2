/*
 * Computes the local positions of a ring's buttons from the ring's shared state.
 * `RingButtonMotion` keeps two progress values per button, which its step methods advance by the
 * frame's time.
 */
#include "ingame/menu/widgets/ring_motion.h"

namespace Halvern {

void RingMotion::Describe(Engine::Fields& fields) {
    fields("_selectFloatDist", _selectFloatDist)("_selectFloatSpeed", _selectFloatSpeed);
    fields("_buttonDownDist", _buttonDownDist)("_titleFloatSpeed", _titleFloatSpeed)("_titleTarget", _titleTarget);
}

Vector3 RingButtonMotion::StepSlide(const RingMotion& ring, bool isVisible, float delta) {
    // A button that is hidden, or whose ring is no longer titled, heads back to its origin.
    m_titleCount = Engine::MoveTowards(m_titleCount, ring.isTitled && isVisible ? 1 : 0, delta * ring._titleFloatSpeed);
    return Engine::Lerp(m_originPos, ring._titleTarget->LocalPosition(), m_titleCount);
}

Vector3 RingButtonMotion::StepFloat(const RingMotion& ring, int index, bool isPressed, float delta) {
    float target = 0;
    if (ring.focusIndex != RingMotion::NO_BUTTON) {
        const float distance = static_cast<float>(std::abs(ring.focusIndex - index));
        // Distances of 0, 1 and 2 give 1, 1/3 and 1/5. By default a press lowers the focused
        // button's 1 to 0.95.
        target = 1 / (2 * distance + 1) - (isPressed ? ring._buttonDownDist : 0);
    }
    // Titling drops the float at once instead of easing it out.
    m_floatCount = ring.isTitled ? 0 : Engine::Lerp(m_floatCount, target, ring._selectFloatSpeed * delta);
    return {0, 0, -m_floatCount * ring._selectFloatDist};
}

} // namespace Halvern
