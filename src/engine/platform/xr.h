#pragma once

#include <string>

namespace Engine {

/// What the engine knows of a head-mounted display; reach it with `Service<XRSettings>()`. No display backend here
/// drives one, so the layer is off in every ordinary run.
struct XRSettings {
    bool enabled = false;
    std::string loadedDeviceName;
};

} // namespace Engine
