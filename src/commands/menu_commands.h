#pragma once

#include "commands/toggle_commands.h"
#include "ingame/menu/main_menu_manager.h"

/// What the in-game menu may do. Each finishes at once, and holds until the next scenario has loaded. A mode that is
/// none of the menu's pages is logged and changes nothing.
namespace Halvern {

/// Also closes the menu, whichever way the flag is set.
class CommandProhibitOpenMenu
    : public Command<CommandProhibitOpenMenu, CommandTypes::ProhibitOpenMenu, BaseCommandProhibit> {
public:
    using Command::Command;

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "メニュー切り替え許可の切り替え: " + GetFlagText(); }
};

/// Prohibits one page of the menu.
class CommandProhibitMenuSelection
    : public Command<CommandProhibitMenuSelection, CommandTypes::ProhibitMenuSelection, BaseCommandProhibit> {
public:
    CommandProhibitMenuSelection() = default;
    explicit CommandProhibitMenuSelection(const CommandRow& row)
        : Command(row.Flag(0)), TargetMenuMode(row.As<MainMenuManager::MenuMode>(1)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(ToggleFlag, TargetMenuMode); }

    MainMenuManager::MenuMode TargetMenuMode{};
};

/// Makes the menu open at one page, in place of the ring.
class CommandMenuFixMode : public Command<CommandMenuFixMode, CommandTypes::MenuFixMode> {
public:
    CommandMenuFixMode() = default;
    explicit CommandMenuFixMode(const CommandRow& row) : TargetMenuMode(row.As<MainMenuManager::MenuMode>(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override {
        return Format("<b>メニュー項目を固定</b>: {0}", TargetMenuMode);
    }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(TargetMenuMode); }

    MainMenuManager::MenuMode TargetMenuMode{};
};

} // namespace Halvern
