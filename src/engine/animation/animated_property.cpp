/*
 * Turns a name into two functions that read and write one property of an object as four numbers,
 * so that a curve need not know its type. `Find` first takes the name as a whole property: one of
 * the object itself, a blend shape, a material value or a field of a component. Failing that, it
 * takes the last letter as a channel and wraps the functions of the property before it. The
 * functions hold bare pointers and references to their holder, which is why they depend on its
 * lifetime.
 */
#include "engine/animation/animated_property.h"

#include "engine/animation/curve.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

using Found = std::optional<AnimatedProperty>;

// clang-format off
Vector4 Pack(bool value) { return Vector4(value ? 1.0f : 0.0f); }
Vector4 Pack(float value) { return Vector4(value); }
Vector4 Pack(const Vector2& value) { return {value, 0.0f, 1.0f}; }
Vector4 Pack(const Vector3& value) { return {value, 1.0f}; }
Vector4 Pack(const Vector4& value) { return value; }
Vector4 Pack(const Quaternion& value) { return ToNumbers(value); }
Vector4 Pack(const Color& value) { return {value.r, value.g, value.b, value.a}; }

template <typename T> T Unpack(const Vector4& numbers) { return T(numbers); }
// A curve that runs from 0 to 1 flips a flag halfway: 0.49 gives false, 0.5 gives true.
template <> bool Unpack(const Vector4& numbers) { return numbers.x >= 0.5f; }
template <> float Unpack(const Vector4& numbers) { return numbers.x; }
template <> Quaternion Unpack(const Vector4& numbers) { return ToRotation(numbers); }
template <> Color Unpack(const Vector4& numbers) { return {numbers.x, numbers.y, numbers.z, numbers.w}; }
// clang-format on

template <typename Get, typename Set>
AnimatedProperty Make(std::string_view name, Owner& holder, Get get, Set set) {
    // The return type of `get` selects the `Unpack`, so `set` has to accept that same type.
    return {std::string(name), holder, [get] { return Pack(get()); },
            [set](const Vector4& numbers) { set(Unpack<std::decay_t<decltype(get())>>(numbers)); }};
}

template <typename Holder, typename Get, typename Set>
AnimatedProperty Accessed(std::string_view name, Holder& holder, Get get, Set set) {
    return Make(name, holder, std::bind_front(get, &holder), std::bind_front(set, &holder));
}

Found FindOwn(GameObject& object, std::string_view name) {
    if (name == "position") {
        return Accessed(name, object, &GameObject::LocalPosition, &GameObject::SetLocalPosition);
    }
    if (name == "rotation") {
        return Accessed(name, object, &GameObject::LocalRotation, &GameObject::SetLocalRotation);
    }
    if (name == "scale") {
        return Accessed(name, object, &GameObject::LocalScale, &GameObject::SetLocalScale);
    }
    if (name == "active") {
        return Accessed(name, object, &GameObject::IsActiveSelf, &GameObject::SetActive);
    }
    return {};
}

Found FindBlendShape(SkinnedMeshRenderer& mesh, std::string_view shape) {
    // The name of a shape is tried before its number. Text that is neither ends as -1 and is
    // refused below.
    const int index = mesh.FindBlendShape(shape).value_or(ParseNumber<int>(shape).value_or(-1));
    if (index < 0 || index >= mesh.BlendShapeCount()) {
        return {};
    }
    // Named by index, so that two spellings compare equal: if "blink" is shape 3, "shape.blink"
    // and "shape.3" both become "shape.3".
    return Make(
        "shape." + std::to_string(index), mesh, [&mesh, index] { return mesh.BlendShapeWeight(index); },
        [&mesh, index](float weight) { mesh.SetBlendShapeWeight(index, weight); });
}

/// The materials are looked up at each write, since the game may hand the renderer others.
template <typename T>
Found FindOnMaterials(std::string_view name, Renderer& renderer, std::string_view field) {
    // `value` points into this material, so the reader captures `first` too and keeps it alive.
    // Reads stay with this material even after the renderer has been given others.
    const std::shared_ptr<Material> first = renderer.SharedMaterial();
    const T* value = first ? Fields::Of(*first).Find<T>(field) : nullptr;
    if (!value) {
        return {};
    }
    const auto write = [&renderer, field = std::string(field)](const T& next) {
        for (const std::shared_ptr<Material>& material : renderer.Materials()) {
            if constexpr (std::same_as<T, Color>) {
                material ? material->SetColor(field, next) : void();
            } else {
                material ? material->SetFloat(field, next) : void();
            }
        }
    };
    return Make(
        name, renderer, [first, value] { return *value; }, write);
}

// Tries the types in the order given until the component has a field of that name and type; empty
// when the list runs out.
template <typename T, typename... Others>
Found FindField(std::string_view name, Component& component, std::string_view field) {
    if (T* value = Fields::Of(component).Find<T>(field)) {
        const auto write = [&component, value](const T& next) {
            // An equal value is skipped, so a curve that stands still does not notify the
            // component at every step.
            if (*value != next) {
                *value = next;
                component.OnFieldsAnimated();
            }
        };
        return Make(
            name, component, [value] { return *value; }, write);
    }
    if constexpr (sizeof...(Others) > 0) {
        return FindField<Others...>(name, component, field);
    }
    return {};
}

Found FindWhole(GameObject& object, std::string_view name) {
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        return FindOwn(object, name);
    }
    const std::string_view part = name.substr(0, dot);
    const std::string_view field = name.substr(dot + 1);
    // "shape" and "material" have their special meaning just on an object with such a renderer.
    // Elsewhere they are looked up like the name of any component.
    if (const auto mesh = object.GetComponent<SkinnedMeshRenderer>(); mesh && part == "shape") {
        return FindBlendShape(*mesh, field);
    }
    if (const auto renderer = object.GetComponent<Renderer>(); renderer && part == "material") {
        const Found number = FindOnMaterials<float>(name, *renderer, field);
        return number ? number : FindOnMaterials<Color>(name, *renderer, field);
    }
    const Ref<Component> component = object.GetComponentNamed(part);
    if (!component) {
        return {};
    }
    return field == "enabled" ? Accessed(name, *component, &Component::IsEnabled, &Component::SetEnabled)
                              : FindField<float, bool, Vector2, Vector3, Vector4, Color>(name, *component, field);
}

Found FindChannel(GameObject& object, std::string_view name) {
    constexpr std::string_view CHANNELS = "xyzwrgba";
    const size_t dot = name.rfind('.');
    // Exactly one channel letter has to follow the last dot: "position.y" passes, "position.up"
    // does not.
    if (dot == std::string_view::npos || dot + 2 != name.size() || CHANNELS.find(name.back()) == CHANNELS.npos) {
        return {};
    }
    const Found whole = FindWhole(object, name.substr(0, dot));
    // The four numbers of a rotation belong together, so none of them can be moved alone.
    if (!whole || whole->IsRotation()) {
        return {};
    }
    // Both spellings share the four places: "g" is found at 5, and 5 % 4 gives 1, the same as "y".
    const int channel = static_cast<int>(CHANNELS.find(name.back())) % Vector4::length();
    return Make(
        name, *whole->holder, [read = whole->read, channel] { return read()[channel]; },
        [property = *whole, channel](float value) {
            // Reads the property afresh at each write, so that curves on "position.x" and
            // "position.y" keep each other's result.
            Vector4 numbers = property.read();
            numbers[channel] = value;
            property.write(numbers);
        });
}

} // namespace

std::optional<AnimatedProperty> AnimatedProperty::Find(GameObject& object, std::string_view name) {
    // The whole name goes first, so a component's field with a one-letter name is found as itself
    // and not taken for a channel.
    const Found whole = FindWhole(object, name);
    return whole ? whole : FindChannel(object, name);
}

} // namespace Engine
