/*
 * Leads the gallery menu in and out of its panels with a stack of pressed buttons. A call with a
 * button pushes an entry, one without pops an entry if there is any, and both then make the panel
 * of the given mode current. Each entry keeps the row it was pressed in, so that leaving a level
 * can put that row back. Titling the home row does not touch the stack.
 */
#include "title/gallery/menu/gallery_sub_menu.h"

#include "title/gallery/menu/gallery_buttons.h"
#include "title/gallery/menu/gallery_menu_button_position.h"
#include "title/gallery/menu/gallery_panels.h"

namespace Halvern {
namespace {

using Row = UIGalleryMenuButtonPosition;

/// The home row starts at the mode after `Home`, which so becomes the whole row.
int HomeButtonOf(GalleryMenuMode mode) {
    return Engine::ToInt(mode) - 1;
}

} // namespace

ENGINE_COMPONENT(UIGallerySubMenu);

void UIGallerySubMenu::Describe(Engine::Fields& fields) {
    SubMenuSet::Describe(fields);
    fields("_menuPoser", _menuPoser);
}

// The title stack

void UIGallerySubMenu::SetMenuTitle(MenuMode tp, const UIGalleryMenuButton* button) {
    if (button != nullptr) {
        const StackTitle pressed{button->getParentPositioner(), button->GetButtonIndex(), tp};
        tp == MenuMode::CharaMotion || tp == MenuMode::CharaFacial ? PushUntitled(pressed) : PushTitled(pressed);
    } else if (!_stackTitle.empty()) {
        PopTo(tp);
    } else {
        CloseCurrentSubMenu();
    }
    ShowCurrentSubMenu(tp);

    // The row is looked up only now because `_currentSub` is the new panel from
    // `ShowCurrentSubMenu` on. It is empty if the mode has no panel.
    if (tp == MenuMode::Background && _currentSub) {
        if (const Ref<Row> stages = _currentSub->Object().GetComponentInChildren<Row>()) {
            stages->SetInitButtonText();
        }
    }
}

void UIGallerySubMenu::ToggleSubMenu(MenuMode tp, const UIGalleryMenuButton* button) {
    if (tp != MenuMode::Closed) {
        SetMenuTitle(tp, button);
    }
}

// Take presses in rows A, B and C, in that order. B's press hides row A but leaves the panel that
// A opened. C's press restores row B and closes A's panel, two entries down, while the panel that
// B opened stays.
void UIGallerySubMenu::PushTitled(const StackTitle& pressed) {
    if (const size_t depth = _stackTitle.size(); depth == 1) {
        _stackTitle.back()._currenTitlePoser->SetTitle(Row::HIDE_ALL);
    } else if (depth > 1) {
        _stackTitle.back()._currenTitlePoser->SetTitle(Row::SHOW_ALL);
        CloseSubMenu(_stackTitle[depth - 2]._showMenuMode);
    }
    pressed._currenTitlePoser->SetTitle(pressed._selectIndex);
    _stackTitle.push_back(pressed);
}

void UIGallerySubMenu::PushUntitled(const StackTitle& pressed) {
    // The current panel must go before the caller replaces `_currentSub`, which is the only record
    // of it here. The rows keep their titles.
    CloseCurrentSubMenu();
    _stackTitle.push_back(pressed);
}

// Needs a stack that is not empty, which `SetMenuTitle` checks. `tp` is the mode that Back leads
// to, not the one being left. The entry below becomes the top: its panel and title return, except
// for `CharaEdit`, whose panel is instead told the character that the entry's button stands for.
void UIGallerySubMenu::PopTo(MenuMode tp) {
    CloseCurrentSubMenu();
    _stackTitle.back()._currenTitlePoser->SetTitle(Row::SHOW_ALL);
    _stackTitle.pop_back();
    if (tp == MenuMode::AddChara) {
        ShowCharaList();
    }
    if (_stackTitle.empty()) {
        return;
    }
    const StackTitle top = _stackTitle.back();
    if (tp != MenuMode::CharaEdit) {
        ShowSubMenu(top._showMenuMode);
        top._currenTitlePoser->SetTitle(top._selectIndex);
    } else if (const Ref<UIGallerySubmenuAdd> editor = CharaPanelOf(tp)) {
        editor->OpenEdit(top._currenTitlePoser->GetSelectCharaId(top._selectIndex));
    }
}

void UIGallerySubMenu::CloseEverything() {
    SubMenuSet::CloseEverything();
    // The stack is emptied before the first panel closes, so nothing that runs meanwhile finds an
    // old entry in it.
    for (const StackTitle& level : std::exchange(_stackTitle, {})) {
        CloseSubMenu(level._showMenuMode);
        level._currenTitlePoser->SetTitle(Row::SHOW_ALL);
    }
    ShowCharaList();
}

void UIGallerySubMenu::ShowCharaList() const {
    if (const Ref<UIGallerySubmenuAdd> list = CharaPanelOf(MenuMode::AddChara)) {
        list->SetVisibleSubMenu(true);
    }
}

void UIGallerySubMenu::SetMenuTitle(MenuMode tp) {
    _menuPoser->SetTitle(HomeButtonOf(tp));
}

void UIGallerySubMenu::SetMenuTitleImmediete(MenuMode tp) {
    _menuPoser->SetTitleImmediete(HomeButtonOf(tp));
}

// Panels

Ref<SubMenuBase> UIGallerySubMenu::PanelOf(MenuMode mode) const {
    return PanelAt(Engine::ToInt(mode));
}

Ref<UIGallerySubmenuAdd> UIGallerySubMenu::CharaPanelOf(MenuMode mode) const {
    return PanelOf(mode).As<UIGallerySubmenuAdd>();
}

// Does not close the panel that was current before. Callers that want it gone close it first.
void UIGallerySubMenu::ShowCurrentSubMenu(MenuMode mode) {
    _currentSub = PanelOf(mode);
    ShowSubMenu(mode);
}

void UIGallerySubMenu::ShowSubMenu(MenuMode mode) const {
    if (const Ref<SubMenuBase> panel = PanelOf(mode)) {
        panel->SetVisible(true);
    }
}

void UIGallerySubMenu::CloseSubMenu(MenuMode mode) const {
    if (const Ref<SubMenuBase> panel = PanelOf(mode)) {
        panel->SetVisible(false);
    }
}

// A panel of another type, or none at all, leads back to `Home`.
GalleryMenuMode UIGallerySubMenu::GetParentMenuMode() const {
    const Ref<UIGallerySubmenuAdd> panel = _currentSub.As<UIGallerySubmenuAdd>();
    return panel ? panel->getParentMenuMode() : MenuMode::Home;
}

} // namespace Halvern
