#pragma once

#include "ingame/menu/main_menu_manager.h"
#include "ingame/menu/panels/sub_menu_confirm.h"

namespace Halvern {

class MainMenuButtonPositioner;

/// Shows the in-game menu's panels, one at a time, and its dialog; and turns their requests into calls on the menu, on
/// whose object it lives. A mode without a panel shows nothing.
class SubMenuManager : public Engine::Component {
public:
    using MenuMode = MainMenuManager::MenuMode;

    void Describe(Engine::Fields& fields) override;

    void InitSubmenuByMainMenu(MainMenuManager& menu);
    void DisableAllSubMenu();

    /// Titles the ring for a mode, and changes to its panel.
    void ToggleSubMenu(MenuMode mode);
    void SetMenuTitle(MenuMode mode);
    void ShowSubMenu(MenuMode mode);
    void CloseCurrentSubMenu();
    void ForceCloseSubMenu() { CloseCurrentSubMenu(); }

    bool IsOpenedSubMenu() const { return static_cast<bool>(_currentSub); }
    bool IsAnimating() const { return _currentSub && _currentSub->IsAnimating(); }
    bool IsCurrentWipesRing() const { return _currentSub && _currentSub->IsWipeRing(); }
    bool OnCancelButton() { return !_currentSub || _currentSub->OnCancelButton(); }
    /// The current panel's switch; on without one.
    bool EnableSelectSE() const { return !_currentSub || _currentSub->EnableSelectSE; }
    void SetEnableSelectSE(bool isEnabled);

    bool IsOpenedConfirm() const { return _subMenuConfirm->IsVisible(); }
    void OpenConfirm(const SubMenuBase::ConfirmParam& conf);
    void MarkAsChapterEndSubMenuConfirm() { _subMenuConfirm->IsChapterEnd = true; }
    /// Answers No, unless the dialog is still animating.
    void ForceCloseConfirm() { _subMenuConfirm->OnCancelButton(); }
    /// Hides the dialog without an answer.
    void DismissConfirm() { _subMenuConfirm->SetVisible(false); }

private:
    /// By mode.
    std::vector<Ref<SubMenuBase>> _subMenus;
    Ref<SubMenuConfirm> _subMenuConfirm;
    Ref<MainMenuButtonPositioner> _menuPoser;
    Ref<SubMenuBase> _currentSub;
};

} // namespace Halvern
