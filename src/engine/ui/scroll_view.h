#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Shows where a scroll view stands by moving its `handle` up and down within the handle's parent. The handle is
/// hidden while everything fits.
class Scrollbar : public Component {
public:
    void Describe(Fields& fields) override;

    /// 0 at the bottom, 1 at the top.
    float Value() const { return m_value; }
    /// Scrolls the view there at once, and stops it.
    void SetValue(float value);

private:
    friend class ScrollView;

    void Show(float value, float visibleFraction);

    Ref<RectTransform> m_handle;
    float m_value = 0;
    Subject<float> m_requested;
};

/// Moves a `content` rectangle within that rectangle's parent, the viewport: by dragging, by the wheel, or by a
/// velocity that dies away. The content never leaves an edge of the viewport uncovered; where it is the smaller, it
/// rests at the top left. Clipping is the job of a `RectMask` on the viewport.
class ScrollView : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    bool Handles(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& pointer) override;

    Ref<RectTransform> Content() const { return m_content; }
    Ref<Scrollbar> VerticalScrollbar() const { return m_verticalScrollbar; }
    /// Of the view across the content, in units a second: the content itself moves the opposite way.
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(const Vector2& velocity) { m_velocity = velocity; }
    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    /// The normalised position, late in each frame in which the content has moved or been resized.
    Stream<Vector2> OnValueChanged() const { return m_changed; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    Ref<RectTransform> Viewport() const;
    /// In the viewport's space.
    Rect ContentRect() const;
    /// Returns how far the content could go.
    Vector2 MoveContent(const Vector2& offset);
    void Coast(float seconds);
    void Drag(const PointerEventData& pointer);
    std::optional<Vector2> PointInViewport(const PointerEventData& pointer) const;
    void PublishChange();

    Ref<RectTransform> m_content;
    Ref<Scrollbar> m_verticalScrollbar;
    bool m_horizontal = false;
    bool m_vertical = true;
    /// The share of its speed that the content keeps after a second.
    float m_decelerationRate = 0.135f;
    /// Units for one step of the wheel.
    float m_scrollSensitivity = 40;

    Vector2 m_velocity{0};
    std::optional<Vector2> m_dragPoint;
    std::optional<Rect> m_publishedRect;
    Subject<Vector2> m_changed;
};

} // namespace Engine
