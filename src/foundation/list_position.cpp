/*
 * Keeps selection and window consistent by ending every change in FollowSelection.
 */
#include "foundation/list_position.h"

#include <algorithm>

namespace Halvern {

void ListPosition::SetCount(int count) {
    m_count = std::max(count, 0);
    Select(m_index, false);
}

void ListPosition::SetHeight(int height) {
    m_height = std::max(height, 0);
    FollowSelection();
}

void ListPosition::Select(int index, bool isLoop) {
    const int last = std::max(m_count - 1, 0);
    if (isLoop && index > last) {
        m_index = 0;
    } else if (isLoop && index < 0) {
        m_index = last;
    } else {
        m_index = std::clamp(index, 0, last);
    }
    FollowSelection();
}

void ListPosition::Next(int steps, bool isLoop) {
    // Wraps only from the last item: among 5 items, 3 steps from index 3 stop at 4.
    Select(m_index + steps, isLoop && m_index >= m_count - 1);
}

void ListPosition::Back(int steps, bool isLoop) {
    Select(m_index - steps, isLoop && m_index == 0);
}

void ListPosition::Scroll(int step) {
    m_top = std::clamp(m_top + step, 0, std::max(m_count - Height(), 0));
    Select(m_index + step, false);
}

void ListPosition::FollowSelection() {
    // With 10 items, height 3, top 0 and index 5, the end becomes 6 and then the top 3, making the
    // selection the last visible row.
    m_top = std::min(m_top, m_index);
    m_end = std::min(std::max(m_top + Height(), m_index + 1), m_count);
    m_top = std::max(m_end - Height(), 0);
}

} // namespace Halvern
