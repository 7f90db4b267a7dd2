/*
 * Declares the timeline commands for a character's attachment, mirroring, outline, style and
 * texture. Their row constructors take the character from the first int and the remaining values
 * from fixed positions, which Save must write in the same order. The work itself is done in the
 * PlayOn overrides, which get the character ready to use. Field initialisers give the values of a
 * command built without a row.
 */
#pragma once

#include "characters/adv_chara_texture.h"
#include "commands/characters/chara_command.h"

namespace Halvern {

/// Hangs a character on the player's view, at half size unless the row says otherwise.
class CommandCharaAttachPlayer
    : public Command<CommandCharaAttachPlayer, CommandTypes::CharaAttachPlayer, BaseCommandOnChara> {
public:
    CommandCharaAttachPlayer() = default;
    explicit CommandCharaAttachPlayer(const CommandRow& row);

    std::string CreateDescriptionText() const override { return Format("{0} をプレイヤーにアタッチ", Chara); }
    void Save(SequenceData::Param& data) const override;

    // Floats 0 to 2 of the row, relative to the parent that IsRotateWithPlayer picks.
    Vector3 Position{0.0f};
    // Floats 3 to 5 of the row.
    Vector3 Rotation{0.0f};
    /// Stored only.
    bool IsBasePosition = false;
    // True hangs the character on the avatar's message pivot, false on the camera anchor.
    bool IsRotateWithPlayer = false;
    // True keeps scale 1 instead of 0.5.
    bool IsAvoidScaling = false;

protected:
    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;
};

// Ends an attachment. The character is all it needs, so that is all the row holds.
class CommandCharaDetachPlayer
    : public Command<CommandCharaDetachPlayer, CommandTypes::CharaDetachPlayer, BaseCommandOnChara> {
public:
    CommandCharaDetachPlayer() = default;
    explicit CommandCharaDetachPlayer(const CommandRow& row) : Command(row.As<CharaID>(0)) {}

    std::string CreateDescriptionText() const override { return Format("{0} をプレイヤーからデタッチ", Chara); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Chara); }

protected:
    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;
};

/// Draws a character left for right, as a reflection.
class CommandCharaSetMirrorMode
    : public Command<CommandCharaSetMirrorMode, CommandTypes::CharaSetMirrorMode, BaseCommandOnChara> {
public:
    // Rows store these as numbers, so reordering them would change the meaning of saved rows.
    ENGINE_NESTED_ENUM(MirrorModeTypes, NoMirror, DrawOnlyMirror);

    CommandCharaSetMirrorMode() = default;
    // The third int is optional: a row that lacks it does not track the player's head.
    explicit CommandCharaSetMirrorMode(const CommandRow& row)
        : Command(row.As<CharaID>(0)),
          MirrorMode(row.As<MirrorModeTypes>(1)),
          isTrackingPlayerHead(row.Flag(2, false)) {}

    std::string ToString() const override { return Format("{0} : {1}", Type(), Chara); }
    std::string CreateDescriptionText() const override { return Format("{0} のミラー設定：{1}", Chara, MirrorMode); }
    void Save(SequenceData::Param& data) const override {
        RowWriter(data).Ints(Chara, MirrorMode, isTrackingPlayerHead);
    }

    // With this default the command turns mirroring off.
    MirrorModeTypes MirrorMode = MirrorModeTypes::NoMirror;
    // Handed to the character along with the scale, whichever mode is set.
    bool isTrackingPlayerHead = false;

protected:
    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;
};

/// Changes a character's outline: inside a dip if `FadeDuration` is above 0, and otherwise smoothly over `Duration`.
class CommandCharaOutlineChange
    : public Command<CommandCharaOutlineChange, CommandTypes::OutlineChange, BaseCommandOnChara> {
public:
    // Goes to the model only with a change made inside a fade; the smooth changes do not use it.
    static constexpr float DEFAULT_ALPHA = 0.2f;

    CommandCharaOutlineChange() = default;
    explicit CommandCharaOutlineChange(const CommandRow& row);

    // Filters out the character ids that stand for nobody in particular before the base gets to
    // play the command.
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    Color NextColor{0.75f, 0.75f, 0.75f};
    // Has no effect while FadeDuration is above 0, as it is by default.
    float Duration = 0.5f;
    /// The outline's width.
    float Threshold = 0.1f;
    // When false, the outline keeps its colour, though NextColor is still saved.
    bool ChangeColor = true;
    // When false, the outline keeps its width, though Threshold is still saved.
    bool ChangeSize = true;
    // Chooses the path as well as the length: 0.3 changes everything inside one fade, while 0
    // starts separate colour and width changes that run over Duration.
    float FadeDuration = 0.3f;

protected:
    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;
};

// Switches a character between its styles. One that has no style changer is reported and left
// alone.
class CommandCharaStyleChange
    : public Command<CommandCharaStyleChange, CommandTypes::CharaStyleChange, BaseCommandOnChara> {
public:
    CommandCharaStyleChange() = default;
    explicit CommandCharaStyleChange(const CommandRow& row) : Command(row.As<CharaID>(0)), IsChange(row.Flag(1)) {}

    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Chara, IsChange); }

    // Passed straight to the style changer, so false is a request too: it goes back to the first
    // style.
    bool IsChange = false;

protected:
    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;
};

// Swaps the texture set on the character's model; the default type, Normal, restores the usual
// one.
class CommandCharaTexture : public Command<CommandCharaTexture, CommandTypes::CharaTexture, BaseCommandOnChara> {
public:
    CommandCharaTexture() = default;
    explicit CommandCharaTexture(const CommandRow& row)
        : Command(row.As<CharaID>(0)), TextureType(row.As<AdvCharaTextureData::TextureType>(1)) {}

    std::string CreateDescriptionText() const override { return Format("{0} のテクスチャ：{1}", Chara, TextureType); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Chara, TextureType); }

    AdvCharaTextureData::TextureType TextureType = AdvCharaTextureData::TextureType::Normal;

protected:
    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;
};

} // namespace Halvern
