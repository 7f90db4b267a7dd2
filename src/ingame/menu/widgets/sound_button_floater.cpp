/*
 * Handles the pointer and the sprite of a volume segment. Entering an enabled segment vibrates,
 * reports the focus and then selects the button; disabling the segment clears the focus.
 */
#include "ingame/menu/widgets/sound_button_floater.h"

#include "engine/ui/ui_image.h"
#include "foundation/components/ui_components.h"
#include "ingame/menu/menu_platform.h"

namespace Halvern {

ENGINE_COMPONENT(SoundButtonFloater);

void SoundButtonFloater::ButtonEnabled(bool flag) {
    buttonComponent->SetInteractable(flag);
    if (!flag) {
        ButtonPointed(false);
    }
}

void SoundButtonFloater::ButtonPointed(bool flag) {
    if (std::exchange(_focused, flag) != flag) {
        MenuPlatform::Select(buttonComponent);
    }
}

void SoundButtonFloater::Awake() {
    Object().GetOrAddComponent<ButtonActiveSetter>();
    // Leaving is not subscribed to here: the focus lasts until `ButtonPointed(false)` or until the
    // component is disabled.
    OnFocusStart().Subscribe(*this, [this](const Engine::PointerEventData& pointer) { OnFocused(pointer); });
}

void SoundButtonFloater::OnFocused(const Engine::PointerEventData& pointer) {
    if (buttonComponent->IsInteractable()) {
        MenuPlatform::VibrateForFocus(pointer);
        // Emitted on every accepted entry, even if the segment is already focused, whereas
        // `ButtonPointed` acts on a change alone.
        m_acceptedFocus.Emit();
        ButtonPointed(true);
    }
}

void SoundButtonFloater::ShowSprite(std::shared_ptr<Engine::Sprite> sprite) const {
    // The button's target graphic must be a `UIImage`.
    buttonComponent->TargetGraphic().As<Engine::UIImage>()->SetSprite(std::move(sprite));
}

} // namespace Halvern
