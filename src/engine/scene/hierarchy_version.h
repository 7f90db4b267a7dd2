#pragma once

#include <cstdint>

namespace Engine {

/// Grows whenever an object of a loaded scene is added, moved, reordered or removed, or loses a component, so that what
/// was worked out from the hierarchy can be kept until then. A service.
class HierarchyVersion {
public:
    std::uint64_t Current() const { return m_version; }
    void Advance() { ++m_version; }

private:
    std::uint64_t m_version = 1;
};

} // namespace Engine
