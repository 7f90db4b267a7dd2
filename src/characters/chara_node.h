#pragma once

#include "engine/base/enum.h"

namespace Halvern {

/// Where a character can hold a prop. Known to most code as `AdvCharaModel::Node`.
ENGINE_ENUM(CharaNode, Head, RightHand, LeftHand, Count);

} // namespace Halvern
