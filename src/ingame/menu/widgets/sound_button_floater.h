#pragma once

#include "engine/ui/button.h"
#include "foundation/updateable_component.h"

namespace Halvern {

/// One segment of a volume bar. Unlit it shows its button's disabled sprite, and lit the selected one.
class SoundButtonFloater : public UpdateableComponent {
public:
    void Describe(Engine::Fields& fields) override { fields("buttonComponent", buttonComponent); }

    const Ref<Engine::Button>& ButtonComponent() const { return buttonComponent; }
    void ButtonSelected() const { ShowSprite(buttonComponent->Sprites().selected); }
    void ButtonUnSelected() const { ShowSprite(buttonComponent->Sprites().disabled); }
    void ButtonEnabled(bool flag);
    void ButtonPointed(bool flag);

    /// A pointer has entered while the segment was enabled.
    Stream<> AcceptedForcusObservable() const { return m_acceptedFocus; }
    Engine::PointerStream OnFocusStart() const { return OnPointer(Object(), Engine::PointerEventType::Enter); }
    Engine::PointerStream OnFocusEnd() const { return OnPointer(Object(), Engine::PointerEventType::Exit); }

private:
    void Awake() override;
    void OnDisable() override { _focused = false; }

    void OnFocused(const Engine::PointerEventData& pointer);
    void ShowSprite(std::shared_ptr<Engine::Sprite> sprite) const;

    Ref<Engine::Button> buttonComponent;
    bool _focused = false;
    Subject<> m_acceptedFocus;
};

} // namespace Halvern
