#pragma once

#include "data/definitions/game_flags.h"
#include "foundation/engine_types.h"

namespace Halvern::AchievementDefine {

/// The names are the keys reported to the platform. `Null` is no achievement.
ENGINE_ENUM(Keys, ACH_VELTRIS_COMPLETE_01_01, ACH_VELTRIS_COMPLETE_01_02, ACH_VELTRIS_COMPLETE_01_03,
            ACH_VELTRIS_COMPLETE_01_04, ACH_VELTRIS_COMPLETE_01_05, ACH_VELTRIS_COMPLETE_01_06,
            ACH_VELTRIS_COMPLETE_01_07, ACH_VELTRIS_COMPLETE_02_01, ACH_VELTRIS_COMPLETE_02_02,
            ACH_VELTRIS_COMPLETE_02_03, ACH_VELTRIS_COMPLETE_02_04, ACH_VELTRIS_COMPLETE_02_05,
            ACH_VELTRIS_COMPLETE_02_06, ACH_VELTRIS_COMPLETE_02_07, ACH_VELTRIS_COMPLETE_02_08,
            ACH_VELTRIS_COMPLETE_02_09, ACH_VELTRIS_COMPLETE_02_10, ACH_VELTRIS_COMPLETE_02_11,
            ACH_VELTRIS_COMPLETE_DELPHY, ACH_VELTRIS_COMPLETE_EDRAVINE, ACH_VELTRIS_COMPLETE_ISHMORE,
            ACH_VELTRIS_COMPLETE_GALLOWAY, ACH_VELTRIS_COMPLETE_HARRODE, ACH_VELTRIS_OPEN_GALLERY, Null = 1023);

/// The achievement that a story flag earns. The last chapter's and the gallery's follow from no flag.
Keys FlagToKey(GameFlags flag);
/// FlagToKey of every flag, `Null` included.
Stream<Keys> FlagToKeys(const Stream<GameFlags>& flags);

} // namespace Halvern::AchievementDefine
