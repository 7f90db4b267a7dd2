/*
 * Changes what stands behind the characters: the stage's own background, the bokeh sphere, the
 * camera's clear colour and the cutscene. The rows act through the player's current objects or
 * through shared managers, and each play method that finishes returns true, so nothing here holds
 * the scenario. A missing background is passed over or reported, while a missing cutscene stops
 * the row with an exception.
 */
#include "commands/stage/background_commands.h"

#include "core/app/transition_manager.h"
#include "core/platform/play_area_manager.h"
#include "engine/scene/layers.h"
#include "ingame/stage/adv_background.h"
#include "ingame/stage/boke_sphere_manager.h"
#include "scenario/cutscene/adv_cut_scene.h"
#include "scenario/engine/scenario_exceptions.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {

HALVERN_COMMAND(CommandBackgroundActive);
HALVERN_COMMAND(CommandEnvironmentBlendShape);
HALVERN_COMMAND(CommandBokeSphere);
HALVERN_COMMAND(CommandBokeSphereEnd);
HALVERN_COMMAND(CommandClearColour);
HALVERN_COMMAND(CommandStartCutscene);

bool CommandBackgroundActive::PlayCommand(TimelinePlayer& player) {
    // The player's own background is the short way for the current stage. If the player has none,
    // or the row names another stage, the loaded scene is searched instead; a stage that is not
    // loaded is left alone and the row still counts as done.
    if (Scene == TransitionManager::Instance()->CurrentSceneId() && player.CurrentBackground()) {
        player.CurrentBackground()->SetActive(IsActive);
    } else if (const Ref<Engine::Scene> scene = TransitionManager::GetScene(Scene); scene && scene->IsLoaded()) {
        // Only a stage's own root, at the top of its scene on the environment's layer.
        const int environment = Engine::LayerNamed("Environment");
        for (const std::unique_ptr<GameObject>& root : scene->Root().Children()) {
            if (root->Layer() == environment && root->GetComponent<AdvBackground>()) {
                root->SetActive(IsActive);
                // Only the first matching root is switched.
                break;
            }
        }
    }
    return true;
}

std::string CommandBackgroundActive::CreateDescriptionText() const {
    return Format("背景{0} : {1}", IsActive ? "オン" : "オフ", Scene);
}

bool CommandEnvironmentBlendShape::PlayCommand(TimelinePlayer& player) {
    if (player.CurrentBackground()) {
        player.CurrentBackground()->SetBlendShape(Index, Weight);
    } else {
        // The weight is not kept for later, so a background that arrives after this row does not
        // receive it.
        SayOops("I cannot find AdvBackground.");
    }
    return true;
}

std::string CommandEnvironmentBlendShape::CreateDescriptionText() const {
    return Format("背景ブレンド：Index = {0}, Weight = {1}", Index, Weight);
}

// The offset takes floats 0 to 2, which puts the rotation, a single number, at 3.
CommandBokeSphere::CommandBokeSphere(const CommandRow& row)
    : Envrionment(row.As<Environment>(0)),
      IsPlaceAtPlayer(row.Flag(1)),
      Position(row.Vector(0)),
      Rotation(row.Float(3)) {}

bool CommandBokeSphere::PlayCommand(TimelinePlayer& player) {
    // The processor receives the whole row and reads the kind, the place and the rotation from it.
    player.BokeSphereProcessor().Play(*this);
    return true;
}

std::string CommandBokeSphere::CreateDescriptionText() const {
    return Format("ボケ背景を設置：種類 {0}, オフセット {1}", Envrionment, Position);
}

void CommandBokeSphere::Save(SequenceData::Param& data) const {
    RowWriter(data).Ints(Envrionment, IsPlaceAtPlayer).Floats(Position, Rotation);
}

bool CommandBokeSphereEnd::PlayCommand(TimelinePlayer& player) {
    // The row itself goes along, because it carries IsKeepCullingSetting.
    player.BokeSphereProcessor().End(*this);
    return true;
}

std::string CommandBokeSphereEnd::CreateDescriptionText() const {
    return Format("ボケ背景を取り除く: 背景表示消したままか？：{0}", IsKeepCullingSetting);
}

bool CommandClearColour::PlayCommand(TimelinePlayer& /*player*/) {
    PlayAreaManager::Instance()->SetClearColor(ClearColour);
    return true;
}

std::string CommandClearColour::CreateDescriptionText() const {
    return Format("カメラのクリアカラー設定：{0}", ClearColour);
}

void CommandClearColour::Save(SequenceData::Param& data) const {
    // The components are written one by one to leave out alpha, so a saved row has three floats
    // and not four.
    RowWriter(data).Floats(ClearColour.r, ClearColour.g, ClearColour.b);
}

bool CommandStartCutscene::PlayCommand(TimelinePlayer& player) {
    // The player may not have found the cutscene yet, so it is looked for once more before the row
    // gives up.
    if (!player.CurrentCutScene()) {
        Log::Info("StartCutScene: カットシーンを探し直しています");
        player.FindCutScene();
    }
    if (!player.CurrentCutScene()) {
        // The exception carries this command, which lets the handler tell which row failed.
        // PrepareTimeline below is thus never called on a missing cutscene.
        throw CommandFailedException(*this, "カットシーンが見つかりません");
    }
    player.CurrentCutScene()->PrepareTimeline();
    return true;
}

} // namespace Halvern
