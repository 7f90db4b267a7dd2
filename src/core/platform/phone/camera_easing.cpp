/*
 * Computes each curve directly from the share t = elapsedTime / duration, with no state and no
 * clamping: the duration must not be 0, and a time past it goes through the same formula.
 */
#include "core/platform/phone/camera_easing.h"

namespace Halvern::CameraEasing {

Vector3 Linear(float elapsedTime, Vector3 start, Vector3 change, float duration) {
    return start + change * (elapsedTime / duration);
}

Vector3 EaseIn(float elapsedTime, Vector3 start, Vector3 change, float duration) {
    const float t = elapsedTime / duration;
    return start + change * t * t;
}

Vector3 EaseOut(float elapsedTime, Vector3 start, Vector3 change, float duration) {
    const float t = elapsedTime / duration;
    // At t = 0.5 three quarters of the change are done, as -0.5 * (0.5 - 2) = 0.75.
    return start - change * t * (t - 2);
}

Vector3 EaseInOut(float elapsedTime, Vector3 start, Vector3 change, float duration) {
    const float halfDuration = duration / 2;
    const Vector3 halfChange = change / 2.0f;
    // Each half makes half the change in half the time, so the two meet at start + change / 2.
    return elapsedTime < halfDuration
               ? EaseIn(elapsedTime, start, halfChange, halfDuration)
               : EaseOut(elapsedTime - halfDuration, start + halfChange, halfChange, halfDuration);
}

Function Of(Kind kind) {
    switch (kind) {
        case Kind::EaseIn: return EaseIn;
        case Kind::EaseOut: return EaseOut;
        case Kind::EaseInOut: return EaseInOut;
        default: return Linear;
    }
}

} // namespace Halvern::CameraEasing
