/*
 * Moves a ring of menu buttons from one shared motion state, kept by the ring, that holds the
 * focused index and whether a title is shown. On set-up the ring collects its buttons and joins
 * each one, which gives it an index and its pointer subscriptions. Pointer events write the focus
 * into the shared state, and each update steps the buttons from it. A click passes the button's
 * mode to the menu manager, while `SetTitle` refreshes what is visible, prohibited and clickable.
 */
#include "ingame/menu/home_ring.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "ingame/menu/menu_platform.h"

namespace Halvern {
namespace {

constexpr float PROHIBITED_CAPTION_ALPHA = 0.3f;

} // namespace

ENGINE_COMPONENT(MainMenuButton);
ENGINE_COMPONENT(MainMenuButtonPositioner);

void MainMenuButton::Describe(Engine::Fields& fields) {
    fields("targetMode", targetMode)("visualTrans", visualTrans)("button", button)("anim", anim);
    fields("buttonImage", buttonImage)("_captionGroup", _captionGroup);
    fields("_spriteNormal", _spriteNormal)("_spriteFocused", _spriteFocused)("_spriteDisabled", _spriteDisabled);
}

void MainMenuButton::ToggleVisible(bool flag) {
    anim->SetBool("Visible", flag);
    m_isVisible = flag;
}

void MainMenuButton::Awake() {
    // The authored position has to be read before the first `Move`, which overwrites it.
    m_motion = RingButtonMotion(Object().LocalPosition());
    buttonImage->SetSprite(_spriteNormal);
    // Needed once by hand: `SetProhibited` refreshes only on a change, and a button that is
    // allowed from the start never has one.
    UpdateSpriteState();
}

void MainMenuButton::Join(MainMenuButtonPositioner& ring, int index) {
    using Engine::PointerEventData;
    using Type = Engine::PointerEventType;
    m_parent = ring;
    m_buttonIndex = index;
    GameObject& target = button->Object();
    OnPointer(target, Type::Enter).Subscribe(*this, [this](const PointerEventData& pointer) { OnFocused(pointer); });
    OnPointer(target, Type::Exit).Subscribe(*this, [this] {
        // Another button's enter may come before this exit. If button 3 has already taken the
        // focus, the late exit of button 2 must not clear it.
        if (m_parent->m_motion.focusIndex == m_buttonIndex) {
            m_parent->m_motion.focusIndex = MainMenuButtonPositioner::NO_BUTTON;
        }
    });
    OnPointer(target, Type::Down).Subscribe(*this, [this](const PointerEventData& pointer) { OnPressed(pointer); });
    OnPointer(target, Type::Up).Subscribe(*this, [this] { m_isButtonDown = false; });
    button->OnClick().Subscribe(*this, [this] { OnClickButton(); });
}

void MainMenuButton::OnFocused(const Engine::PointerEventData& pointer) {
    // A disabled button takes the focus too, and so takes part in the ring's motion; only the
    // vibration and the sound are kept for a usable button that is not held down.
    m_parent->m_motion.focusIndex = m_buttonIndex;
    if (button->IsInteractable() && !m_isButtonDown) {
        MenuPlatform::VibrateForFocus(pointer);
        MainMenuManager::Instance()->PlaySeSelect();
    }
}

void MainMenuButton::OnPressed(const Engine::PointerEventData& pointer) {
    m_isButtonDown = true;
    MenuPlatform::VibrateForPress(pointer);
    // An allowed button makes no sound here, since its sound comes with the click.
    if (!button->IsInteractable()) {
        MainMenuManager::Instance()->PlaySeError();
    }
}

void MainMenuButton::OnClickButton() const {
    const Ref<MainMenuManager> menu = MainMenuManager::Instance();
    menu->PlaySeDecide();
    menu->SetMenuMode(targetMode, false);
}

void MainMenuButton::SetProhibited(bool isProhibited) {
    if (std::exchange(m_isProhivited, isProhibited) != isProhibited) {
        UpdateSpriteState();
    }
}

void MainMenuButton::UpdateSpriteState() const {
    // Starts from the button's present set, so that the states not named here keep their sprites.
    Engine::SpriteState sprites = button->Sprites();
    sprites.highlighted = _spriteFocused;
    // An allowed button is switched off only while it is the title, which looks focused.
    sprites.disabled = m_isProhivited ? _spriteDisabled : _spriteFocused;
    button->SetSprites(std::move(sprites));
    if (_captionGroup) {
        _captionGroup->SetAlpha(m_isProhivited ? PROHIBITED_CAPTION_ALPHA : 1);
    }
}

void MainMenuButton::Move(float delta) {
    // The slide moves the button's own object and the float moves its visual part, so neither
    // overwrites the other.
    Object().SetLocalPosition(m_motion.StepSlide(m_parent->m_motion, m_isVisible, delta));
    visualTrans->SetLocalPosition(m_motion.StepFloat(m_parent->m_motion, m_buttonIndex, m_isButtonDown, delta));
}

void MainMenuButtonPositioner::OnUpdate(float delta) {
    for (const Ref<MainMenuButton>& button : m_buttons) {
        button->Move(delta);
    }
}

void MainMenuButtonPositioner::SetTitle(int id) {
    const bool isTitled = id != NO_BUTTON;
    m_motion.isTitled = isTitled;
    for (const Ref<MainMenuButton>& entry : m_buttons) {
        const bool isAllowed = GetButtonAllowed(*entry);
        // With id 2 only button 2 stays visible and none can be clicked, the titled one included.
        // With `NO_BUTTON` all are shown and just the allowed ones can be clicked.
        entry->ToggleVisible(!isTitled || entry->m_buttonIndex == id);
        entry->SetProhibited(!isAllowed);
        entry->button->SetInteractable(!isTitled && isAllowed);
    }
}

bool MainMenuButtonPositioner::GetButtonAllowed(const MainMenuButton& button) const {
    return MainMenuManager::Instance()->IsModeAllowed(button.TargetMode());
}

void MainMenuButtonPositioner::Initialize() {
    m_buttons = Object().GetComponentsInChildren<MainMenuButton>();
    // The index is the place in the search result, and `SetTitle` compares its id with it.
    // Reordering the buttons under the ring therefore changes which one an id stands for.
    for (int index = 0; index < std::ssize(m_buttons); ++index) {
        m_buttons[index]->Join(*this, index);
    }
}

} // namespace Halvern
