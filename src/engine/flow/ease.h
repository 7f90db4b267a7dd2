#pragma once

#include "engine/base/enum.h"

namespace Engine {

/// The shape of a movement over time. Content stores these by number, so the numbers are fixed:
///
///           Sine  Quad  Cubic  Quart  Quint  Expo  Circ  Elastic  Back  Bounce
///   In        2     5      8     11     14    17    20       23    26      29
///   Out       3     6      9     12     15    18    21       24    27      30
///   InOut     4     7     10     13     16    19    22       25    28      31
///
/// 1 is Linear. 0 and every other number stand for DEFAULT_EASE.
ENGINE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce);

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// How far a movement has come when the fraction `time` of its duration has passed: 0 at 0 and 1 at 1. Elastic and
/// back curves overshoot in between. The time is not clamped.
float Eased(Ease ease, float time);

} // namespace Engine
