#pragma once

#include "ingame/menu/sub_menu_base.h"

namespace Halvern {

class UIGalleryMainMenu;
class UIGalleryMenuCaller;

/// The panel that explains the gallery on the first visit. Its button is bound to `SetVisible(false)`, which records
/// that it has been read and opens the menu.
class GalleryTutorialNotify : public SubMenuBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void SubmenuStart() override;
    void OnCloseMenu() override;

    Ref<MenuButtonFloater> _theButton;
    Ref<UIGalleryMenuCaller> _menuCaller;
    Ref<UIGalleryMainMenu> _mainmenu;
};

} // namespace Halvern
