#pragma once

#include "engine/assets/fields.h"

namespace Halvern {

/// Turns a held key into steps: one as it goes down, and after a while one at every interval.
class KeyRepeat {
public:
    void Describe(Engine::Fields& fields) { fields("_longDownTime", _longDownTime)("_clickDuration", _clickDuration); }

    /// Once a frame; true when a step is due.
    bool Update(bool wasPressed, bool isHeld, float delta);

private:
    // In seconds.
    float _longDownTime = 1;
    float _clickDuration = 0.15f;
    float _totalDownTime = 0;
    bool _longClicking = false;
};

} // namespace Halvern
