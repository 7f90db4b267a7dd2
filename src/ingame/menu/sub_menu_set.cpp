/*
 * Connects a menu's panels and their shared dialog to that menu, then hides them or looks them up
 * on request. Wiring comes first, since it supplies the sound and forwards what the panels ask
 * for. The open panel is kept in `_currentSub`, which closing empties.
 */
#include "ingame/menu/sub_menu_set.h"

#include "ingame/menu/widgets/multi_page.h"

namespace Halvern {

void SubMenuSet::Describe(Engine::Fields& fields) {
    fields("_subMenus", _subMenus)("_subMenuConfirm", _subMenuConfirm);
}

void SubMenuSet::WirePanels(Engine::Component& menu, const Ref<ISoundableMenu>& sound, std::function<void()> backToHome,
                            std::function<void()> closeMenu) {
    for (const Ref<SubMenuBase>& panel : _subMenus) {
        // One panel may stand under several modes. The exchange marks it at its first entry, so a
        // later entry is skipped and no request is forwarded twice.
        if (!panel || std::exchange(panel->IsInitedBySubmenu, true)) {
            continue;
        }
        panel->SetSoundableMenu(sound);
        panel->EndSubmenuObservable().Subscribe(menu, backToHome);
        panel->MenuCloseRequestedObservable().Subscribe(menu, closeMenu);
        // Bound to this set rather than to the menu, because the callback captures `this`.
        panel->ConfirmRequestedObservable().Subscribe(
            *this, [this](const SubMenuBase::ConfirmParam& question) { OpenConfirm(question); });
        // Most panels hand their pages the sound themselves; the rest leave it to the menu.
        if (const Ref<MultiPageContent> pages = panel->Object().GetComponentInChildren<MultiPageContent>()) {
            if (!pages->SoundableMenu) {
                pages->SoundableMenu = sound;
            }
        }
    }
    _subMenuConfirm->SetSoundableMenu(sound);
}

void SubMenuSet::DisableAllSubMenu() {
    for (const Ref<SubMenuBase>& panel : _subMenus) {
        if (panel) {
            panel->ToggleEnable(false);
        }
    }
    _subMenuConfirm->ToggleEnable(false);
}

void SubMenuSet::CloseCurrentSubMenu() {
    // Emptied before the panel is hidden, so whatever runs during the hiding already finds no open
    // panel.
    if (const Ref<SubMenuBase> panel = std::exchange(_currentSub, nullptr)) {
        panel->SetVisible(false);
    }
}

void SubMenuSet::CloseEverything() {
    DismissConfirm();
    CloseCurrentSubMenu();
}

void SubMenuSet::OpenConfirm(const SubMenuBase::ConfirmParam& conf) {
    _subMenuConfirm->SetVisible(true);
    _subMenuConfirm->SetParam(conf);
}

Ref<SubMenuBase> SubMenuSet::PanelAt(int index) const {
    return index >= 0 && index < std::ssize(_subMenus) ? _subMenus[index] : nullptr;
}

} // namespace Halvern
