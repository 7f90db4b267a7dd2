/*
 * Runs a choice from its row to the jump that follows. PlayCommand either shows the options
 * through the presenter or, in super auto mode, picks one a frame later. Both ways meet in
 * OnEndSelection, which reserves the chosen scenario or, in the finale, releases the wait so that
 * the next row plays. PlayCommand returns false on both paths, so the timeline waits on this
 * command until then.
 */
#include "commands/choice_command.h"

#include "core/app/master_manager.h"
#include "data/local_data.h"
#include "devtools/debug_manager.h"
#include "ingame/choice/selection_controller.h"
#include "ingame/menu/main_menu_manager.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"

namespace Halvern {
namespace {

using SelectionDefines::Modes;

SelectionOptions ReadOption(const CommandRow& row, int start, int option) {
    // The whole block is checked before the first read, so an option is never half filled.
    if (row.IntCount() < start + SelectionOptions::PARAM_MAX) {
        // The log counts options from 1. The max keeps the found count from going negative: 10
        // ints with a start of 14 give 0, not -4.
        Log::Error(
            row.At(Format("OOPS: Selection is Missing some parameters : startIndex = {0}; expected {1} ints for "
                          "option {2}, found {3}",
                          start, SelectionOptions::PARAM_MAX, option + 1, std::max(row.IntCount() - start, 0))));
        return {};
    }
    return {.MakeCollisionType = row.As<SelectionDefines::CollisionTypes>(start),
            .TypeInt = row.Int(start + 1),
            .TargetIndexOne = row.Int(start + 2),
            .TargetIndexTwo = row.Int(start + 3),
            .TargetIndexThree = row.Int(start + 4),
            .NextSequenceIndex = row.Int(start + 5)};
}

} // namespace

HALVERN_COMMAND(CommandSelection);

CommandSelection::CommandSelection(const CommandRow& row) {
    int next = 0;
    // The setter clamps to 1 to 4, so the loop below stays inside SelectionList. A missing count
    // reads as 0 and becomes 1.
    SetSelectionCount(row.Int(next++, 0));
    // Older rows hold no mode. For them next stays at 1 and the options follow the count directly;
    // otherwise they start at 2.
    if (row.IsAfter(SequenceVersions::_SELECTION_MODE)) {
        SelectionMode = row.As(next++, Modes::Normal);
    }
    for (int i = 0; i < m_selectionCount; ++i) {
        SelectionList[i] = ReadOption(row, next + i * SelectionOptions::PARAM_MAX, i);
    }
}

bool CommandSelection::PlayCommand(TimelinePlayer& player) {
    if (MasterManager::Instance()->IsSuperAutoMode()) {
        Engine::AfterFrames(player.ScenarioScope(), 1, [this, &player] { AnswerAutomatically(player); });
        return false;
    }
    player.MessageProcessor().ChangeForceMode(MessagePlayer::ForceModes::NoAutoSkip);
    MainMenuManager& menu = *MainMenuManager::Instance();
    menu.SetProhibitions(MainMenuManager::MenuMode::SkipMode, true);
    menu.SetProhibitions(MainMenuManager::MenuMode::Note, true);

    // Kept for OnEnd. It stays null when the answer was automatic, hence the check there.
    m_presenter = player.SelectionProcessor();
    // Subscribed before the selection starts, so that no answer can come unheard.
    m_presenter->EndSelectionObservable().Subscribe(*this, [this, &player](int index) {
        // A negative index is no answer and would make the lookup in OnEndSelection throw.
        if (index >= 0) {
            OnEndSelection(player, index);
        }
    });
    m_presenter->StartSelection(*this);
    return false;
}

void CommandSelection::OnEnd(TimelinePlayer& /*player*/) {
    // Play can be restarted without the exit fade on which the presenter drops a choice by itself.
    if (m_presenter) {
        m_presenter->DisposeSelection();
    }
}

void CommandSelection::AnswerAutomatically(TimelinePlayer& player) const {
    const int index = DebugManager::Instance()->GetNextAutoSelection(player.LoadedScenarioID(), m_selectionCount);
    // The presenter takes no part on this path, so the index is stored here for later conditions
    // on the last selection.
    LocalData::Instance()->SetLastSelectionIndex(index);
    OnEndSelection(player, index);
}

void CommandSelection::OnEndSelection(TimelinePlayer& player, int index) const {
    LocalData::Instance()->SetIsOmitNextAutoSave(true);
    // The finale does not use the index here: the rows that follow branch on the stored answer.
    if (SelectionMode == Modes::Finale) {
        player.ReleaseCommandWait();
        return;
    }
    Log::Info("OnSelection End: ID = {0}", index);
    player.ReserveLoadScenerioWithComplete(SelectionList.at(index).NextSequenceIndex);
}

std::string CommandSelection::CreateDescriptionText() const {
    std::string branches;
    for (const SelectionOptions& option : ShownOptions()) {
        branches += Format("{0}SID[{1:00000}]", branches.empty() ? "" : " or ", option.NextSequenceIndex);
    }
    return "選択肢を表示して分岐: " + (SelectionMode == Modes::Finale ? "条件分岐コマンドで制御" : branches);
}

void CommandSelection::Save(SequenceData::Param& data) const {
    RowWriter row(data);
    // The mode is written even for a row that was read without one.
    row.Ints(m_selectionCount, SelectionMode);
    for (const SelectionOptions& option : ShownOptions()) {
        row.Ints(option.MakeCollisionType, option.TypeInt, option.TargetIndexOne, option.TargetIndexTwo,
                 option.TargetIndexThree, option.NextSequenceIndex);
    }
}

} // namespace Halvern
