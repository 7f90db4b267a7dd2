/*
 * Steers branches with a stack of logic commands that the player keeps. An If pushes itself with
 * its result, an Else replaces the top entry and an EndIf removes it, so each If needs its own
 * EndIf. All of them return true, which lets the timeline go straight on to the next row.
 */
#include "commands/logic_commands.h"

#include "data/definitions/analytics_utility.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {

HALVERN_COMMAND(CommandLogicIfFlag);
HALVERN_COMMAND(CommandLogicElse);
HALVERN_COMMAND(CommandLogicEndIf);
HALVERN_COMMAND(CommandSetGameFlag);

bool CommandLogicIfFlag::PlayCommand(TimelinePlayer& player) {
    // An If inside a false branch is false without its condition being tested, so nothing in it
    // can play.
    IsLogicTrue = player.IsLastLogicTrue() && Holds(player);
    player.AddLogicStack(*this);
    return true;
}

bool CommandLogicIfFlag::Holds(const TimelinePlayer& player) const {
    const SystemSave& system = GameData::Instance()->SystemData();
    switch (ConditionType) {
        case Conditions::False: return !FlagEquals;
        case Conditions::True: return FlagEquals;
        case Conditions::Switch: return system.GetFlag(FlagIndex) == FlagEquals;
        case Conditions::Readed:
            // Comparing with FlagEquals lets a row ask for an unread scenario as well as a read
            // one.
            return system.IsScenarioReaded(FlagIndex < 0 ? player.LoadedScenarioID() : FlagIndex) == FlagEquals;
        // Options count from 0, so a FlagIndex of 1 asks for the second.
        case Conditions::LastSelection: return LocalData::Instance()->LastSelectionIndex() == FlagIndex;
        case Conditions::Enum: SayOops("Enum は未実装"); break;
    }
    return false;
}

std::string CommandLogicIfFlag::CreateDescriptionText() const {
    return Format("条件: {0} == {1} {{", ConditionText(), FlagEquals);
}

std::string CommandLogicIfFlag::ConditionText() const {
    switch (ConditionType) {
        case Conditions::False: return "FALSE";
        case Conditions::True: return "TRUE";
        case Conditions::Switch: return Format("スイッチID[{0}]", static_cast<GameFlags>(FlagIndex));
        case Conditions::Readed:
            return FlagIndex < 0 ? Format("シナリオID[{0}]既読済み", "この演出番号")
                                 : Format("シナリオID[{0:D5}]既読済み", FlagIndex);
        case Conditions::LastSelection: return Format("最後の選択肢で {0} を選択", FlagIndex);
        case Conditions::Enum: return "ENUM は未実装";
    }
    return "UNKNOWN";
}

bool CommandLogicElse::PlayCommand(TimelinePlayer& player) {
    // The pop must come first, so that IsLastLogicTrue speaks of the enclosing branch. With a
    // false outer branch and a false If, wasTrue is false but the outer test fails too, and the
    // Else stays false.
    const bool wasTrue = player.RemoveLastLogicStack();
    IsLogicTrue = !wasTrue && player.IsLastLogicTrue();
    player.AddLogicStack(*this);
    return true;
}

bool CommandLogicEndIf::PlayCommand(TimelinePlayer& player) {
    player.RemoveLastLogicStack();
    return true;
}

bool CommandSetGameFlag::PlayCommand(TimelinePlayer& player) {
    AnalyticsUtility::SendFlagEvent(TargetFlag, ValueToSet);
    GameData::Instance()->SetFlag(TargetFlag, ValueToSet);
    // The scenario and row are logged so that a flag's change can be traced to its source.
    Log::Info("フラグ <b>{0}</b> = <b>{1}</b> (SQID <b>{2:00000}</b> Line <b>{3}</b>)", TargetFlag, ValueToSet,
              player.LoadedScenarioID(), player.SequenceCurrentIndex());
    return true;
}

} // namespace Halvern
