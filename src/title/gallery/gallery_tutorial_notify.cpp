/*
 * Runs the first visit's panel on top of `SubMenuBase`, and on closing finishes what
 * `GalleryManager` left undone.
 */
#include "title/gallery/gallery_tutorial_notify.h"

#include "data/game_data.h"
#include "title/gallery/gallery_manager.h"
#include "title/gallery/menu/gallery_main_menu.h"
#include "title/gallery/menu/gallery_menu_caller.h"

namespace Halvern {

ENGINE_COMPONENT(GalleryTutorialNotify);

void GalleryTutorialNotify::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("_theButton", _theButton)("_menuCaller", _menuCaller)("_mainmenu", _mainmenu);
}

void GalleryTutorialNotify::SubmenuStart() {
    _theButton->AcceptedForcusObservable().Subscribe(*this, [this] { PlaySe(&ISoundableMenu::PlaySeSelect); });
}

void GalleryTutorialNotify::OnCloseMenu() {
    UnlockGalleryAchievement();
    // From the next visit on, `GalleryManager` reads this and goes straight to the menu.
    GameData::Instance()->SetFlag(GameFlags::GalleryTutorialOpened, true);
    // Lifts the lock that `GalleryManager` set when it showed this panel.
    _menuCaller->SetEnableMenuOpen(true);
    _mainmenu->OpenMenu(GalleryMenuMode::Home);
}

} // namespace Halvern
