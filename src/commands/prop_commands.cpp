/*
 * Shows, places, animates and outlines the props of the current stage.
 * BaseCommandSceneProp::PlayCommand finds the prop, or throws, and passes it to the derived
 * command's PlayCommandWithProp. For CommandSceneProp the path goes on through Work, which chooses
 * by fade mode, to ShowAndPlace, which finds the anchor, checks it and only then changes the prop.
 * Either of these steps may run after PlayCommand has returned, and then goes through Later, which
 * tests that prop and player still exist.
 */
#include "commands/prop_commands.h"

#include "characters/adv_chara.h"
#include "characters/avatar/player_avater.h"
#include "characters/characters_manager.h"
#include "characters/props/scene_prop_controller.h"
#include "core/platform/play_area_manager.h"
#include "data/local_data.h"
#include "ingame/stage/adv_background.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/scenario_exceptions.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {

HALVERN_COMMAND(CommandSceneProp);
HALVERN_COMMAND(CommandScenePropAction);
HALVERN_COMMAND(CommandScenePropOutline);
HALVERN_COMMAND(CommandProps);
HALVERN_COMMAND(CommandPropsOff);
HALVERN_COMMAND(CommandPropsChara);
HALVERN_COMMAND(CommandPropsCharaOff);

namespace {

using PropDefines::FadeModes;
using PropDefines::RelativeModes;

// The shift binds tighter than the mask. For flags = 5 (binary 101), bits 0 and 2 are set and bit
// 1 is not.
bool HasBit(int flags, int bit) {
    return (flags >> bit & 1) != 0;
}

/// Only a dynamic prop has actions, whatever kind the row names; a row must still name one.
PropDefines::PropType ActionPropType(const CommandRow& row) {
    static_cast<void>(row.Int(0));
    return PropDefines::PropType::Dynamic;
}

} // namespace

// A stage without any prop of this kind gets its own message here; a wrong index is reported by
// RequireProp.
bool BaseCommandSceneProp::PlayCommand(TimelinePlayer& player) {
    const Ref<AdvBackground>& stage = player.CurrentBackground();
    if (!stage || !stage->HasProps(PropType)) {
        throw CommandFailedException(*this, Format("{0} が定義されていません", PropType));
    }
    return PlayCommandWithProp(player, RequireProp(player, PropType, PropIndex));
}

// Reached only by a command that does not override it.
bool BaseCommandSceneProp::PlayCommandWithProp(TimelinePlayer& /*player*/, BaseProp& /*prop*/) {
    throw CommandFailedException(*this, "Propコマンド内容が定義されていません");
}

// The returned reference does not keep the prop alive. Code that runs later must hold a Ref and
// test it, as Later does.
BaseProp& BaseCommandSceneProp::RequireProp(const TimelinePlayer& player, PropDefines::PropType type, int index) const {
    const Ref<AdvBackground>& stage = player.CurrentBackground();
    const Ref<BaseProp> prop = stage && stage->HasProps(type) ? stage->GetProp(type, index) : nullptr;
    if (!prop) {
        throw CommandFailedException(*this, Format("プロップ {0}.{1} を取得できませんでした", type, index));
    }
    return *prop;
}

// Whole-number column 2 packs three flags: 3 means visible and placed by this row but not
// attached, 7 means all three. In the floats, each vector takes three columns, so Position starts
// at 1, Rotation at 4 and Scale at 7. Delay comes last and has a fallback, so a row that ends
// before it plays without delay.
CommandSceneProp::CommandSceneProp(const CommandRow& row)
    : Command{row.As<PropDefines::PropType>(0), row.Int(1)},
      Visible(HasBit(row.Int(2), 0)),
      IsOverrideTransform(HasBit(row.Int(2), 1)),
      IsAttachTo(HasBit(row.Int(2), 2)),
      RelativeMode(row.As<RelativeModes>(3)),
      FadeMode(row.As<FadeModes>(4)),
      OptionIntOne(row.Int(5)),
      OptionIntTwo(row.Int(6)),
      OptionIntThree(row.Int(7)),
      FadeDuration(row.Float(0)),
      Delay(row.Float(10, 0.0f)),
      Position(row.Vector(1)),
      Rotation(row.Vector(4)),
      Scale(row.Vector(7)) {}

// The base writes kind and index first, which puts the packed flags in column 2. The order of the
// list must match the bits that the constructor reads, and Delay must stay behind Scale.
void CommandSceneProp::Save(SequenceData::Param& data) const {
    BaseCommandSceneProp::Save(data);
    RowWriter(data)
        .Ints(BoolListToInt({Visible, IsOverrideTransform, IsAttachTo}), RelativeMode, FadeMode)
        .Ints(OptionIntOne, OptionIntTwo, OptionIntThree)
        .Floats(FadeDuration, Position, Rotation, Scale, Delay);
}

ISequenceCommand::PreloadTypes CommandSceneProp::PreloadType() const {
    return PropType == PropDefines::PropType::Static ? PreloadTypes::PropStatic : PreloadTypes::PropDynamic;
}

std::string CommandSceneProp::CreateDescriptionText() const {
    return Format("プロップ {0}.{1} を{2}", PropType, PropIndex, Visible ? "表示" : "非表示");
}

bool CommandSceneProp::PlayCommandWithProp(TimelinePlayer& player, BaseProp& prop) {
    if (Delay > 0.0f) {
        // The delay would otherwise leave the prop in view until Work runs, so a dithering prop
        // tied to a character turns transparent right away.
        if (FadeMode == FadeModes::Dither && IsRelativeToChara()) {
            prop.SetAlpha(0.0f);
        }
        // The timeline does not wait for the delay: the command still returns true, and the timer
        // is bound to the scenario's scope.
        Engine::AfterSeconds(player.ScenarioScope(), Delay, Later(&CommandSceneProp::Work, player, prop));
    } else {
        Work(player, prop);
    }
    return true;
}

// Holding self keeps the command alive until the callback runs, which requires that the command is
// owned by a shared pointer. A prop that has gone is logged, while a player that has gone is
// passed over silently.
std::function<void()> CommandSceneProp::Later(Step step, const TimelinePlayer& player, BaseProp& prop) const {
    const auto self = std::static_pointer_cast<const CommandSceneProp>(shared_from_this());
    return [self, step, player = Ref<const TimelinePlayer>(player), prop = Ref(prop)] {
        if (!prop) {
            Log::Error("ヌルのプロップのActionが呼ばれようとしています！ 演出ファイル = {0}",
                       LocalData::Instance()->NextScenarioID());
        } else if (player) {
            // PlayCommand has long returned by now, so a failed step cannot reach its caller and
            // has to be caught here.
            Engine::Guarded([&] { (*self.*step)(*player, *prop); });
        }
    };
}

void CommandSceneProp::Work(const TimelinePlayer& player, BaseProp& prop) const {
    // Any other prop than a dynamic one is just switched on or off; fade mode, transform and
    // attachment are ignored.
    if (!IsDynamicProp()) {
        prop.SetVisible(Visible);
    } else if (FadeMode != FadeModes::Dither) {
        ShowAndPlace(player, prop);
    } else if (prop.IsVisible()) {
        // The prop is changed between fading out and fading in, which is after this call returns,
        // hence the callback from Later.
        prop.ActionBetweenDither(FadeDuration, Later(&CommandSceneProp::ShowAndPlace, player, prop), {});
    } else {
        // A hidden prop has nothing to fade out, so this runs at once and a failure can still stop the scenario.
        prop.SetAlpha(1.0f);
        // Capturing by reference works only because the callback runs before this call returns.
        // The alpha of 1 set above also undoes the 0 that PlayCommandWithProp may have set ahead
        // of a delay.
        prop.ActionBetweenDither(FadeDuration, [&] { ShowAndPlace(player, prop); }, {});
    }
}

// The anchor is found and checked before anything is changed, so a throw or a refusal leaves
// visibility and transform as they were. Without IsOverrideTransform no anchor is looked up at
// all.
void CommandSceneProp::ShowAndPlace(const TimelinePlayer& player, BaseProp& prop) const {
    const Ref<GameObject> anchor = IsOverrideTransform ? FindAnchor(player) : nullptr;
    if (IsOverrideTransform && !CanPlace(prop, anchor)) {
        return;
    }
    prop.SetVisible(Visible);
    // Has to come before the transform changes below, as that is the move it prepares.
    if (FadeMode == FadeModes::Smooth) {
        prop.ReadyToSmooth(FadeDuration);
    }
    IsOverrideTransform ? Place(prop, anchor) : prop.ResetPropTransform();
}

bool CommandSceneProp::CanPlace(const BaseProp& prop, const Ref<GameObject>& anchor) const {
    // A missing anchor is normal in World, WorldAdditive and Self, so it is turned down only for
    // the avatar's hand, where it means that there are no hands.
    if (!anchor && RelativeMode == RelativeModes::PlayerAvaterHand) {
        SayOops("The avatar has no hands.");
        return false;
    }
    // Attaching a prop beneath its own anchor would close a loop in the hierarchy. Without
    // IsAttachTo the anchor only serves as a reference for the position, so this is allowed.
    if (anchor && IsAttachTo && anchor->IsUnder(*prop.AnchorTransform())) {
        SayOops(Format("Prop '{0}' cannot be attached to a part of itself.", prop.PropName()));
        return false;
    }
    return true;
}

void CommandSceneProp::Place(BaseProp& prop, const Ref<GameObject>& anchor) const {
    const Quaternion rotation = Engine::FromEuler(Rotation);
    // Returns before the attachment is touched, so a prop moved relative to itself stays attached
    // to whatever it was.
    if (RelativeMode == RelativeModes::Self) {
        prop.MovePropAdditive(Position, rotation, Scale);
        return;
    }
    if (IsRelativeToChara()) {
        prop.SetAttachToChara(RequireChara(), static_cast<CharaNode>(RelationCharaNode()));
    }
    // The parent is settled before the move, because local values mean something else under
    // another parent.
    prop.AttachToTransform(IsAttachTo ? anchor : nullptr, true);
    if (!anchor) {
        // Only the position is added to. With the prop's anchor at (1, 0, 2) and Position (0, 1,
        // 0) the prop goes to (1, 1, 2), while rotation and scale are passed on as the row gives
        // them.
        const bool isOffset = RelativeMode == RelativeModes::WorldAdditive;
        prop.MoveProp(isOffset ? prop.AnchorTransform()->Position() + Position : Position, rotation, Scale);
    } else if (IsAttachTo) {
        prop.MovePropOnLocal(Position, rotation, Scale);
    } else {
        prop.MovePropRelation(*anchor, Position, rotation, Scale);
    }
}

bool CommandSceneProp::IsRelativeToChara() const {
    return RelativeMode == RelativeModes::Chara || RelativeMode == RelativeModes::CharaNode;
}

Ref<GameObject> CommandSceneProp::FindAnchor(const TimelinePlayer& player) const {
    switch (RelativeMode) {
        case RelativeModes::World:
        case RelativeModes::WorldAdditive:
        case RelativeModes::Self: return nullptr;
        case RelativeModes::Player: return MainPosition::AttachTransform();
        case RelativeModes::PlayerAvaterHand: return FindAvaterHand();
        // RequireChara checks the node as well, so OptionIntTwo must name an existing node even in
        // this mode, which uses just the character's object.
        case RelativeModes::Chara: return RequireChara().Object();
        case RelativeModes::CharaNode: return RequireChara().GetNode(static_cast<CharaNode>(RelationCharaNode()));
        case RelativeModes::OtherProp:
            // Kind and index come from the options, not from the row's own PropType and PropIndex,
            // and that prop must be on the current stage too.
            return RequireProp(player, RelationPropType(), RelationPropIndex()).AnchorTransform();
        case RelativeModes::OtherPropAnchor:
            return RequireProp(player, RelationPropType(), RelationPropIndex()).GetAnchor(RelationPropAnchorIndex());
        case RelativeModes::RealHead: return PlayAreaManager::Instance()->HeadTransform();
        case RelativeModes::RealHand: {
            const PlayAreaManager& rig = *PlayAreaManager::Instance();
            // Every number other than 0 picks the right hand.
            return (RelationRealHand() == 0 ? rig.LeftHandObject() : rig.RightHandObject())->ThisTransform();
        }
        case RelativeModes::RealFoot: throw CommandFailedException(*this, "足首をくじきました");
        default: SayOops(Format("{0}はまだ実装されていない！", RelativeMode)); return nullptr;
    }
}

// The two failures differ: an unknown node number throws, while absent hands give null, which
// CanPlace then turns down.
Ref<GameObject> CommandSceneProp::FindAvaterHand() const {
    const auto node = static_cast<AvaterHandObject::Node>(RelationAvaterHandNode());
    if (!Engine::IsNamed(node)) {
        throw CommandFailedException(*this, Format("アバターの手のノード {0} を取得できませんでした", node));
    }
    const Ref<AvaterHandObject> hands = MainPosition::Avater()->AvaterResources()->HandObject();
    return hands ? hands->GetNodeTransform(node) : nullptr;
}

AdvChara& CommandSceneProp::RequireChara() const {
    const Ref<AdvChara> chara = CharactersManager::Instance()->GetChara(RelationCharaID());
    if (!chara) {
        throw CommandFailedException(*this, Format("キャラクター {0} を取得できませんでした", RelationCharaID()));
    }
    const auto node = static_cast<CharaNode>(RelationCharaNode());
    // The number was cast straight from the row, so its range is tested before GetNode sees it. A
    // node in range may still be missing on this character, which fails in the same way.
    if (node < CharaNode::Head || node >= CharaNode::Count || !chara->GetNode(node)) {
        throw CommandFailedException(
            *this, Format("キャラクター {0} のノード {1} を取得できませんでした", RelationCharaID(), node));
    }
    return *chara;
}

CommandScenePropAction::CommandScenePropAction(const CommandRow& row)
    : Command{ActionPropType(row), row.Int(1)}, ActionIndex(row.Int(2)) {}

// The kind is saved as Dynamic, even if the row that was read named another.
void CommandScenePropAction::Save(SequenceData::Param& data) const {
    BaseCommandSceneProp::Save(data);
    RowWriter(data).Ints(ActionIndex);
}

bool CommandScenePropAction::PlayCommandWithProp(TimelinePlayer& /*player*/, BaseProp& prop) {
    prop.ActionPropAnimation(ActionIndex);
    return true;
}

// Column 2 packs the two flags: 1 changes the size, 2 the colour, 3 both. A row without it changes
// neither, whereas a command made without a row changes both.
CommandScenePropOutline::CommandScenePropOutline(const CommandRow& row)
    : Command{row.As<PropDefines::PropType>(0), row.Int(1)},
      FadeMode(row.As(3, FadeModes::None)),
      FadeDuration(row.Float(0, 0.0f)),
      OutlineSize(row.Float(1, 0.0f)),
      OutlineColor(row.Float(2, 0.0f), row.Float(3, 0.0f), row.Float(4, 0.0f), row.Float(5, 0.0f)),
      FlagChangeSize(HasBit(row.Int(2, 0), 0)),
      FlagChangeColor(HasBit(row.Int(2, 0), 1)) {}

void CommandScenePropOutline::Save(SequenceData::Param& data) const {
    BaseCommandSceneProp::Save(data);
    RowWriter(data)
        .Ints(BoolListToInt({FlagChangeSize, FlagChangeColor}), FadeMode)
        .Floats(FadeDuration, OutlineSize, OutlineColor);
}

bool CommandScenePropOutline::PlayCommandWithProp(TimelinePlayer& /*player*/, BaseProp& prop) {
    if (FadeMode == FadeModes::Dither) {
        // The callback may run after this call has returned, so it carries its own copy of the
        // command.
        prop.ActionBetweenDither(FadeDuration, [self = *this, &prop] { self.SetOutline(prop); }, {});
    } else if (FadeMode == FadeModes::Smooth) {
        StartSmoothOutline(prop);
    } else {
        SetOutline(prop);
    }
    return true;
}

void CommandScenePropOutline::SetOutline(BaseProp& prop) const {
    if (FlagChangeSize) {
        prop.SetOutlineSize(OutlineSize);
    }
    if (FlagChangeColor) {
        prop.SetOutlineColor(OutlineColor);
    }
}

// Size and colour are started separately but share one duration. A cleared flag leaves that
// property alone.
void CommandScenePropOutline::StartSmoothOutline(BaseProp& prop) const {
    if (FlagChangeSize) {
        prop.StartSmoothOutlineSizeChange(FadeDuration, OutlineSize);
    }
    if (FlagChangeColor) {
        prop.StartSmoothOutlineColorChange(FadeDuration, OutlineColor);
    }
}

} // namespace Halvern
