/*
 * Builds the description that `main` hands to the runtime, with SplashScreen as first scene.
 */
#pragma once

#include "engine/platform/runtime.h"

namespace Halvern {

inline Engine::Program Program() {
    return {.name = "halvern", .title = "Halvern", .firstScene = "SplashScreen", .starter = "SplashScreen"};
}

} // namespace Halvern
