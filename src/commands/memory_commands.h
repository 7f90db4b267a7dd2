#pragma once

#include "characters/memory/spotlight_types.h"
#include "commands/audio/music_commands.h"
#include "commands/characters/acting_commands.h"
#include "commands/characters/placement.h"

namespace Halvern {

class AdvMemoryChara;

class CommandMemoryModeStart : public Command<CommandMemoryModeStart, CommandTypes::MemoryStart> {
public:
    CommandMemoryModeStart() = default;
    explicit CommandMemoryModeStart(const CommandRow& row) : SpotlightType(row.As(0, SpotlightTypes::Day)) {}

    bool PlayInHardSkip() const override { return true; }
    PreloadTypes PreloadType() const override { return PreloadTypes::MemoryModeStart; }
    int PreloadIndex() const override { return 0; }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("回想モード開始：{0}", SpotlightType); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(SpotlightType); }

    SpotlightTypes SpotlightType = SpotlightTypes::Day;
};

class CommandMemoryModeEnd : public Command<CommandMemoryModeEnd, CommandTypes::MemoryEnd> {
public:
    bool PlayInHardSkip() const override { return true; }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "回想モード終了"; }
    void Save(SequenceData::Param& /*data*/) const override {}
};

/// Stands a figure on a circle around the player, turns it, or both; inside a dip if it is shown and the row asks.
class CommandMemoryCharaTransform
    : public Command<CommandMemoryCharaTransform, CommandTypes::MemoryCharaTransform, ICharaCommand> {
public:
    CommandMemoryCharaTransform() : Command(CharaID::EDRAVINE_C) {}
    explicit CommandMemoryCharaTransform(const CommandRow& row);

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    bool IsFade = true;
    bool IsMove = false;
    bool IsRotate = false;
    float Radius = 7.0f;
    float Angle = 0.0f;
    /// From the point on the circle, along the figure's own axes.
    Vector3 Offset{0.0f};
    Placement::RotationType RotationMode = Placement::RotationType::World;
    Vector3 Rotation{0.0f};

private:
    void Apply(AdvMemoryChara& figure) const;
};

/// The monochrome bubble, over a figure.
class CommandMemoryEmotion : public Command<CommandMemoryEmotion, CommandTypes::MemoryEmotion, CommandEmotion> {
public:
    CommandMemoryEmotion() = default;
    /// Its offset is required.
    explicit CommandMemoryEmotion(const CommandRow& row)
        : Command{row.As<CharaID>(0), row.As<EmotionImage::Types>(1), row.Vector(0)} {}

protected:
    void Generate(TimelinePlayer& player) const override;
};

/// These three do to the stage's own ambient source what their bases do to the music. On a stage without one they log
/// an error.
class CommandMemoryAmbient : public Command<CommandMemoryAmbient, CommandTypes::MemoryAmbient, CommandBgmSimple> {
public:
    using Command::Command;

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override {
        return Format("回想環境音再生：ID {0}, 音量 {1}", ID, Volume);
    }
};

class CommandMemoryAmbientOff
    : public Command<CommandMemoryAmbientOff, CommandTypes::MemoryAmbientOff, CommandBgmSimpleOff> {
public:
    using Command::Command;

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "回想環境音停止"; }
};

class CommandMemoryAmbientVolume
    : public Command<CommandMemoryAmbientVolume, CommandTypes::MemoryAmbientVolume, CommandBgmSimpleVolume> {
public:
    using Command::Command;

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("回想環境音の音量：{0}", Volume); }
};

} // namespace Halvern
