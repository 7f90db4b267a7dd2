/*
 * Lets a scenario restrict the main menu: forbid opening it, forbid single pages, or fix it to one
 * page. The two commands that name a page check it first and skip the change if it is not one. All
 * three return true, so the scenario never waits on the menu.
 */
#include "commands/menu_commands.h"

namespace Halvern {
namespace {

using MenuMode = MainMenuManager::MenuMode;

/// A row that names the closed menu asks for nothing, and passes without a word.
bool CheckIsPage(const ISequenceCommand& command, MenuMode mode) {
    // Relies on the order of MenuMode: a page placed outside Home to Title would be refused.
    const bool isPage = mode >= MenuMode::Home && mode <= MenuMode::Title;
    if (!isPage && mode != MenuMode::Closed) {
        command.SayOops(Format("'{0}' is not a page of the menu.", mode));
    }
    return isPage;
}

} // namespace

HALVERN_COMMAND(CommandProhibitOpenMenu);
HALVERN_COMMAND(CommandProhibitMenuSelection);
HALVERN_COMMAND(CommandMenuFixMode);

bool CommandProhibitOpenMenu::PlayCommand(TimelinePlayer& /*player*/) {
    MainMenuManager& menu = *MainMenuManager::Instance();
    menu.SetIsProhibitByCommand(ToggleFlag);
    // Runs for either value of ToggleFlag, so lifting the ban closes an open menu too.
    menu.CloseMenuIfOpen();
    return true;
}

bool CommandProhibitMenuSelection::PlayCommand(TimelinePlayer& /*player*/) {
    if (CheckIsPage(*this, TargetMenuMode)) {
        MainMenuManager::Instance()->SetProhibitions(TargetMenuMode, ToggleFlag);
    }
    return true;
}

std::string CommandProhibitMenuSelection::CreateDescriptionText() const {
    return Format("メニュー項目 {0} の許可の切り替え: ", TargetMenuMode) + GetFlagText();
}

bool CommandMenuFixMode::PlayCommand(TimelinePlayer& /*player*/) {
    if (CheckIsPage(*this, TargetMenuMode)) {
        MainMenuManager::Instance()->SetFixedMode(TargetMenuMode);
    }
    return true;
}

} // namespace Halvern
