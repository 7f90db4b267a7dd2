/*
 * Keeps a separate AnimationIndex enum in a namespace for each character, so one number can stand
 * for different clips: 11 is GW_f012, IH_f012 and OY_f011.
 */
#pragma once

#include "engine/base/enum.h"

// Numbers of the clips that only one character has.
namespace Halvern {

namespace averinDefine {
ENGINE_ENUM(AnimationIndex, AV_060 = 58, AV_059 = 59, SIZE = 2);
}

namespace belcotDefine {
// SIZE counts the clips listed, here three. It is no upper bound for their numbers, which run from
// 14 to 16.
ENGINE_ENUM(AnimationIndex, BC_f015 = 14, BC_f016 = 15, BC_f017 = 16, SIZE = 3);
}

namespace delphyDefine {
ENGINE_ENUM(AnimationIndex, DP_102 = 101, SIZE = 1);
}

namespace edravinDefine {
ENGINE_ENUM(AnimationIndex, EV_f018 = 17, EV_f019 = 18, EV_f020 = 19, EV_f021 = 20, EV_f022 = 21, EV_f023 = 22,
            SIZE = 6);
}

namespace fennickDefine {
ENGINE_ENUM(AnimationIndex, FK_f021 = 20, SIZE = 1);
}

namespace gallowayDefine {
ENGINE_ENUM(AnimationIndex, GW_f012 = 11, GW_f013 = 12, GW_f014 = 13, GW_f015 = 14, SIZE = 4);
}

namespace harrodDefine {
ENGINE_ENUM(AnimationIndex, HD_059 = 58, SIZE = 1);
}

namespace ishmoreDefine {
ENGINE_ENUM(AnimationIndex, IH_f011 = 10, IH_f012 = 11, IH_f013 = 12, IH_f014 = 13, SIZE = 4);
}

namespace ondryDefine {
ENGINE_ENUM(AnimationIndex, OY_f011 = 11, SIZE = 1);
}

} // namespace Halvern
