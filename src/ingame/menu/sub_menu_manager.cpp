/*
 * Swaps the in-game menu's panels as its mode changes: the ring is titled, the old panel closed,
 * and the new one made current and shown.
 */
#include "ingame/menu/sub_menu_manager.h"

#include "ingame/menu/home_ring.h"

namespace Halvern {

ENGINE_COMPONENT(SubMenuManager);

void SubMenuManager::Describe(Engine::Fields& fields) {
    SubMenuSet::Describe(fields);
    fields("_menuPoser", _menuPoser);
}

void SubMenuManager::ToggleSubMenu(MenuMode mode) {
    // Closing the menu leaves the title and the current panel as they are. Blank and Home do close
    // the panel, but show none in its place.
    if (mode == MenuMode::Closed) {
        return;
    }
    SetMenuTitle(mode);
    CloseCurrentSubMenu();
    if (mode != MenuMode::Blank && mode != MenuMode::Home) {
        ShowSubMenu(mode);
    }
}

void SubMenuManager::SetMenuTitle(MenuMode mode) {
    // The ring starts at the mode after Home, which so becomes "no button".
    _menuPoser->SetTitle(Engine::ToInt(mode) - 1);
}

void SubMenuManager::ShowSubMenu(MenuMode mode) {
    if (const Ref<SubMenuBase> panel = PanelAt(Engine::ToInt(mode))) {
        // Made current before it is shown, so that calls made during the opening already reach the
        // new panel.
        _currentSub = panel;
        _currentSub->SetVisible(true);
    }
}

void SubMenuManager::SetEnableSelectSE(bool isEnabled) {
    if (_currentSub) {
        _currentSub->EnableSelectSE = isEnabled;
    }
}

void SubMenuManager::OpenConfirm(const SubMenuBase::ConfirmParam& conf) {
    MainMenuManager::Instance()->PlaySeConfirm();
    SubMenuSet::OpenConfirm(conf);
}

} // namespace Halvern
