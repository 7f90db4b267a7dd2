#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {

/// The part of its parent's rectangle that a rectangle hangs on, as fractions from the bottom left. In YAML a name such
/// as `TopLeft` or `Fill`, a point, or `[left, bottom, right, top]`.
struct Anchors {
    Vector2 min{0.5f};
    Vector2 max{0.5f};
};

template <>
struct FieldCodec<Anchors> {
    static void Read(Anchors& anchors, const Node& node, const FieldContext& context);
};

/// Gives its object a rectangle in the local XY plane, laid out within the rectangle of the parent object.
///
/// It sets the object's local x and y, and keeps them at the same distance from the anchors when the parent is resized.
/// Moving the object directly is as good as setting the anchored position. Changes apply at once; nothing runs per
/// frame.
class RectTransform : public Component {
public:
    /// Where a ray meets the rectangle's plane.
    struct Crossing {
        Vector2 localPoint{0};
        float distance = 0;
    };

    void Describe(Fields& fields) override;
    void OnFieldsAnimated() override { Place(); }
    int ExecutionOrder() const override { return EXECUTION_ORDER; }

    const Anchors& Anchor() const { return m_anchors; }
    void SetAnchor(const Anchors& anchors);
    /// The point of the rectangle that lies on the object, as fractions of it. Unless set, the middle of the anchors.
    Vector2 Pivot() const { return m_pivot.value_or((m_anchors.min + m_anchors.max) * 0.5f); }
    void SetPivot(const Vector2& pivot);
    /// Of the pivot, from the anchors.
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(const Vector2& position);
    /// What the rectangle measures beyond its anchors: its size, when they are one point.
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const Vector2& sizeDelta);

    Vector2 Size() const;
    void SetSize(const Vector2& size);
    /// In the object's own space.
    Rect LocalRect() const;
    Vector3 WorldCenter() const;
    /// Nothing when the ray points away from the plane, or the object is scaled to nothing.
    std::optional<Crossing> Cross(const Ray& ray) const;

protected:
    void Awake() override { Place(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Others read their object's position as they wake.
    static constexpr int EXECUTION_ORDER = -1000;

    const RectTransform* ParentRect() const;
    Vector2 AnchorPoint() const;
    /// Turns a move or a re-parenting of the object into a new anchored position.
    void FollowObject();
    void MoveObject();
    /// Moves the object to where the fields say, and then those under it.
    void Place();

    Anchors m_anchors;
    std::optional<Vector2> m_pivot;
    Vector2 m_anchoredPosition{0};
    Vector2 m_sizeDelta{0};

    /// As things stood when the object was last placed.
    struct Placement {
        const GameObject* parent;
        Vector2 anchorPoint;
        Vector2 position;
    };
    std::optional<Placement> m_placement;
    mutable Ref<RectTransform> m_parentRect;
};

} // namespace Engine
