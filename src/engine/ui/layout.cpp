/*
 * Sizes and places the children of a layout group. Arrange renews its member list if the structure
 * changed, turns each wanted size into a cell, has the subclass's LayOut set the offsets, fits its
 * own rectangle if asked and then moves the children. Cells and members match by index, so LayOut
 * must keep the cells in order.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <utility>

namespace Engine {

ENGINE_COMPONENT(LayoutElement);
ENGINE_COMPONENT(LinearLayout);
ENGINE_COMPONENT(GridLayout);

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", m_ignoreLayout)("preferredSize", m_preferredSize);
}

void LayoutElement::SetIgnoreLayout(bool ignores) {
    // The exchange returns the old value, so setting the same value again causes no new search.
    if (std::exchange(m_ignoreLayout, ignores) != ignores) {
        StructureWatch::NoteChange();
    }
}

Vector2 LayoutGroup::Member::WantedSize() const {
    const Vector2 own = rectangle->Size();
    const Vector2 preferred = element ? element->PreferredSize() : own;
    // Each side falls back alone: a preference of (-1, 30) on a 200 by 50 rectangle gives 200 by
    // 30.
    return {preferred.x < 0 ? own.x : preferred.x, preferred.y < 0 ? own.y : preferred.y};
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", m_padding)("alignment", m_alignment)("fitWidth", m_fitWidth)("fitHeight", m_fitHeight);
}

void LayoutGroup::Arrange() {
    if (m_watch.TakeChange()) {
        FindMembers();
    }
    if (!m_rectangle) {
        return;
    }
    m_cells.clear();
    for (const Member& member : m_members) {
        m_cells.push_back({Vector2(0), member.WantedSize()});
    }
    const Vector2 size = m_rectangle->Size();
    // The room comes from the size before fitting, so a grid that counts its own columns uses the
    // old width.
    LayOut(m_cells, size - m_padding * 2.0f);

    Vector2 needed = m_padding * 2.0f;
    for (const Cell& cell : m_cells) {
        // Offsets leave out the padding, so both sides are added here: offset 50, size 100 and
        // padding 10 need 170.
        needed = glm::max(needed, cell.offset + cell.size + m_padding * 2.0f);
    }
    if (m_fitWidth || m_fitHeight) {
        m_rectangle->SetSize({m_fitWidth ? needed.x : size.x, m_fitHeight ? needed.y : size.y});
    }
    // Read after the resize, so that the spare space is what remains now. At 300 wide with 170
    // needed, padding 10 and alignment 0.5, the inset is 10 + 65 = 75.
    const Rect area = m_rectangle->LocalRect();
    const Vector2 inset = m_padding + (area.Size() - needed) * m_alignment;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const Vector2 offset = inset + m_cells[i].offset;
        // Flips y, since cells count down from the top: top 100, offset 10 and height 30 put the
        // bottom at 60.
        m_members[i].PutAt({area.min.x + offset.x, area.max.y - offset.y - m_cells[i].size.y}, m_cells[i].size);
    }
}

void LayoutGroup::Member::PutAt(const Vector2& bottomLeft, const Vector2& size) const {
    if (size != rectangle->Size()) {
        rectangle->SetSize(size);
    }
    GameObject& object = rectangle->Object();
    // The position is that of the pivot: left edge 10, width 40 and pivot 0.5 give x = 30. Depth
    // is kept.
    object.SetLocalPosition({bottomLeft + rectangle->Pivot() * size, object.LocalPosition().z});
}

void LayoutGroup::FindMembers() {
    m_rectangle = GetComponent<RectTransform>();
    m_members.clear();
    for (const std::unique_ptr<GameObject>& child : Object().Children()) {
        RectTransform* rectangle = child->GetComponent<RectTransform>().Get();
        const Ref<LayoutElement> found = child->GetComponent<LayoutElement>();
        const LayoutElement* element = found && found->IsEnabled() ? found.Get() : nullptr;
        // A disabled element counts as absent, so its wish to be ignored has no effect.
        if (rectangle && child->IsActiveSelf() && !(element && element->IgnoresLayout())) {
            m_members.push_back({rectangle, element});
        }
    }
}

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("direction", m_direction)("spacing", m_spacing);
}

void LinearLayout::LayOut(std::span<Cell> cells, const Vector2&) const {
    const int along = m_direction == LayoutDirection::Horizontal ? 0 : 1;
    const int across = 1 - along;
    float breadth = 0;
    for (const Cell& cell : cells) {
        breadth = std::max(breadth, cell.size[across]);
    }
    float next = 0;
    for (Cell& cell : cells) {
        cell.offset[along] = next;
        cell.offset[across] = (breadth - cell.size[across]) * Alignment()[across];
        // Sizes 50 and 30 with spacing 10 start at 0 and 60. The spacing after the last cell is
        // never part of the needed size.
        next += cell.size[along] + m_spacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", m_cellSize)("spacing", m_spacing)("columns", m_columns);
}

void GridLayout::LayOut(std::span<Cell> cells, const Vector2& room) const {
    const Vector2 pitch = m_cellSize + m_spacing;
    // The last column needs no spacing after it, so one is added to the room: (320 + 10) / 110
    // fits 3 cells of 100 spaced by 10.
    const int columns = m_columns > 0 ? m_columns : std::max(FloorToInt((room.x + m_spacing.x) / pitch.x), 1);
    for (int i = 0; i < std::ssize(cells); ++i) {
        const std::div_t place = std::div(i, columns);
        // Replaces the wanted size too. With 3 columns, index 4 lands in column 1 of row 1.
        cells[i] = {pitch * Vector2(place.rem, place.quot), m_cellSize};
    }
}

} // namespace Engine
