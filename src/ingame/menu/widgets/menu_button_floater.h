#pragma once

#include "engine/ui/button.h"
#include "foundation/updateable_component.h"

namespace Engine {
class Label;
}

namespace Halvern {

/// The button of every menu. It wraps a UI button: grows while it is pointed at, colours its label by its state, tells
/// what the pointer does to it, and can fade out while it is disabled.
class MenuButtonFloater : public UpdateableComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float delta) override;

    const Ref<Engine::Button>& ButtonComponent() const { return buttonComponent; }
    bool HideIfDisabled() const { return hideIfDisabled; }
    void SetHideIfDisabled(bool hides) { hideIfDisabled = hides; }

    bool IsButtonEnabled() const { return _buttonEnabled.value_or(buttonComponent->IsInteractable()); }
    void ToggleEnabled(bool flag);
    /// Changes nothing but what `IsButtonEnabled` answers.
    void ToggleEnabledOnly(bool flag) { _buttonEnabled = flag; }
    void ToggleFocused(bool flag);
    void TogglePressed(bool flag);

    void SetText(std::string text);
    void SetWidth(float width);
    /// `selected` is shown while the button is pointed at, and while it is disabled.
    void SetSprites(std::shared_ptr<Engine::Sprite> normal, std::shared_ptr<Engine::Sprite> selected);

    Stream<> ClickObservable() const { return buttonComponent->OnClick(); }
    Stream<> GetObservableClick() const { return ClickObservable(); }
    /// A pointer has entered while the button was enabled and not pressed.
    Stream<> AcceptedForcusObservable() const { return m_acceptedFocus; }
    /// It was pressed while disabled.
    Stream<> PressDownErrorObservable() const { return m_pressDownError; }
    Engine::PointerStream OnFocusStart() const { return OnPointer(Object(), Engine::PointerEventType::Enter); }
    Engine::PointerStream OnFocusEnd() const { return OnPointer(Object(), Engine::PointerEventType::Exit); }
    Engine::PointerStream OnPressStart() const { return OnPointer(Object(), Engine::PointerEventType::Down); }
    Engine::PointerStream OnPressEnd() const { return OnPointer(Object(), Engine::PointerEventType::Up); }

    /// Neighbours for key navigation.
    Ref<Engine::Button> SelectOnLeft;
    Ref<Engine::Button> SelectOnRight;

private:
    void Awake() override;
    void OnEnable() override { UpdateTextColor(); }
    void OnDisable() override { _focused = _pressed = false; }

    void OnFocused(const Engine::PointerEventData& pointer);
    void OnPressed(const Engine::PointerEventData& pointer);
    void OnStateChanged();
    void UpdateTextColor() const;
    void AnimateSpriteFade();
    Routine RoutineSpriteFade(float alpha);

    Ref<Engine::Button> buttonComponent;
    /// What grows.
    Ref<GameObject> floatTarget;
    float selectSizeRate = 1.2f;
    bool hideIfDisabled = false;
    /// Optional.
    Ref<Engine::Label> _textLabel;
    Color _textColorNormal = Colors::WHITE;
    Color _textColorHighlight = Colors::WHITE;
    Color _textColorPressed = Colors::WHITE;
    Color _textColorDisabled = Colors::WHITE;

    /// Unset until the button has woken or been switched.
    std::optional<bool> _buttonEnabled;
    bool _focused = false;
    bool _pressed = false;
    /// From 0 to 1: the share of the remaining way that the scale moves in a frame.
    float currentScaleTime = 0;
    RoutineHandle _disposerFade;
    Subject<> m_acceptedFocus;
    Subject<> m_pressDownError;
};

} // namespace Halvern
