/*
 * Holds the data of each player command between the table row and the stage. The row constructor
 * reads the columns, PlayCommand applies them, and Save writes them back in the same column order,
 * so a change to one of these two needs the same change in the other. A command made without a row
 * takes the member defaults, which can differ from what a row with missing columns gets.
 */
#pragma once

#include "characters/adv_chara_texture.h"
#include "characters/avatar/avater_defines.h"
#include "commands/characters/chara_command.h"

/// The commands that stage the player and their avatar. Only `CommandPlayerSetChara` ever waits.
namespace Halvern {

/// Stands the player on a spot of the floor.
class CommandPlayerPosition : public Command<CommandPlayerPosition, CommandTypes::PlayerPosition> {
public:
    CommandPlayerPosition() = default;
    explicit CommandPlayerPosition(const CommandRow& row) : Position(row.Vector(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Floats(Position); }

    // Relative to the parent of the main transform, before the height adjustment is added.
    Vector3 Position{0.0f};
};

// Sets the rotation of the main transform outright; it does not add to the current one.
class CommandPlayerRotation : public Command<CommandPlayerRotation, CommandTypes::PlayerRotation> {
public:
    CommandPlayerRotation() = default;
    explicit CommandPlayerRotation(const CommandRow& row) : Rotation(row.Vector(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Floats(Rotation); }

    /// Euler degrees.
    Vector3 Rotation{0.0f};
};

/// Chooses whom the player plays, and their hands. For another character it waits until the avatar has loaded.
class CommandPlayerSetChara : public Command<CommandPlayerSetChara, CommandTypes::SetPlayerChara, ICharaCommand> {
public:
    // The base command needs a character from the start, so a command made without a row begins
    // with this one.
    CommandPlayerSetChara() : Command(CharaID::AVERIN) {}
    // The character column has no fallback, while the two for the hands do: a row that holds
    // nothing but the character gives ShowHands = false and HandModelIndex = 0.
    explicit CommandPlayerSetChara(const CommandRow& row)
        : Command(row.As<CharaID>(0)), ShowHands(row.Flag(1, false)), HandModelIndex(row.Int(2, 0)) {}

    PreloadTypes PreloadType() const override { return PreloadTypes::Avater; }
    // The character's number doubles as the index of the avatar to preload, so it has to be read
    // together with PreloadType.
    int PreloadIndex() const override { return Engine::ToInt(Chara); }
    bool PlayCommand(TimelinePlayer& player) override;
    void OnStart(TimelinePlayer& player) override;
    // Drops the subscription from OnStart, so that a load finishing after this command has ended
    // cannot release the wait of a later one.
    void OnEnd(TimelinePlayer& /*player*/) override { m_loadedSubscription.Dispose(); }
    std::string CreateDescriptionText() const override { return Format("プレイヤーを {0} にする", Chara); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Chara, ShowHands, HandModelIndex); }

    // For a new character this tells the hand loader whether new hands fade in. For the current
    // one, true switches the hand model and false fades the hands out.
    bool ShowHands = false;
    // Has no effect when the character stays the same and ShowHands is false.
    int HandModelIndex = 0;

private:
    // Used when the row names the character already in play, where no load takes place.
    void ChangeHands() const;

    // Set in OnStart and disposed of in OnEnd.
    Subscription m_loadedSubscription;
};

/// Does nothing while the avatar has no hands.
class CommandPlayerArmMotion : public Command<CommandPlayerArmMotion, CommandTypes::PlayerArmMotion> {
public:
    CommandPlayerArmMotion() = default;
    explicit CommandPlayerArmMotion(const CommandRow& row)
        : Motion(row.Int(0)), IsFade(row.Flag(1)), IsPlayAnimation(row.Flag(2)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("腕のモーション {0}", Motion); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Motion, IsFade, IsPlayAnimation); }

    int Motion = 0;
    bool IsFade = true;
    bool IsPlayAnimation = true;
};

/// Chooses what a part of the avatar follows.
class CommandPlayerAvaterTrack : public Command<CommandPlayerAvaterTrack, CommandTypes::PlayerAvaterTrack> {
public:
    CommandPlayerAvaterTrack() = default;
    explicit CommandPlayerAvaterTrack(const CommandRow& row);

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("{0} を {1} に追従", TargetPart, TrackType); }
    void Save(SequenceData::Param& data) const override {
        RowWriter(data).Ints(TargetPart, TrackType).Floats(FadeDuration);
    }

    AvaterParts TargetPart = AvaterParts::Body;
    AvaterTrackTypes TrackType = AvaterTrackTypes::CameraPositon;
    // Applies to a command made without a row; a row that lacks this column gets 0.
    float FadeDuration = 0.3f;
};

// Switches the whole avatar object on or off in one step, without a fade.
class CommandPlayerAvaterVisible : public Command<CommandPlayerAvaterVisible, CommandTypes::AvaterVisible> {
public:
    CommandPlayerAvaterVisible() = default;
    explicit CommandPlayerAvaterVisible(const CommandRow& row) : IsVisible(row.Flag(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return IsVisible ? "アバターを表示" : "アバターを非表示"; }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(IsVisible); }

    bool IsVisible = false;
};

// Inherits the outline settings themselves, so the command can be handed to the avatar as the
// change to make.
class CommandAvaterOutline : public Command<CommandAvaterOutline, CommandTypes::AvaterOutline>,
                             public AvaterOutlineChange {
public:
    CommandAvaterOutline() = default;
    explicit CommandAvaterOutline(const CommandRow& row);

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("{0} のアウトラインを変更", TargetPart); }
    void Save(SequenceData::Param& data) const override;

    AvaterParts TargetPart = AvaterParts::Body;
};

// The row holds the part first and the texture second, the reverse of the argument order of
// ChangeTextureType.
class CommandAvaterTexture : public Command<CommandAvaterTexture, CommandTypes::AvaterTexture> {
public:
    CommandAvaterTexture() = default;
    explicit CommandAvaterTexture(const CommandRow& row)
        : TargetPart(row.As<AvaterParts>(0)), TextureType(row.As<AdvCharaTextureData::TextureType>(1)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override {
        return Format("{0} のテクスチャを {1} に", TargetPart, TextureType);
    }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(TargetPart, TextureType); }

    AvaterParts TargetPart = AvaterParts::Body;
    AdvCharaTextureData::TextureType TextureType = AdvCharaTextureData::TextureType::Normal;
};

} // namespace Halvern
