#pragma once

#include <span>

#include "engine/ui/rect_transform.h"
#include "engine/ui/structure.h"

namespace Engine {

/// What its object asks of the layout group above.
class LayoutElement : public StructuralComponent {
public:
    void Describe(Fields& fields) override;

    bool IgnoresLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignores);
    /// A negative value leaves that side as the rectangle has it.
    Vector2 PreferredSize() const { return m_preferredSize; }
    float PreferredHeight() const { return m_preferredSize.y; }
    void SetPreferredHeight(float height) { m_preferredSize.y = height; }
    void SetPreferredWidth(float width) { m_preferredSize.x = width; }

private:
    bool m_ignoreLayout = false;
    Vector2 m_preferredSize{-1};
};

/// Places the active children of its object within its rectangle, in their order, at the end of each frame.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// For whoever cannot wait for the end of the frame.
    void Arrange();

protected:
    /// Measured rightwards and downwards from the top left corner of the whole arrangement.
    struct Cell {
        Vector2 offset{0};
        Vector2 size{0};
    };

    /// Is given each child's wanted size, and sets where it goes. `room` is the group's size less its padding.
    virtual void LayOut(std::span<Cell> cells, const Vector2& room) const = 0;

    /// Where the arrangement lies when there is room to spare: (0, 0) is top left, (1, 1) bottom right.
    const Vector2& Alignment() const { return m_alignment; }

private:
    struct Member {
        RectTransform* rectangle;
        const LayoutElement* element;

        Vector2 WantedSize() const;
        void PutAt(const Vector2& bottomLeft, const Vector2& size) const;
    };

    void Settle() override { Arrange(); }
    void FindMembers();

    Vector2 m_padding{0};
    Vector2 m_alignment{0};
    /// The group's own rectangle takes the arrangement's width or height.
    bool m_fitWidth = false;
    bool m_fitHeight = false;

    StructureWatch m_watch;
    Ref<RectTransform> m_rectangle;
    std::vector<Member> m_members;
    std::vector<Cell> m_cells;
};

ENGINE_ENUM(LayoutDirection, Horizontal, Vertical);

/// A row from left to right, or a column from top to bottom.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    void LayOut(std::span<Cell> cells, const Vector2& room) const override;

    LayoutDirection m_direction = LayoutDirection::Vertical;
    float m_spacing = 0;
};

/// Cells of one size, filled row by row.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    void LayOut(std::span<Cell> cells, const Vector2& room) const override;

    Vector2 m_cellSize{100};
    Vector2 m_spacing{0};
    /// 0 takes as many as fit.
    int m_columns = 0;
};

} // namespace Engine
