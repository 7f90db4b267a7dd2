#pragma once

#include "core/input/base_module.h"

namespace Halvern::DeviceModule {

/// The pad. It adds nothing to the base, and this edition never makes one.
class SwitchModule final : public BaseModule {};

} // namespace Halvern::DeviceModule
