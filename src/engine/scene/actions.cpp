/*
 * Searches actions in the order they were added, so the first of two equal names wins.
 */
#include "engine/scene/actions.h"

#include <algorithm>

namespace Engine {

const Actions::Action* Actions::Find(std::string_view name) const {
    const auto action = std::ranges::find(m_actions, name, &Action::name);
    return action != m_actions.end() ? &*action : nullptr;
}

} // namespace Engine
