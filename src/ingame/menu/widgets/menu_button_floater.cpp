/*
 * Turns pointer events on a button into a focus and a press flag, and derives the label's colour
 * and the size from them. `Awake` subscribes to the four pointer streams, whose handlers go
 * through the toggle methods; these report a real change to `OnStateChanged`. The size then
 * follows frame by frame in `OnUpdate`. Disabling clears both flags and, where the button is set
 * to hide, fades its graphic out.
 */
#include "ingame/menu/widgets/menu_button_floater.h"

#include "engine/base/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "foundation/components/ui_components.h"
#include "foundation/tweener.h"
#include "ingame/menu/menu_platform.h"

namespace Halvern {
namespace {

constexpr float FADE_SECONDS = 0.2f;

} // namespace

ENGINE_COMPONENT(MenuButtonFloater);

void MenuButtonFloater::Describe(Engine::Fields& fields) {
    fields("buttonComponent", buttonComponent)("floatTarget", floatTarget)("selectSizeRate", selectSizeRate);
    fields("hideIfDisabled", hideIfDisabled)("_textLabel", _textLabel);
    fields("_textColorNormal", _textColorNormal)("_textColorHighlight", _textColorHighlight);
    fields("_textColorPressed", _textColorPressed)("_textColorDisabled", _textColorDisabled);
}

void MenuButtonFloater::OnUpdate(float delta) {
    if (!IsButtonEnabled()) {
        floatTarget->SetLocalScale(Vector3(1));
        return;
    }
    const Vector3 target(_focused ? selectSizeRate : 1);
    // The share of the way grows with the time in focus, so the motion starts gently. After half a
    // second it is 0.5, and a frame takes a scale of 1.1 with a target of 1.2 to 1.15.
    floatTarget->SetLocalScale(Engine::Lerp(floatTarget->LocalScale(), target, currentScaleTime));
    currentScaleTime = Engine::Clamp01(currentScaleTime + (_focused ? delta : -delta));
}

void MenuButtonFloater::ToggleEnabled(bool flag) {
    // The button's own switch may differ, after `ToggleEnabledOnly`.
    if (IsButtonEnabled() == flag && buttonComponent->IsInteractable() == flag) {
        return;
    }
    // Set before the steps below, because the text colour and the fade are chosen by
    // `IsButtonEnabled`, which reads it.
    _buttonEnabled = flag;
    buttonComponent->SetInteractable(flag);
    if (!flag) {
        ToggleFocused(false);
        TogglePressed(false);
    }
    if (hideIfDisabled) {
        AnimateSpriteFade();
    }
    OnStateChanged();
}

void MenuButtonFloater::ToggleFocused(bool flag) {
    if (std::exchange(_focused, flag) != flag) {
        OnStateChanged();
    }
}

void MenuButtonFloater::TogglePressed(bool flag) {
    if (std::exchange(_pressed, flag) != flag) {
        MenuPlatform::Select(buttonComponent);
        OnStateChanged();
    }
}

void MenuButtonFloater::SetText(std::string text) {
    if (_textLabel) {
        _textLabel->SetText(std::move(text));
    }
}

void MenuButtonFloater::SetWidth(float width) {
    const Ref<Engine::RectTransform> rectangle = GetComponent<Engine::RectTransform>();
    rectangle->SetSizeDelta({width, rectangle->SizeDelta().y});
}

void MenuButtonFloater::SetSprites(std::shared_ptr<Engine::Sprite> normal, std::shared_ptr<Engine::Sprite> selected) {
    // A target graphic of another kind skips the normal sprite, but the state sprites are still
    // replaced.
    if (const Ref<Engine::UIImage> image = buttonComponent->TargetGraphic().As<Engine::UIImage>()) {
        image->SetSprite(std::move(normal));
    }
    Engine::SpriteState sprites = buttonComponent->Sprites();
    // Assignment runs from right to left: `selected` moves into `disabled`, and `highlighted`
    // copies it from there.
    sprites.highlighted = sprites.disabled = std::move(selected);
    buttonComponent->SetSprites(std::move(sprites));
}

void MenuButtonFloater::Awake() {
    using Engine::PointerEventData;
    Object().GetOrAddComponent<ButtonActiveSetter>();
    // From here on `IsButtonEnabled` answers from this copy, so switching the UI button directly
    // no longer shows there.
    _buttonEnabled = buttonComponent->IsInteractable();
    OnFocusStart().Subscribe(*this, [this](const PointerEventData& pointer) { OnFocused(pointer); });
    OnFocusEnd().Subscribe(*this, [this] { ToggleFocused(false); });
    OnPressStart().Subscribe(*this, [this](const PointerEventData& pointer) { OnPressed(pointer); });
    OnPressEnd().Subscribe(*this, [this] { TogglePressed(false); });
}

void MenuButtonFloater::OnFocused(const Engine::PointerEventData& pointer) {
    ToggleFocused(true);
    // A disabled button still records the focus, but without vibration or event. Coming back with
    // the press still held does not count as a new focus.
    if (IsButtonEnabled() && !_pressed) {
        MenuPlatform::VibrateForFocus(pointer);
        m_acceptedFocus.Emit();
    }
}

void MenuButtonFloater::OnPressed(const Engine::PointerEventData& pointer) {
    TogglePressed(true);
    MenuPlatform::VibrateForPress(pointer);
    if (!IsButtonEnabled()) {
        m_pressDownError.Emit();
    }
}

void MenuButtonFloater::OnStateChanged() {
    // Makes sure that `OnUpdate` runs to bring the size to the new state.
    SetEnabled(true);
    UpdateTextColor();
}

void MenuButtonFloater::UpdateTextColor() const {
    if (!_textLabel) {
        return;
    }
    // A press outranks the focus, and being disabled outranks both.
    const Color& enabled = _pressed ? _textColorPressed : _focused ? _textColorHighlight : _textColorNormal;
    _textLabel->SetColor(IsButtonEnabled() ? enabled : _textColorDisabled);
}

void MenuButtonFloater::AnimateSpriteFade() {
    const Ref<Engine::Graphic> own = GetComponent<Engine::Graphic>();
    for (const Ref<Engine::Graphic>& graphic : {own, buttonComponent->TargetGraphic()}) {
        if (graphic) {
            // A faded button must not catch pointers meant for what lies behind it.
            graphic->SetRaycastTarget(IsButtonEnabled());
        }
    }
    // Ends a fade that is still running, so that two routines do not write the colour at once. The
    // new one starts from the current colour, and a reversal halfway does not jump.
    _disposerFade.Dispose();
    _disposerFade = StartRoutine(*this, RoutineSpriteFade(IsButtonEnabled() ? 1 : 0));
}

Routine MenuButtonFloater::RoutineSpriteFade(float alpha) {
    const Ref<Engine::Graphic> graphic = buttonComponent->TargetGraphic();
    Tweener<Color> fade;
    fade.Start(graphic->GetColor(), graphic->GetColor().WithAlpha(alpha), FADE_SECONDS);
    while (fade.IsActive()) {
        fade.Update(Engine::Time::Delta());
        graphic->SetColor(fade.CurrentValue());
        co_await Engine::NextFrame();
    }
}

} // namespace Halvern
