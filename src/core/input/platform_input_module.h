#pragma once

#include <memory>

#include "core/input/device_module.h"
#include "foundation/singleton_component.h"

namespace Halvern::DeviceModule {

/// Owns the device module and steps it at the start of every frame. It wakes in the splash scene and outlives it.
class PlatformInputModule : public SingletonComponent<PlatformInputModule> {
public:
    /// Made on first use; until then nothing is tracked.
    IDeviceModule& Module();

    /// Ahead of everything that asks the module.
    int ExecutionOrder() const override { return -1000; }

private:
    void InitializeOnAwake() override;
    void EarlyUpdate() override;

    std::unique_ptr<IDeviceModule> m_module;
};

} // namespace Halvern::DeviceModule

namespace Halvern {
using DeviceModule::PlatformInputModule;
}
