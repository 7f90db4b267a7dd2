/*
 * Holds the timeline until time, input, music, effects or a cut-scene lets it go on. PlayCommand
 * returns true when there is nothing to wait for; otherwise UpdateCommand is asked until it
 * returns true. The two timed waits share a base that counts down a timer their PlayCommand has to
 * start. Skip mode is handled by each command for itself, and the waits for music to end and for
 * effects ignore it.
 */
#include "commands/wait_commands.h"

#include "audio/sound_manager.h"
#include "audio/sound_options.h"
#include "ingame/menu/main_menu_manager.h"
#include "scenario/cutscene/adv_cut_scene.h"
#include "scenario/engine/command_parameters.h"
#include "scenario/engine/scenario_exceptions.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_player.h"

namespace Halvern {

HALVERN_COMMAND(CommandWaitTime);
HALVERN_COMMAND(CommandWaitInput);
HALVERN_COMMAND(CommandWaitBgmBar);
HALVERN_COMMAND(CommandWaitBgmEnd);
HALVERN_COMMAND(CommandWaitSE);
HALVERN_COMMAND(CommandWaitTimeline);

bool BaseCommandTimedWait::UpdateCommand(TimelinePlayer& /*player*/, float timeDelta) {
    // Reached when an update comes without StartTimer before it. Returning true lets the scenario
    // go on instead of waiting forever.
    if (!m_waitTimer) {
        SayOops("I cannot find timer for waiting.");
        return true;
    }
    m_waitTimer->Update(timeDelta);
    // Dropping the timer is what makes the return value true. A wait of 0.5 s updated in steps of
    // 0.2 s goes on at 0.2 and 0.4 and ends on the third update.
    if (m_waitTimer->IsTimeUp()) {
        m_waitTimer.reset();
    }
    return !m_waitTimer;
}

CommandWaitTime::CommandWaitTime(const CommandRow& row) : Duration(row.Float(CommandParameters::WAIT_TIME)) {}

bool CommandWaitTime::PlayCommand(TimelinePlayer& player) {
    // Skip mode is looked at only here. The shared update does not check it, so a timer that has
    // started is not cut short by it.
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
    // Both calls come before the check, so they take effect even when the cut-scene has already
    // finished.
    player.MessageProcessor().SetIndigaterVisible(false);
    MainMenuManager::Instance()->SetProhibitions(MainMenuManager::MenuMode::Note, true);
    return HasCutSceneFinished(player);
}

bool CommandWaitTimeline::UpdateCommand(TimelinePlayer& player, float /*timeDelta*/) {
    // Skipping is tested first and ends the wait whatever the cut-scene is doing. PlayCommand does
    // not test it, so a wait begun in skip mode ends on its first update.
    return player.IsSkipMode() || HasCutSceneFinished(player);
}

bool CommandWaitTimeline::HasCutSceneFinished(const TimelinePlayer& player) const {
    if (!player.CurrentCutScene()) {
        throw CommandFailedException(*this, "The stage has no cut-scene.");
    }
    return player.CurrentCutScene()->IsFinished();
}

bool CommandWaitBgmBar::PlayCommand(TimelinePlayer& player) {
    // Skipping is turned into a length of zero, so the one test below covers it together with
    // music that gives no bar length. The length is taken once and does not follow a later change
    // of music.
    const float duration = player.IsSkipMode() ? 0.0f : SoundManager::Instance()->GetBgmBarDuration(WaitBars, true);
    if (duration <= 0.0f) {
        return true;
    }
    StartTimer(duration);
    return false;
}

bool CommandWaitBgmEnd::PlayCommand(TimelinePlayer& /*player*/) {
    BgmPlayer& music = SoundManager::Bgm();
    // UpdateCommand takes music that plays without ending as the next track, and would stop
    // waiting at once. The music must therefore be on its way out before the first update.
    if (music.IsPlaying() && !music.IsEnding()) {
        Log::Error("Bgm停止が無いのにBgmの終わりを待っています！Bgmをフェードで停止します。演出 ID = {0}",
                   SoundOptions::RunningScenarioID());
        music.Stop(BgmPlayer::StopMode::Fade);
        music.StopSimple(GameDefine::FADE_DURATION);
    }
    return !music.IsPlaying();
}

bool CommandWaitBgmEnd::UpdateCommand(TimelinePlayer& /*player*/, float /*timeDelta*/) {
    // A reserved track follows without a silent frame. It is not the music that was waited for.
    const BgmPlayer& music = SoundManager::Bgm();
    return !music.IsPlaying() || !music.IsEnding();
}

bool CommandWaitSE::UpdateCommand(TimelinePlayer& /*player*/, float /*timeDelta*/) {
    return !SoundManager::SE().IsPlayingAnyThatEnds();
}

} // namespace Halvern
