/*
 * Swaps one gallery stage for another. `ChangeScene` settles the music, fades out if asked and
 * calls `SwapScenes`, which requests the unload of the old stage and the load of the new one
 * together. Each request has its own flag and its own callback, and whichever callback comes last
 * fades the view back in. The loaded stage then lends its light, its camera pose and its character
 * slots to the gallery.
 */
#include "title/gallery/gallery_scene_changer.h"

#include "audio/sound_manager.h"
#include "core/app/transition_manager.h"
#include "engine/assets/assets.h"
#include "engine/render/environment.h"
#include "foundation/ui_fader.h"
#include "ingame/menu/main_menu_positioner.h"
#include "title/gallery/gallery_chara_controller.h"
#include "title/gallery/gallery_stage.h"
#include "title/gallery/menu/gallery_main_menu.h"

namespace Halvern {
namespace {

constexpr SceneDefine SILENT_STAGE = SceneDefine::StoneRing;

/// Only the active scene lights the frame, and a stage is never that.
void BorrowLight(const Engine::Scene& stage) {
    const Ref<Engine::Environment> light = stage.Find<Engine::Environment>();
    // A stage without an environment gets a default atmosphere, not what the stage before it left
    // behind.
    Engine::Environment::Current() = light ? light->OwnAtmosphere() : Engine::Atmosphere();
}

} // namespace

GallerySceneChanger::GallerySceneChanger(Ref<UIFader> fader, Ref<GameObject> playAreaPositioner,
                                         GalleryCharaController& charaController)
    : m_fader(std::move(fader)),
      m_playAreaPositioner(std::move(playAreaPositioner)),
      m_charaController(charaController) {}

void GallerySceneChanger::ChangeScene(SceneDefine nextScene, bool isFade, bool isRemoveCurrentScene) {
    if (nextScene == m_currentScene) {
        Log::Info("既に同じシーンにいます");
        return;
    }
    // The first stage replaces none, and its music is started by `GalleryManager`.
    if (isRemoveCurrentScene) {
        ControlBgm(nextScene);
    }
    if (!isFade) {
        SwapScenes(nextScene, isRemoveCurrentScene);
        return;
    }
    // The fader outlives the gallery.
    m_fader->StartFade(ColorDefine::TransparentBlack, ColorDefine::Black, GameDefine::FADE_DURATION, false,
                       [self = Ref(this), nextScene, isRemoveCurrentScene] {
                           if (self) {
                               self->SwapScenes(nextScene, isRemoveCurrentScene);
                           }
                       });
}

// Compares the next stage with the current one, so it must run before `SwapScenes` overwrites
// `m_currentScene`. Between two stages that both have music neither branch is taken, and the track
// plays on without a restart.
void GallerySceneChanger::ControlBgm(SceneDefine nextScene) const {
    if (nextScene == SILENT_STAGE) {
        SoundManager::Bgm().Stop(BgmPlayer::StopMode::Immidiate);
    } else if (m_currentScene == SILENT_STAGE) {
        SoundManager::Bgm().Play(GameDefine::BGM_ID_GALLERY, BgmPlayer::Layers::Lead);
    }
}

void GallerySceneChanger::SwapScenes(SceneDefine nextScene, bool isRemoveCurrentScene) {
    TransitionManager& transitions = *TransitionManager::Instance();
    if (isRemoveCurrentScene) {
        m_isUnloadingScene = true;
        // The characters' controller lets go of the old slots before their stage is unloaded.
        m_charaController.OnUnloadScene();
        transitions.UnloadSceneAsync(m_currentScene, *this, [this] { OnSceneUnloaded(); });
    }
    m_isLoadingScene = true;
    // Must follow the unload request, which still needs the old value.
    m_currentScene = nextScene;
    transitions.AddSceneAsync(nextScene, *this, [this](const Ref<Engine::Scene>& stage) { OnSceneLoaded(stage); });
}

void GallerySceneChanger::OnSceneUnloaded() {
    if (const Ref<UIGalleryMainMenu> menu = GalleryScene().Find<UIGalleryMainMenu>()) {
        menu->ForceDisappearMenu();
    }
    // Waits for the old stage to be gone, as its assets would still be in use before that.
    Engine::Assets::UnloadUnused();
    m_isUnloadingScene = false;
    PlayOnSceneChangeEndFade();
}

void GallerySceneChanger::OnSceneLoaded(const Ref<Engine::Scene>& stage) {
    // Done before the stage is checked, so that a failed load still ends the wait and brings the
    // view back from black.
    m_isLoadingScene = false;
    PlayOnSceneChangeEndFade();

    const Ref<GalleryBackground> background = stage ? stage->Find<GalleryBackground>() : nullptr;
    if (!background) {
        Log::Error("GalleryBackground NOT found!");
        return;
    }
    BorrowLight(*stage);
    m_cameraLocator = background->CameraLocator();
    m_playAreaPositioner->SetLocalPosition(m_cameraLocator->LocalPosition());
    m_playAreaPositioner->SetLocalRotation(m_cameraLocator->LocalRotation());

    const Ref<MainMenuPositioner> placer = GalleryScene().Find<MainMenuPositioner>();
    if (!placer) {
        Log::Error("mainManuPositioner NOT found!");
        return;
    }
    // Goes by the main camera, so the rig has to be in its new place first.
    placer->SetPositionToMainCamera(true);
    m_charaController.OnSceneLoaded(*background);
}

void GallerySceneChanger::PlayOnSceneChangeEndFade() const {
    // If the load ends first, the unload flag is still set and nothing happens here; the unload
    // then clears it and starts the fade. For the first stage only the load counts.
    if (!IsBusy()) {
        m_fader->StartFade(ColorDefine::Black, ColorDefine::TransparentBlack, GameDefine::FADE_DURATION, true);
    }
}

} // namespace Halvern
