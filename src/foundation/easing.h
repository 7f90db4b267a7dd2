#pragma once

#include "engine/flow/ease.h"
#include "foundation/engine_types.h"
#include "foundation/math/quaternion_extension.h"

/// Interpolations of the form f(start, end, value), for numbers, vectors and colours. Each gives `start` at 0 and `end`
/// at 1, and none clamps. They can be called directly or handed to a Tweener.
namespace Halvern::Easing {

template <Engine::Ease Kind>
struct Curve {
    template <class T>
    requires std::is_class_v<T> T operator()(const T& start, const T& end, float value) const {
        return Engine::LerpUnclamped(start, end, Engine::Eased(Kind, value));
    }
    float operator()(float start, float end, float value) const {
        return Engine::LerpUnclamped(start, end, Engine::Eased(Kind, value));
    }
    Quaternion operator()(const Quaternion& start, const Quaternion& end, float value) const {
        return QuaternionExtension::SlerpUnclamped(start, end, Engine::Eased(Kind, value));
    }
};

inline constexpr Curve<Engine::Ease::Linear> Linear;
inline constexpr Curve<Engine::Ease::InSine> EaseInSine;
inline constexpr Curve<Engine::Ease::OutSine> EaseOutSine;
inline constexpr Curve<Engine::Ease::InOutSine> EaseInOutSine;
inline constexpr Curve<Engine::Ease::InQuad> EaseInQuad;
inline constexpr Curve<Engine::Ease::OutQuad> EaseOutQuad;
inline constexpr Curve<Engine::Ease::InOutQuad> EaseInOutQuad;
inline constexpr Curve<Engine::Ease::InCubic> EaseInCubic;
inline constexpr Curve<Engine::Ease::OutCubic> EaseOutCubic;
inline constexpr Curve<Engine::Ease::InOutCubic> EaseInOutCubic;
inline constexpr Curve<Engine::Ease::InQuart> EaseInQuart;
inline constexpr Curve<Engine::Ease::OutQuart> EaseOutQuart;
inline constexpr Curve<Engine::Ease::InOutQuart> EaseInOutQuart;
inline constexpr Curve<Engine::Ease::InQuint> EaseInQuint;
inline constexpr Curve<Engine::Ease::OutQuint> EaseOutQuint;
inline constexpr Curve<Engine::Ease::InOutQuint> EaseInOutQuint;
inline constexpr Curve<Engine::Ease::InExpo> EaseInExpo;
inline constexpr Curve<Engine::Ease::OutExpo> EaseOutExpo;
inline constexpr Curve<Engine::Ease::InOutExpo> EaseInOutExpo;
inline constexpr Curve<Engine::Ease::InCirc> EaseInCirc;
inline constexpr Curve<Engine::Ease::OutCirc> EaseOutCirc;
inline constexpr Curve<Engine::Ease::InOutCirc> EaseInOutCirc;
inline constexpr Curve<Engine::Ease::InElastic> EaseInElastic;
inline constexpr Curve<Engine::Ease::OutElastic> EaseOutElastic;
inline constexpr Curve<Engine::Ease::InOutElastic> EaseInOutElastic;
inline constexpr Curve<Engine::Ease::InBack> EaseInBack;
inline constexpr Curve<Engine::Ease::OutBack> EaseOutBack;
inline constexpr Curve<Engine::Ease::InOutBack> EaseInOutBack;
inline constexpr Curve<Engine::Ease::InBounce> EaseInBounce;
inline constexpr Curve<Engine::Ease::OutBounce> EaseOutBounce;
inline constexpr Curve<Engine::Ease::InOutBounce> EaseInOutBounce;

/// From one angle in degrees to another, the short way round.
float Clerp(float start, float end, float value);

/// The progress of a spring that is let go at 0: it overshoots, swings and rests at 1. `value` is clamped.
float GetSpringValue(float value);

template <class T>
T Spring(const T& start, const T& end, float value) {
    return Engine::LerpUnclamped(start, end, GetSpringValue(value));
}

/// A swing of at most `amplitude` about 0 that has died away at 1.
float Punch(float amplitude, float value);

} // namespace Halvern::Easing
