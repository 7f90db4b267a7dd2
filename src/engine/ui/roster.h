#pragma once

#include <span>
#include <vector>

#include "engine/base/services.h"

namespace Engine {

/// The components of one kind that are running, oldest first. Each joins in `OnEnable` and leaves in `OnDisable`.
template <typename T>
class Roster {
public:
    static void Join(T& member) { Service<Roster>().m_members.push_back(&member); }
    static void Leave(T& member) { std::erase(Service<Roster>().m_members, &member); }
    static std::span<T* const> Members() { return Service<Roster>().m_members; }

private:
    std::vector<T*> m_members;
};

} // namespace Engine
