#pragma once

#include "ingame/menu/panels/small_panels.h"
#include "title/gallery/menu/gallery_main_menu.h"

namespace Engine {
class CanvasGroup;
}

namespace Halvern {

class AdvChara;
class MultiPageContent;

/// Shows or hides a paged list at once, without closing the panel that it is on.
class UIGalleryMultiUISwitching : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetMultiUIVisible(bool flag) const;

private:
    Ref<Engine::CanvasGroup> _canvasGroup;
    Ref<MultiPageContent> _multiPageContent;
};

/// Any panel on the way from the list of characters to one character's motions. It knows who has been chosen, and
/// where Back leads. All its references are optional.
class UIGallerySubmenuAdd : public SubMenuBase {
public:
    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;

    CharaID SelectedChara() const { return m_selectedChara; }
    GalleryMenuMode getParentMenuMode() const { return _parentMenuMode; }

    void OpenEdit(CharaID chara);
    /// Takes over whom the parent panel has chosen.
    void OpenSubCommand();
    /// Forgets who was chosen.
    void ReturnToChara();
    /// Turns the chosen character by one step.
    void RotateChara();
    /// Of the paged list only.
    void SetVisibleSubMenu(bool flag) const;

private:
    void SubmenuAwake() override;
    void MakeBaseSubscribes() override;
    void OnCloseMenu() override;

    /// What is shown while nobody is chosen. Only a panel that has one forgets its character when it is hidden.
    Ref<GameObject> m_charaRoot;
    Ref<UIGallerySubmenuAdd> _parentSubMenu;
    GalleryMenuMode _parentMenuMode = GalleryMenuMode::Home;
    Ref<UIGalleryMultiUISwitching> _multiUIGroup;

    CharaID m_selectedChara = CharaID::NONE;
    Ref<AdvChara> m_chara;
};

/// A plain panel that can be told whom it is about.
class UIGallerySubmenuCharaEdit : public SubMenuBase {
public:
    CharaID EditChara = CharaID::NONE;
};

/// Asks whether to go back to the title, and on Yes leaves the gallery.
class UIGallerySubMenuTitle : public SubMenuTitle {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnDecide(bool decide) override;

    Ref<GalleryPlayer> _GalleryPlayer;
};

} // namespace Halvern
