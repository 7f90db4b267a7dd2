/*
 * Gathers the buttons under its object, gives them their indices and moves them all in each
 * update. Its motion state holds the title flag and the focus index that the buttons read and
 * write.
 */
#include "title/gallery/menu/gallery_menu_button_position.h"

#include "title/gallery/menu/gallery_buttons.h"

namespace Halvern {

ENGINE_COMPONENT(UIGalleryMenuButtonPosition);

void UIGalleryMenuButtonPosition::Awake() {
    m_buttons = Object().GetComponentsInChildren<UIGalleryMenuButton>();
    for (int index = 0; index < std::ssize(m_buttons); ++index) {
        m_buttons[index]->Join(*this, index);
    }
}

void UIGalleryMenuButtonPosition::OnUpdate(float delta) {
    for (const Ref<UIGalleryMenuButton>& button : m_buttons) {
        button->UpdateAll(delta);
    }
}

void UIGalleryMenuButtonPosition::SetTitle(int id) {
    // Both `HIDE_ALL` and a button's index make the row titled. With -2 no index matches, so every
    // button hides. The flag is set before the loop because `RefreshLock` reads it.
    m_motion.isTitled = id != SHOW_ALL;
    for (const Ref<UIGalleryMenuButton>& button : m_buttons) {
        button->ToggleVisible(!IsTitled() || button->GetButtonIndex() == id);
        button->RefreshLock();
    }
    SetInitButtonText();
}

void UIGalleryMenuButtonPosition::SetTitleImmediete(int id) {
    SetTitle(id);
    for (const Ref<UIGalleryMenuButton>& button : m_buttons) {
        button->ForcePosition();
    }
}

void UIGalleryMenuButtonPosition::SetInitButtonText() const {
    for (const Ref<UIGalleryMenuButton>& button : m_buttons) {
        button->SetTextFocused(false);
    }
}

CharaID UIGalleryMenuButtonPosition::GetSelectCharaId(int buttonId) const {
    const bool isInRow = buttonId >= 0 && buttonId < std::ssize(m_buttons);
    // An index outside the row and a button of another kind both give null here, and so `NONE`
    // below.
    const Ref<UIGalleryMenuCharaButton> button = isInRow ? m_buttons[buttonId].As<UIGalleryMenuCharaButton>() : nullptr;
    return button ? button->GetCharaId() : CharaID::NONE;
}

} // namespace Halvern
