#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

/// Reads no input; scenes may name it.
class GalleryTestInput : public Engine::Component {};

} // namespace Halvern
