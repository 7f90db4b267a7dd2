/*
 * Sets the gallery up on its first run, along one of two paths chosen by the flag
 * `GalleryTutorialOpened`. On a first visit the tutorial shows and the menu stays locked until
 * `GalleryTutorialNotify` closes, which then does the rest. On later visits the menu and the
 * achievement follow by themselves after short delays.
 */
#include "title/gallery/gallery_manager.h"

#include "audio/sound_manager.h"
#include "core/app/master_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "foundation/color_define.h"
#include "title/gallery/gallery_tutorial_notify.h"
#include "title/gallery/menu/gallery_main_menu.h"
#include "title/gallery/menu/gallery_menu_caller.h"

namespace Halvern {
namespace {

constexpr float MENU_DELAY_SECONDS = 0.5f;
constexpr float ACHIEVEMENT_DELAY_SECONDS = 1;

} // namespace

ENGINE_COMPONENT(GalleryManager);

void UnlockGalleryAchievement() {
    PlayAreaManager::Instance()->UnlockAchievement(AchievementDefine::Keys::ACH_VELTRIS_OPEN_GALLERY);
}

void GalleryManager::Describe(Engine::Fields& fields) {
    fields("_menuCaller", _menuCaller)("_tutorial", _tutorial)("_mainmenu", _mainmenu);
}

void GalleryManager::Start() {
    MasterManager& master = *MasterManager::Instance();
    master.SetSpoilerMode(false);
    PlayAreaManager::Instance()->SetClearColor(ColorDefine::Black);

    const bool hasReadTutorial = GameData::Instance()->GetFlag(GameFlags::GalleryTutorialOpened);
    // The two are opposites: while the tutorial is up the player cannot open the menu over it.
    _tutorial->SetVisible(!hasReadTutorial);
    _menuCaller->SetEnableMenuOpen(hasReadTutorial);
    if (hasReadTutorial) {
        Engine::AfterSeconds(*this, MENU_DELAY_SECONDS, [this] { _mainmenu->OpenMenu(GalleryMenuMode::Home); });
        // Both delays count from here, so this comes half a second after the menu opens.
        Engine::AfterSeconds(*this, ACHIEVEMENT_DELAY_SECONDS, UnlockGalleryAchievement);
    }
    // A stage chosen on the way out would fade the view back in.
    master.OnBeforeExitFade().Subscribe(*this, [this] { _menuCaller->SetEnableMenuOpen(false); });

    SoundManager::Bgm().Play(GameDefine::BGM_ID_GALLERY, BgmPlayer::Layers::Lead);
}

} // namespace Halvern
