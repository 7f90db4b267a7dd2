#pragma once

#include "data/definitions/game_flags.h"
#include "scenario/engine/base_logic_command.h"
#include "scenario/engine/command_parameters.h"

namespace Halvern {

/// Opens a branch whose commands play only when the condition holds.
class CommandLogicIfFlag : public Command<CommandLogicIfFlag, CommandTypes::LogicIfFlag, BaseLogicCommand> {
public:
    using Conditions = CommandParameters::Conditions;

    CommandLogicIfFlag() = default;
    explicit CommandLogicIfFlag(const CommandRow& row)
        : ConditionType(row.As<Conditions>(0)), FlagIndex(row.Int(1)), FlagEquals(row.Flag(2)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(ConditionType, FlagIndex, FlagEquals); }

    Conditions ConditionType = Conditions::Switch;
    /// A flag's number, a scenario's id (below 0 for the one that is playing) or an option's index.
    int FlagIndex = 0;
    /// The value to expect. A test of the last choice ignores it.
    bool FlagEquals = true;

private:
    bool Holds(const TimelinePlayer& player) const;
    std::string ConditionText() const;
};

/// Replaces the open branch with its opposite.
class CommandLogicElse : public Command<CommandLogicElse, CommandTypes::LogicElse, BaseLogicCommand> {
public:
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "} ELSE {"; }
    void Save(SequenceData::Param&) const override {}
};

class CommandLogicEndIf : public Command<CommandLogicEndIf, CommandTypes::LogicEndIf, BaseLogicCommand> {
public:
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "} ENDIF"; }
    void Save(SequenceData::Param&) const override {}
};

/// Sets a story flag. A number that is no flag stops the scenario.
class CommandSetGameFlag : public Command<CommandSetGameFlag, CommandTypes::SetGameFlag> {
public:
    CommandSetGameFlag() = default;
    explicit CommandSetGameFlag(const CommandRow& row) : TargetFlag(row.As<GameFlags>(0)), ValueToSet(row.Flag(1)) {}

    bool PlayInHardSkip() const override { return true; }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("フラグ [{0}] = {1}", TargetFlag, ValueToSet); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(TargetFlag, ValueToSet); }

    GameFlags TargetFlag{};
    bool ValueToSet = true;
};

} // namespace Halvern
