#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/system_services.h"

namespace Engine {

/// What lies behind `Application`. A service, which the runtime fills in and a test may change.
struct ApplicationState {
    std::unique_ptr<SystemServices> system = std::make_unique<HeadlessSystem>();
    std::filesystem::path dataFolder;
    /// Where the notices that came with the program lie, such as its licences.
    std::filesystem::path noticesFolder;
    /// Stands in for the system's language.
    std::optional<SystemLanguage> language;
    bool isDeveloper = false;
    int targetFrameRate = -1;
    /// Set once the program has been asked to end.
    std::optional<int> exitStatus;
};

} // namespace Engine
