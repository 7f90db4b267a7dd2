#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/sound_define.h"

namespace Halvern {

/// What the loaders need to know of a command whose sound must be loaded before the scenario plays.
class ISoundCommand {
public:
    virtual ~ISoundCommand() = default;

    /// The address of the clip; empty for layered music, whose clips the music table names.
    virtual std::string GetFilePath() const = 0;

    int ID = 0;
    /// Filled in by the loaders. Playing looks the clip up by id all the same.
    AudioClipPtr Clip;
};

using SoundCommands = std::vector<std::shared_ptr<ISoundCommand>>;

} // namespace Halvern
