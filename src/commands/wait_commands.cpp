#include "commands/wait_commands.h"

#include "ingame/menu/main_menu_manager.h"
#include "scenario/cutscene/adv_cut_scene.h"
#include "scenario/engine/command_parameters.h"
#include "scenario/engine/scenario_exceptions.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"

namespace Halvern {

HALVERN_COMMAND(CommandWaitTime);
HALVERN_COMMAND(CommandWaitInput);
HALVERN_COMMAND(CommandWaitTimeline);

bool BaseCommandTimedWait::UpdateCommand(TimelinePlayer& /*player*/, float timeDelta) {
    if (!m_waitTimer) {
        SayOops("I cannot find timer for waiting.");
        return true;
    }
    m_waitTimer->Update(timeDelta);
    if (m_waitTimer->IsTimeUp()) {
        m_waitTimer.reset();
    }
    return !m_waitTimer;
}

CommandWaitTime::CommandWaitTime(const CommandRow& row) : Duration(row.Float(CommandParameters::WAIT_TIME)) {}

bool CommandWaitTime::PlayCommand(TimelinePlayer& player) {
    if (player.IsSkipMode()) {
        return true;
    }
    StartTimer(Duration);
    return false;
}

bool CommandWaitInput::PlayCommand(TimelinePlayer& player) {
    return player.IsSkipMode();
}

bool CommandWaitInput::UpdateCommand(TimelinePlayer& player, float /*timeDelta*/) {
    player.UpdateMessageInput();
    return false;
}

bool CommandWaitTimeline::PlayCommand(TimelinePlayer& player) {
    player.MessageProcessor().SetIndigaterVisible(false);
    MainMenuManager::Instance()->SetProhibitions(MainMenuManager::MenuMode::Note, true);
    return HasCutSceneFinished(player);
}

bool CommandWaitTimeline::UpdateCommand(TimelinePlayer& player, float /*timeDelta*/) {
    return player.IsSkipMode() || HasCutSceneFinished(player);
}

bool CommandWaitTimeline::HasCutSceneFinished(const TimelinePlayer& player) const {
    if (!player.CurrentCutScene()) {
        throw CommandFailedException(*this, "The stage has no cut-scene.");
    }
    return player.CurrentCutScene()->IsFinished();
}

} // namespace Halvern
