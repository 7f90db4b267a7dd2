/*
 * Turns game flags into the achievements they earn, by finding the run that holds the flag and
 * adding its distance from the run's start to the first key.
 */
#include "data/definitions/achievement_define.h"

#include <array>

namespace Halvern::AchievementDefine {

namespace {

/// Consecutive flags that earn consecutive achievements.
struct Run {
    GameFlags first;
    GameFlags last;
    Keys firstKey;
};

// Within a run both enums must keep the same order without gaps. CompleteChapter1_3 lies 2 after
// its run's first flag, so it earns the key 2 after ACH_VELTRIS_COMPLETE_01_01.
constexpr std::array RUNS{
    Run{GameFlags::EndingEdravine, GameFlags::EndingIshmore, Keys::ACH_VELTRIS_COMPLETE_EDRAVINE},
    Run{GameFlags::EndingDelphy, GameFlags::EndingDelphy, Keys::ACH_VELTRIS_COMPLETE_DELPHY},
    Run{GameFlags::EndingGalloway, GameFlags::EndingHarrode, Keys::ACH_VELTRIS_COMPLETE_GALLOWAY},
    Run{GameFlags::CompleteChapter1_1, GameFlags::CompleteChapter1_7, Keys::ACH_VELTRIS_COMPLETE_01_01},
    Run{GameFlags::CompleteChapter2_1, GameFlags::CompleteChapter2_10, Keys::ACH_VELTRIS_COMPLETE_02_01},
};

} // namespace

Keys FlagToKey(GameFlags flag) {
    for (const Run& run : RUNS) {
        if (flag >= run.first && flag <= run.last) {
            return static_cast<Keys>(static_cast<int>(run.firstKey) + static_cast<int>(flag) -
                                     static_cast<int>(run.first));
        }
    }
    return Keys::Null;
}

Stream<Keys> FlagToKeys(const Stream<GameFlags>& flags) {
    // Flags that earn nothing come through as Null, so subscribers have to expect it.
    return flags.Map(FlagToKey);
}

} // namespace Halvern::AchievementDefine
