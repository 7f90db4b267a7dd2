#pragma once

#include "data/definitions/scene_define.h"
#include "engine/scene/scenes.h"
#include "foundation/engine_types.h"

namespace Halvern {

class GalleryCharaController;
class UIFader;

/// Keeps one stage loaded beside the gallery's own scene, which stays the active one. `GalleryPlayer` owns it.
///
/// A stage that cannot be loaded, or has no `GalleryBackground`, is logged; the rig and the characters then stay where
/// they are until the next change.
class GallerySceneChanger : public Engine::Owner {
public:
    /// `playAreaPositioner` holds the rig, and lies in the gallery's scene. `charaController` must outlive this.
    GallerySceneChanger(Ref<UIFader> fader, Ref<GameObject> playAreaPositioner,
                        GalleryCharaController& charaController);

    bool IsBusy() const { return m_isLoadingScene || m_isUnloadingScene; }
    bool IsChangingScene() const { return IsBusy(); }
    /// The stage that was asked for last; `SplashScreen` before the first.
    SceneDefine CurrentScene() const { return m_currentScene; }
    const Ref<GameObject>& CameraLocator() const { return m_cameraLocator; }

    /// With `isFade` the view first fades to black. Either way the new stage fades in from black.
    void ChangeScene(SceneDefine nextScene, bool isFade, bool isRemoveCurrentScene);

private:
    void ControlBgm(SceneDefine nextScene) const;
    void SwapScenes(SceneDefine nextScene, bool isRemoveCurrentScene);
    void OnSceneUnloaded();
    void OnSceneLoaded(const Ref<Engine::Scene>& stage);
    /// Only once both the old stage has gone and the new one has come.
    void PlayOnSceneChangeEndFade() const;
    Engine::Scene& GalleryScene() const { return *m_playAreaPositioner->OwningScene(); }

    Ref<UIFader> m_fader;
    Ref<GameObject> m_playAreaPositioner;
    GalleryCharaController& m_charaController;
    SceneDefine m_currentScene = SceneDefine::SplashScreen;
    Ref<GameObject> m_cameraLocator;
    bool m_isLoadingScene = false;
    bool m_isUnloadingScene = false;
};

} // namespace Halvern
