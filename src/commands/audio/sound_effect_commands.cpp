/*
 * Plays and stops a scenario's sound effects through `SoundManager::SE()`. A row's volume is
 * scaled by `SE_ADJUSTMENT` when it is read and scaled back when it is saved. Effects with a
 * position first work out one world point from the row, a character or a prop, and hand that point
 * over with the sound. The commands end in the call that plays them, so a wait for the sound needs
 * a row of its own.
 */
#include "commands/audio/sound_effect_commands.h"

#include "audio/sound_manager.h"
#include "characters/adv_chara.h"
#include "characters/adv_chara_model.h"
#include "characters/characters_manager.h"
#include "characters/props/base_prop.h"
#include "characters/props/scene_prop_controller.h"
#include "ingame/stage/adv_background.h"
#include "scenario/engine/command_parameters.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

constexpr std::array AVERIN_FOOTSTEP_IDS{6, 9, 10, 41, 46, 55, 73};
constexpr float AVERIN_FOOTSTEP_VOLUME = 0.07f;
// Both ends belong to the range, so 2000 and 2008 count as prologue voices and 2009 does not.
constexpr int FIRST_PROLOGUE_VOICE_ID = 2000;
constexpr int LAST_PROLOGUE_VOICE_ID = 2008;
constexpr float PROLOGUE_VOICE_VOLUME = 1.0f;
// The bit of the loop column that `CommandSe3D` tests. A value of 3 loops, a value of 2 does not.
constexpr int REPEAT_FLAG = 1;

} // namespace

HALVERN_COMMAND(CommandSe2D);
HALVERN_COMMAND(CommandSe2DOff);
HALVERN_COMMAND(CommandSe3D);
HALVERN_COMMAND(CommandSe3DOff);
HALVERN_COMMAND(CommandAmbient);
HALVERN_COMMAND(CommandAmbientOff);

CommandSe2D::CommandSe2D(const CommandRow& row)
    : Volume(row.Float(0) * GameDefine::SE_ADJUSTMENT), IsRepeat(row.Flag(CommandParameters::LOOP)) {
    ID = row.Int(CommandParameters::ID);
}

bool CommandSe2D::PlayCommand(TimelinePlayer& /*player*/) {
    // The fixed volumes are final and skip `SE_ADJUSTMENT`: ID 46 plays at 0.07 and ID 2003 at
    // 1.0, whatever the row asks for. No ID is in both groups, so the order of the tests does not
    // matter.
    const float volume = IsAverinFootStep()  ? AVERIN_FOOTSTEP_VOLUME
                         : IsPrologueVoice() ? PROLOGUE_VOICE_VOLUME
                                             : Volume;
    SoundManager::SE().Play(ID, volume, nullptr, IsRepeat);
    return true;
}

std::string CommandSe2D::CreateDescriptionText() const {
    return Format("2D効果音を再生: SoundID:{0}, 音量:{1:p1} {2}", ID, Volume, LoopMark());
}

void CommandSe2D::Save(SequenceData::Param& data) const {
    // Saves the volume before scaling. Saving `Volume` itself would scale it once more with each
    // load and save.
    RowWriter(data).Ints(ID, IsRepeat).Floats(RowVolume());
}

bool CommandSe2D::IsAverinFootStep() const {
    return std::ranges::count(AVERIN_FOOTSTEP_IDS, ID) > 0;
}

bool CommandSe2D::IsPrologueVoice() const {
    return ID >= FIRST_PROLOGUE_VOICE_ID && ID <= LAST_PROLOGUE_VOICE_ID;
}

bool CommandSe2DOff::PlayCommand(TimelinePlayer& /*player*/) {
    SoundManager::SE().Stop();
    return true;
}

std::string CommandSe2DOff::CreateDescriptionText() const {
    return Format("2D効果音ID {0} を停止", ID);
}

// Float 0 is the volume and floats 1 to 3 are the position, as `Save` writes them. Columns with a
// default may be missing, which gives a point source at the origin. The members set in the body
// are inherited.
CommandSe3D::CommandSe3D(const CommandRow& row)
    : Source(row.As(CommandParameters::SE_SOURCE, SourceType::Point)),
      Position(row.Float(1, 0.0f), row.Float(2, 0.0f), row.Float(3, 0.0f)),
      FirstIndex(row.Int(CommandParameters::SE_PARAM_ONE, 0)),
      SecondIndex(row.Int(CommandParameters::SE_PARAM_TWO, 0)),
      ThirdIndex(row.Int(CommandParameters::SE_PARAM_THREE, 0)) {
    ID = row.Int(CommandParameters::ID, 0);
    IsRepeat = (row.Int(CommandParameters::LOOP, 0) & REPEAT_FLAG) != 0;
    Volume = row.Float(0) * GameDefine::SE_ADJUSTMENT;
}

bool CommandSe3D::PlayCommand(TimelinePlayer& player) {
    const bool isAtProp = Source == SourceType::Prop || Source == SourceType::PropNode;
    const Vector3 position = Source == SourceType::Chara ? PositionAtChara()
                             : isAtProp                  ? PositionAtProp(player)
                                                         : Position;
    SoundManager::SE().Play3D(ID, Volume, position, IsRepeat);
    return true;
}

Vector3 CommandSe3D::PositionAtChara() const {
    const Ref<AdvChara> chara = CharactersManager::Instance()->GetChara(static_cast<CharaID>(FirstIndex));
    if (!chara) {
        return Position;
    }
    // While the model fades, `NextPosition` is the point. Otherwise the row's position is an
    // offset: (0, 1, 0) for a character at (2, 0, 3) gives (2, 1, 3).
    return chara->Model()->IsFading() ? chara->NextPosition : Position + chara->Object().LocalPosition();
}

Vector3 CommandSe3D::PositionAtProp(TimelinePlayer& player) const {
    const Ref<AdvBackground>& stage = player.CurrentBackground();
    const Ref<BaseProp> prop =
        stage ? stage->GetProp(static_cast<PropDefines::PropType>(FirstIndex), SecondIndex) : nullptr;
    if (!prop) {
        return Position;
    }
    // The offset is added along the world's axes here, but goes through the anchor's own transform
    // for a node. With an unscaled anchor at (1, 0, 0), turned half round the vertical axis, an
    // offset of (0, 0, 2) gives (1, 0, 2) for the prop and (1, 0, -2) for the node.
    if (Source == SourceType::Prop) {
        return Position + prop->AudioAnchorTransform()->Position();
    }
    const Ref<GameObject> anchor = prop->GetAnchor(ThirdIndex);
    return anchor ? anchor->TransformPoint(Position) : Position;
}

std::string CommandSe3D::CreateDescriptionText() const {
    return Format("3D効果音を再生: SoundID:{0}, 音源:{1}, 音量:{2:p1} {3}", ID, DescribeSource(), Volume, LoopMark());
}

std::string CommandSe3D::DescribeSource() const {
    // `FirstIndex` is a kind of prop only for the two prop sources. For a character it is the
    // character's ID.
    const auto propType = static_cast<PropDefines::PropType>(FirstIndex);
    switch (Source) {
        case SourceType::Point: return Format("座標指定{0}", Position);
        case SourceType::Chara: return Format("キャラクター{0}", static_cast<CharaID>(FirstIndex));
        case SourceType::Prop: return Format("プロップ{0}.{1}", propType, SecondIndex);
        case SourceType::PropNode: return Format("プロップ{0}.{1}.Anchor{2}", propType, SecondIndex, ThirdIndex);
        default: return {};
    }
}

void CommandSe3D::Save(SequenceData::Param& data) const {
    RowWriter(data).Ints(ID, IsRepeat, Source, FirstIndex, SecondIndex, ThirdIndex).Floats(RowVolume(), Position);
}

bool CommandSe3DOff::PlayCommand(TimelinePlayer& /*player*/) {
    // Stops by ID, whereas the row for effects without a position stops them all.
    SoundManager::SE().Stop3D(ID);
    return true;
}

std::string CommandSe3DOff::CreateDescriptionText() const {
    return Format("3D効果音ID {0} を停止", ID);
}

std::string CommandAmbient::CreateDescriptionText() const {
    return Format("環境音：ID = {0}, ループ = {1}", ID, IsRepeat);
}

} // namespace Halvern
