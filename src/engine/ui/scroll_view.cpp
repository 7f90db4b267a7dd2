/*
 * Moves a content rectangle inside its parent, driven by drags, the wheel, a scrollbar or leftover
 * velocity. All of these go through MoveContent, which keeps the content within its limits and
 * reports how far it really went. LateUpdate coasts when no drag is held, then compares the
 * content's rectangle with the last published one and, if it differs, updates the scrollbar and
 * emits the new position. The scrollbar's requests come back through a subscription made in Awake.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

/// Units a second below which the content stops.
constexpr float RESTING_SPEED = 1;
/// How quickly, per second, the velocity follows a drag.
constexpr float DRAG_RESPONSE = 10;
constexpr float SHORTEST_HANDLE_FRACTION = 0.08f;

} // namespace

ENGINE_COMPONENT(Scrollbar);
ENGINE_COMPONENT(ScrollView);

void Scrollbar::Describe(Fields& fields) {
    fields("handle", m_handle);
}

void Scrollbar::SetValue(float value) {
    m_value = Clamp01(value);
    // Show sets the value without emitting, so the view's answer to this request does not start
    // another.
    m_requested.Emit(m_value);
}

void Scrollbar::Show(float value, float visibleFraction) {
    m_value = value;
    if (m_handle) {
        const float length = Clamp(visibleFraction, SHORTEST_HANDLE_FRACTION, 1.0f);
        // The handle travels over what its length leaves free. Value 0.5 with a quarter visible
        // gives a handle from 0.375 to 0.625.
        const float bottom = value * (1 - length);
        m_handle->SetAnchor({{0, bottom}, {1, bottom + length}});
        m_handle->Object().SetActive(length < 1);
    }
}

void ScrollView::Describe(Fields& fields) {
    fields("content", m_content)("verticalScrollbar", m_verticalScrollbar);
    fields("horizontal", m_horizontal)("vertical", m_vertical);
    fields("decelerationRate", m_decelerationRate)("scrollSensitivity", m_scrollSensitivity);
}

bool ScrollView::Handles(PointerEventType type) const {
    using Type = PointerEventType;
    return type == Type::BeginDrag || type == Type::Drag || type == Type::EndDrag || type == Type::Scroll;
}

void ScrollView::OnPointerEvent(PointerEventType type, PointerEventData& pointer) {
    if (type == PointerEventType::BeginDrag) {
        // Taking hold of the content stops its coasting.
        m_velocity = Vector2(0);
        m_dragPoint = PointInViewport(pointer);
    } else if (type == PointerEventType::Drag) {
        Drag(pointer);
    } else if (type == PointerEventType::EndDrag) {
        m_dragPoint.reset();
    } else {
        // The content moves against the wheel: a y step of 1 at a sensitivity of 40 asks for -40,
        // which brings higher parts into view.
        MoveContent(-pointer.scrollDelta * m_scrollSensitivity);
    }
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect view = Viewport()->LocalRect();
    const Rect content = ContentRect();
    const Vector2 hidden = glm::max(content.Size() - view.Size(), Vector2(0));
    // How far the view's lower left corner lies inside the content. With a view 100 high, content
    // 300 high and its bottom 50 below the view's, that is 50 of 200 hidden units, or 0.25.
    const Vector2 passed = view.min - content.min;
    return {InverseLerp(0, hidden.x, passed.x), InverseLerp(0, hidden.y, passed.y)};
}

void ScrollView::SetNormalizedPosition(const Vector2& position) {
    const Rect view = Viewport()->LocalRect();
    const Rect content = ContentRect();
    m_velocity = Vector2(0);
    // The inverse of NormalizedPosition, as an offset from where the content is now. MoveContent
    // limits it, so values outside 0 to 1 end at an edge.
    MoveContent(view.min - position * (content.Size() - view.Size()) - content.min);
}

void ScrollView::Awake() {
    if (m_verticalScrollbar) {
        m_verticalScrollbar->m_requested.Subscribe(*this, [this](float value) {
            // Keeps the horizontal position, as the scrollbar speaks for the vertical alone.
            SetNormalizedPosition({NormalizedPosition().x, value});
        });
    }
}

void ScrollView::OnDisable() {
    m_velocity = Vector2(0);
    m_dragPoint.reset();
    // Makes the first late update after enabling publish again, even if nothing has moved.
    m_publishedRect.reset();
}

void ScrollView::LateUpdate() {
    if (!m_content || !Viewport()) {
        return;
    }
    if (!m_dragPoint) {
        // Runs even at zero velocity, because the limits in MoveContent also pull the content back
        // after a resize has uncovered an edge.
        Coast(Time::UnscaledDelta());
    }
    PublishChange();
}

Ref<RectTransform> ScrollView::Viewport() const {
    const GameObject* parent = m_content->Object().ParentPointer();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect ScrollView::ContentRect() const {
    const Rect area = m_content->LocalRect();
    const Vector2 position(m_content->Object().LocalPosition());
    return {area.min + position, area.max + position};
}

Vector2 ScrollView::MoveContent(const Vector2& offset) {
    const Rect view = Viewport()->LocalRect();
    const Rect content = ContentRect();
    const Vector2 toFarEdges = view.max - content.max;
    const Vector2 toNearEdges = view.min - content.min;
    // The limit that is applied last is the one that holds for content smaller than the view: left, and top.
    const Vector2 allowed(m_horizontal ? std::min(std::max(offset.x, toFarEdges.x), toNearEdges.x) : 0,
                          m_vertical ? std::max(std::min(offset.y, toNearEdges.y), toFarEdges.y) : 0);
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + allowed);
    return allowed;
}

void ScrollView::Coast(float seconds) {
    const Vector2 wanted = -m_velocity * seconds;
    const Vector2 moved = MoveContent(wanted);
    // The power makes the decay independent of the frame rate: two half seconds slow the content
    // as much as one whole second.
    m_velocity *= std::pow(Clamp01(m_decelerationRate), seconds);
    for (int axis = 0; axis < 2; ++axis) {
        // A shortened move means an edge or a locked axis. The exact comparison works because an
        // unhindered offset comes back unchanged.
        if (moved[axis] != wanted[axis] || std::abs(m_velocity[axis]) < RESTING_SPEED) {
            m_velocity[axis] = 0;
        }
    }
}

void ScrollView::Drag(const PointerEventData& pointer) {
    const std::optional<Vector2> point = PointInViewport(pointer);
    if (!point || !m_dragPoint) {
        return;
    }
    // Stores the new point and uses the old one in one step. Both are in the viewport's space,
    // which does not shift with the content.
    const Vector2 moved = MoveContent(*point - *std::exchange(m_dragPoint, point));
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        // Built from the distance really moved, so pushing against an edge lets the velocity fade.
        // Over 0.02 seconds the weight is 0.2: from rest, a move of -10 aims at 500 and yields
        // 100.
        m_velocity = Lerp(m_velocity, -moved / seconds, seconds * DRAG_RESPONSE);
    }
}

std::optional<Vector2> ScrollView::PointInViewport(const PointerEventData& pointer) const {
    const Ray ray = Object().GetComponentInParent<Canvas>()->EventCamera()->ScreenPointToRay(pointer.position);
    const auto crossing = Viewport()->Cross(ray);
    return crossing ? std::optional(crossing->localPoint) : std::nullopt;
}

void ScrollView::PublishChange() {
    const Rect content = ContentRect();
    if (std::exchange(m_publishedRect, content) == content) {
        return;
    }
    const Vector2 position = NormalizedPosition();
    if (m_verticalScrollbar) {
        const float viewHeight = Viewport()->Size().y;
        // Passing 1 when everything fits is what makes Show hide the handle.
        m_verticalScrollbar->Show(position.y, content.Size().y > viewHeight ? viewHeight / content.Size().y : 1);
    }
    m_changed.Emit(position);
}

} // namespace Engine
