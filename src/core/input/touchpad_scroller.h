#pragma once

#include "data/definitions/vr_device_define.h"
#include "foundation/engine_types.h"
#include "foundation/timer.h"

namespace Halvern {

/// Turns a swipe on one hand's touchpad into scrolling. The content follows the finger, so the delta points against
/// its movement. `GameInputManager` owns one for each hand.
class TouchpadScroller {
public:
    /// A touchpad in one frame.
    struct Pad {
        bool isTouched = false;
        bool isNewTouch = false;
        Vector2 position{0.0f};
    };

    TouchpadScroller(VRDeviceDefine::HandType targetHand, float sensitivity)
        : m_targetHand(targetHand), m_sensitivity(sensitivity) {}

    void UpdateAxisDelta(const Pad& pad, float deltaTime);

    VRDeviceDefine::HandType TargetHand() const { return m_targetHand; }
    Vector2 AxisDelta() const { return m_axisDelta; }
    bool IsTouching() const { return m_isTouching; }
    bool IsScrolling() const { return m_isScrolling; }

private:
    /// How far a finger travels before it scrolls, in the pad's units.
    static constexpr float START_OFFSET = 0.1f;

    void Follow(const Pad& pad);
    void GlideOut(float deltaTime);

    VRDeviceDefine::HandType m_targetHand;
    float m_sensitivity;
    Vector2 m_axisDelta{0.0f};
    Vector2 m_oldAxis{0.0f};
    Vector2 m_lastSpeed{0.0f};
    /// The glide after a release. It has no length, so scrolling stops with the finger.
    Timer m_timerSmooth;
    bool m_isTouching = false;
    bool m_isScrolling = false;
};

} // namespace Halvern
