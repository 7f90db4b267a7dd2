/*
 * Applies rows about the player to the stage's main position, to the avatar and to the avatar's
 * resource controller. Most hand their values over and return true at once. Changing to another
 * character is different: PlayCommand starts the load and reports whether it has already finished,
 * and otherwise the subscription made in OnStart ends the wait. The controller is fetched anew for
 * each use and is dereferenced unchecked, so an avatar must be present.
 */
#include "commands/player_commands.h"

#include "characters/avatar/player_avater.h"
#include "data/local_data.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {

HALVERN_COMMAND(CommandPlayerPosition);
HALVERN_COMMAND(CommandPlayerRotation);
HALVERN_COMMAND(CommandPlayerSetChara);
HALVERN_COMMAND(CommandPlayerArmMotion);
HALVERN_COMMAND(CommandPlayerAvaterTrack);
HALVERN_COMMAND(CommandPlayerAvaterVisible);
HALVERN_COMMAND(CommandAvaterOutline);
HALVERN_COMMAND(CommandAvaterTexture);

namespace {

PlayerAvaterResourceController& AvaterResources() {
    return *MainPosition::Avater()->AvaterResources();
}

} // namespace

bool CommandPlayerPosition::PlayCommand(TimelinePlayer& /*player*/) {
    // The row gives a spot on the floor and the fixed height is added here, so a row with y = 0
    // ends up at PLAYER_Y_ADJUSTMENT.
    MainPosition::MainTransform()->SetLocalPosition(Position + Engine::UP * GameDefine::PLAYER_Y_ADJUSTMENT);
    return true;
}

std::string CommandPlayerPosition::CreateDescriptionText() const {
    return Format("プレイヤーの位置 ({0}, {1}, {2})", Position.x, Position.y, Position.z);
}

bool CommandPlayerRotation::PlayCommand(TimelinePlayer& /*player*/) {
    MainPosition::MainTransform()->SetEulerAngles(Rotation);
    return true;
}

std::string CommandPlayerRotation::CreateDescriptionText() const {
    return Format("プレイヤーの向き ({0}, {1}, {2})", Rotation.x, Rotation.y, Rotation.z);
}

bool CommandPlayerSetChara::PlayCommand(TimelinePlayer& /*player*/) {
    // The character is already in play, so no load is started; only the hands can differ, and
    // there is nothing to wait for.
    if (Chara == LocalData::Instance()->CurrentCharaID()) {
        ChangeHands();
        return true;
    }
    // Both must be set before ChangeCharacter, which may finish the load before it returns.
    AvaterResources().HandLoader()->IsFadeInOnNew = ShowHands;
    AvaterResources().HandLoader()->InitialFadeInIndex = HandModelIndex;

    // With nothing to unload or load, the answer comes before there is a wait to release.
    const Engine::Owner thisCall;
    bool hasLoaded = false;
    // The handler writes to a local variable, so it must not outlive this call; thisCall ties the
    // subscription to it.
    AvaterResources().OnAfterAvaterLoaded().Subscribe(thisCall, [&hasLoaded] { hasLoaded = true; });
    LocalData::Instance()->ChangeCharacter(Chara);
    return hasLoaded;
}

void CommandPlayerSetChara::OnStart(TimelinePlayer& player) {
    m_loadedSubscription =
        AvaterResources().OnAfterAvaterLoaded().First().Subscribe(player, [&player] { player.ReleaseCommandWait(); });
}

void CommandPlayerSetChara::ChangeHands() const {
    // Without hands there is no hand object to fade and no model to swap, so the request is
    // dropped.
    if (!AvaterResources().HasHand()) {
        return;
    }
    if (ShowHands) {
        AvaterResources().HandLoader()->ChangeCurrentAvaterType(HandModelIndex);
    } else {
        AvaterResources().HandObject()->StartFadeOut();
    }
}

bool CommandPlayerArmMotion::PlayCommand(TimelinePlayer& /*player*/) {
    // The last argument is the row's flag inverted: IsPlayAnimation = true passes false.
    if (const Ref<AvaterHandObject> hands = AvaterResources().HandObject()) {
        hands->PlayAnimation(Motion, IsFade, !IsPlayAnimation);
    }
    return true;
}

CommandPlayerAvaterTrack::CommandPlayerAvaterTrack(const CommandRow& row)
    : TargetPart(row.As(0, AvaterParts::Body)),
      TrackType(row.As(1, AvaterTrackTypes::CameraPositon)),
      FadeDuration(row.Float(0, 0.0f)) {}

bool CommandPlayerAvaterTrack::PlayCommand(TimelinePlayer& /*player*/) {
    MainPosition::Avater()->SetRotationEnableWithFade(TargetPart, TrackType, FadeDuration);
    return true;
}

bool CommandPlayerAvaterVisible::PlayCommand(TimelinePlayer& /*player*/) {
    MainPosition::Avater()->Object().SetActive(IsVisible);
    return true;
}

// Whole-number and float columns are counted apart: the colour takes floats 1 to 4, which puts the
// duration in float 5. Save has to keep this order.
CommandAvaterOutline::CommandAvaterOutline(const CommandRow& row)
    : AvaterOutlineChange{.FadeMode = row.As(1, AvaterFadeModes::None),
                          .FadeDuration = row.Float(5, 0.0f),
                          .OutlineSize = row.Float(0, 0.0f),
                          .OutlineColor = {row.Float(1, 0.0f), row.Float(2, 0.0f), row.Float(3, 0.0f),
                                           row.Float(4, 0.0f)},
                          .FlagChangeSize = row.Flag(2, false),
                          .FlagChangeColor = row.Flag(3, false)},
      TargetPart(row.As(0, AvaterParts::Body)) {}

bool CommandAvaterOutline::PlayCommand(TimelinePlayer& /*player*/) {
    MainPosition::Avater()->SetOutlineParameters(TargetPart, *this);
    return true;
}

void CommandAvaterOutline::Save(SequenceData::Param& data) const {
    RowWriter(data)
        .Ints(TargetPart, FadeMode, FlagChangeSize, FlagChangeColor)
        .Floats(OutlineSize, OutlineColor, FadeDuration);
}

bool CommandAvaterTexture::PlayCommand(TimelinePlayer& /*player*/) {
    AvaterResources().ChangeTextureType(TextureType, TargetPart);
    return true;
}

} // namespace Halvern
