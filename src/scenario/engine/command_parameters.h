#pragma once

#include "engine/base/enum.h"

/// Names for the positions of values in rows, shared by commands and editing tools.
namespace Halvern::CommandParameters {

inline constexpr int TEXT_CHARA = 0, TEXT_TEXT_INDEX = 1, TEXT_VOICE_INDEX = 2;
inline constexpr int CHARA_CHARA = 0, CHARA_EMOTION = 1;
inline constexpr int CHARA_POSITION_IS_RELETIVE = 1, CHARA_POSITION_IS_SKIP_FADE = 2;
inline constexpr int SCENE_NEXT_SCENE = 0;
inline constexpr int SEQUENCE_NEXT_ID = 0;
inline constexpr int WAIT_TIME = 0;
inline constexpr int FORCUS_UP_ID = 0, FORCUS_UP_WINDOW = 1, FORCUS_UP_FADE = 2, FORCUS_UP_CHARA = 3;
inline constexpr int PROPS_TYPE = 0, PROPS_ID = 1, PROPS_CHARA = 2, PROPS_NODE = 3;
inline constexpr int ID = 0, LOOP = 1, BGM_FADE_DURATION = 0;
inline constexpr int SE_SOURCE = 2, SE_PARAM_ONE = 3, SE_PARAM_TWO = 4, SE_PARAM_THREE = 5;
inline constexpr int LOOKAT_SKIP_ANIM = 2, LOOKAT_SOURCE = 3;
inline constexpr int LOOKAT_PROPTYPE = 4, LOOKAT_PROPID = 5, LOOKAT_PROPNODEID = 6;

// Plain enumerations, so that they serve as indexes without a cast.
struct Fade {
    enum { START_R, START_G, START_B, START_A, END_R, END_G, END_B, END_A, DURATION };
};
struct CharaPosition {
    enum { X, Y, Z };
};
struct ForcusOff {
    enum { Window, Fade };
};
struct Transform {
    enum { PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ };
};
struct Bgm {
    enum { Volume, Fade };
};

/// What an IF row tests.
ENGINE_ENUM(Conditions, Enum = -1, False, True, Switch, Readed, LastSelection);

} // namespace Halvern::CommandParameters
