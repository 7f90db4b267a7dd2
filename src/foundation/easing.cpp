/*
 * Turns an angle difference into a blend, and builds two oscillations, a spring on a cosine and a
 * punch on a sine, which shrink by one shared damping.
 */
#include "foundation/easing.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/math_helper.h"

namespace Halvern::Easing {

namespace {

constexpr float SWINGS = 3.0f;

/// What is left of a swing's size: 1 at 0, and 0 from 1 on.
float Damping(float value) {
    return 1.0f - Engine::Eased(Engine::Ease::OutQuart, std::clamp(value, 0.0f, 1.0f));
}

} // namespace

float Clerp(float start, float end, float value) {
    return start + Engine::DeltaAngle(start, end) * value;
}

float GetSpringValue(float value) {
    return 1.0f - Damping(value) * std::cos(std::max(value, 0.0f) * SWINGS * MathHelper::TWO_PI);
}

// Below 0 the damping stays at 1, so the sine swings at full size there.
float Punch(float amplitude, float value) {
    return amplitude * Damping(value) * std::sin(value * SWINGS * MathHelper::TWO_PI);
}

} // namespace Halvern::Easing
