/*
 * Takes the title scene from black to a usable menu and back to black. Arriving is a chain of
 * callbacks: the background finishes loading, the master manager falls idle, and only then does
 * the picture fade in and the menu answer. Every departure goes through one routine, which differs
 * only in the function that it is given to run after the fade. The need for the laser is
 * registered on arrival and withdrawn on leaving or destruction.
 */
#include "title/main_title_manager.h"

#include "core/app/fade_manager.h"
#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/data_manager.h"
#include "engine/platform/application.h"
#include "engine/render/sprite_renderer.h"
#include "ingame/menu/main_menu_manager.h"
#include "title/menu/title_menu_controller.h"
#include "title/title_background.h"

namespace Halvern {

ENGINE_COMPONENT(MainTitleManager);

void MainTitleManager::Describe(Engine::Fields& fields) {
    fields("_menuManager", _menuManager)("_audioComponent", _audioComponent);
    fields("_background", _background)("_logoSprite", _logoSprite);
    fields("_fadeInTime", _fadeInTime)("_fadeOutTime", _fadeOutTime)("_bgmFadeTime", _bgmFadeTime);
}

void MainTitleManager::DescribeActions(Engine::Actions& actions) {
    actions("OpenLoadMenu", &MainTitleManager::OpenLoadMenu)("OpenConfigMenu", &MainTitleManager::OpenConfigMenu);
}

UIFader& MainTitleManager::Fader() {
    return *FadeManager::Instance()->sceneFader;
}

void MainTitleManager::OpenLoadMenu() {
    MainMenuManager::Instance()->OpenMenu(MainMenuManager::MenuMode::Load);
}

void MainTitleManager::OpenConfigMenu() {
    MainMenuManager::Instance()->OpenMenu(MainMenuManager::MenuMode::Config);
}

// Arriving

void MainTitleManager::Start() {
    TitleInitialize();
    MakeSubscribe();
}

void MainTitleManager::TitleInitialize() {
    PlayAreaManager::Instance()->AddLaserNeed(*this);
    _background->StartTitleBackLoad();
}

void MainTitleManager::MakeSubscribe() {
    MainMenuManager::Instance()->OnToggleMenu().Subscribe(*this, [this](bool isOpen) { OnMenuToggled(isOpen); });
    _background->OnLoadedBackground().Subscribe(*this, [this](const TitleBackgroundLoader::Choice& row) {
        // The choice may be empty. The logo then keeps the sprite it has, and the title still
        // fades in.
        if (row) {
            _logoSprite->SetSprite(row->LogoSprite);
        }
        MasterManager::Instance()->WhenIdle().Subscribe(*this, [this] { TitleInitializeDelay(); });
    });
}

void MainTitleManager::TitleInitializeDelay() {
    Fader().StartFade(ColorDefine::Black, ColorDefine::TransparentBlack, _fadeInTime, true);
    _menuManager->ToggleInteractable(true);
}

// While the in-game menu lies open, the title's own menu is inert, so that one press cannot work
// both.
void MainTitleManager::OnMenuToggled(bool isOpen) {
    _menuManager->ToggleInteractable(!isOpen);
}

// Leaving

void MainTitleManager::ReserveNewGame() {
    // The scenario number is read when the fade has ended, not at the press.
    Leave([] { MasterManager::Instance()->StartScenario(DataManager::Instance()->GeneralData().GetNewGameSqid()); });
}

void MainTitleManager::ReserveContinueGame() {
    Leave([] { MasterManager::Instance()->StartScenarioFromAutoSave(); });
}

void MainTitleManager::ReserveSqidGame(int sqid) {
    // Captured by value, since the parameter is gone by the time the fade ends.
    Leave([sqid] { MasterManager::Instance()->StartScenario(sqid); });
}

void MainTitleManager::ReserveLoadGame(int fileId) {
    Leave([fileId] { MasterManager::Instance()->StartScenarioFromFile(fileId); });
}

void MainTitleManager::ReserveBonusScene(SceneDefine scene) {
    Leave([scene] { TransitionManager::Instance()->ChangeActiveSceneAsync(scene); });
}

void MainTitleManager::ReserveGallery() {
    Leave([] { MasterManager::Instance()->StartGallery(); });
}

void MainTitleManager::ReserveEndGame() {
    Leave(QuitGame);
}

void MainTitleManager::ReserveReload() {
    Leave([] { MasterManager::Instance()->ForceToTitle(); });
}

// `handOver` does the actual leaving and runs from the fader, so this returns long before it. With
// the default times the music gets 1.5 seconds and the picture 2.25, which leaves 0.75 seconds of
// silence before the change of scene.
void MainTitleManager::Leave(std::function<void()> handOver) {
    PlaySound(TitleAudioComponent::ClipName::GameStart);
    _audioComponent->StopTitleBGM(_bgmFadeTime);
    Fader().StartFade(ColorDefine::TransparentBlack, ColorDefine::Black, _fadeOutTime, false, std::move(handOver));
    // Follows at once, without waiting for the fade, so that no second choice can be made on the
    // darkening menu.
    OnBeforeEndMenu();
}

void MainTitleManager::OnBeforeEndMenu() {
    _menuManager->ToggleInteractable(false);
    PlayAreaManager::Instance()->RemoveLaserNeed(*this);
}

void MainTitleManager::QuitGame() {
    Log::Info("QuitGame");
    Engine::Application::Quit();
}

void MainTitleManager::ShutdownOnDestroy() {
    // When the application shuts down, the play area manager may be gone already. After a
    // departure this is the second removal for the same owner, so removing must tolerate an owner
    // that is no longer registered.
    if (PlayAreaManager::HasInstance()) {
        PlayAreaManager::Instance()->RemoveLaserNeed(*this);
    }
}

} // namespace Halvern
