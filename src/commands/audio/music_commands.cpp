/*
 * Carries out a scenario's music rows through the player that `SoundManager::Bgm()` returns. Most
 * rows are done within `PlayCommand`. A layered track can take two steps: `PlayCommand` prepares
 * it and returns false, then `UpdateCommand` starts it and returns true. Rows that name a layer
 * have it checked before the player is touched.
 */
#include "commands/audio/music_commands.h"

#include "audio/sound_manager.h"
#include "ingame/stage/adv_background.h"
#include "scenario/engine/scenario_exceptions.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

/// A layer that the music does not have stops the scenario: what the scene would sound like is not known.
void RequireLayer(const ISequenceCommand& command, TarvoPlayer::Layers layer) {
    if (!Engine::IsNamed(layer)) {
        throw CommandFailedException(command, Format("There is no music layer '{0}'.", layer));
    }
}

} // namespace

HALVERN_COMMAND(CommandBgm);
HALVERN_COMMAND(CommandBgmChangeLayer);
HALVERN_COMMAND(CommandBgmOff);
HALVERN_COMMAND(CommandBgmSimple);
HALVERN_COMMAND(CommandBgmSimpleOff);
HALVERN_COMMAND(CommandBgmSimpleVolume);

// Integer columns are ID, layer and the ambience flag, in the order that `Save` writes them. A row
// without the flag fades the ambience. `ID` belongs to a base class, so it is set in the body.
CommandBgm::CommandBgm(const CommandRow& row)
    : Layer(row.As<TarvoPlayer::Layers>(1)), IsStopMemoryAmbient(row.Flag(2, true)) {
    ID = row.Int(0);
}

bool CommandBgm::PlayCommand(TimelinePlayer& player) {
    RequireLayer(*this, Layer);
    // False keeps the command running, which leaves the start to `UpdateCommand`.
    if (SoundManager::Bgm().PreparePlay(ID, Layer)) {
        return false;
    }
    // Nothing is left to start here, so the ambience is faded now and the row ends.
    FadeOutStageAmbience(player);
    return true;
}

bool CommandBgm::UpdateCommand(TimelinePlayer& player, float /*timeDelta*/) {
    SoundManager::Bgm().StartPlay(Layer);
    // Only the running clock knows where the intro ends.
    FadeOutStageAmbience(player);
    return true;
}

void CommandBgm::FadeOutStageAmbience(const TimelinePlayer& player) const {
    const Ref<AdvBackground>& stage = player.CurrentBackground();
    // The stage may be empty or have no sound of its own, and then there is nothing to fade.
    if (IsStopMemoryAmbient && stage && stage->HasAudioSource()) {
        stage->Audio()->StopWithFade(SoundManager::Bgm().GetIntroDuration());
    }
}

std::string CommandBgm::CreateDescriptionText() const {
    return Format("BGM再生 : BGMID {0}, レイヤー {1}", ID, Layer);
}

bool CommandBgmChangeLayer::PlayCommand(TimelinePlayer& /*player*/) {
    RequireLayer(*this, Layer);
    SoundManager::Bgm().SetLayer(Layer);
    return true;
}

std::string CommandBgmChangeLayer::CreateDescriptionText() const {
    return Format("BGMレイヤーを {0} に変更", Layer);
}

bool CommandBgmOff::PlayCommand(TimelinePlayer& /*player*/) {
    SoundManager::Bgm().Stop(StopMode);
    return true;
}

std::string CommandBgmOff::CreateDescriptionText() const {
    // Indexed by the value of the stop mode, so the order must follow that enum. A named mode with
    // the value 3 would make `at` throw; an unnamed one gives an empty text.
    constexpr std::array<std::string_view, 3> MODE_NAMES{"瞬間停止", "フェードアウト", "アウトロ再生"};
    return Format("BGM停止 : {0}", Engine::IsNamed(StopMode) ? MODE_NAMES.at(Engine::ToInt(StopMode)) : "");
}

CommandBgmSimple::CommandBgmSimple(const CommandRow& row) : Volume(row.Float(0)), FadeDuration(row.Float(1)) {
    ID = row.Int(0);
}

bool CommandBgmSimple::PlayCommand(TimelinePlayer& /*player*/) {
    SoundManager::Bgm().PlaySimple(ID, Volume, FadeDuration);
    return true;
}

std::string CommandBgmSimple::CreateDescriptionText() const {
    return Format("シンプルBGM再生：ID {0}, 音量 {1}, フェード時間 {2}", ID, Volume, FadeDuration);
}

bool CommandBgmSimpleOff::PlayCommand(TimelinePlayer& /*player*/) {
    SoundManager::Bgm().StopSimple(FadeDuration);
    return true;
}

std::string CommandBgmSimpleOff::CreateDescriptionText() const {
    return Format("シンプルBgm停止：フェード時間 : {0}", FadeDuration);
}

bool CommandBgmSimpleVolume::PlayCommand(TimelinePlayer& /*player*/) {
    SoundManager::Bgm().SetSimpleVolume(Volume, FadeDuration);
    return true;
}

std::string CommandBgmSimpleVolume::CreateDescriptionText() const {
    return Format("シンプルBgm音量変更 : 音量 {0}, フェード時間 {1}", Volume, FadeDuration);
}

} // namespace Halvern
