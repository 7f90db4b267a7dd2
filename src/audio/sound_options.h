#pragma once

#include "data/save/config_save.h"

/// What the sound players read of the game's data. Both have an answer while that data does not exist.
namespace Halvern::SoundOptions {

/// One of the volume options times the master volume.
float Volume(Property<float> ConfigSave::*option);

/// For log lines.
int RunningScenarioID();

} // namespace Halvern::SoundOptions
