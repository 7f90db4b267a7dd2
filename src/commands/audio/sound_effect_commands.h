#pragma once

#include "audio/sound_command.h"
#include "data/definitions/game_define.h"
#include "scenario/engine/sequence_command.h"

namespace Halvern {

/// Plays an effect without a position: once, over whatever plays, or in a loop.
class CommandSe2D : public Command<CommandSe2D, CommandTypes::PlaySE2D>, public ISoundCommand {
public:
    CommandSe2D() = default;
    explicit CommandSe2D(const CommandRow& row);

    PreloadTypes PreloadType() const override { return PreloadTypes::SoundEffect; }
    int PreloadIndex() const override { return ID; }
    std::string GetFilePath() const override { return Format("Audio/SE/{0:D4}", ID); }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    /// These play at a volume of their own, whatever the row says.
    bool IsAverinFootStep() const;
    bool IsPrologueVoice() const;

    /// The row's, already scaled by `SE_ADJUSTMENT`.
    float Volume = GameDefine::SE_ADJUSTMENT;
    bool IsRepeat = false;

protected:
    float RowVolume() const { return Volume / GameDefine::SE_ADJUSTMENT; }
    std::string_view LoopMark() const { return IsRepeat ? "(Loop)" : ""; }
};

/// Stops every effect that has no position. The id is a note for the writer.
class CommandSe2DOff : public Command<CommandSe2DOff, CommandTypes::StopSE2D> {
public:
    CommandSe2DOff() = default;
    explicit CommandSe2DOff(const CommandRow& row) : ID(row.Int(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(ID); }

    int ID = 0;
};

/// Plays an effect at a point, a character or a prop. One that is not there leaves the row's position as the point.
class CommandSe3D : public Command<CommandSe3D, CommandTypes::PlaySE3D, CommandSe2D> {
public:
    ENGINE_NESTED_ENUM(SourceType, Point, Chara, CharaNode, Prop, PropNode);

    CommandSe3D() = default;
    explicit CommandSe3D(const CommandRow& row);

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    SourceType Source = SourceType::Point;
    /// Relative to the source.
    Vector3 Position{0.0f};
    /// The character, or the kind of prop.
    int FirstIndex = 0;
    /// The character's node, or the prop.
    int SecondIndex = 0;
    /// The prop's anchor.
    int ThirdIndex = 0;

private:
    Vector3 PositionAtChara() const;
    Vector3 PositionAtProp(TimelinePlayer& player) const;
    std::string DescribeSource() const;
};

class CommandSe3DOff : public Command<CommandSe3DOff, CommandTypes::StopSE3D, CommandSe2DOff> {
public:
    using Command::Command;

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
};

/// The two ambient rows are read, but do nothing. A stage's ambient sound is played by the rows of memory mode.
class CommandAmbient : public Command<CommandAmbient, CommandTypes::PlayAmbient, CommandSe2D> {
public:
    using Command::Command;

    PreloadTypes PreloadType() const override { return PreloadTypes::AmbientEffect; }
    std::string GetFilePath() const override { return Format("Audio/Ambient/{0:D3}", ID); }
    bool PlayCommand(TimelinePlayer&) override { return true; }
    std::string CreateDescriptionText() const override;
};

class CommandAmbientOff : public Command<CommandAmbientOff, CommandTypes::StopAmbient, CommandSe2DOff> {
public:
    using Command::Command;

    bool PlayCommand(TimelinePlayer&) override { return true; }
    std::string CreateDescriptionText() const override { return "環境音停止"; }
};

} // namespace Halvern
