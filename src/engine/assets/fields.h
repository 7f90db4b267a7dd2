#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/assets/node.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/owner.h"

namespace Engine {

/// What reading a field may need beyond its own node.
class FieldContext {
public:
    explicit FieldContext(AssetStore& store) : m_store(store) {}
    virtual ~FieldContext() = default;

    AssetStore& Store() const { return m_store; }
    /// The object at `path`, or else the first of its components, that `accepts`. Only scenes and prefabs have any.
    virtual Owner& Resolve(const Node& path, std::string_view wanted, const std::function<bool(Owner&)>& accepts) const;

private:
    AssetStore& m_store;
};

/// While an object tree is cloned: the copy of each of its objects and components, by the original's address.
using CloneMap = std::unordered_map<const void*, Owner*>;

/// How a type is read from YAML: `static void Read(T&, const Node&, const FieldContext&)`. One that can hold references
/// also has `static void Remap(T&, const CloneMap&)`. Specialise it for a type with a notation of its own; a struct
/// with a `Describe(Fields&)` needs nothing.
template <typename T>
struct FieldCodec;

template <typename T>
void ReadField(T& value, const Node& node, const FieldContext& context) {
    FieldCodec<T>::Read(value, node, context);
}

template <typename T>
void RemapField(T& value, const CloneMap& clones) {
    if constexpr (requires { FieldCodec<T>::Remap(value, clones); }) {
        FieldCodec<T>::Remap(value, clones);
    }
}

/// The fields of one object that content may set, by name. `Describe` fills it in, and that one list serves loading,
/// validation, cloning and animation. It points into the object, and names must be literals.
class Fields {
public:
    template <typename T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    template <typename T>
    Fields& operator()(std::string_view name, T& value) {
        m_fields.push_back({name, &value, &TYPE<T>});
        return *this;
    }

    /// Null unless there is a field of that name and exactly that type.
    template <typename T>
    T* Find(std::string_view name) const {
        const Field* field = Named(name);
        return field && field->type == &TYPE<T> ? static_cast<T*>(field->value) : nullptr;
    }

    /// Sets the fields that the map names. Any other key but `ignoredKey` is a fault.
    void Read(const Node& map, const FieldContext& context, std::string_view ignoredKey = {}) const;
    /// `source` describes another object of the same class.
    void CopyFrom(const Fields& source) const;
    void Remap(const CloneMap& clones) const;

private:
    struct Type {
        void (*read)(void* value, const Node& node, const FieldContext& context);
        void (*copy)(void* value, const void* source);
        void (*remap)(void* value, const CloneMap& clones);
    };

    struct Field {
        std::string_view name;
        void* value;
        const Type* type;
    };

    template <typename T>
    static constexpr Type TYPE{
        [](void* value, const Node& node, const FieldContext& context) {
            ReadField(*static_cast<T*>(value), node, context);
        },
        [](void* value, const void* source) { *static_cast<T*>(value) = *static_cast<const T*>(source); },
        [](void* value, const CloneMap& clones) { RemapField(*static_cast<T*>(value), clones); }};

    const Field* Named(std::string_view name) const;

    std::vector<Field> m_fields;
};

template <typename T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

template <typename T>
struct FieldCodec {
    static void Read(T& value, const Node& node, const FieldContext& context) {
        if constexpr (Described<T>) {
            Fields::Of(value).Read(node, context);
        } else {
            value = node.As<T>();
        }
    }
    static void Remap(T& value, const CloneMap& clones) {
        if constexpr (Described<T>) {
            Fields::Of(value).Remap(clones);
        }
    }
};

/// A codec for a value that is read without any context.
template <typename T, T (*PARSE)(const Node&)>
struct PlainCodec {
    static void Read(T& value, const Node& node, const FieldContext&) { value = PARSE(node); }
};

/// A vector is a list of numbers, or one number for all of them. A rotation is Euler degrees. A colour is "#RRGGBB",
/// "#RRGGBBAA" or three or four numbers. A rectangle is `[x, y, width, height]`.
Vector2 ParseVector2(const Node& node);
Vector3 ParseVector3(const Node& node);
Vector4 ParseVector4(const Node& node);
Quaternion ParseRotation(const Node& node);
Color ParseColor(const Node& node);
Rect ParseRect(const Node& node);

// clang-format off
template <> struct FieldCodec<Vector2> : PlainCodec<Vector2, ParseVector2> {};
template <> struct FieldCodec<Vector3> : PlainCodec<Vector3, ParseVector3> {};
template <> struct FieldCodec<Vector4> : PlainCodec<Vector4, ParseVector4> {};
template <> struct FieldCodec<Quaternion> : PlainCodec<Quaternion, ParseRotation> {};
template <> struct FieldCodec<Color> : PlainCodec<Color, ParseColor> {};
template <> struct FieldCodec<Rect> : PlainCodec<Rect, ParseRect> {};
// clang-format on

template <>
struct FieldCodec<Node> {
    static void Read(Node& value, const Node& node, const FieldContext&) { value = node; }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Node& node, const FieldContext& context) {
        values.clear();
        for (const Node& item : node.Items()) {
            T value{};
            ReadField(value, item, context);
            values.push_back(std::move(value));
        }
    }
    static void Remap(std::vector<T>& values, const CloneMap& clones) {
        if constexpr (std::is_class_v<T>) {
            for (T& value : values) {
                RemapField(value, clones);
            }
        }
    }
};

template <typename T, size_t COUNT>
struct FieldCodec<std::array<T, COUNT>> {
    static void Read(std::array<T, COUNT>& values, const Node& node, const FieldContext& context) {
        if (node.Items().size() != COUNT) {
            node.Fail("expected a list of " + std::to_string(COUNT));
        }
        for (size_t i = 0; i < COUNT; ++i) {
            ReadField(values[i], node.Items()[i], context);
        }
    }
    static void Remap(std::array<T, COUNT>& values, const CloneMap& clones) {
        for (T& value : values) {
            RemapField(value, clones);
        }
    }
};

/// An override adds to a map, where it replaces a list.
template <typename Key, typename T, typename Order>
struct FieldCodec<std::map<Key, T, Order>> {
    static void Read(std::map<Key, T, Order>& values, const Node& node, const FieldContext& context) {
        for (const Node& entry : node.Entries()) {
            ReadField(values[entry.KeyNode().As<Key>()], entry, context);
        }
    }
    static void Remap(std::map<Key, T, Order>& values, const CloneMap& clones) {
        for (auto& entry : values) {
            RemapField(entry.second, clones);
        }
    }
};

template <typename T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const FieldContext& context) {
        node.IsNull() ? value.reset() : ReadField(value.emplace(), node, context);
    }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        if (value) {
            RemapField(*value, clones);
        }
    }
};

/// An asset is its address, and is loaded with whatever names it. One with a `Describe` may be written in place.
template <typename T>
struct FieldCodec<std::shared_ptr<T>> {
    using Mutable = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& asset, const Node& node, const FieldContext& context) {
        if constexpr (Described<Mutable> && std::is_default_constructible_v<Mutable>) {
            if (node.IsMap()) {
                const auto made = std::make_shared<Mutable>();
                ReadField(*made, node, context);
                asset = made;
                return;
            }
        }
        asset = node.IsNull() ? nullptr : context.Store().Load<Mutable>(node);
    }
};

/// A reference is the path of an object in the same file.
template <typename T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& reference, const Node& node, const FieldContext& context) {
        const auto isOfType = [](Owner& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        reference = node.IsNull() ? nullptr : To(context.Resolve(node, ShortTypeName(typeid(T)), isOfType));
    }
    static void Remap(Ref<T>& reference, const CloneMap& clones) {
        if (const auto clone = clones.find(dynamic_cast<const void*>(reference.Get())); clone != clones.end()) {
            reference = To(*clone->second);
        }
    }
    static Ref<T> To(Owner& target) { return Ref<T>(dynamic_cast<T*>(&target), target); }
};

} // namespace Engine
