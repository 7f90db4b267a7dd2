/*
 * Translates between a stored option and the row index that shows it, with one table for each
 * group of options. ShownIndex and Store look the option up in the same table and apply inverse
 * formulas, so a change to one needs its counterpart in the other.
 */
#include "ingame/menu/panels/config_options.h"

#include <algorithm>

namespace Halvern::ConfigOptions {
namespace {

using ConfigTypes = SubMenuConfig::ConfigTypes;
using DisplayTypes = SubMenuConfig::DisplayTypes;
using SoundTypes = SubMenuConfig::SoundTypes;

/// Speeds are stored as steps about the middle option.
constexpr int SPEED_STEPS = ConfigSave::MAX_SPEED_STEP;
constexpr int VOLUME_SEGMENTS = 10;
constexpr int NO_OPTION = -1;

template <typename Type, typename Value>
struct Option {
    Type type;
    // A pointer to member, so the constant tables serve whichever ConfigSave is passed in.
    Property<Value> ConfigSave::*member;
};

constexpr Option<ConfigTypes, int> SPEEDS[] = {{ConfigTypes::MessageSpeed, &ConfigSave::MessageSpeed},
                                               {ConfigTypes::CameraMoveSpeed, &ConfigSave::CameraMoveSpeed}};
/// True is the second option.
constexpr Option<ConfigTypes, bool> SWITCHES[] = {
    {ConfigTypes::CameraHorizontalReverse, &ConfigSave::CameraHorizontalReverse},
    {ConfigTypes::CameraVerticalReverse, &ConfigSave::CameraVerticalReverse},
    {ConfigTypes::Vibrate, &ConfigSave::DisableVibrate}};
/// True is the first option.
constexpr Option<DisplayTypes, bool> DISPLAYS[] = {{DisplayTypes::DisplaySubTitle, &ConfigSave::DisplaySubTitle},
                                                   {DisplayTypes::DisplayGuide, &ConfigSave::DisplayGuide}};
constexpr Option<SoundTypes, float> VOLUMES[] = {{SoundTypes::Master, &ConfigSave::MasterVolume},
                                                 {SoundTypes::BGM, &ConfigSave::BgmVolume},
                                                 {SoundTypes::SE, &ConfigSave::SeVolume},
                                                 {SoundTypes::Voice, &ConfigSave::VoiceVolume}};

/// Null when the table lacks that type.
template <typename Type, typename Value, size_t COUNT>
Property<Value>* Find(ConfigSave& config, const Option<Type, Value> (&table)[COUNT], Type type) {
    const auto option = std::ranges::find(table, type, &Option<Type, Value>::type);
    // Points into config itself, so a value set through it lands in the save and the pointer must
    // not outlive it.
    return option == std::end(table) ? nullptr : &(config.*option->member);
}

} // namespace

int ShownIndex(ConfigSave& config, ConfigTypes type) {
    if (const auto* speed = Find(config, SPEEDS, type)) {
        // Shifts the lowest step to index 0: if the maximum step were 2, steps -2, 0 and 2 would
        // show as 0, 2 and 4.
        return ConfigSave::OfferedSpeedStep(speed->Value()) + SPEED_STEPS;
    }
    const auto* flag = Find(config, SWITCHES, type);
    // Vibrate is stored as DisableVibrate, so index 1 there means that vibration is off.
    return flag ? static_cast<int>(flag->Value()) : NO_OPTION;
}

int ShownIndex(ConfigSave& config, DisplayTypes type) {
    const auto* isShown = Find(config, DISPLAYS, type);
    // Inverted, because the first option means shown: true gives index 0 and false gives 1.
    return isShown ? static_cast<int>(!isShown->Value()) : NO_OPTION;
}

int ShownIndex(ConfigSave& config, SoundTypes type) {
    const auto* volume = Find(config, VOLUMES, type);
    // In single precision, where 0.7 times ten rounds to seven; in double it falls just short.
    const float segments = volume ? volume->Value() * VOLUME_SEGMENTS : 0;
    // 0.7 makes 7 segments and index 6, and 0.75 is cut to the same. Zero is raised to one
    // segment, index 0, while values above 1 end at index 9.
    return std::clamp(Engine::TruncateToInt(segments), 1, VOLUME_SEGMENTS) - 1;
}

void Store(ConfigSave& config, ConfigTypes type, int index) {
    if (auto* speed = Find(config, SPEEDS, type)) {
        speed->SetValue(index - SPEED_STEPS);
    } else if (auto* flag = Find(config, SWITCHES, type)) {
        // An index other than 1 stores false; none is rejected.
        flag->SetValue(index == 1);
    }
}

void Store(ConfigSave& config, DisplayTypes type, int index) {
    if (auto* isShown = Find(config, DISPLAYS, type)) {
        isShown->SetValue(index == 0);
    }
}

void Store(ConfigSave& config, SoundTypes type, int index) {
    if (auto* volume = Find(config, VOLUMES, type)) {
        // Index 6 stores 0.7, which shows as 6 again. Index 0 stores 0.1, not silence, and index 9
        // stores full volume.
        volume->SetValue(static_cast<float>(index + 1) / VOLUME_SEGMENTS);
    }
}

} // namespace Halvern::ConfigOptions
