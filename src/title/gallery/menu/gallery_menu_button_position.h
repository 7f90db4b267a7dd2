#pragma once

#include "foundation/updateable_component.h"
#include "ingame/menu/widgets/ring_motion.h"
#include "title/gallery/menu/gallery_menu_button.h"

namespace Halvern {

/// A row of the gallery's menu: the buttons that are active under its object as it wakes, in order, on however many
/// pages. They move as those of the in-game menu's home ring do.
class UIGalleryMenuButtonPosition : public UpdateableComponent {
public:
    static constexpr int SHOW_ALL = -1;
    static constexpr int HIDE_ALL = -2;

    void Describe(Engine::Fields& fields) override { m_motion.Describe(fields); }
    void OnUpdate(float delta) override;

    /// Leaves only the button of that index, which slides to the title place; or shows or hides them all.
    void SetTitle(int id);
    /// The same, with the floats at rest at once.
    void SetTitleImmediete(int id);
    void SetInitButtonText() const;

    bool IsTitled() const { return m_motion.isTitled; }
    bool IsPressedButton() const { return m_PressedButton; }
    void SetPressedButton(bool isPressed) { m_PressedButton = isPressed; }
    int GetFocusIndex() const { return m_motion.focusIndex; }
    void ChangeFocusIndex(int index) { m_motion.focusIndex = index; }
    /// `NONE` unless that is the index of a character's button.
    CharaID GetSelectCharaId(int buttonId) const;
    bool GetButtonAllowed(const UIGalleryMenuButton& button) const { return button.IsUnlockContent(); }
    bool GetButtonAvailable(const UIGalleryMenuButton& button) const { return !IsTitled() && GetButtonAllowed(button); }

private:
    friend class UIGalleryMenuButton;

    void Awake() override;

    RingMotion m_motion;
    std::vector<Ref<UIGalleryMenuButton>> m_buttons;
    bool m_PressedButton = false;
};

} // namespace Halvern
