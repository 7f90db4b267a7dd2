#pragma once

#include <unistd.h>

#include "drive/driver.h"

namespace Bench {

/// Launch options with a data folder that goes with them.
struct ScratchOptions : Engine::LaunchOptions {
    ScratchOptions() {
        dataFolder = std::filesystem::temp_directory_path() / ("halvern-bench-" + std::to_string(getpid()));
    }
    ScratchOptions(const ScratchOptions&) = delete;
    ~ScratchOptions() { std::filesystem::remove_all(dataFolder); }
};

} // namespace Bench
