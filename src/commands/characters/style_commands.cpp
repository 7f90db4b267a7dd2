/*
 * Applies the commands that change how a character is shown: hung on the player's view, mirrored,
 * outlined, or switched in style or texture. The row constructors read ints and floats by position
 * and Save writes them back in the same order, so the two must change together. PlayOn receives
 * the character and hands the stored fields to it, its model or its style changer.
 */
#include "commands/characters/style_commands.h"

#include "characters/adv_chara.h"
#include "characters/adv_chara_parts.h"
#include "characters/avatar/player_avater.h"
#include "core/platform/play_area_manager.h"
#include "ingame/stage/main_position.h"

namespace Halvern {
namespace {

const Vector3 _ATTACHED_SCALE{0.5f};
const Vector3 FULL_SCALE{1.0f};
// The negative x flips left and right; y and z stay at 1, so the size does not change.
const Vector3 MIRRORED_SCALE{-1.0f, 1.0f, 1.0f};

// The enumerators index the list of bools unpacked from the row's second int, so their order must
// match the list that Save packs.
enum AttachFlag { BASE_POSITION, ROTATE_WITH_PLAYER, AVOID_SCALING, ATTACH_FLAG_COUNT };

} // namespace

HALVERN_COMMAND(CommandCharaAttachPlayer);
HALVERN_COMMAND(CommandCharaDetachPlayer);
HALVERN_COMMAND(CommandCharaSetMirrorMode);
HALVERN_COMMAND(CommandCharaOutlineChange);
HALVERN_COMMAND(CommandCharaStyleChange);
HALVERN_COMMAND(CommandCharaTexture);

CommandCharaAttachPlayer::CommandCharaAttachPlayer(const CommandRow& row) : Command(row.As<CharaID>(0)) {
    // A row without floats names only the character. The defaults then stand: zero position and
    // rotation, all flags off, which means half size on the camera anchor.
    if (row.FloatCount() == 0) {
        return;
    }
    Position = row.Vector(0);
    Rotation = row.Vector(3);
    const std::vector<bool> flags = IntToBoolList(row.Int(1, 0), ATTACH_FLAG_COUNT);
    IsBasePosition = flags[BASE_POSITION];
    IsRotateWithPlayer = flags[ROTATE_WITH_PLAYER];
    IsAvoidScaling = flags[AVOID_SCALING];
}

void CommandCharaAttachPlayer::Save(SequenceData::Param& data) const {
    const int flags = BoolListToInt({IsBasePosition, IsRotateWithPlayer, IsAvoidScaling});
    RowWriter(data).Ints(Chara, flags).Floats(Position, Rotation);
}

void CommandCharaAttachPlayer::PlayOn(AdvChara& chara, TimelinePlayer& /*player*/) {
    // The flag decides only the parent. Position and Rotation are passed on unchanged, so the same
    // numbers are relative to a different object in each case.
    const Ref<GameObject> parent = IsRotateWithPlayer ? MainPosition::Avater()->MessagePivot()
                                                      : PlayAreaManager::Instance()->CameraAnchorTransform();
    chara.AttachTo(parent, Position, Rotation, IsAvoidScaling ? FULL_SCALE : _ATTACHED_SCALE);
}

void CommandCharaDetachPlayer::PlayOn(AdvChara& chara, TimelinePlayer& /*player*/) {
    chara.Detach();
}

void CommandCharaSetMirrorMode::PlayOn(AdvChara& chara, TimelinePlayer& /*player*/) {
    const bool isMirrored = MirrorMode == MirrorModeTypes::DrawOnlyMirror;
    // The same call also ends the mirroring: with NoMirror it passes full scale and false.
    chara.AttachMirroring(isMirrored ? MIRRORED_SCALE : FULL_SCALE, isMirrored, isTrackingPlayerHead);
}

// The colour fills floats 0 to 3, which is why Duration starts at 4.
CommandCharaOutlineChange::CommandCharaOutlineChange(const CommandRow& row)
    : Command(row.As<CharaID>(0)),
      NextColor(row.Colour(0)),
      Duration(row.Float(4)),
      Threshold(row.Float(5)),
      ChangeColor(row.Flag(1)),
      ChangeSize(row.Flag(2)),
      FadeDuration(row.Float(6)) {}

void CommandCharaOutlineChange::Save(SequenceData::Param& data) const {
    RowWriter(data).Ints(Chara, ChangeColor, ChangeSize).Floats(NextColor, Duration, Threshold, FadeDuration);
}

std::string CommandCharaOutlineChange::CreateDescriptionText() const {
    return Format("{0} のアウトライン：色 #{1}, 太さ {2}", Chara, NextColor.ToHex(), Threshold);
}

// For NONE and BASE the command counts as done at once, and the base's PlayCommand is not run.
bool CommandCharaOutlineChange::PlayCommand(TimelinePlayer& player) {
    return Chara == CharaID::NONE || Chara == CharaID::BASE || Command::PlayCommand(player);
}

void CommandCharaOutlineChange::PlayOn(AdvChara& chara, TimelinePlayer& /*player*/) {
    AdvCharaModel& model = *chara.Model();
    // An empty optional tells the model to leave that property as it is.
    const std::optional<Color> color = ChangeColor ? std::optional(NextColor) : std::nullopt;
    const std::optional<float> size = ChangeSize ? std::optional(Threshold) : std::nullopt;
    // Colour and width go into one call so that they share a single fade. With both switches off,
    // nothing starts on either path.
    if (FadeDuration > 0.0f && (color || size)) {
        model.StartOutlineChangeWithFade(color, size, DEFAULT_ALPHA, FadeDuration);
        return;
    }
    if (color) {
        model.StartOutlineColorChange(*color, Duration);
    }
    if (size) {
        model.StartOutlineSizeChange(*size, Duration);
    }
}

std::string CommandCharaStyleChange::CreateDescriptionText() const {
    // A shadow's text speaks of swaying hair, any other character's of shoes. A true IsChange
    // reads as hidden.
    return Format("{0} の{1}：{2}", Chara, GameDefine::IsShadow(Chara) ? "髪ゆら" : "靴", IsChange ? "非表示" : "表示");
}

void CommandCharaStyleChange::PlayOn(AdvChara& chara, TimelinePlayer& /*player*/) {
    // Not every character has a second style; without one the command reports it and changes
    // nothing.
    if (const Ref<AdvCharaStyleChange> style = chara.StyleChange()) {
        style->CharaStyleChange(IsChange);
    } else {
        SayOops(Format("{0} has no other style.", Chara));
    }
}

void CommandCharaTexture::PlayOn(AdvChara& chara, TimelinePlayer& /*player*/) {
    chara.Model()->SetTexture(TextureType);
}

} // namespace Halvern
