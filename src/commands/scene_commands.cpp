/*
 * Takes play out of the current scenario: to a special scene, another sequence, the title or the
 * end of the application. Commands for special scenes record the next scenario in LocalData, start
 * the scene change and return false to hold the timeline; when they end, OnEnd reads that number
 * back and loads the scenario or returns to the title. The number therefore has to be stored
 * before the scene change, and before the reserved auto save is resolved.
 */
#include "commands/scene_commands.h"

#include "core/app/master_manager.h"
#include "data/local_data.h"
#include "foundation/fader.h"
#include "ingame/menu/main_menu_manager.h"
#include "scenario/engine/command_parameters.h"
#include "scenario/engine/scenario_exceptions.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

constexpr int SECOND_ROUTE = 2;

// A duration of 0 makes this a cut and not a fade.
void CutToBlack(const TimelinePlayer& player) {
    player.Fader().StartFade(Colors::CLEAR, Colors::BLACK, 0.0f, false);
}

/// What follows a special scene, unless its command is only being dropped with the scenario.
void GoOnToNextScenario(TimelinePlayer& player) {
    // OnEnd also runs when the scenario is being cleared; asking for the next one then would start
    // a load in the middle of the teardown.
    if (player.IsClearingScenario()) {
        return;
    }
    // This is the number the command's own PlayCommand stored earlier, read back once its scene is
    // over.
    const int next = LocalData::Instance()->NextScenarioID();
    if (next == GameDefine::INVALID_VALUE) {
        player.QuitToTitle();
    } else {
        player.ReserveLoadScenerio(next);
    }
}

std::string_view EndTypeText(CommandEndInGame::EndTypes type) {
    using enum CommandEndInGame::EndTypes;
    switch (type) {
        case ToTitle: return "タイトルに戻る";
        case NewGame: return "新規ゲームを自動開始";
        case NewGameSecond: return "2週目ゲームを自動開始";
        case OnlyForDemo: return "デモ終了シーン (デモバージョンの時だけ)";
        case ToEndDemo: return "デモ終了シーン";
        case InstantExit: return "アプリ強制終了";
    }
    // Reached when the value is none of the named types, which a number cast to the enum can be.
    return "";
}

} // namespace

HALVERN_COMMAND(CommandSceneToChapterStart);
HALVERN_COMMAND(CommandSceneToChapterEnd);
HALVERN_COMMAND(CommandSceneToOpening);
HALVERN_COMMAND(CommandSceneToSpecial);
HALVERN_COMMAND(CommandChangeScene);
HALVERN_COMMAND(CommandSceneUnload);
HALVERN_COMMAND(CommandChangeSequence);
HALVERN_COMMAND(CommandCharaChange);
HALVERN_COMMAND(CommandEndInGame);
HALVERN_COMMAND(CommandEndDemo);

// The next scenario is stored before the auto save is resolved, so that the save can include it.
// With IgnoreAutoSave the reservation is left unresolved here. Returning false keeps the timeline
// on this command until the special scene is over.
bool BaseCommandSceneTo::PlayCommand(TimelinePlayer& player) {
    player.CompleteScenario();
    LocalData::Instance()->SetNextScenarioID(NextScquenceID);
    if (!IgnoreAutoSave) {
        player.ResolveReservedAutoSave();
    }
    player.ChangeSceneToSpecial(SceneTransitionTo());
    return false;
}

void BaseCommandSceneTo::OnEnd(TimelinePlayer& player) {
    GoOnToNextScenario(player);
}

std::string BaseCommandSceneTo::NextScenarioText() const {
    const std::string next = NextScquenceID < 0 ? "タイトルに戻る" : Format("次のSqID: {0:00000}", NextScquenceID);
    return next + (IgnoreAutoSave ? " (オートセーブなし) " : "");
}

// A row may stop after any column: what is missing becomes 0 for the next scenario and false for
// the flags.
CommandSceneToChapterEnd::CommandSceneToChapterEnd(const CommandRow& row)
    : Command{row.Int(0, 0), row.Flag(1, false)},
      ForceBackToTitle(row.Flag(2, false)),
      SkipSubtitle(row.Flag(3, false)),
      SkipConfirm(row.Flag(4, false)) {}

bool CommandSceneToChapterEnd::PlayCommand(TimelinePlayer& player) {
    MainMenuManager& menu = *MainMenuManager::Instance();
    // Prohibiting comes before closing, so the menu cannot be opened again in between.
    menu.SetIsProhibitByCommand(true);
    menu.CloseMenuIfOpen();
    return BaseCommandSceneTo::PlayCommand(player);
}

void CommandSceneToChapterEnd::OnEnd(TimelinePlayer& player) {
    // The exchange marks the command as processed on the first call, even if the scenario is being
    // cleared, so a second call cannot request the next scenario or the title again.
    if (std::exchange(m_isProcessed, true) || player.IsClearingScenario()) {
        return;
    }
    // In super auto mode the row's wish to return to the title is passed over, and play goes on to
    // the stored scenario.
    if (ForceBackToTitle && !MasterManager::Instance()->IsSuperAutoMode()) {
        player.QuitToTitle();
    } else {
        BaseCommandSceneTo::OnEnd(player);
    }
}

std::string CommandSceneToChapterEnd::CreateDescriptionText() const {
    return "章おわりシーンへ移動 -> " + NextScenarioText() + (ForceBackToTitle ? " (セーブ後タイトルへ戻る)" : "");
}

// The base writes its two columns first, so these three land in 2 to 4, where the constructor
// reads them.
void CommandSceneToChapterEnd::Save(SequenceData::Param& data) const {
    BaseCommandSceneTo::Save(data);
    RowWriter(data).Ints(ForceBackToTitle, SkipSubtitle, SkipConfirm);
}

SceneDefine CommandSceneToOpening::SceneTransitionTo() const {
    // Only a count of exactly 2 gives the second opening; 0, 1 or 3 all give the first.
    return RouteCount == SECOND_ROUTE ? SceneDefine::OpeningSecond : SceneDefine::Opening;
}

std::string CommandSceneToOpening::CreateDescriptionText() const {
    return Format("オープニング No.{0} シーンへ -> ", RouteCount) + NextScenarioText();
}

void CommandSceneToOpening::Save(SequenceData::Param& data) const {
    BaseCommandSceneTo::Save(data);
    RowWriter(data).Ints(RouteCount);
}

std::string CommandSceneToSpecial::CreateDescriptionText() const {
    return Format("特殊シーン {0} へ移動 -> {1}", NextScene, NextScenarioText());
}

void CommandSceneToSpecial::Save(SequenceData::Param& data) const {
    BaseCommandSceneTo::Save(data);
    RowWriter(data).Ints(NextScene);
}

CommandChangeScene::CommandChangeScene(const CommandRow& row)
    : NextScene(row.As<SceneDefine>(CommandParameters::SCENE_NEXT_SCENE)) {}

bool CommandChangeScene::PlayCommand(TimelinePlayer& player) {
    // First, so that a scene that cannot be loaded at all leaves the emergency stop's tint on the screen.
    CutToBlack(player);
    player.ChangeScene(NextScene);
    return false;
}

bool CommandSceneUnload::PlayCommand(TimelinePlayer& player) {
    // Unloading is a change to the blank scene. Unlike CommandChangeScene, it does not cut to
    // black beforehand.
    player.ChangeScene(SceneDefine::Blank);
    return false;
}

CommandChangeSequence::CommandChangeSequence(const CommandRow& row)
    : ID(row.Int(CommandParameters::SEQUENCE_NEXT_ID)) {}

bool CommandChangeSequence::PlayCommand(TimelinePlayer& player) {
    CutToBlack(player);
    // The number goes straight to the player; LocalData is not written here, unlike in the
    // commands for special scenes.
    player.ReserveLoadScenerioWithComplete(ID);
    return false;
}

bool CommandCharaChange::PlayCommand(TimelinePlayer& player) {
    player.CompleteScenario();
    LocalData& local = *LocalData::Instance();
    // Scenario and character are both stored ahead of the auto save, so that it can include the
    // pair. There is no option here to skip the save.
    local.SetNextScenarioID(NextScenarioID);
    local.SetNextCharaID(Chara);
    player.ResolveReservedAutoSave();
    player.ChangeSceneToSpecial(SceneDefine::ChangeChara);
    return false;
}

void CommandCharaChange::OnEnd(TimelinePlayer& player) {
    GoOnToNextScenario(player);
}

std::string CommandCharaChange::CreateDescriptionText() const {
    return Format("キャラ変更演出呼び出し - {0}, 次SID {1:0000}", Chara, NextScenarioID);
}

bool CommandEndInGame::PlayCommand(TimelinePlayer& player) {
    player.CompleteScenario();
    // A negative number leaves the stored scenario as it is and resolves no auto save. 0 counts as
    // a real number: it is stored and the save is resolved.
    if (NextScenarioAfterContinue >= 0) {
        LocalData::Instance()->SetNextScenarioID(NextScenarioAfterContinue);
        player.ResolveReservedAutoSave();
    }
    switch (EndType) {
        case EndTypes::ToTitle: player.QuitToTitle(); break;
        case EndTypes::ToEndDemo: player.EndDemo(); break;
        case EndTypes::InstantExit: player.QuitApplication(); break;
        // Only marks the scenario done; play goes on with the next row, still in this scenario.
        case EndTypes::OnlyForDemo: LocalData::Instance()->SetNextScenarioID(player.LoadedScenarioID()); return true;
        default: throw CommandFailedException(*this, Format("{0} is not implement!", EndType));
    }
    return false;
}

std::string CommandEndInGame::CreateDescriptionText() const {
    const bool movesContinue = NextScenarioAfterContinue >= 0;
    return Format("ゲームを終了 -> {0}", EndTypeText(EndType)) +
           (movesContinue ? Format("(Continue時Sqid: {0:00000})", NextScenarioAfterContinue) : "");
}

// Ends the demo directly. CommandEndInGame with ToEndDemo completes the scenario first and may
// store where to continue.
bool CommandEndDemo::PlayCommand(TimelinePlayer& player) {
    player.EndDemo();
    return false;
}

} // namespace Halvern
