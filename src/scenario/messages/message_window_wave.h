#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

/// A speech tail of a message window. It flips to the side that the speaker is on, and shrinks when the speaker is far
/// round to its own side.
class MessageWindowWave : public Engine::Component {
public:
    /// Beyond this many degrees the tail begins to shrink.
    static constexpr float THRESHOULD_ANGLE_SCALE = 30;

    /// The share of its length that a tail keeps, by the signed angle from the speaker to the tail.
    static float ScaleForAngle(float degrees, bool isLeft);

    void Describe(Engine::Fields& fields) override;

    /// Does nothing without a target. The new length shows at the next `UpdateScale`.
    void WaveByTarget(const Ref<GameObject>& target);
    void ChangeWaveSize(float length) { _scaleBase = length; }
    void UpdateScale();

private:
    /// The tail is on the left of its window.
    bool isLeft = false;
    Ref<GameObject> thisTrans;
    Ref<GameObject> targetGraphicTrans;

    float _scaleBase = 1;
    float _scaleAngle = 1;
    bool _wayIsLeft = true;
};

} // namespace Halvern
