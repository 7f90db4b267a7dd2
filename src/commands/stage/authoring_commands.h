/*
 * Keeps rows that leave no mark on the stage, so that a table holding them can still be loaded,
 * described and saved. The memo and the test command only write to the log. The background rows
 * share a base that marks them as deprecated and holds the index of the part they once acted on;
 * the classes below it add the values to be carried from the row's constructor to Save.
 */
#pragma once

#include "scenario/engine/sequence_command.h"

// Commands that the player never notices: the writers' own, and retired ones that old tables still hold.
namespace Halvern {

/// A writer's memo, which goes to the log.
class CommandEditorNote : public Command<CommandEditorNote, CommandTypes::EditorNote> {
public:
    CommandEditorNote() = default;
    explicit CommandEditorNote(const CommandRow& row) : Text(row.String(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    // Shows the first line alone, whichever line break ends it: "ab\r\ncd" gives "ab". Without a
    // break, find_first_of returns npos and substr takes the whole text.
    std::string CreateDescriptionText() const override { return Text.substr(0, Text.find_first_of("\r\n")); }
    // The whole memo is saved, line breaks included, as the string that the constructor reads at
    // index 0.
    void Save(SequenceData::Param& data) const override { data.DataString.push_back(Text); }

    std::string Text = "メモを記入してください";
};

/// For trying out editing tools. No row converts to it.
class CommandTest : public Command<CommandTest, CommandTypes::Test> {
public:
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "テストコマンド"; }
    void Save(SequenceData::Param& /*data*/) const override {}
};

/// What was done to a part of the background before stages had props. These rows are kept, and do nothing.
class BaseCommandEnvironmentProps : public ISequenceCommand {
public:
    BaseCommandEnvironmentProps() = default;
    explicit BaseCommandEnvironmentProps(int index) : Index(index) {}

    // Holds for each of the four background commands below, as none of them overrides it.
    bool IsDeprecated() const override { return true; }

    int Index = 0;
};

// Keeps an old move: the index is integer 0 and the position takes floats 0 to 2.
class CommandEnvironmentPropsPosition
    : public Command<CommandEnvironmentPropsPosition, CommandTypes::EnvironmentPropsPosition,
                     BaseCommandEnvironmentProps> {
public:
    CommandEnvironmentPropsPosition() = default;
    explicit CommandEnvironmentPropsPosition(const CommandRow& row) : Command(row.Int(0)), Position(row.Vector(0)) {}

    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Index).Floats(Position); }

    Vector3 Position{0.0f};
};

// Has the same row layout as the position command, so only the command type tells a rotation from
// a move.
class CommandEnvironmentPropsRotation
    : public Command<CommandEnvironmentPropsRotation, CommandTypes::EnvironmentPropsRotation,
                     BaseCommandEnvironmentProps> {
public:
    CommandEnvironmentPropsRotation() = default;
    explicit CommandEnvironmentPropsRotation(const CommandRow& row) : Command(row.Int(0)), Rotation(row.Vector(0)) {}

    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Index).Floats(Rotation); }

    Vector3 Rotation{0.0f};
};

class CommandEnvironmentPropsOn
    : public Command<CommandEnvironmentPropsOn, CommandTypes::EnvironmentPropsOn, BaseCommandEnvironmentProps> {
public:
    CommandEnvironmentPropsOn() = default;
    // The flag sits at integer 1, after the index, and Save must keep that order.
    explicit CommandEnvironmentPropsOn(const CommandRow& row) : Command(row.Int(0)), IsActive(row.Flag(1)) {}

    std::string CreateDescriptionText() const override { return Format("背景Props表示: ID = {0}", Index); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Index, IsActive); }

    bool IsActive = false;
};

// Derives from the command for showing but has a shorter row, with the index alone. IsActive
// therefore stays false, and Save leaves it out.
class CommandEnvironmentPropsOff
    : public Command<CommandEnvironmentPropsOff, CommandTypes::EnvironmentPropsOff, CommandEnvironmentPropsOn> {
public:
    CommandEnvironmentPropsOff() = default;
    // Index belongs to a base class, so it can only be assigned here in the body.
    explicit CommandEnvironmentPropsOff(const CommandRow& row) { Index = row.Int(0); }

    std::string CreateDescriptionText() const override { return Format("背景Props非表示: ID = {0}", Index); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Index); }
};

} // namespace Halvern
