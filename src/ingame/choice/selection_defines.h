#pragma once

#include "characters/props/prop_defines.h"
#include "data/definitions/game_define.h"

namespace Halvern {

namespace SelectionDefines {

/// A `Normal` choice jumps to its option's scenario; a `Finale` only notes the index, for an IF row to test.
ENGINE_ENUM(Modes, Normal, Finale);
ENGINE_ENUM(TargetTypes, Chara, Prop, FocusUp, Yourself);
ENGINE_ENUM(CollisionTypes, NoMake, MakeCollision);

} // namespace SelectionDefines

/// One option of a choice: what it is pinned to, and where it leads.
struct SelectionOptions {
    /// The ints that it takes up in a row.
    static constexpr int PARAM_MAX = 6;

    SelectionDefines::TargetTypes SelectType() const { return static_cast<SelectionDefines::TargetTypes>(TypeInt); }
    CharaID TargetChara() const { return static_cast<CharaID>(TargetIndexOne); }
    PropDefines::PropType TargetPropType() const {
        return TargetIndexOne == 0 ? PropDefines::PropType::Static : PropDefines::PropType::Dynamic;
    }
    int TargetPropIndex() const { return TargetIndexTwo; }
    int TargetFocusWindowIndex() const { return TargetIndexOne; }

    /// Kept with the row, as is the third index; neither changes anything in play.
    SelectionDefines::CollisionTypes MakeCollisionType = SelectionDefines::CollisionTypes::NoMake;
    int TypeInt = 0;
    int TargetIndexOne = 0;
    int TargetIndexTwo = 0;
    int TargetIndexThree = 0;
    int NextSequenceIndex = 0;
};

} // namespace Halvern
