#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

/// What an image shows in place of its own sprite in each state; null leaves the image's own.
struct SpriteState {
    std::shared_ptr<Sprite> highlighted;
    std::shared_ptr<Sprite> pressed;
    std::shared_ptr<Sprite> selected;
    std::shared_ptr<Sprite> disabled;

    void Describe(Fields& fields);
};

/// What a graphic's colour is multiplied by in each state.
struct TintState {
    Color normal = Colors::WHITE;
    Color highlighted = Colors::WHITE;
    Color pressed = Colors::WHITE;
    Color selected = Colors::WHITE;
    Color disabled = Colors::WHITE;

    void Describe(Fields& fields);
};

ENGINE_ENUM(NavigationMode, None, Automatic, Explicit);

/// A control that can be pointed at, pressed and selected, and shows that on a graphic. One that is not interactable
/// still takes its pointer events, so that they do not reach what is above it.
class Selectable : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    bool Handles(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& pointer) override;

    /// Its own switch.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// It is enabled, active and interactable, and so are the canvas groups above it.
    bool TakesInput() const;

    /// The one set, or else the one on its own object.
    Ref<Graphic> TargetGraphic() const;
    const SpriteState& Sprites() const { return m_sprites; }
    void SetSprites(SpriteState sprites);

    NavigationMode Navigation() const { return m_navigation; }
    /// The neighbour in a world direction, or empty. Automatic navigation finds the control that takes input and lies
    /// most nearly that way; explicit navigation answers with the one set, whatever its state.
    Ref<Selectable> FindSelectable(const Vector3& direction) const;
    /// Makes it the event system's selected object.
    void Select();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Look {
        std::shared_ptr<Sprite> sprite;
        Color tint = Colors::WHITE;
    };

    Look CurrentLook() const;
    void Show(const Look& look) const;
    Ref<Selectable> ExplicitNeighbour(const Vector3& direction) const;
    Ref<Selectable> NearestNeighbour(const Vector3& direction) const;

    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    SpriteState m_sprites;
    TintState m_tints;
    NavigationMode m_navigation = NavigationMode::Automatic;
    Ref<Selectable> m_up;
    Ref<Selectable> m_down;
    Ref<Selectable> m_left;
    Ref<Selectable> m_right;

    bool m_isHovered = false;
    bool m_isPressed = false;
    bool m_isSelected = false;
};

} // namespace Engine
