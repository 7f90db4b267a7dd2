/*
 * Plays the rows that move, turn or restyle a character. Each `PlayOn` asks `ShouldDip` whether to
 * make the change at once or hand it to `Dip`, which runs it when the opacity is lowest. Moves
 * that wait first put their goal in `NextPosition`, as the transform keeps the old place until
 * then. The relative types reuse their parent's `PlayOn` and override just the steps that set the
 * place or rotation. `CommandCharaTransform` joins all these changes in one row of variable
 * length, so its reader and writer must agree cell by cell.
 */
#include "commands/characters/placement_commands.h"

#include "characters/adv_chara.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

constexpr float SAME_PLACE_DISTANCE = 1e-5f;

// Read afresh at each call, so a point worked out later follows a player who has moved since.
const GameObject& Anchor() {
    return *MainPosition::MainTransform();
}

// Serves motions and expressions alike. Rows store whether to play the animation, and
// `PlayAnimation` takes the opposite, hence the negation.
void PlayAnimationNow(AdvCharaModel& model, int id, bool isPlayed) {
    model.EnableAnimatorForFrame();
    model.PlayAnimation(id, false, !isPlayed);
    model.SkipAnimationOnNonForcus();
    model.PlayLipSyncAnimation();
}

} // namespace

HALVERN_COMMAND(CommandCharaPosition);
HALVERN_COMMAND(CommandCharaPositionReletive);
HALVERN_COMMAND(CommandCharaRotation);
HALVERN_COMMAND(CommandCharaRotationReletive);
HALVERN_COMMAND(CommandCharaCircularPosition);
HALVERN_COMMAND(CommandCharaTransform);

// A hidden character has no visible opacity to lower, so its change is made at once.
bool BaseCommandPlacement::ShouldDip(const AdvChara& chara) const {
    return IsFade && chara.IsActive();
}

// The callers' changes capture a bare `this`, so the callback also holds a shared pointer to the
// command. That requires the command to be owned by a shared pointer already. The character is
// captured by reference and must outlive the dip.
void BaseCommandPlacement::Dip(const AdvChara& chara, std::function<void()> change, std::optional<float> startAlpha) {
    const auto atBottom = [command = shared_from_this(), change = std::move(change)] { change(); };
    if (startAlpha) {
        chara.Model()->PlayPingPongFade(*startAlpha, Placement::DIP_ALPHA, Placement::DIP_SECONDS, atBottom);
    } else {
        chara.Model()->PlayPingPongFade(Placement::DIP_ALPHA, Placement::DIP_SECONDS, atBottom);
    }
}

// The cells run relative, fade, lock, as `Save` writes them, but the constructor takes the lock
// before the fade. A row without the lock cell counts as locked.
CommandCharaPosition::CommandCharaPosition(const CommandRow& row)
    : CommandCharaPosition{row.As<CharaID>(0), row.Vector(0), row.Flag(1), row.Flag(3, true),
                           row.AsksToFade(row.Flag(2))} {}

void CommandCharaPosition::PlayOn(AdvChara& chara, TimelinePlayer& /*player*/) {
    if (ShouldDip(chara) && glm::distance(chara.Transform()->Position(), Position) >= SAME_PLACE_DISTANCE) {
        SetNextPosition(chara);
        Dip(chara, [this, &chara] { SetCharaPosition(chara); });
    } else {
        SetCharaPosition(chara);
    }
}

Vector3 CommandCharaPosition::Destination() const {
    return IsReletiveToPlayer ? Placement::RelativePoint(Anchor(), Position, IsLockY) : Position;
}

// Must name the same goal as `SetCharaPosition`; a subclass that overrides one needs to override
// the other.
void CommandCharaPosition::SetNextPosition(AdvChara& chara) const {
    chara.NextPosition = Destination();
}

void CommandCharaPosition::SetCharaPosition(AdvChara& chara) const {
    chara.Transform()->SetLocalPosition(Destination());
}

std::string CommandCharaPosition::CreateDescriptionText() const {
    return Format("{0} を移動：({1}, {2}, {3})", Chara, Position.x, Position.y, Position.z);
}

void CommandCharaPosition::Save(SequenceData::Param& data) const {
    RowWriter(data).Ints(Chara, IsReletiveToPlayer, IsFade, IsLockY).Floats(Position);
}

// The same cells, but its fade flag is taken as stored.
CommandCharaPositionReletive::CommandCharaPositionReletive(const CommandRow& row)
    : Command{row.As<CharaID>(0), row.Vector(0), row.Flag(1), row.Flag(3, true), row.Flag(2)} {}

void CommandCharaPositionReletive::SetNextPosition(AdvChara& chara) const {
    chara.NextPosition = Placement::MovedPoint(*chara.Transform(), Position);
}

// Starts from where the character stands when this runs, which after a dip is later than when
// `NextPosition` was set. Facing +x, an offset of (0, 0, 2) moves it 2 along +x.
void CommandCharaPositionReletive::SetCharaPosition(AdvChara& chara) const {
    chara.Transform()->SetPosition(Placement::MovedPoint(*chara.Transform(), Position));
}

CommandCharaRotation::CommandCharaRotation(const CommandRow& row)
    : CommandCharaRotation{row.As<CharaID>(0), row.Vector(0), row.Flag(1), row.AsksToFade(row.Flag(2, false))} {}

// Unlike a move, a turn has no check for an unchanged result, so even a turn of zero degrees dips.
void CommandCharaRotation::PlayOn(AdvChara& chara, TimelinePlayer& /*player*/) {
    if (ShouldDip(chara)) {
        Dip(chara, [this, &chara] { SetCharaRotation(chara); });
    } else {
        SetCharaRotation(chara);
    }
}

void CommandCharaRotation::SetCharaRotation(AdvChara& chara) const {
    using enum Placement::RotationType;
    Placement::Rotate(*chara.Transform(), Anchor(), IsReletiveToPlayer ? ReletivePlayer : World, Rotation);
}

std::string CommandCharaRotation::CreateDescriptionText() const {
    return Format("{0} を回転：({1}, {2}, {3})", Chara, Rotation.x, Rotation.y, Rotation.z);
}

void CommandCharaRotation::Save(SequenceData::Param& data) const {
    RowWriter(data).Ints(Chara, IsReletiveToPlayer, IsFade).Floats(Rotation);
}

// The same cells, but its fade flag is required.
CommandCharaRotationReletive::CommandCharaRotationReletive(const CommandRow& row)
    : Command{row.As<CharaID>(0), row.Vector(0), row.Flag(1), row.AsksToFade(row.Flag(2))} {}

// The player flag is still read and saved, but has no effect on this turn.
void CommandCharaRotationReletive::SetCharaRotation(AdvChara& chara) const {
    Placement::Rotate(*chara.Transform(), Anchor(), Placement::RotationType::Self, Rotation);
}

CommandCharaCircularPosition::CommandCharaCircularPosition(const CommandRow& row)
    : Command(row.As<CharaID>(0)), Radius(row.Float(0)), Angle(row.Float(1)) {
    // Set in the body because the base constructor used here takes the character alone, and a
    // base's member cannot be in this initializer list.
    IsFade = row.AsksToFade(row.Flag(1));
}

void CommandCharaCircularPosition::PlayOn(AdvChara& chara, TimelinePlayer& /*player*/) {
    // Worked out once and captured by value, so the goal stays put if the player moves during the
    // dip.
    const Vector3 point = Placement::CirclePoint(Anchor(), Angle, Radius);
    if (ShouldDip(chara)) {
        chara.NextPosition = point;
        Dip(chara, [&chara, point] { chara.Transform()->SetLocalPosition(point); });
    } else {
        chara.Transform()->SetPosition(point);
    }
}

std::string CommandCharaCircularPosition::CreateDescriptionText() const {
    return Format("{0} を円周上に配置：半径 {1}, 角度 {2}", Chara, Radius, Angle);
}

CommandCharaTransform::CommandCharaTransform(const CommandRow& row)
    : Command(row.As<CharaID>(0)),
      IsMove(row.Flag(1)),
      IsRotate(row.Flag(2)),
      IsMotion(row.Flag(3)),
      IsFacial(row.Flag(4)) {
    // Ints 0 to 5 are in every row: the character, four part flags and the fade. Before the first
    // fade the change is made without a dip, whatever the row says.
    IsFade = row.Flag(5) && row.HasPassedFirstFade();
    if (IsMotion && !row.HasPassedFirstFade()) {
        WarnOfMotionBeforeFirstFade(Chara);
    }
    ReadTail(row);
}

// Each part is there only if its flag is set, and starts where the one before it ended.
void CommandCharaTransform::ReadTail(const CommandRow& row) {
    // For a radius move with a motion, int 6 is the mode, 7 the motion and 8 its play flag, and
    // floats 0 and 1 are the angle and radius. A part added here must be added to `Save` at the
    // same place.
    int nextInt = 6;
    int nextFloat = 0;
    // Returns the vector at the current float and steps past its three cells: a move takes floats
    // 0 to 2, and a turn after it 3 to 5.
    const auto takeVector = [&] { return row.Vector(std::exchange(nextFloat, nextFloat + Vector3::length())); };
    if (IsMove) {
        MoveMode = row.As<MoveType>(nextInt++);
        if (MoveMode == MoveType::Radius) {
            Angle = row.Float(nextFloat++);
            Radius = row.Float(nextFloat++);
        } else {
            Position = takeVector();
            IsLockY = row.Flag(nextInt++);
        }
    }
    if (IsRotate) {
        RotationMode = row.As<RotationType>(nextInt++);
        Rotation = takeVector();
    }
    if (IsMotion) {
        Motion = row.Int(nextInt++);
        IsPlayAnimationMotion = row.Flag(nextInt++);
    }
    if (IsFacial) {
        Facial = row.Int(nextInt++);
        IsPlayAnimationFace = row.Flag(nextInt++);
    }
}

void CommandCharaTransform::Save(SequenceData::Param& data) const {
    RowWriter row(data);
    row.Ints(Chara, IsMove, IsRotate, IsMotion, IsFacial, IsFade);
    if (IsMove && MoveMode == MoveType::Radius) {
        // The angle comes before the radius here, the reverse of `CommandCharaCircularPosition`,
        // and there is no lock cell.
        row.Ints(MoveMode).Floats(Angle, Radius);
    } else if (IsMove) {
        row.Ints(MoveMode, IsLockY).Floats(Position);
    }
    if (IsRotate) {
        row.Ints(RotationMode).Floats(Rotation);
    }
    if (IsMotion) {
        row.Ints(Motion, IsPlayAnimationMotion);
    }
    if (IsFacial) {
        row.Ints(Facial, IsPlayAnimationFace);
    }
}

std::string CommandCharaTransform::CreateDescriptionText() const {
    return Format("{0} を変更：移動 {1}, 回転 {2}, モーション {3}, 表情 {4}", Chara, IsMove, IsRotate, IsMotion,
                  IsFacial);
}

void CommandCharaTransform::PlayOn(AdvChara& chara, TimelinePlayer& player) {
    if (ShouldDip(chara)) {
        if (IsMove) {
            chara.NextPosition = Destination(chara);
        }
        // The point is copied now, before the dip, while a turn relative to the player is worked
        // out at the bottom.
        const auto apply = [this, &chara, point = chara.NextPosition] {
            if (IsMove) {
                chara.Transform()->SetPosition(point);
            }
            ApplyAllButMove(chara);
        };
        Dip(chara, apply, AdvCharaModel::_MAX_FADE_ALPHA);
    } else if (chara.IsActive() || (player.HasPlayedFirstFade() && chara.IsForcused())) {
        ApplyNow(chara);
    } else {
        ApplyUnseen(chara, player.HasPlayedFirstFade());
    }
}

Vector3 CommandCharaTransform::Destination(const AdvChara& chara) const {
    switch (MoveMode) {
        case MoveType::Self: return Placement::MovedPoint(*chara.Transform(), Position);
        case MoveType::ReletivePlayer: return Placement::RelativePoint(Anchor(), Position, IsLockY);
        case MoveType::Radius: return Placement::CirclePoint(Anchor(), Angle, Radius);
        // World positions, and modes without a name, use the cells as they are.
        default: return Position;
    }
}

// The animator of a hidden character does not skip, so it is shown for the length of this call.
void CommandCharaTransform::ApplyUnseen(AdvChara& chara, bool hasPlayedFirstFade) const {
    chara.SetForcus(true);
    chara.Enable();
    ApplyNow(chara);
    // After the first fade, only characters without the focus get here, so this puts them back as
    // they were. Before it, they keep the focus.
    if (hasPlayedFirstFade) {
        chara.SetForcus(false);
    }
    chara.Disable();
}

void CommandCharaTransform::ApplyNow(AdvChara& chara) const {
    if (IsMove && MoveMode == MoveType::ReletivePlayer) {
        chara.Transform()->SetLocalPosition(Destination(chara));
    } else if (IsMove) {
        chara.Transform()->SetPosition(Destination(chara));
    }
    // The move has to come before the turn: a move along the character's own axes would otherwise
    // go in the new direction.
    ApplyAllButMove(chara);
}

void CommandCharaTransform::ApplyAllButMove(AdvChara& chara) const {
    if (IsRotate) {
        Placement::Rotate(*chara.Transform(), Anchor(), RotationMode, Rotation);
    }
    if (IsMotion) {
        // Records that a row has chosen this character's motion, as the flag below does for the
        // expression.
        chara.HasInitialMotion = true;
        PlayAnimationNow(*chara.Model(), Motion, IsPlayAnimationMotion);
    }
    if (IsFacial) {
        chara.HasInitialFacial = true;
        PlayAnimationNow(*chara.Model(), Facial, IsPlayAnimationFace);
    }
}

} // namespace Halvern
