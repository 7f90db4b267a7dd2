/*
 * Guards one reference that claiming, releasing and searching all work on, comparing components by
 * address. Once the held component is destroyed, the next claimant can take its place.
 */
#include "foundation/instance_slot.h"

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"

namespace Halvern {

bool InstanceSlot::Claim(Engine::Component& candidate) {
    // The holder itself may claim again without being taken for a duplicate.
    if (m_instance && Get() != &candidate) {
        Log::Warning("'{0}' is Destoyed due to singleton duplication.", candidate);
        candidate.Object().Destroy();
        return false;
    }
    m_instance = candidate;
    return true;
}

bool InstanceSlot::Release(const Engine::Component& component) {
    // A duplicate that is torn down fails this test, and so cannot empty the slot of the real
    // instance.
    const bool wasInstance = Get() == &component;
    if (wasInstance) {
        Clear();
    }
    return wasInstance;
}

void InstanceSlot::Search(const std::type_info& type, bool (*isOfType)(const Engine::Component&)) {
    Log::Warning("Search singleton of '{0}'.", Engine::QualifiedTypeName(type));
    std::vector<Ref<Engine::Component>> found = Engine::Scenes::FindAll<Engine::Component>();
    std::erase_if(found, [isOfType](const Ref<Engine::Component>& component) { return !isOfType(*component); });

    // Finding none, or several, leaves the slot as it was.
    if (found.size() == 1) {
        m_instance = found.front();
    } else if (found.size() > 1) {
        Log::Error("You have more than one {0} in the Scene. You only need one - it's a singleton!",
                   Engine::ShortTypeName(type));
        for (const Ref<Engine::Component>& component : found) {
            component->Object().Destroy();
        }
    }
}

} // namespace Halvern
