/*
 * Ties the gallery's stage to the life of its scene: the scene changer is built in `Start`, serves
 * each later change, and is dropped in `OnDestroy`.
 */
#include "title/gallery/gallery_player.h"

#include "core/app/fade_manager.h"
#include "core/app/transition_manager.h"
#include "engine/assets/assets.h"
#include "ingame/menu/main_menu_manager.h"

namespace Halvern {

ENGINE_COMPONENT(GalleryPlayer);

void GalleryPlayer::Describe(Engine::Fields& fields) {
    fields("m_playAreaPositioner", m_playAreaPositioner)("m_startScene", m_startScene);
}

Ref<UIFader> GalleryPlayer::Fader() {
    return FadeManager::Instance()->sceneFader;
}

void GalleryPlayer::ChangeScene(SceneDefine next, const UIGalleryMenuButtonPosition* buttonPosition) {
    if (!IsWaiting()) {
        // The row only decides whether to fade; nothing is read from it.
        m_sceneChanger->ChangeScene(next, buttonPosition != nullptr, true);
    }
}

void GalleryPlayer::Start() {
    Engine::Assets::UnloadUnused();
    // The changer keeps a reference to `m_charaController`, which is declared before it and so is
    // destroyed after it.
    m_sceneChanger.emplace(Fader(), m_playAreaPositioner, m_charaController);
    // No stage stands yet, so there is nothing to fade out or to remove.
    m_sceneChanger->ChangeScene(m_startScene, false, false);
    if (MainMenuManager::HasInstance()) {
        MainMenuManager::Instance()->SetProhibitions(MainMenuManager::MenuMode::Title, true);
    }
}

void GalleryPlayer::OnDestroy() {
    // Leaving by the menu has unloaded the stage already; any other way out leaves it to go with the gallery.
    if (m_sceneChanger && TransitionManager::HasInstance() && TransitionManager::GetScene(CurrentScene())) {
        TransitionManager::Instance()->UnloadSceneAsync(CurrentScene());
    }
    // Comes last, since `CurrentScene` above throws once the changer is gone.
    m_sceneChanger.reset();
}

} // namespace Halvern
