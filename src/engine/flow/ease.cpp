#include "engine/flow/ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/math.h"

namespace Engine {

namespace {

float Sine(float t) {
    return 1.0f - std::cos(t * PI / 2.0f);
}

template <int Exponent>
float Power(float t) {
    float result = 1.0f;
    for (int i = 0; i < Exponent; ++i) {
        result *= t;
    }
    return result;
}

float Expo(float t) {
    constexpr float DOUBLINGS = 10.0f;
    return t <= 0.0f ? 0.0f : std::exp2(DOUBLINGS * (t - 1.0f));
}

float Circ(float t) {
    return 1.0f - std::sqrt(std::max(1.0f - t * t, 0.0f));
}

float Elastic(float t) {
    constexpr float PERIOD = 0.3f;
    return Expo(t) * std::cos((t - 1.0f) * 2.0f * PI / PERIOD);
}

float Back(float t) {
    constexpr float PULL = 1.70158f; // Overshoots by a tenth.
    return t * t * (t + PULL * (t - 1.0f));
}

/// Three hops, each four times as high as the one before, then half of a fourth that peaks at 1.
float Bounce(float t) {
    float halfWidth = 1.0f / 22.0f;
    float peakTime = halfWidth;
    float height = 1.0f / 64.0f;
    while (height < 1.0f && t > peakTime + halfWidth) {
        peakTime += 3.0f * halfWidth;
        halfWidth *= 2.0f;
        height *= 4.0f;
    }
    return height * (1.0f - Power<2>((t - peakTime) / halfWidth));
}

/// The "in" curve of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr std::array FAMILIES{&Sine, &Power<2>, &Power<3>, &Power<4>, &Power<5>,
                              &Expo, &Circ,     &Elastic,  &Back,     &Bounce};

enum Form { In, Out, InOut, FORM_COUNT };

} // namespace

float Eased(Ease ease, float time) {
    if (ease == Ease::Linear) {
        return time;
    }
    if (ease < Ease::InSine || ease > Ease::InOutBounce) {
        ease = DEFAULT_EASE;
    }

    const int number = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto curve = FAMILIES[static_cast<size_t>(number / FORM_COUNT)];
    switch (number % FORM_COUNT) {
        case In: return curve(time);
        case Out: return 1.0f - curve(1.0f - time);
        default: return time < 0.5f ? curve(2.0f * time) / 2.0f : 1.0f - curve(2.0f - 2.0f * time) / 2.0f;
    }
}

} // namespace Engine
