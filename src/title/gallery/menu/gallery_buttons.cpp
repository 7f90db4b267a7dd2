/*
 * Turns presses on the gallery menu's special buttons into calls on the main menu: change the
 * scene, show or hide a character, run a bound event, play a motion. The classes replace the plain
 * button's click, and their field lists begin with the base's. A character button stores its
 * choice in a panel, and a motion button reads the choice back from its own panel.
 */
#include "title/gallery/menu/gallery_buttons.h"

#include "engine/ui/label.h"
#include "title/gallery/menu/gallery_panels.h"

namespace Halvern {

ENGINE_COMPONENT(UIGalleryMenuButtonBackground);
ENGINE_COMPONENT(UIGalleryMenuCharaButton);
ENGINE_COMPONENT(UIGalleryMenuEventButton);
ENGINE_COMPONENT(UIGalleryCharaMotionButton);

void UIGalleryMenuButtonBackground::Describe(Engine::Fields& fields) {
    UIGalleryMenuButton::Describe(fields);
    fields("m_nextScene", m_nextScene);
}

void UIGalleryMenuCharaButton::Describe(Engine::Fields& fields) {
    UIGalleryMenuButton::Describe(fields);
    fields("m_isAddChara", m_isAddChara)("m_chara", m_chara)("m_shownMark", m_shownMark);
    fields("m_subMenu", m_subMenu)("m_ParentSubMenu", m_ParentSubMenu);
}

void UIGalleryMenuCharaButton::OnClickButton() {
    UIGalleryMainMenu& menu = MainMenu();
    if (!menu.CanCharaVisible(m_chara, m_isAddChara)) {
        menu.PlaySeError();
        return;
    }
    // Removing somebody who is not on the stage passes the check above, so the error sound is
    // chosen here. It must be asked before `SetCharaActive` changes the answer.
    m_isAddChara || menu.CheckVisibleChara(m_chara) ? menu.PlaySeDecide() : menu.PlaySeError();
    if (m_isAddChara) {
        OpenEditor();
    }
    menu.SetCharaActive(m_chara, m_isAddChara);
}

void UIGalleryMenuCharaButton::OpenEditor() const {
    // The character goes in before the mode opens, so the panel already has its choice when it
    // appears.
    m_subMenu->OpenEdit(m_chara);
    OpenTargetMode();
    if (m_ParentSubMenu) {
        m_ParentSubMenu->SetVisibleSubMenu(false);
    }
}

void UIGalleryMenuCharaButton::LateUpdate() {
    if (m_shownMark) {
        m_shownMark->SetActive(MainMenu().CheckVisibleChara(m_chara));
    }
}

void UIGalleryMenuEventButton::Describe(Engine::Fields& fields) {
    UIGalleryMenuButton::Describe(fields);
    fields("m_onSelectedEvent", m_onSelectedEvent)("_returnMenu", _returnMenu);
}

void UIGalleryMenuEventButton::OnClickButton() {
    m_onSelectedEvent.Invoke();
    MainMenu().PlaySeDecide();
    if (_returnMenu) {
        OpenTargetMode();
    }
}

void UIGalleryCharaMotionButton::Describe(Engine::Fields& fields) {
    UIGalleryMenuButton::Describe(fields);
    fields("m_subMenu", m_subMenu)("motionData", motionData)("m_motionID", m_motionID);
}

int UIGalleryCharaMotionButton::GetMotionId() const {
    // `m_motionID` plays no part here: the third button of a row asks for index 2 in the
    // character's list.
    return motionData ? motionData->FindMotionId(m_subMenu->SelectedChara(), GetButtonIndex())
                      : GameDefine::INVALID_VALUE;
}

void UIGalleryCharaMotionButton::OnAwake() {
    if (const Ref<Engine::Label> label = Object().GetComponentInChildren<Engine::Label>()) {
        label->SetText(std::to_string(m_motionID));
    }
}

void UIGalleryCharaMotionButton::OnClickButton() {
    MainMenu().SetCharaMotion(m_subMenu->SelectedChara(), GetMotionId());
}

} // namespace Halvern
