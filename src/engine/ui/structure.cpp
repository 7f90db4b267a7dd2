/*
 * Changes advance one shared version number, and a watch compares it with the number it last took.
 */
#include "engine/ui/structure.h"

#include <utility>

#include "engine/base/services.h"
#include "engine/scene/hierarchy_version.h"

namespace Engine {

void StructureWatch::NoteChange() {
    Service<HierarchyVersion>().Advance();
}

bool StructureWatch::TakeChange() {
    const std::uint64_t version = Service<HierarchyVersion>().Current();
    // Several changes between two calls are reported once.
    return std::exchange(m_seenVersion, version) != version;
}

} // namespace Engine
