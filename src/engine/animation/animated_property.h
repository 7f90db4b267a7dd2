#pragma once

#include <functional>
#include <optional>

#include "engine/scene/game_object.h"

namespace Engine {

/// Something of an object that a curve can move, read and written as four numbers.
struct AnimatedProperty {
    /// The same for every way of naming this property.
    std::string name;
    /// The two functions may be called only while this is alive.
    Ref<Owner> holder;
    std::function<Vector4()> read;
    std::function<void(const Vector4&)> write;

    bool IsRotation() const { return name == "rotation"; }

    /// By a name such as "position.y", "shape.blink" or "CanvasGroup.m_alpha"; empty when the object has no such thing.
    static std::optional<AnimatedProperty> Find(GameObject& object, std::string_view name);
};

} // namespace Engine
