#pragma once

#include "engine/base/enum.h"

namespace Halvern {

/// The time of day that a memory's spotlight tells.
ENGINE_ENUM(SpotlightTypes, Day, Evening, Night);

} // namespace Halvern
