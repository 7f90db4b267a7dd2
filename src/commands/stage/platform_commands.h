#pragma once

#include "data/definitions/achievement_define.h"
#include "scenario/engine/sequence_command.h"

// Commands for the rig and the device. All of them finish at once.
namespace Halvern {

/// Gives the play area another radius, or its own again.
class CommandPlayAreaBoundary : public Command<CommandPlayAreaBoundary, CommandTypes::PlayAreaBoundary> {
public:
    CommandPlayAreaBoundary() = default;
    explicit CommandPlayAreaBoundary(const CommandRow& row)
        : IsOverride(row.Flag(0, false)), OverrideRange(row.Float(0, 0.0f)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(IsOverride).Floats(OverrideRange); }

    bool IsOverride = true;
    /// In metres.
    float OverrideRange = 2.0f;
};

class CommandAchievement : public Command<CommandAchievement, CommandTypes::Achievement> {
public:
    ENGINE_NESTED_ENUM(ManipulateType, Prepare, Unlock);

    CommandAchievement() = default;
    explicit CommandAchievement(const CommandRow& row)
        : Target(row.As(0, AchievementDefine::Keys{})), ManiType(row.As(1, ManipulateType::Prepare)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Target, ManiType); }

    AchievementDefine::Keys Target{};
    ManipulateType ManiType = ManipulateType::Prepare;
};

/// Asks a headset for more or less speed. This edition keeps the row, and does nothing with it.
class CommandCpuGpuLevel : public Command<CommandCpuGpuLevel, CommandTypes::CpuGpuLevel> {
public:
    CommandCpuGpuLevel() = default;
    explicit CommandCpuGpuLevel(const CommandRow& row) : CpuLevel(row.Int(0)), GpuLevel(row.Int(1)) {}

    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(CpuLevel, GpuLevel); }

    int CpuLevel = 2;
    int GpuLevel = 2;
};

} // namespace Halvern
