/*
 * Registers DebugSettings with the engine as a data asset type.
 */
#include "devtools/debug_settings.h"

namespace Halvern {

ENGINE_DATA_ASSET(DebugSettings);

} // namespace Halvern
