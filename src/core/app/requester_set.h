#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/owner.h"

namespace Halvern {

/// Those who currently ask for something, each at most once, in the order in which they came.
template <typename Requester = Engine::Owner>
class RequesterSet {
public:
    using Member = Engine::Ref<const Requester>;

    /// Each of these answers whether it changed the set.
    bool Add(const Requester& requester) {
        const bool isNew = std::ranges::find(m_members, &requester, &Member::Get) == m_members.end();
        if (isNew) {
            m_members.emplace_back(requester);
        }
        return isNew;
    }
    bool Remove(const Requester& requester) { return std::erase(m_members, &requester) > 0; }
    /// Drops those who were destroyed before they could withdraw.
    bool RemoveDestroyed() { return std::erase(m_members, nullptr) > 0; }

    bool IsEmpty() const { return m_members.empty(); }
    const std::vector<Member>& Members() const { return m_members; }

private:
    std::vector<Member> m_members;
};

} // namespace Halvern
