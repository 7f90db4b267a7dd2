/*
 * Registers the head component with the engine so scenes can use it.
 */
#include "core/platform/head_object.h"

namespace Halvern {

ENGINE_COMPONENT(HeadObject);

} // namespace Halvern
