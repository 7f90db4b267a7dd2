#pragma once

#include "engine/assets/fields.h"
#include "engine/base/enum.h"

namespace Halvern {

namespace PropDefines {

ENGINE_ENUM(PropType, Static, Dynamic);

/// How a change is shown: at once, as a tween, or hidden behind a fade out and in.
ENGINE_ENUM(FadeModes, None, Smooth, Dither);

/// The frame in which a scenario places a prop.
ENGINE_ENUM(RelativeModes, World = 0, WorldAdditive = 1, Self = 10, Player = 20, PlayerAvaterBody = 21,
            PlayerAvaterHand = 22, Chara = 30, CharaNode = 31, OtherProp = 40, OtherPropAnchor = 41, RealHead = 50,
            RealHand = 51, RealFoot = 52);

} // namespace PropDefines

/// One thing that a dynamic prop can do.
struct PropActionParam {
    void Describe(Engine::Fields& fields) { fields("TriggerName", TriggerName); }
    bool IsValid() const { return Index != -1; }

    /// Its place in the prop's list, from when the prop wakes.
    int Index = -1;
    /// The animator trigger that plays it.
    std::string TriggerName;
};

} // namespace Halvern
