#pragma once

namespace Halvern {

/// A selection cursor over a list of a given length, with a window of visible rows that follows the selection.
///
/// With at least one item, `Top() <= Index() < GetRange().end <= Count()`; with none, all of them are 0.
class ListPosition {
public:
    /// The visible rows: `start` is the first, `end` one past the last.
    struct Range {
        int start = 0;
        int end = 0;
        bool operator==(const Range&) const = default;
    };

    int Index() const { return m_index; }
    int Top() const { return m_top; }
    /// The selection's row within the window.
    int Offset() const { return m_index - m_top; }
    Range GetRange() const { return {m_top, m_end}; }

    int Count() const { return m_count; }
    void SetCount(int count);

    /// The number of visible rows; a height of 0 shows the whole list.
    int Height() const { return m_height > 0 ? m_height : m_count; }
    void SetHeight(int height);

    /// An index outside the list is clamped, or with `isLoop` jumps to the other end.
    void Select(int index, bool isLoop);
    /// Steps stop at the end of the list; with `isLoop`, a step from the very end jumps to the other.
    void Next(int steps, bool isLoop);
    void Back(int steps, bool isLoop);
    /// Moves the selection and the window together, each as far as the list allows.
    void Scroll(int step);

private:
    void FollowSelection();

    int m_count = 0;
    int m_height = 0;
    int m_top = 0;
    int m_end = 0;
    int m_index = 0;
};

} // namespace Halvern
