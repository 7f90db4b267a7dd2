#pragma once

#include <functional>

#include "engine/scene/lifecycle.h"
#include "foundation/engine_types.h"

namespace Halvern::Pellam::ActionExtensions {

/// Calls the action, unless it is empty.
template <class... Parameters, class... Arguments>
void Call(const std::function<void(Parameters...)>& action, Arguments&&... arguments) {
    if (action) {
        action(std::forward<Arguments>(arguments)...);
    }
}

} // namespace Halvern::Pellam::ActionExtensions

namespace Halvern::SceneObjectExtension {

/// At the end of the frame.
inline void Destroy(GameObject& object) {
    object.Destroy();
}

/// Tests the pointer alone, where a `Ref` also asks whether the object still lives.
inline bool IsNull(const GameObject* object) {
    return object == nullptr;
}

template <class T>
Ref<T> GetOrAddComponent(GameObject& object) {
    return object.GetOrAddComponent<T>();
}

template <class T>
bool HasComponent(const GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

} // namespace Halvern::SceneObjectExtension

namespace Halvern::ComponentExtension {

/// Only the component, at the end of the frame.
inline void Destroy(Engine::Component& component) {
    component.Destroy();
}

inline void DestroyImmediate(Engine::Component& component) {
    Engine::Service<Engine::Lifecycle>().DestroyNow(component);
}

template <class T>
bool HasComponent(const Engine::Component& component) {
    return SceneObjectExtension::HasComponent<T>(component.Object());
}

} // namespace Halvern::ComponentExtension

namespace Halvern::ColorExtension {

constexpr Color WithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

} // namespace Halvern::ColorExtension
