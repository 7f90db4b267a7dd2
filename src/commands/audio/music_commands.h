/*
 * Turns the music rows of a scenario into commands, in two groups: layered tracks, chosen by ID
 * and layer, and simple clips, which carry a volume and a fade time. A command takes its settings
 * from a row in its constructor, and `Save` writes them back to the same columns, so the two have
 * to change together. Integers and floats are counted separately, each from 0. The two commands
 * that start music also tell the preloader what they need.
 */
#pragma once

#include "audio/bgm_player.h"
#include "audio/sound_command.h"
#include "data/definitions/game_define.h"
#include "scenario/engine/sequence_command.h"

namespace Halvern {

/// Plays a layered track. One that can start at once is prepared in this frame and started in the next.
class CommandBgm : public Command<CommandBgm, CommandTypes::PlayBgm>, public ISoundCommand {
public:
    CommandBgm() = default;
    explicit CommandBgm(const CommandRow& row);

    PreloadTypes PreloadType() const override { return PreloadTypes::BgmAdvanced; }
    int PreloadIndex() const override { return ID; }
    // Empty, unlike in `CommandBgmSimple`: a layered track is described to the preloader by type
    // and index alone.
    std::string GetFilePath() const override { return {}; }
    bool PlayCommand(TimelinePlayer& player) override;
    bool UpdateCommand(TimelinePlayer& player, float timeDelta) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(ID, Layer, IsStopMemoryAmbient); }

    TarvoPlayer::Layers Layer = TarvoPlayer::Layers::Ambient;
    /// Fades the stage's ambient sound out over the track's intro.
    bool IsStopMemoryAmbient = true;

private:
    /// Over what is left of the intro of the track that plays.
    void FadeOutStageAmbience(const TimelinePlayer& player) const;
};

// Switches the layered music to another layer and ends at once. A layer without a name throws
// before the player is asked.
class CommandBgmChangeLayer : public Command<CommandBgmChangeLayer, CommandTypes::BgmChangeLayer> {
public:
    CommandBgmChangeLayer() = default;
    explicit CommandBgmChangeLayer(const CommandRow& row) : Layer(row.As<TarvoPlayer::Layers>(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Layer); }

    TarvoPlayer::Layers Layer = TarvoPlayer::Layers::Ambient;
};

// Stops the layered music in the way that the row names. Simple clips have a stop row of their
// own, `CommandBgmSimpleOff`.
class CommandBgmOff : public Command<CommandBgmOff, CommandTypes::StopBgm> {
public:
    CommandBgmOff() = default;
    explicit CommandBgmOff(const CommandRow& row) : StopMode(row.As<BgmPlayer::StopMode>(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(StopMode); }

    BgmPlayer::StopMode StopMode = BgmPlayer::StopMode::Immidiate;
};

/// Loops one clip as music.
class CommandBgmSimple : public Command<CommandBgmSimple, CommandTypes::PlayBgmSimple>, public ISoundCommand {
public:
    CommandBgmSimple() = default;
    explicit CommandBgmSimple(const CommandRow& row);

    PreloadTypes PreloadType() const override { return PreloadTypes::BgmSimple; }
    int PreloadIndex() const override { return ID; }
    // The ID is padded to four digits: 7 gives "Audio/BgmSimple/0007".
    std::string GetFilePath() const override { return Format("Audio/BgmSimple/{0:D4}", ID); }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    // ID is integer 0, while volume and fade time are floats 0 and 1.
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(ID).Floats(Volume, FadeDuration); }

    // Kept just as the row has it. Sound effects differ: their volume is scaled on loading and
    // scaled back on saving.
    float Volume = 1.0f;
    float FadeDuration = GameDefine::FADE_DURATION;
};

// Stops the simple clip over the fade time. The command ends at once, so the scenario runs on
// during the fade.
class CommandBgmSimpleOff : public Command<CommandBgmSimpleOff, CommandTypes::StopBgmSimple> {
public:
    CommandBgmSimpleOff() = default;
    explicit CommandBgmSimpleOff(const CommandRow& row) : FadeDuration(row.Float(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Floats(FadeDuration); }

    float FadeDuration = GameDefine::FADE_DURATION;
};

// Brings the simple clip to a new volume over the fade time, without naming a clip or waiting for
// the change to finish.
class CommandBgmSimpleVolume : public Command<CommandBgmSimpleVolume, CommandTypes::BgmSimpleVolumeChange> {
public:
    CommandBgmSimpleVolume() = default;
    explicit CommandBgmSimpleVolume(const CommandRow& row) : Volume(row.Float(0)), FadeDuration(row.Float(1)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Floats(Volume, FadeDuration); }

    float Volume = 1.0f;
    float FadeDuration = GameDefine::FADE_DURATION;
};

} // namespace Halvern
