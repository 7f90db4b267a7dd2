#pragma once

#include "ingame/menu/main_menu_manager.h"
#include "ingame/menu/sub_menu_set.h"

namespace Halvern {

class MainMenuButtonPositioner;

/// Shows the in-game menu's panels, one at a time, and its dialog; and turns their requests into calls on the menu, on
/// whose object it lives. A mode without a panel shows nothing.
class SubMenuManager : public SubMenuSet {
public:
    using MenuMode = MainMenuManager::MenuMode;

    void Describe(Engine::Fields& fields) override;

    /// Titles the ring for a mode, and changes to its panel.
    void ToggleSubMenu(MenuMode mode);
    void SetMenuTitle(MenuMode mode);
    void ShowSubMenu(MenuMode mode);

    bool IsAnimating() const { return _currentSub && _currentSub->IsAnimating(); }
    /// The current panel's switch; on without one.
    bool EnableSelectSE() const { return !_currentSub || _currentSub->EnableSelectSE; }
    void SetEnableSelectSE(bool isEnabled);

    /// Sounds the question, which the gallery's dialog does not.
    void OpenConfirm(const SubMenuBase::ConfirmParam& conf) override;
    void MarkAsChapterEndSubMenuConfirm() { _subMenuConfirm->IsChapterEnd = true; }

private:
    Ref<MainMenuButtonPositioner> _menuPoser;
};

} // namespace Halvern
