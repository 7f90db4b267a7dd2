#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

/// What the buttons of one ring move by. The one that is pointed at floats towards the viewer with its neighbours;
/// while the ring is *titled* nothing floats, and what is still visible slides to the title place.
struct RingMotion {
    static constexpr int NO_BUTTON = -1;

    void Describe(Engine::Fields& fields);

    float _selectFloatDist = 0.15f;
    /// Per second.
    float _selectFloatSpeed = 10;
    float _titleFloatSpeed = 4;
    /// The share of the float that a press takes away.
    float _buttonDownDist = 0.05f;
    Ref<GameObject> _titleTarget;

    int focusIndex = NO_BUTTON;
    bool isTitled = false;
};

/// How far one button of a ring has come in those two motions. Each step answers a local position.
class RingButtonMotion {
public:
    RingButtonMotion() = default;
    explicit RingButtonMotion(const Vector3& origin) : m_originPos(origin) {}

    /// For the button itself.
    Vector3 StepSlide(const RingMotion& ring, bool isVisible, float delta);
    /// For the part of it that floats.
    Vector3 StepFloat(const RingMotion& ring, int index, bool isPressed, float delta);

private:
    Vector3 m_originPos{0};
    /// Both from 0 to 1.
    float m_floatCount = 0;
    float m_titleCount = 0;
};

} // namespace Halvern
