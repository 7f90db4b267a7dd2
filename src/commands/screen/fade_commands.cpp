/*
 * Starts the screen fades and decides whether the scenario waits for them. A play method that
 * returns true lets the next row run, and false holds the scenario. The full-screen fade is
 * released by the end action it hands to the fader, while the fades that spare the text are polled
 * through UpdateCommand until the mover fader is idle. Both kinds of starting fade also call
 * PrepareOnFirstFade.
 */
#include "commands/screen/fade_commands.h"

#include "data/local_data.h"
#include "foundation/fader.h"
#include "scenario/engine/command_parameters.h"
#include "scenario/engine/mover_fade_sequencer.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

using CommandParameters::Fade;

constexpr float DURATION_FACTOR_WHILE_SKIPPING = 0.25f;

} // namespace

HALVERN_COMMAND(CommandFadeIn);
HALVERN_COMMAND(CommandFadeWithoutText);
HALVERN_COMMAND(CommandFadeWithoutTextEnd);

CommandFadeIn::CommandFadeIn(const CommandRow& row)
    : Command{row.Colour(Fade::START_R), row.Colour(Fade::END_R), row.Float(Fade::DURATION)},
      IsDeactivateOnEnd(row.Flag(0, false)) {}

CommandFadeWithoutText::CommandFadeWithoutText(const CommandRow& row)
    : Command{row.Colour(Fade::START_R), row.Colour(Fade::END_R), row.Float(Fade::DURATION)} {}

void BaseCommandFade::Save(SequenceData::Param& data) const {
    RowWriter(data).Floats(StartColour, EndColour, Duration);
}

bool CommandFadeIn::PlayCommand(TimelinePlayer& player) {
    // In skip mode a row of 0.6 seconds fades for 0.15; a row of 0 stays instant in either mode.
    const float duration = Duration * (player.IsSkipMode() ? DURATION_FACTOR_WHILE_SKIPPING : 1.0f);
    // An end action survives when another fade replaces this one, and must then not release some later command.
    player.Fader().StartFade(StartColour, EndColour, duration, IsDeactivateOnEnd,
                             [player = Ref<TimelinePlayer>(player), self = Ref<ISequenceCommand>(this)] {
                                 if (player && self == player->WaitingCommand().get()) {
                                     player->ReleaseCommandWait();
                                 }
                             });
    const bool isInstant = duration <= 0.0f;
    // This way out skips PrepareOnFirstFade, so an instant first fade readies nothing and the
    // scenario goes on.
    if (isInstant && !player.HasPlayedFirstFade()) {
        Log::Error("最初のフェードが0秒だとおかしいぞい！ SequenceID = {0}", LocalData::Instance()->NextScenarioID());
        return true;
    }
    player.PrepareOnFirstFade();
    return isInstant;
}

std::string CommandFadeIn::CreateDescriptionText() const {
    const std::string_view direction = StartColour.a <= 0.0f ? "イン" : StartColour.a >= 1.0f ? "アウト" : "";
    return Format("フェード{0} ({1:0.0} 秒)", direction, Duration);
}

void CommandFadeIn::Save(SequenceData::Param& data) const {
    // The flag is the only integer, read back at index 0; the base then adds the colours and the
    // duration as floats.
    RowWriter(data).Ints(IsDeactivateOnEnd);
    BaseCommandFade::Save(data);
}

bool CommandFadeWithoutText::PlayCommand(TimelinePlayer& player) {
    player.MoverFader().Play(*this);
    // Read before PrepareOnFirstFade, so that it tells the state in which this row began. A first
    // fade returns false even at 0 seconds and leaves the release to UpdateCommand.
    const bool isFirstFade = !player.HasPlayedFirstFade();
    player.PrepareOnFirstFade();
    return !isFirstFade && Duration <= 0.0f;
}

bool CommandFadeWithoutText::UpdateCommand(TimelinePlayer& player, float /*timeDelta*/) {
    return !player.MoverFader().IsBusy();
}

// Waits whatever its duration; the UpdateCommand inherited from CommandFadeWithoutText ends the
// wait.
bool CommandFadeWithoutTextEnd::PlayCommand(TimelinePlayer& player) {
    player.MoverFader().End(*this);
    return false;
}

} // namespace Halvern
