#pragma once

#include "engine/scene/event.h"
#include "title/gallery/gallery_motion_data.h"
#include "title/gallery/menu/gallery_menu_button.h"

namespace Halvern {

class UIGallerySubmenuAdd;

/// Changes the stage.
class UIGalleryMenuButtonBackground : public UIGalleryMenuButton {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnClickButton() override { MainMenu().ChangeScene(m_nextScene); }

    SceneDefine m_nextScene = SceneDefine::CrossingGallery;
};

/// Puts a character on the stage and opens their panel, or else takes them off it. What cannot be done sounds an error.
class UIGalleryMenuCharaButton : public UIGalleryMenuButton {
public:
    void Describe(Engine::Fields& fields) override;

    CharaID GetCharaId() const { return m_chara; }

private:
    void OnClickButton() override;
    void LateUpdate() override;

    void OpenEditor() const;

    bool m_isAddChara = true;
    CharaID m_chara = CharaID::AVERIN;
    /// For adding: the panel that opens and, optionally, the one whose list makes way for it.
    Ref<UIGallerySubmenuAdd> m_subMenu;
    Ref<UIGallerySubmenuAdd> m_ParentSubMenu;
    /// Optional: active while the character is on the stage.
    Ref<GameObject> m_shownMark;
};

/// Makes the calls that the scene binds to it and then, with `_returnMenu`, opens its mode.
class UIGalleryMenuEventButton : public UIGalleryMenuButton {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnClickButton() override;

    Engine::Event m_onSelectedEvent;
    bool _returnMenu = true;
};

/// Has the chosen character play the motion that their list holds at this button's place in its row.
class UIGalleryCharaMotionButton : public UIGalleryMenuButton {
public:
    void Describe(Engine::Fields& fields) override;

    /// -1 when there is none.
    int GetMotionId() const;

private:
    void OnAwake() override;
    void OnClickButton() override;

    Ref<UIGallerySubmenuAdd> m_subMenu;
    std::shared_ptr<GalleryMotionData> motionData;
    /// Only a label, for a button without a `textKey`.
    int m_motionID = 100;
};

} // namespace Halvern
