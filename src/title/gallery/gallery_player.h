#pragma once

#include <optional>

#include "title/gallery/gallery_chara_controller.h"
#include "title/gallery/gallery_scene_changer.h"

namespace Halvern {

class UIGalleryMenuButtonPosition;

/// The root of the gallery's scene: it owns the stage and those who stand on it. It adds the first stage in its first
/// run, and takes the current one with it when it goes, however the gallery is left.
class GalleryPlayer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// These two, and `ChangeScene`, throw before the first run.
    SceneDefine CurrentScene() const { return m_sceneChanger.value().CurrentScene(); }
    bool IsWaiting() const { return m_sceneChanger.value().IsBusy(); }
    static Ref<UIFader> Fader();
    GalleryCharaController& Chara() { return m_charaController; }

    /// Ignored while a change runs. Given the row that asked for it, the view fades out first.
    void ChangeScene(SceneDefine next, const UIGalleryMenuButtonPosition* buttonPosition);
    void ChangeMarkerState(bool isVisible) { m_charaController.SetMarkerState(isVisible); }

private:
    void Start() override;
    void OnDestroy() override;

    Ref<GameObject> m_playAreaPositioner;
    SceneDefine m_startScene = SceneDefine::CrossingGallery;

    GalleryCharaController m_charaController;
    std::optional<GallerySceneChanger> m_sceneChanger;
};

} // namespace Halvern
