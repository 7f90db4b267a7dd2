/*
 * Keeps the hover, press and selection state of a control, shows it as a tint and sprite on a
 * graphic, and finds the neighbour to go to in a given direction. Pointer events and setters
 * change the state and then redraw through CurrentLook and Show. Enabled controls join a shared
 * roster, which automatic navigation searches for candidates.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/roster.h"
#include "engine/ui/ui_image.h"

namespace Engine {
namespace {

Vector3 MiddleOf(const Selectable& selectable) {
    const Ref<RectTransform> rectangle = selectable.GetComponent<RectTransform>();
    return rectangle ? rectangle->WorldCenter() : selectable.Object().Position();
}

/// Where a line from the middle leaves the control's rectangle.
Vector3 EdgeOf(const Selectable& selectable, const Vector3& direction) {
    const Ref<RectTransform> rectangle = selectable.GetComponent<RectTransform>();
    const Vector2 local(selectable.Object().InverseTransformDirection(direction));
    const float longerSide = std::max(std::abs(local.x), std::abs(local.y));
    // A direction that is zero, or points straight out of the control's plane, has no edge to
    // leave by and would divide by zero below.
    if (!rectangle || longerSide == 0) {
        return MiddleOf(selectable);
    }
    const Rect area = rectangle->LocalRect();
    // Scaling by the longer side brings the larger component to 1, and so the point to the border.
    // In an area of 200 by 40, local direction (1, 0.5) lands 100 right of and 10 above the
    // centre.
    return selectable.Object().TransformPoint({area.Center() + area.Size() * 0.5f * local / longerSide, 0});
}

} // namespace

ENGINE_COMPONENT(Selectable);

void SpriteState::Describe(Fields& fields) {
    fields("highlighted", highlighted)("pressed", pressed)("selected", selected)("disabled", disabled);
}

void TintState::Describe(Fields& fields) {
    fields("normal", normal)("highlighted", highlighted)("pressed", pressed)("selected", selected);
    fields("disabled", disabled);
}

void Selectable::Describe(Fields& fields) {
    fields("interactable", m_interactable)("targetGraphic", m_targetGraphic)("sprites", m_sprites)("tints", m_tints);
    fields("navigation", m_navigation)("up", m_up)("down", m_down)("left", m_left)("right", m_right);
}

bool Selectable::Handles(PointerEventType type) const {
    using Type = PointerEventType;
    return type == Type::Enter || type == Type::Exit || type == Type::Down || type == Type::Up ||
           type == Type::Select || type == Type::Deselect;
}

void Selectable::OnPointerEvent(PointerEventType type, PointerEventData&) {
    using Type = PointerEventType;
    if (type == Type::Enter || type == Type::Exit) {
        // The three flags are independent, since a control can be hovered, pressed and selected at
        // once; CurrentLook decides which one shows.
        m_isHovered = type == Type::Enter;
    } else if (type == Type::Down || type == Type::Up) {
        m_isPressed = type == Type::Down;
    } else if (type == Type::Select || type == Type::Deselect) {
        m_isSelected = type == Type::Select;
    }
    Show(CurrentLook());
}

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    Show(CurrentLook());
}

bool Selectable::TakesInput() const {
    for (const GameObject* object = &Object(); object; object = object->ParentPointer()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        // A single enabled group that is not interactable, on the object or anywhere above it, is
        // enough to block input; a group further in cannot lift that.
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return m_interactable && IsActiveAndEnabled();
}

Ref<Graphic> Selectable::TargetGraphic() const {
    // Without an explicit target, the graphic on the control's own object is used.
    return m_targetGraphic ? m_targetGraphic : GetComponent<Graphic>();
}

void Selectable::SetSprites(SpriteState sprites) {
    m_sprites = std::move(sprites);
    Show(CurrentLook());
}

Ref<Selectable> Selectable::FindSelectable(const Vector3& direction) const {
    switch (m_navigation) {
        case NavigationMode::Automatic: return NearestNeighbour(Normalized(direction));
        // Taken in the control's own space, so up, down, left and right turn with it. Automatic
        // search stays in world space and needs a unit direction for its score.
        case NavigationMode::Explicit: return ExplicitNeighbour(Object().InverseTransformDirection(direction));
        default: return nullptr;
    }
}

void Selectable::Select() {
    if (const Ref<EventSystem> system = EventSystem::Current()) {
        // The selected flag is not touched here; it changes when a Select event arrives.
        system->SetSelected(Object());
    }
}

void Selectable::OnEnable() {
    Roster<Selectable>::Join(*this);
    Show(CurrentLook());
}

void Selectable::OnDisable() {
    Roster<Selectable>::Leave(*this);
    // A disabled component receives no pointer events, so the exit, up or deselect that would
    // clear these flags could not reach it.
    m_isHovered = m_isPressed = m_isSelected = false;
    Show(CurrentLook());
}

Selectable::Look Selectable::CurrentLook() const {
    // Order is priority: disabled hides everything, then pressed, hovered and selected. A selected
    // control that is pressed therefore looks pressed, and goes back to hovered or selected on
    // release.
    if (!m_interactable) {
        return {m_sprites.disabled, m_tints.disabled};
    }
    if (m_isPressed) {
        return {m_sprites.pressed, m_tints.pressed};
    }
    if (m_isHovered) {
        return {m_sprites.highlighted, m_tints.highlighted};
    }
    return m_isSelected ? Look{m_sprites.selected, m_tints.selected} : Look{nullptr, m_tints.normal};
}

void Selectable::Show(const Look& look) const {
    const Ref<Graphic> graphic = TargetGraphic();
    if (graphic) {
        graphic->SetStateTint(look.tint);
    }
    // The tint suits any graphic, but a sprite needs an image, so other kinds of graphic get the
    // tint alone.
    if (const Ref<UIImage> image = graphic.As<UIImage>()) {
        image->SetStateSprite(look.sprite);
    }
}

Ref<Selectable> Selectable::ExplicitNeighbour(const Vector3& direction) const {
    // The larger component picks the axis, and a tie goes to the vertical: (0.7, 0.3) leads right,
    // (0.5, 0.5) leads up.
    if (std::abs(direction.x) > std::abs(direction.y)) {
        return direction.x > 0 ? m_right : m_left;
    }
    return direction.y > 0 ? m_up : m_down;
}

Ref<Selectable> Selectable::NearestNeighbour(const Vector3& direction) const {
    // Measured from the edge, so that a wide control does not count its own half width as distance
    // to its neighbours.
    const Vector3 start = EdgeOf(*this, direction);
    Ref<Selectable> best;
    float bestScore = 0;
    for (Selectable* other : Roster<Selectable>::Members()) {
        // A control that opts out of navigation can't be reached by it either, and neither can one
        // that a group blocks.
        if (other == this || other->m_navigation == NavigationMode::None || !other->TakesInput()) {
            continue;
        }
        // The cosine of the angle off the direction, over the distance.
        const Vector3 offset = MiddleOf(*other) - start;
        const float score = glm::dot(direction, offset) / glm::dot(offset, offset);
        // Starting from 0 rules out controls behind or exactly sideways. A control 100 straight
        // ahead scores 0.01; one 50 ahead and 100 aside scores 50 / 12500 = 0.004 and loses. On a
        // tie the one that joined first stays. A zero offset gives NaN, which fails the
        // comparison.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

} // namespace Engine
