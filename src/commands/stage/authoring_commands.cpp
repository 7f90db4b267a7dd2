/*
 * Writes memos and the test message to the log, letting the scenario go on at once, and words the
 * descriptions of the background rows that carry a vector.
 */
#include "commands/stage/authoring_commands.h"

namespace Halvern {

HALVERN_COMMAND(CommandEditorNote);
HALVERN_COMMAND(CommandEnvironmentPropsPosition);
HALVERN_COMMAND(CommandEnvironmentPropsRotation);
HALVERN_COMMAND(CommandEnvironmentPropsOn);
HALVERN_COMMAND(CommandEnvironmentPropsOff);

bool CommandEditorNote::PlayCommand(TimelinePlayer& /*player*/) {
    Log::Info("【シナリオメモ】\n{0}", Text);
    return true;
}

// CommandTest is not among the commands registered above, in keeping with no row converting to it.
bool CommandTest::PlayCommand(TimelinePlayer& /*player*/) {
    Log::Info("WOW it's a test command!");
    return true;
}

std::string CommandEnvironmentPropsPosition::CreateDescriptionText() const {
    return Format("背景Props移動: ID = {0}, Pos = {1}", Index, Position);
}

std::string CommandEnvironmentPropsRotation::CreateDescriptionText() const {
    return Format("背景Props回転: ID = {0}, 回転 = {1}", Index, Rotation);
}

} // namespace Halvern
