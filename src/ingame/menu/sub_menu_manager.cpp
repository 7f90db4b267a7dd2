#include "ingame/menu/sub_menu_manager.h"

#include "ingame/menu/home_ring.h"

namespace Halvern {

ENGINE_COMPONENT(SubMenuManager);

void SubMenuManager::Describe(Engine::Fields& fields) {
    fields("_subMenus", _subMenus)("_subMenuConfirm", _subMenuConfirm)("_menuPoser", _menuPoser);
}

void SubMenuManager::InitSubmenuByMainMenu(MainMenuManager& menu) {
    const Ref<ISoundableMenu> sound(&menu, menu);
    for (const Ref<SubMenuBase>& panel : _subMenus) {
        if (!panel || std::exchange(panel->IsInitedBySubmenu, true)) {
            continue;
        }
        panel->SetSoundableMenu(sound);
        panel->EndSubmenuObservable().Subscribe(menu, [&menu] { menu.BackToHome(); });
        panel->MenuCloseRequestedObservable().Subscribe(menu, [&menu] { menu.CloseMenu(); });
        panel->ConfirmRequestedObservable().Subscribe(
            *this, [this](const SubMenuBase::ConfirmParam& question) { OpenConfirm(question); });
    }
    _subMenuConfirm->SetSoundableMenu(sound);
}

void SubMenuManager::DisableAllSubMenu() {
    for (const Ref<SubMenuBase>& panel : _subMenus) {
        if (panel) {
            panel->ToggleEnable(false);
        }
    }
    _subMenuConfirm->ToggleEnable(false);
}

void SubMenuManager::ToggleSubMenu(MenuMode mode) {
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
    const int index = Engine::ToInt(mode);
    if (index >= 0 && index < std::ssize(_subMenus) && _subMenus[index]) {
        _currentSub = _subMenus[index];
        _currentSub->SetVisible(true);
    }
}

void SubMenuManager::CloseCurrentSubMenu() {
    if (const Ref<SubMenuBase> panel = std::exchange(_currentSub, nullptr)) {
        panel->SetVisible(false);
    }
}

void SubMenuManager::SetEnableSelectSE(bool isEnabled) {
    if (_currentSub) {
        _currentSub->EnableSelectSE = isEnabled;
    }
}

void SubMenuManager::OpenConfirm(const SubMenuBase::ConfirmParam& conf) {
    MainMenuManager::Instance()->PlaySeConfirm();
    _subMenuConfirm->SetVisible(true);
    _subMenuConfirm->SetParam(conf);
}

} // namespace Halvern
