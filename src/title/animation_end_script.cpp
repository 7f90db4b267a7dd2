/*
 * Registers a component whose one action does nothing when called.
 */
#include "title/animation_end_script.h"

namespace Halvern {

ENGINE_COMPONENT(AnimationEndScript);

} // namespace Halvern
