/*
 * Registers the two blend shape tables as data asset types.
 */
#include "characters/morph_target_data.h"

namespace Halvern {

ENGINE_DATA_ASSET(AdvCharaMorpthTargetData);
ENGINE_DATA_ASSET(AdvCharaLookAtMorpthTargetData);

} // namespace Halvern
