/*
 * Plays the commands of memory mode. Start, end, figures and emotions go through the player's
 * memory-mode processor, while the ambient commands act on the audio source of the current
 * background. PlayCommand returns true throughout, so a missing figure or source is reported and
 * the timeline moves on. The transform's row varies in length with the parts it holds, and its
 * constructor and Save must agree on that layout.
 */
#include "commands/memory_commands.h"

#include "audio/sound_manager.h"
#include "characters/memory/memory_mode_manager.h"
#include "ingame/stage/adv_background.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

/// Null, after an error, when there is none.
AudioSourceFader* FindAmbientSource(const TimelinePlayer& player) {
    const Ref<AdvBackground>& stage = player.CurrentBackground();
    // The stage is tested first because there may be none; both cases end in the same error.
    if (!stage || !stage->HasAudioSource()) {
        Log::Error("Audio source NOT found in Background!");
        return nullptr;
    }
    return stage->Audio();
}

} // namespace

HALVERN_COMMAND(CommandMemoryModeStart);
HALVERN_COMMAND(CommandMemoryModeEnd);
HALVERN_COMMAND(CommandMemoryCharaTransform);
HALVERN_COMMAND(CommandMemoryEmotion);
HALVERN_COMMAND(CommandMemoryAmbient);
HALVERN_COMMAND(CommandMemoryAmbientOff);
HALVERN_COMMAND(CommandMemoryAmbientVolume);

bool CommandMemoryModeStart::PlayCommand(TimelinePlayer& player) {
    player.MemoryModeProcessor().Play(SpotlightType);
    return true;
}

bool CommandMemoryModeEnd::PlayCommand(TimelinePlayer& player) {
    player.MemoryModeProcessor().End();
    return true;
}

// A fade needs the row's flag and also a first fade already passed; before that the change is made
// at once.
CommandMemoryCharaTransform::CommandMemoryCharaTransform(const CommandRow& row)
    : Command(row.As<CharaID>(0)),
      IsFade(row.Flag(1) && row.HasPassedFirstFade()),
      IsMove(row.Flag(2)),
      IsRotate(row.Flag(3)) {
    // Angle, radius and the three floats of the offset: 1 + 1 + 3. A rotation after a move starts
    // at float 5, and one without a move at float 0.
    constexpr int MOVE_FLOAT_COUNT = 5;
    if (IsMove) {
        Angle = row.Float(0);
        Radius = row.Float(1);
        Offset = row.Vector(2);
    }
    if (IsRotate) {
        // This int follows the character and the three switches, and exists only in rows that
        // rotate.
        RotationMode = row.As<Placement::RotationType>(4);
        Rotation = row.Vector(IsMove ? MOVE_FLOAT_COUNT : 0);
    }
}

void CommandMemoryCharaTransform::Save(SequenceData::Param& data) const {
    RowWriter row(data);
    row.Ints(Chara, IsFade, IsMove, IsRotate);
    // Only the parts in use are written. A row that just rotates gets five ints and three floats.
    if (IsMove) {
        row.Floats(Angle, Radius, Offset);
    }
    if (IsRotate) {
        row.Ints(RotationMode).Floats(Rotation);
    }
}

std::string CommandMemoryCharaTransform::CreateDescriptionText() const {
    return Format("回想キャラ {0} を変更：移動 {1}, 回転 {2}", Chara, IsMove, IsRotate);
}

bool CommandMemoryCharaTransform::PlayCommand(TimelinePlayer& player) {
    const Ref<AdvMemoryChara> figure = player.MemoryModeProcessor().FindChara(Chara);
    if (!figure) {
        SayCharaIsMissing(Chara);
    } else if (IsFade && figure->IsActive()) {
        // The dip may outlast the scenario, and with it this command.
        figure->PlayPingPongFade(Placement::DIP_SECONDS, [command = *this, figure] { command.Apply(*figure); });
    } else {
        // A hidden figure needs no dip, so it is changed directly.
        Apply(*figure);
    }
    return true;
}

void CommandMemoryCharaTransform::Apply(AdvMemoryChara& figure) const {
    const GameObject& anchor = *MainPosition::MainTransform();
    GameObject& root = *figure.Transform();
    if (IsMove) {
        // Set for a move only; a figure that just turns is not marked as moved.
        figure.SetMoveFlag();
        root.SetLocalPosition(Placement::CirclePoint(anchor, Angle, Radius));
        // The order matters: the offset starts from the circle point set just above. It also comes
        // before the rotation, so it follows the axes the figure had before this row turned it.
        root.SetPosition(Placement::MovedPoint(root, Offset));
    }
    if (IsRotate) {
        Placement::Rotate(root, anchor, RotationMode, Rotation);
    }
}

void CommandMemoryEmotion::Generate(TimelinePlayer& player) const {
    // Only this step differs from the base: the bubble is made in monochrome and its figure is
    // looked up in memory mode.
    player.EmotionProcessor().GenerateMono(player.MemoryModeProcessor(), Emotion, Chara, Offset);
}

bool CommandMemoryAmbient::PlayCommand(TimelinePlayer& player) {
    if (AudioSourceFader* source = FindAmbientSource(player)) {
        // Naming the source sends the sound to the stage, though the BGM player starts it.
        SoundManager::Bgm().PlaySimple(*source, ID, Volume, FadeDuration);
    }
    return true;
}

bool CommandMemoryAmbientOff::PlayCommand(TimelinePlayer& player) {
    if (AudioSourceFader* source = FindAmbientSource(player)) {
        SoundManager::Bgm().StopSimpleBgm(*source, FadeDuration);
    }
    return true;
}

bool CommandMemoryAmbientVolume::PlayCommand(TimelinePlayer& player) {
    if (AudioSourceFader* source = FindAmbientSource(player)) {
        SoundManager::Bgm().SetSimpleVolume(*source, Volume, FadeDuration);
    }
    return true;
}

} // namespace Halvern
