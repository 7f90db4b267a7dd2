#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Engine {

/// Tells a cache of what lies above or below an object when to look again: after objects have been re-parented or
/// reordered, or a UI component has been enabled or disabled. In between, the UI searches for nothing.
class StructureWatch {
public:
    static void NoteChange();

    /// True on the first call, and then once after each change.
    bool TakeChange();

private:
    std::uint64_t m_seenVersion = 0;
};

/// A component whose presence others cache.
class StructuralComponent : public Component {
protected:
    void OnEnable() override { StructureWatch::NoteChange(); }
    void OnDisable() override { StructureWatch::NoteChange(); }
};

} // namespace Engine
