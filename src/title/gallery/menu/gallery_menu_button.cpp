/*
 * Gives a gallery menu button its lock, its look and its pointer handling. The row calls `Join`
 * once to wire the pointer events, then drives the motion each update and refreshes the lock when
 * its title changes. Focus and the pressed state are shared through the row, so one button's
 * handlers affect how its neighbours react. Kinds with another action replace `OnClickButton` and
 * leave the rest as it is.
 */
#include "title/gallery/menu/gallery_menu_button.h"

#include "data/localize/localize_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "ingame/menu/menu_platform.h"
#include "title/gallery/menu/gallery_menu_button_position.h"

namespace Halvern {
namespace {

/// Long enough for any float to arrive.
constexpr float FLOAT_ARRIVAL_SECONDS = 100;

} // namespace

ENGINE_COMPONENT(UIGalleryMenuButton);

void UIGalleryMenuButton::Describe(Engine::Fields& fields) {
    fields("mainMenu", mainMenu)("targetMode", targetMode)("visualTrans", visualTrans)("button", button)("anim", anim);
    fields("buttonImage", buttonImage)("buttonText", buttonText)("_lockMark", _lockMark);
    fields("_spriteNormal", _spriteNormal)("_spriteFocused", _spriteFocused)("_spriteDisabled", _spriteDisabled);
    fields("_TextNormal", _TextNormal)("_TextFocused", _TextFocused);
    fields("textKey", textKey)("lockTextKey", lockTextKey)("_unlockFlag", _unlockFlag);
}

void UIGalleryMenuButton::Awake() {
    // Takes the place set in the scene as the base of the motion, so it has to run before the row
    // first moves the object.
    m_motion = RingButtonMotion(Object().LocalPosition());
    buttonImage->SetSprite(_spriteNormal);
    UpdateSpriteState();
    ToggleVisible(m_isVisible);
    OnAwake();
}

void UIGalleryMenuButton::Start() {
    // A button without a key is skipped only here. A later `SetTitle` on its row still refreshes
    // its lock, though not its text.
    if (!textKey.empty()) {
        RefreshLock();
    }
}

void UIGalleryMenuButton::OnClickButton() {
    mainMenu->PlaySeDecide();
    OpenTargetMode();
}

// The pointer

void UIGalleryMenuButton::Join(UIGalleryMenuButtonPosition& row, int index) {
    using Pointer = Engine::PointerEventData;
    using Type = Engine::PointerEventType;
    m_parent = row;
    m_buttonIndex = index;
    GameObject& target = button->Object();
    OnPointer(target, Type::Enter).Subscribe(*this, [this](const Pointer& pointer) { OnEnter(pointer); });
    OnPointer(target, Type::Exit).Subscribe(*this, [this] { OnExit(); });
    OnPointer(target, Type::Down).Subscribe(*this, [this](const Pointer& pointer) { OnPress(pointer, true); });
    OnPointer(target, Type::Up).Subscribe(*this, [this](const Pointer& pointer) { OnPress(pointer, false); });
    // The action may retitle the row, which resets the labels, so the focus colour is set after
    // it.
    button->OnClick().Subscribe(*this, [this] {
        OnClickButton();
        SetTextFocused(true);
    });
}

void UIGalleryMenuButton::OnEnter(const Engine::PointerEventData& pointer) {
    if (!IsRowTitled()) {
        m_parent->ChangeFocusIndex(m_buttonIndex);
        if (button->IsInteractable() && !m_isButtonDown) {
            MenuPlatform::VibrateForFocus(pointer);
        }
    }
    // While any button of the row is held, entering another does not light its label.
    SetTextFocused(!m_isButtonDown && !m_parent->IsPressedButton());
}

void UIGalleryMenuButton::OnExit() {
    // Gives up the focus only if it is still its own. If the pointer enters button 3 before
    // leaving button 2, the index is already 3 and must stay.
    if (m_parent->GetFocusIndex() == m_buttonIndex) {
        m_parent->ChangeFocusIndex(RingMotion::NO_BUTTON);
    }
    // A button that is still held keeps its label lit after the pointer has left it.
    SetTextFocused(m_isButtonDown);
}

void UIGalleryMenuButton::OnPress(const Engine::PointerEventData& pointer, bool isDown) {
    // In a titled row a press counts as not held, so neither the flags nor the vibration follow. A
    // release clears both flags in either case.
    m_isButtonDown = isDown && !IsRowTitled();
    m_parent->SetPressedButton(m_isButtonDown);
    if (m_isButtonDown) {
        MenuPlatform::VibrateForPress(pointer);
    }
    SetTextFocused(false);
}

bool UIGalleryMenuButton::IsRowTitled() const {
    // The row is null until `Join` has run, and `OnEnable` may colour the label before that. Such
    // a button counts as untitled.
    return m_parent && m_parent->IsTitled();
}

// The look

void UIGalleryMenuButton::ToggleVisible(bool flag) {
    anim->SetBool("Visible", flag);
    m_isVisible = flag;
}

void UIGalleryMenuButton::ToggleProhibitState(bool isProhibited) {
    // Works only on a change, which is why `Awake` calls `UpdateSpriteState` itself for the
    // starting look.
    if (std::exchange(m_isProhivited, isProhibited) != isProhibited) {
        UpdateSpriteState();
    }
}

void UIGalleryMenuButton::ToggleInteractable(bool flag) const {
    button->SetInteractable(flag);
}

void UIGalleryMenuButton::RefreshLock() {
    const bool isOpen = IsUnlockContent();
    ToggleProhibitState(!isOpen);
    // Reads the row's title state, so that must be set first. An open button in a titled row is
    // not prohibited and yet not interactable; a locked one is both prohibited and not
    // interactable.
    ToggleInteractable(isOpen && !IsRowTitled());
    if (!textKey.empty()) {
        buttonText->SetText(LocalizeManager::Instance()->GetLocalizeString(isOpen ? textKey : lockTextKey));
    }
}

void UIGalleryMenuButton::UpdateSpriteState() const {
    Engine::SpriteState sprites = button->Sprites();
    sprites.highlighted = _spriteFocused;
    // An open button is switched off only while it is the title, which looks focused.
    sprites.disabled = m_isProhivited ? _spriteDisabled : _spriteFocused;
    button->SetSprites(std::move(sprites));
    if (_lockMark) {
        _lockMark->SetActive(m_isProhivited);
    }
}

void UIGalleryMenuButton::SetTextFocused(bool isFocused) const {
    buttonText->SetColor(isFocused || IsRowTitled() ? _TextFocused : _TextNormal);
}

void UIGalleryMenuButton::UpdateAll(float delta) {
    // The slide moves the button's own object and the float moves `visualTrans`, so neither
    // overwrites the other's position.
    Object().SetLocalPosition(m_motion.StepSlide(m_parent->m_motion, m_isVisible, delta));
    UpdateFloat(delta);
}

void UIGalleryMenuButton::UpdateFloat(float delta) {
    visualTrans->SetLocalPosition(m_motion.StepFloat(m_parent->m_motion, m_buttonIndex, m_isButtonDown, delta));
}

void UIGalleryMenuButton::ForcePosition() {
    // One huge step finishes the float only. The slide to the title place still takes its time.
    UpdateFloat(FLOAT_ARRIVAL_SECONDS);
}

} // namespace Halvern
