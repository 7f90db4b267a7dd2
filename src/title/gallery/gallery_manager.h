#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

class GalleryTutorialNotify;
class UIGalleryMainMenu;
class UIGalleryMenuCaller;

/// Opens a visit to the gallery, in whose scene it lives: with the music, and with the tutorial or else the menu.
class GalleryManager : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    Ref<UIGalleryMenuCaller> _menuCaller;
    Ref<GalleryTutorialNotify> _tutorial;
    Ref<UIGalleryMainMenu> _mainmenu;
};

/// The achievement of a visit to the gallery.
void UnlockGalleryAchievement();

} // namespace Halvern
