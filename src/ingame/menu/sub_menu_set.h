#pragma once

#include "ingame/menu/panels/sub_menu_confirm.h"

namespace Halvern {

/// The panels of a menu, indexed by its modes, with the one yes/no dialog that they share: what the in-game menu's
/// `SubMenuManager` and the gallery's `UIGallerySubMenu` have in common. It lives on the menu's object; an empty
/// entry is a mode without a panel, and shows nothing.
class SubMenuSet : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Makes the menu the sound of every panel and of the dialog, and passes the panels' requests on to it: the end of
    /// a panel to `BackToHome`, a close to `CloseMenu`, a question to this set's dialog. A panel is wired only once,
    /// however many modes show it.
    template <class Menu>
    void InitSubmenuByMainMenu(Menu& menu) {
        WirePanels(
            menu, Ref<ISoundableMenu>(&menu, menu), [&menu] { menu.BackToHome(); }, [&menu] { menu.CloseMenu(); });
    }
    /// Returns every panel and the dialog to their inactive state.
    void DisableAllSubMenu();

    void CloseCurrentSubMenu();
    void ForceCloseSubMenu() { CloseCurrentSubMenu(); }
    /// What a closing menu puts away: the dialog, without an answer, and the current panel.
    virtual void CloseEverything();

    bool IsOpenedSubMenu() const { return static_cast<bool>(_currentSub); }
    bool IsCurrentWipesRing() const { return _currentSub && _currentSub->IsWipeRing(); }
    /// Whether Back may leave the current panel; true without one.
    bool OnCancelButton() { return !_currentSub || _currentSub->OnCancelButton(); }

    bool IsOpenedConfirm() const { return _subMenuConfirm->IsVisible(); }
    virtual void OpenConfirm(const SubMenuBase::ConfirmParam& conf);
    /// Answers No, unless the dialog is still animating.
    void ForceCloseConfirm() { _subMenuConfirm->OnCancelButton(); }
    /// Hides the dialog without an answer.
    void DismissConfirm() { _subMenuConfirm->SetVisible(false); }

protected:
    /// Empty when the mode has no panel.
    Ref<SubMenuBase> PanelAt(int index) const;

    /// By mode.
    std::vector<Ref<SubMenuBase>> _subMenus;
    Ref<SubMenuConfirm> _subMenuConfirm;
    Ref<SubMenuBase> _currentSub;

private:
    void WirePanels(Engine::Component& menu, const Ref<ISoundableMenu>& sound, std::function<void()> backToHome,
                    std::function<void()> closeMenu);
};

} // namespace Halvern
