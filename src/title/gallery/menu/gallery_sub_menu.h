#pragma once

#include "ingame/menu/sub_menu_set.h"
#include "title/gallery/menu/gallery_main_menu.h"

namespace Halvern {

class UIGalleryMenuButtonPosition;
class UIGallerySubmenuAdd;

/// Shows the gallery menu's panels and its dialog, and lives on the menu's object. It keeps a stack of the buttons
/// through which the player has come (a list, a character, their motions), so that Back leads out one level at a time.
/// A mode without a panel shows nothing.
class UIGallerySubMenu : public SubMenuSet {
public:
    using MenuMode = GalleryMenuMode;

    void Describe(Engine::Fields& fields) override;

    /// With a button, goes one level deeper; without, one back. Either way the panel of `tp` becomes the current one.
    void SetMenuTitle(MenuMode tp, const UIGalleryMenuButton* button);
    /// The same, but nothing for `Closed`.
    void ToggleSubMenu(MenuMode tp, const UIGalleryMenuButton* button);
    /// These two only title the home row, at the button of `tp`; `Home` restores it.
    void SetMenuTitle(MenuMode tp);
    void SetMenuTitleImmediete(MenuMode tp);
    /// Hides the dialog without an answer, and every panel, and puts all rows back as they were at home.
    void CloseEverything() override;

    void ShowCurrentSubMenu(MenuMode mode);
    void ShowSubMenu(MenuMode mode) const;
    void CloseSubMenu(MenuMode mode) const;

    /// Where Back leads from the current panel.
    MenuMode GetParentMenuMode() const;

private:
    /// A press that led deeper: its row, its place in the row, and the mode that it opened.
    struct StackTitle {
        Ref<UIGalleryMenuButtonPosition> _currenTitlePoser;
        int _selectIndex = 0;
        MenuMode _showMenuMode = MenuMode::Home;
    };

    void PushTitled(const StackTitle& pressed);
    /// For a character's lists, which take the place of the panel that they are opened from.
    void PushUntitled(const StackTitle& pressed);
    void PopTo(MenuMode tp);
    void ShowCharaList() const;

    /// Both are empty when the mode has no such panel.
    Ref<SubMenuBase> PanelOf(MenuMode mode) const;
    Ref<UIGallerySubmenuAdd> CharaPanelOf(MenuMode mode) const;

    Ref<UIGalleryMenuButtonPosition> _menuPoser;
    std::vector<StackTitle> _stackTitle;
};

} // namespace Halvern
