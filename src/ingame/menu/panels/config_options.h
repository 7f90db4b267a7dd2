#pragma once

#include "data/save/config_save.h"
#include "ingame/menu/panels/sub_menu_config.h"

/// Between the stored options and the index that a row of the settings shows. A stored value out of range shows as the
/// nearest index. A type that names no option stores nothing, and shows -1, or 0 on a volume bar.
namespace Halvern::ConfigOptions {

int ShownIndex(ConfigSave& config, SubMenuConfig::ConfigTypes type);
int ShownIndex(ConfigSave& config, SubMenuConfig::DisplayTypes type);
int ShownIndex(ConfigSave& config, SubMenuConfig::SoundTypes type);

void Store(ConfigSave& config, SubMenuConfig::ConfigTypes type, int index);
void Store(ConfigSave& config, SubMenuConfig::DisplayTypes type, int index);
void Store(ConfigSave& config, SubMenuConfig::SoundTypes type, int index);

} // namespace Halvern::ConfigOptions
