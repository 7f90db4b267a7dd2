#pragma once

#include "engine/assets/fields.h"
#include "engine/base/owner.h"
#include "engine/scene/actions.h"
#include "engine/scene/game_object.h"

/// Lets scene files and cloning create this kind of component. Goes into its .cpp file, inside its namespace.
#define ENGINE_COMPONENT(Type) static const ::Engine::ComponentRegistration<Type> REGISTRATION_OF_##Type(#Type)

namespace Engine {

/// One behaviour of a scene object, which owns it. The engine calls its hooks; an exception from one is logged and the
/// frame carries on.
///
/// Scenes and prefabs are built on loader threads, so the constructor, the destructor and `Describe` must not use a
/// service or start an activity. That begins in `Awake` and ends in `OnDestroy`.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists the fields that content may set. An override calls its base's first.
    virtual void Describe(Fields&) {}
    /// Lists the operations that content may call: `actions("Close", &Panel::Close)`.
    virtual void DescribeActions(Actions&) {}
    /// Called when an animation has written described fields.
    virtual void OnFieldsAnimated() {}
    /// Among components that wake, first run or update together, lower goes first. A constant of the class.
    virtual int ExecutionOrder() const { return 0; }

    GameObject& Object() const { return *m_object; }
    const std::string& Name() const { return m_object->Name(); }
    /// "Lamp", as scene files spell it.
    std::string TypeName() const;
    /// "Porch (Halvern::Lamp)".
    std::string ToString() const;

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return m_isEnabled && m_object->IsActiveInHierarchy(); }
    bool HasWoken() const { return m_hasWoken; }
    bool HasStarted() const { return m_hasStarted; }

    /// Removes this component from its object at the end of the frame.
    void Destroy();
    /// Calls a described operation; false when there is none of that name.
    bool Invoke(std::string_view action, const Node& argument = {});

    template <typename T>
    Ref<T> GetComponent() const {
        return m_object->GetComponent<T>();
    }

protected:
    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// The first run: once, before the first update, in the first frame in which it is enabled and active.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken, as are the two below. References to it are still good.
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class ObjectTreeReader;

    // The per-frame hooks, in the order of the frame. A hook that is not overridden takes itself off its list when it
    // is first called; they are private so that an override cannot do that by calling its base.
    virtual void EarlyUpdate() { m_declinedHook = true; }
    virtual void Update() { m_declinedHook = true; }
    /// For animators and directors.
    virtual void Animate() { m_declinedHook = true; }
    virtual void LateUpdate() { m_declinedHook = true; }
    /// For what follows the final pose: spring bones, layout.
    virtual void Settle() { m_declinedHook = true; }

    /// Calls whichever of `Awake`, `OnEnable` and `OnDisable` is due.
    void CatchUp();

    GameObject* m_object = nullptr;
    /// Tells apart components of one type on one object in scene files.
    std::string m_label;
    bool m_isEnabled = true;
    bool m_isRunning = false;
    bool m_hasWoken = false;
    bool m_hasStarted = false;
    bool m_wasToldOfDestruction = false;
    bool m_declinedHook = false;
};

/// A kind of component that content can name.
struct ComponentType {
    std::string_view name;
    std::type_index type;
    std::unique_ptr<Component> (*create)();

    static void Register(const ComponentType& type);
    /// Null when there is none.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(const Component& component);
};

template <typename T>
struct ComponentRegistration {
    explicit ComponentRegistration(std::string_view name) {
        ComponentType::Register(
            {name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
    }
};

template <typename T>
Ref<T> GameObject::GetComponent() const {
    for (const std::unique_ptr<Component>& component : m_components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            return Ref<T>(match, *component);
        }
    }
    return nullptr;
}

template <typename T>
void GameObject::AppendComponents(std::vector<Ref<T>>& found) const {
    for (const std::unique_ptr<Component>& component : m_components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            found.emplace_back(match, *component);
        }
    }
}

} // namespace Engine
