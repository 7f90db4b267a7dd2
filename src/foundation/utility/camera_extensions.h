#pragma once

#include <string_view>

#include "engine/render/camera.h"

/// Changes which layers a camera draws.
namespace Halvern::CameraExtensions {

/// A mask, or the name of one layer. A name that no layer has throws.
struct Layers {
    Layers(Engine::LayerMask layers) : mask(layers) {}
    Layers(std::string_view name) : mask(Engine::LayerMask::Named({name})) {}
    Layers(const char* name) : Layers(std::string_view(name)) {}

    Engine::LayerMask mask;
};

inline void ShowLayers(Engine::Camera& camera, Layers layers) {
    camera.SetCullingMask(camera.CullingMask() | layers.mask);
}

inline void HideLayers(Engine::Camera& camera, Layers layers) {
    camera.SetCullingMask(camera.CullingMask() & ~layers.mask);
}

inline void ToggleLayers(Engine::Camera& camera, Layers layers) {
    camera.SetCullingMask({camera.CullingMask().bits ^ layers.mask.bits});
}

inline void SwitchLayers(Engine::Camera& camera, Layers layers, bool isShown) {
    isShown ? ShowLayers(camera, layers) : HideLayers(camera, layers);
}

/// Whether the camera draws all of them.
inline bool ShowsLayers(const Engine::Camera& camera, Layers layers) {
    return (camera.CullingMask() & layers.mask) == layers.mask;
}

} // namespace Halvern::CameraExtensions
