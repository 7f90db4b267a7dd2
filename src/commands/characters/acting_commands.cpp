/*
 * Gives characters their motions, faces, gaze and emotion marks. `PlayOn` receives the character
 * and sets a flag on it that records that a motion, face or gaze has been given. Until the
 * scenario's first fade has played, motions for hidden characters jump to their end and a new gaze
 * is worked out within the call. Gaze targets are looked up when the row plays, and one that
 * cannot be found is reported without stopping the scenario. An emotion that does not exist does
 * stop it.
 */
#include "commands/characters/acting_commands.h"

#include "characters/characters_manager.h"
#include "characters/look/generic_look_target_ik.h"
#include "characters/props/scene_prop_controller.h"
#include "ingame/stage/adv_background.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/command_parameters.h"
#include "scenario/engine/scenario_exceptions.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {

HALVERN_COMMAND(CommandCharaMotion);
HALVERN_COMMAND(CommandCharaFacial);
HALVERN_COMMAND(CommandCharaLookAt);
HALVERN_COMMAND(CommandEmotion);
HALVERN_COMMAND(CommandNoAnimationLimit);

CommandCharaMotion::CommandCharaMotion(const CommandRow& row)
    : CommandCharaMotion{row.As<CharaID>(0), row.Int(1), row.AsksToFade(row.Flag(2)),
                         row.AsksToPlay(row.Flag(3, false))} {}

void CommandCharaMotion::PlayOn(AdvChara& chara, TimelinePlayer& player) {
    // Only a warning: the motion is still carried out below. Faces, and motions that are skipped
    // to their end, do not cause it.
    if (!player.HasPlayedFirstFade() && IsPlayAnimation && !AdvCharaAnimation::IsFacialAnimation(Motion)) {
        WarnOfMotionBeforeFirstFade(chara.ID());
    }
    SetCharaSafetyFlag(chara);
    if (chara.IsActive() || player.HasPlayedFirstFade()) {
        chara.Model()->PlayAnimation(Motion, FadesWhenPlayed(), !IsPlayAnimation);
        return;
    }
    // The animator of a hidden character does not skip, so it is shown for the length of this call.
    chara.SetForcus(true);
    // The third argument is true whatever the row says, because the character is hidden again
    // straight away and nobody would see the motion play.
    chara.Enable();
    chara.Model()->PlayAnimation(Motion, FadesWhenPlayed(), true);
    chara.Disable();
}

// Faces have a flag of their own, set by the version in `CommandCharaFacial`, so a face does not
// count as a first motion.
void CommandCharaMotion::SetCharaSafetyFlag(AdvChara& chara) const {
    chara.HasInitialMotion = true;
}

std::string CommandCharaMotion::CreateDescriptionText() const {
    return Format("{0} の{1}：{2}", Chara, AdvCharaAnimation::IsFacialAnimation(Motion) ? "表情" : "モーション",
                  Motion);
}

CommandCharaFacial::CommandCharaFacial() {
    Motion = _DEFAULT_ID;
    IsFade = false;
}

namespace {

/// Up to that version the play flag said "skip", and a row without it played. A negative version is no such table.
bool StoresFacialSkip(const CommandRow& row) {
    // The named version itself still counts as old, since only later ones are after it.
    return row.Version() >= 0 && !row.IsAfter(SequenceVersions::_VERSION_FACIAL_SKIP_REVERSE);
}

} // namespace

// Comparing with `!=` turns the flag round for old tables. There, a set flag gives false (skip)
// and a missing one gives true (play). In newer tables the flag is taken as it is, so a missing
// one gives false.
CommandCharaFacial::CommandCharaFacial(const CommandRow& row)
    : Command{row.As<CharaID>(0), row.Int(1), row.Flag(2), row.Flag(3, false) != StoresFacialSkip(row)} {}

void CommandCharaFacial::SetCharaSafetyFlag(AdvChara& chara) const {
    chara.HasInitialFacial = true;
}

CommandCharaLookAt::CommandCharaLookAt(const CommandRow& row) : Command(row.As<CharaID>(0)) {
    using namespace CommandParameters;
    // A row too short to have this column turns the gaze at once.
    IsPlayAnimation = row.IntCount() > LOOKAT_SKIP_ANIM && row.AsksToPlay(row.Flag(LOOKAT_SKIP_ANIM));
    Source = row.As(LOOKAT_SOURCE, SourceType::Chara);
    // Only the fields that belong to the source are read. The rest keep their defaults.
    if (Source == SourceType::Point) {
        Position = row.Vector(0);
    } else if (IsAtProp()) {
        Props = row.As<PropDefines::PropType>(LOOKAT_PROPTYPE);
        PropsId = row.Int(LOOKAT_PROPID);
        PropsAnchorId = Source == SourceType::PropNode ? row.Int(LOOKAT_PROPNODEID) : 0;
    } else {
        Target = row.As<CharaID>(1);
    }
}

void CommandCharaLookAt::Save(SequenceData::Param& data) const {
    // The order has to match the columns that the constructor reads. `Target` is written for every
    // source, so that the columns after it stay in place.
    RowWriter row(data);
    row.Ints(Chara, Target, IsPlayAnimation, Source);
    if (Source == SourceType::Point) {
        row.Floats(Position);
    } else if (IsAtProp()) {
        row.Ints(Props, PropsId, PropsAnchorId);
    }
}

std::string CommandCharaLookAt::CreateDescriptionText() const {
    return Format("{0} の視線：{1}", Chara,
                  Source == SourceType::Chara ? Engine::EnumName(Target) : Engine::EnumName(Source));
}

void CommandCharaLookAt::PlayOn(AdvChara& chara, TimelinePlayer& player) {
    if (!chara.Look()) {
        SayOops(Format("{0} cannot look at things.", Chara));
        return;
    }
    GenericLookTargetIK& look = *chara.Look();
    chara.HasInitialLookAt = true;
    look.IsUpdate = true;
    if (Source == SourceType::Point) {
        // The second argument asks for the gaze to jump there instead of turning.
        look.SetLookAtPosition(Position, !IsPlayAnimation);
    } else if (IsAtProp()) {
        // A prop that is not found passes an empty target on, as `CharaID::UNKNOWN` does for
        // characters.
        look.SetLookAtTransform(FindPropAnchor(player), !IsPlayAnimation);
    } else if (!LookAtTargetChara(look)) {
        return;
    }
    if (!player.HasPlayedFirstFade()) {
        // Works the gaze out now instead of leaving it to a later update.
        look.UpdateLookAtProcess();
    }
}

// Returns true only when the gaze goes to another character. `BASE` (the camera) and `UNKNOWN` (no
// target) set the gaze too but return false, so `PlayOn` leaves out the immediate update. For a
// character that is missing, the target stays what it was.
bool CommandCharaLookAt::LookAtTargetChara(GenericLookTargetIK& look) const {
    if (Target == CharaID::UNKNOWN || Target == CharaID::BASE) {
        look.SetLookAtTransform(Target == CharaID::BASE ? MainPosition::CameraTransform() : nullptr, !IsPlayAnimation);
        return false;
    }
    const Ref<AdvChara> other = CharactersManager::Instance()->GetChara(Target);
    if (!other) {
        SayOops(Format("I couldn't find Target Character: {0}", Target));
        return false;
    }
    look.SetLookAtTransform(other->Head(), !IsPlayAnimation);
    return true;
}

// Empty, after a message, if there is no stage or the stage lacks the prop. A node source gives
// the numbered anchor, a plain prop source the prop's main one.
Ref<GameObject> CommandCharaLookAt::FindPropAnchor(const TimelinePlayer& player) const {
    const Ref<AdvBackground>& stage = player.CurrentBackground();
    const Ref<BaseProp> prop = stage ? stage->GetProp(Props, PropsId) : nullptr;
    if (!prop) {
        SayOops(Format("プロップ {0}.{1} が見つかりませんでした", Props, PropsId));
        return nullptr;
    }
    return Source == SourceType::PropNode ? prop->GetAnchor(PropsAnchorId) : prop->AnchorTransform();
}

// The offset is optional. A row without floats puts the emotion at no offset.
CommandEmotion::CommandEmotion(const CommandRow& row)
    : CommandEmotion{row.As<CharaID>(0), row.As<EmotionImage::Types>(1),
                     row.FloatCount() > 0 ? row.Vector(0) : Vector3(0.0f)} {}

bool CommandEmotion::PlayCommand(TimelinePlayer& player) {
    // `Count` is the end of the list and not an emotion, so it is refused along with negative
    // values and larger ones.
    if (Emotion < EmotionImage::Types{} || Emotion >= EmotionImage::Types::Count) {
        throw CommandFailedException(*this, Format("There is no emotion {0}.", Engine::ToInt(Emotion)));
    }
    Generate(player);
    return true;
}

void CommandEmotion::Generate(TimelinePlayer& player) const {
    player.EmotionProcessor().Generate(Emotion, Chara, Offset);
}

bool CommandNoAnimationLimit::PlayCommand(TimelinePlayer& /*player*/) {
    // This row only switches the limit off; it has no setting that brings it back.
    CharactersManager::Instance()->SetIsIgnoreAnimationLimit(true);
    return true;
}

} // namespace Halvern
