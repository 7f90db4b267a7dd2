/*
 * Creates the touch module on the first request and afterwards updates it once a frame.
 */
#include "core/input/platform_input_module.h"

#include "core/input/mobile_module.h"
#include "engine/scene/scenes.h"

namespace Halvern::DeviceModule {

ENGINE_COMPONENT(PlatformInputModule);

IDeviceModule& PlatformInputModule::Module() {
    if (!m_module) {
        m_module = std::make_unique<MobileModule>();
        m_module->Initialize();
    }
    return *m_module;
}

void PlatformInputModule::InitializeOnAwake() {
    Engine::Scenes::KeepForever(Object());
}

void PlatformInputModule::EarlyUpdate() {
    // Updating does not create the module, so initialisation, with its frame rate change, waits
    // for the first Module() call.
    if (m_module) {
        m_module->Update();
    }
}

} // namespace Halvern::DeviceModule
