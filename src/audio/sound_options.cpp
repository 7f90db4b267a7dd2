/*
 * Reads the sound settings and the scenario's id, with fallbacks for when the data singletons do
 * not exist.
 */
#include "audio/sound_options.h"

#include "data/game_data.h"
#include "data/local_data.h"

namespace Halvern::SoundOptions {

float Volume(Property<float> ConfigSave::*option) {
    if (!GameData::HasInstance()) {
        return 1.0f;
    }
    const ConfigSave& config = GameData::Instance()->ConfigData();
    // An option of 0.5 under a master of 0.8 gives 0.4.
    return (config.*option).Value() * config.MasterVolume.Value();
}

int RunningScenarioID() {
    return LocalData::HasInstance() ? LocalData::Instance()->NextScenarioID() : GameDefine::INVALID_VALUE;
}

} // namespace Halvern::SoundOptions
