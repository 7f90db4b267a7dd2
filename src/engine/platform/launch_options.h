#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/input/screen.h"
#include "engine/platform/system_services.h"

namespace Engine {

/// What the person who starts the program may choose.
struct LaunchOptions {
    /// Stands in for the bundled content, unless it is empty.
    std::filesystem::path contentFolder;
    /// Folders laid over the bundled content; the last one wins.
    std::vector<std::filesystem::path> contentOverlays;
    /// The persistent data path. Empty stands for the user's data folder.
    std::filesystem::path dataFolder;
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    bool isFullscreen = false;
    /// Stands in for the device's language.
    std::optional<SystemLanguage> language;
    bool isDeveloper = false;
};

} // namespace Engine
