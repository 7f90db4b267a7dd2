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
    m_originPos = Object().LocalPosition();
    buttonImage->SetSprite(_spriteNormal);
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
        if (m_parent->m_focusIndex == m_buttonIndex) {
            m_parent->m_focusIndex = MainMenuButtonPositioner::NO_BUTTON;
        }
    });
    OnPointer(target, Type::Down).Subscribe(*this, [this](const PointerEventData& pointer) { OnPressed(pointer); });
    OnPointer(target, Type::Up).Subscribe(*this, [this] { m_isButtonDown = false; });
    button->OnClick().Subscribe(*this, [this] { OnClickButton(); });
}

void MainMenuButton::OnFocused(const Engine::PointerEventData& pointer) {
    m_parent->m_focusIndex = m_buttonIndex;
    if (button->IsInteractable() && !m_isButtonDown) {
        MenuPlatform::VibrateForFocus(pointer);
        MainMenuManager::Instance()->PlaySeSelect();
    }
}

void MainMenuButton::OnPressed(const Engine::PointerEventData& pointer) {
    m_isButtonDown = true;
    MenuPlatform::VibrateForPress(pointer);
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
    Engine::SpriteState sprites = button->Sprites();
    sprites.highlighted = _spriteFocused;
    // An allowed button is switched off only while it is the title, which looks focused.
    sprites.disabled = m_isProhivited ? _spriteDisabled : _spriteFocused;
    button->SetSprites(std::move(sprites));
    if (_captionGroup) {
        _captionGroup->SetAlpha(m_isProhivited ? PROHIBITED_CAPTION_ALPHA : 1);
    }
}

void MainMenuButton::UpdatePosition(float delta) {
    const MainMenuButtonPositioner& ring = *m_parent;
    m_titleCount =
        Engine::MoveTowards(m_titleCount, ring.isTitled && m_isVisible ? 1 : 0, delta * ring._titleFloatSpeed);
    Object().SetLocalPosition(Engine::Lerp(m_originPos, ring._titleTarget->LocalPosition(), m_titleCount));
}

void MainMenuButton::UpdateVisualPosition(float delta) {
    const MainMenuButtonPositioner& ring = *m_parent;
    float target = 0;
    if (ring.m_focusIndex != MainMenuButtonPositioner::NO_BUTTON) {
        const float distance = static_cast<float>(std::abs(ring.m_focusIndex - m_buttonIndex));
        target = 1 / (2 * distance + 1) - (m_isButtonDown ? ring._buttonDownDist : 0);
    }
    m_floatCount = ring.isTitled ? 0 : Engine::Lerp(m_floatCount, target, ring._selectFloatSpeed * delta);
    visualTrans->SetLocalPosition({0, 0, -m_floatCount * ring._selectFloatDist});
}

void MainMenuButtonPositioner::Describe(Engine::Fields& fields) {
    fields("_selectFloatDist", _selectFloatDist)("_selectFloatSpeed", _selectFloatSpeed);
    fields("_buttonDownDist", _buttonDownDist)("_titleFloatSpeed", _titleFloatSpeed)("_titleTarget", _titleTarget);
}

void MainMenuButtonPositioner::OnUpdate(float delta) {
    for (const Ref<MainMenuButton>& button : m_buttons) {
        button->UpdatePosition(delta);
        button->UpdateVisualPosition(delta);
    }
}

void MainMenuButtonPositioner::SetTitle(int id) {
    isTitled = id != NO_BUTTON;
    for (const Ref<MainMenuButton>& entry : m_buttons) {
        const bool isAllowed = GetButtonAllowed(*entry);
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
    for (int index = 0; index < std::ssize(m_buttons); ++index) {
        m_buttons[index]->Join(*this, index);
    }
}

} // namespace Halvern
