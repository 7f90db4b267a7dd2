/*
 * Computes a rectangle's size and position from its anchors, pivot, anchored position and size
 * delta, and writes the result to the object's local x and y. Setters change a field and call
 * Place, which first takes in any direct move of the object, then moves it and lays out the
 * rectangles below. The placement record ties these steps together: it tells a move of the object
 * from a change of the parent's size.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/ui/structure.h"

namespace Engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

// clang-format off
const NamedAnchors NAMED_ANCHORS[] = {
    {"TopLeft",    {{0, 1}, {0, 1}}},       {"Top",        {{0.5f, 1}, {0.5f, 1}}},       {"TopRight",    {{1, 1}, {1, 1}}},
    {"Left",       {{0, 0.5f}, {0, 0.5f}}}, {"Center",     {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"Right",       {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},       {"Bottom",     {{0.5f, 0}, {0.5f, 0}}},       {"BottomRight", {{1, 0}, {1, 0}}},
    {"FillTop",    {{0, 1}, {1, 1}}},       {"FillWidth",  {{0, 0.5f}, {1, 0.5f}}},       {"FillBottom",  {{0, 0}, {1, 0}}},
    {"FillLeft",   {{0, 0}, {0, 1}}},       {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},       {"FillRight",   {{1, 0}, {1, 1}}},
    {"Fill",       {{0, 0}, {1, 1}}}};
// clang-format on

} // namespace

ENGINE_COMPONENT(RectTransform);

void FieldCodec<Anchors>::Read(Anchors& anchors, const Node& node, const FieldContext&) {
    if (node.IsScalar()) {
        const auto named = std::ranges::find(NAMED_ANCHORS, node.As<std::string>(), &NamedAnchors::name);
        if (named == std::end(NAMED_ANCHORS)) {
            node.Expected("anchors such as Center, TopLeft, FillTop or Fill");
        }
        anchors = named->anchors;
    } else if (node.Items().size() == 2) {
        // Both corners on one point mean that the parent's size adds nothing to the rectangle's.
        anchors.min = anchors.max = ParseVector2(node);
    } else {
        const Vector4 sides = ParseVector4(node);
        anchors = {{sides.x, sides.y}, {sides.z, sides.w}};
    }
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", m_anchors)("pivot", m_pivot)("position", m_anchoredPosition)("size", m_sizeDelta);
}

void RectTransform::SetAnchor(const Anchors& anchors) {
    m_anchors = anchors;
    // The anchored position is kept and the object moves: Place still reads the old position
    // against the recorded anchor point, provided the parent is the same.
    Place();
}

void RectTransform::SetPivot(const Vector2& pivot) {
    m_pivot = pivot;
    Place();
}

Vector2 RectTransform::AnchoredPosition() {
    // The object may have been moved directly since the last placement, which would leave the
    // field out of date.
    FollowObject();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    FollowObject();
    m_anchoredPosition = position;
    MoveObject();
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    if (m_sizeDelta != sizeDelta) {
        m_sizeDelta = sizeDelta;
        Place();
    }
}

Vector2 RectTransform::Size() const {
    // Parents are consulted only for stretched anchors. With a parent 200 wide, anchors from 0 to
    // 1 and a delta of -20, the width is 180.
    const RectTransform* parent = m_anchors.min == m_anchors.max ? nullptr : ParentRect();
    return parent ? m_sizeDelta + parent->Size() * (m_anchors.max - m_anchors.min) : m_sizeDelta;
}

void RectTransform::SetSize(const Vector2& size) {
    // Takes away the share that comes from the anchors: for a width of 100 where they give 200,
    // the delta becomes -100.
    SetSizeDelta(size - (Size() - m_sizeDelta));
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    // Puts the pivot on the local origin: size 100 by 40 with a pivot of (0.5, 0.5) runs from
    // (-50, -20) to (50, 20).
    const Vector2 min = -Pivot() * size;
    return {min, min + size};
}

Vector3 RectTransform::WorldCenter() const {
    return Object().TransformPoint({LocalRect().Center(), 0});
}

std::optional<RectTransform::Crossing> RectTransform::Cross(const Ray& ray) const {
    // Solved from the two axes that span the plane, so that the scale of the third does not matter.
    const Matrix4& toWorld = Object().WorldMatrix();
    // The unknowns are local x, local y and the distance along the ray, hence the negated
    // direction as third column. A zero determinant means that the ray runs parallel to the plane
    // or that one of its axes has no length.
    const glm::mat3 axes(Vector3(toWorld[0]), Vector3(toWorld[1]), -ray.direction);
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    const Vector3 solution = glm::inverse(axes) * (ray.origin - Vector3(toWorld[3]));
    // A negative distance puts the plane behind the ray's origin.
    return solution.z >= 0 ? std::optional(Crossing{Vector2(solution), solution.z}) : std::nullopt;
}

void RectTransform::OnEnable() {
    StructureWatch::NoteChange();
}

void RectTransform::OnDisable() {
    StructureWatch::NoteChange();
}

const RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = Object().ParentPointer();
    // The cached rectangle is looked up again after a change of parent. While the parent has none
    // the cache stays empty, so one added later is found.
    if (!m_parentRect || &m_parentRect->Object() != parent) {
        m_parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    }
    return m_parentRect.Get();
}

Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    const Rect area = parent ? parent->LocalRect() : Rect();
    // In the parent's space. For a centred parent of 200 by 100, anchors (0, 1) to (1, 1) and a
    // pivot of (0.5, 1), the mix is (0.5, 1) and the point is (0, 50).
    return area.min + area.Size() * glm::mix(m_anchors.min, m_anchors.max, Pivot());
}

void RectTransform::FollowObject() {
    const Vector2 position(Object().LocalPosition());
    const GameObject* parent = Object().ParentPointer();
    const bool hasSameParent = m_placement && m_placement->parent == parent;
    if (hasSameParent && m_placement->position == position) {
        return;
    }
    // Under the same parent the recorded point is used, so a parent's resize is not mistaken for a
    // move. With the point at -100, an object moved from -90 to -70 goes from an anchored x of 10
    // to 30. Under a new parent the point is measured afresh, and the object keeps its local
    // position.
    const Vector2 anchorPoint = hasSameParent ? m_placement->anchorPoint : AnchorPoint();
    // An object that has never been placed and lies on its parent has been given no position of its own.
    if (m_placement || position != Vector2(0)) {
        m_anchoredPosition = position - anchorPoint;
        m_placement = {parent, anchorPoint, position};
    }
}

void RectTransform::MoveObject() {
    const Vector2 anchorPoint = AnchorPoint();
    m_placement = {Object().ParentPointer(), anchorPoint, anchorPoint + m_anchoredPosition};
    Object().SetLocalPosition({m_placement->position, Object().LocalPosition().z});
}

void RectTransform::Place() {
    // Has to come before MoveObject, which would overwrite a direct move.
    FollowObject();
    MoveObject();
    // Children come last because their anchor points depend on this rectangle's new size. A child
    // without a rectangle ends the descent on its branch.
    for (const std::unique_ptr<GameObject>& child : Object().Children()) {
        if (const Ref<RectTransform> rectangle = child->GetComponent<RectTransform>()) {
            rectangle->Place();
        }
    }
}

} // namespace Engine
