/*
 * Holds a scenario back until music or effects have got far enough. `PlayCommand` returns true
 * when there is nothing to wait for; otherwise the wait goes on in `UpdateCommand`, or on a timer
 * for bars.
 */
#include "commands/audio/sound_wait_commands.h"

#include "audio/sound_manager.h"
#include "audio/sound_options.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {

HALVERN_COMMAND(CommandWaitBgmBar);
HALVERN_COMMAND(CommandWaitBgmEnd);
HALVERN_COMMAND(CommandWaitSE);

bool CommandWaitBgmBar::PlayCommand(TimelinePlayer& player) {
    const float duration = player.IsSkipMode() ? 0.0f : SoundManager::Instance()->GetBgmBarDuration(WaitBars, true);
    if (duration <= 0.0f) {
        return true;
    }
    StartTimer(duration);
    return false;
}

bool CommandWaitBgmEnd::PlayCommand(TimelinePlayer& /*player*/) {
    BgmPlayer& music = SoundManager::Bgm();
    if (music.IsPlaying() && !music.IsEnding()) {
        Log::Error("Bgm停止が無いのにBgmの終わりを待っています！Bgmをフェードで停止します。演出 ID = {0}",
                   SoundOptions::RunningScenarioID());
        // Layered music and simple clips are stopped by separate calls, so both are made.
        music.Stop(BgmPlayer::StopMode::Fade);
        music.StopSimple(GameDefine::FADE_DURATION);
    }
    // Still false while a fade or an outro sounds, which leaves the rest to `UpdateCommand`.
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
