/*
 * Times a held key, and starts the count again at a press, a release or a repeated step.
 */
#include "ingame/menu/widgets/key_repeat.h"

namespace Halvern {

bool KeyRepeat::Update(bool wasPressed, bool isHeld, float delta) {
    if (wasPressed || !isHeld) {
        _totalDownTime = 0;
        _longClicking = false;
        return wasPressed;
    }
    _totalDownTime += delta;
    // With the defaults, the first repeat comes just after 1 second, and later ones at least 0.15
    // seconds apart.
    _longClicking = _longClicking || _totalDownTime > _longDownTime;
    if (!_longClicking || _totalDownTime < _clickDuration) {
        return false;
    }
    _totalDownTime = 0;
    return true;
}

} // namespace Halvern
