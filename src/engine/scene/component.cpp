/*
 * Keeps the table of component types and brings each component's hooks into line with its state.
 * Registration files a type by name and by C++ type, and cloning and lookups by name read those
 * tables. CatchUp compares what a component was last told with what holds now, so it may be called
 * after any change and does nothing when none is due.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/scene/lifecycle.h"

namespace Engine {
namespace {

// The pointers in byType lead to values inside byName, which stay put when that map grows. The
// keys are views, so the names must outlive the registry.
struct Registry {
    std::unordered_map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

// Built on first use, because registrations are static objects of several source files, whose
// order of construction is not fixed.
Registry& RegisteredTypes() {
    static Registry registry;
    return registry;
}

} // namespace

std::string Component::TypeName() const {
    const ComponentType* type = ComponentType::Of(*this);
    return type ? std::string(type->name) : ShortTypeName(typeid(*this));
}

std::string Component::ToString() const {
    return Format("{0} ({1})", Name(), QualifiedTypeName(typeid(*this)));
}

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    // Before waking, only the flag is stored: a component not yet on an object has a null
    // m_object, which CatchUp would follow.
    if (m_hasWoken) {
        CatchUp();
    }
}

void Component::Destroy() {
    Service<Lifecycle>().DestroyLater(*this);
}

bool Component::Invoke(std::string_view action, const Node& argument) {
    Actions actions;
    DescribeActions(actions);
    const Actions::Action* found = actions.Find(action);
    if (found) {
        found->invoke(*this, argument);
    }
    return found != nullptr;
}

void Component::CatchUp() {
    if (!m_hasWoken && m_object->IsActiveInHierarchy()) {
        // Set before the hook, so that a SetEnabled call inside Awake cannot run Awake again.
        m_hasWoken = true;
        Guarded([this] { Awake(); });
    }
    // A disabled component on an active object wakes above, then leaves here, as false equals
    // false, without OnEnable.
    if (m_isRunning == IsActiveAndEnabled()) {
        return;
    }
    m_isRunning = !m_isRunning;
    if (m_isRunning && !m_hasStarted) {
        Service<Lifecycle>().ExpectFirstRun();
    }
    Guarded([this] { m_isRunning ? OnEnable() : OnDisable(); });
}

void ComponentType::Register(const ComponentType& type) {
    const auto [entry, isNew] = RegisteredTypes().byName.emplace(type.name, type);
    if (!isNew) {
        throw std::logic_error(Format("Two kinds of component are named '{0}'.", type.name));
    }
    RegisteredTypes().byType.emplace(type.type, &entry->second);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto entry = RegisteredTypes().byName.find(name);
    return entry != RegisteredTypes().byName.end() ? &entry->second : nullptr;
}

const ComponentType* ComponentType::Of(const Component& component) {
    // Looks up the most derived type, so an unregistered subclass of a registered type is not
    // found.
    const auto entry = RegisteredTypes().byType.find(typeid(component));
    return entry != RegisteredTypes().byType.end() ? entry->second : nullptr;
}

} // namespace Engine
