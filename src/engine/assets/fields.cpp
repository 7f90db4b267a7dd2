/*
 * Sets, copies and remaps the described fields of an object through the type-erased functions
 * stored with each field, and parses the notations for vectors, rotations, colours and rectangles.
 * `Read` finds a field by its key and hands the entry to the reader of that field's type, which
 * for the maths types ends in the parsers at the bottom.
 */
#include "engine/assets/fields.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {
namespace {

template <typename Vector>
Vector ParseVector(const Node& node) {
    if (node.IsScalar()) {
        // One number fills every component: 2 read as a `Vector3` gives (2, 2, 2).
        return Vector(node.As<float>());
    }
    if (!node.IsList() || std::ssize(node.Items()) != Vector::length()) {
        node.Expected(fmt::format("a list of {} numbers", Vector::length()));
    }
    Vector vector{};
    for (int i = 0; i < Vector::length(); ++i) {
        vector[i] = node.Items()[i].As<float>();
    }
    return vector;
}

} // namespace

Owner& FieldContext::Resolve(const Node& path, std::string_view, const std::function<bool(Owner&)>&) const {
    path.Fail("only scenes and prefabs can refer to objects");
}

void Fields::Read(const Node& map, const FieldContext& context, std::string_view ignoredKey) const {
    for (const Node& entry : map.Entries()) {
        // Fields that the map leaves out keep the value they had, so defaults survive and a later
        // read can override just some.
        if (const Field* field = Named(entry.Key())) {
            field->type->read(field->value, entry, context);
        } else if (ignoredKey.empty() || entry.Key() != ignoredKey) {
            std::vector<std::string_view> names;
            std::ranges::transform(m_fields, std::back_inserter(names), &Field::name);
            entry.Fail(fmt::format("unknown field '{}'; expected one of [{}]", entry.Key(), fmt::join(names, ", ")));
        }
    }
}

void Fields::CopyFrom(const Fields& source) const {
    for (size_t i = 0; i < m_fields.size(); ++i) {
        // Paired by position with no check of type, so both lists must come from the same
        // `Describe`, in the same order.
        m_fields[i].type->copy(m_fields[i].value, source.m_fields.at(i).value);
    }
}

void Fields::Remap(const CloneMap& clones) const {
    for (const Field& field : m_fields) {
        field.type->remap(field.value, clones);
    }
}

const Fields::Field* Fields::Named(std::string_view name) const {
    const auto field = std::ranges::find(m_fields, name, &Field::name);
    return field != m_fields.end() ? &*field : nullptr;
}

Vector2 ParseVector2(const Node& node) {
    return ParseVector<Vector2>(node);
}

Vector3 ParseVector3(const Node& node) {
    return ParseVector<Vector3>(node);
}

Vector4 ParseVector4(const Node& node) {
    return ParseVector<Vector4>(node);
}

Quaternion ParseRotation(const Node& node) {
    return FromEuler(ParseVector3(node));
}

Color ParseColor(const Node& node) {
    if (node.IsList()) {
        // Three numbers get an alpha of 1; any other count goes to `ParseVector4`, which rejects a
        // list that does not have four.
        const Vector4 channels = node.Items().size() == 3 ? Vector4(ParseVector3(node), 1.0f) : ParseVector4(node);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    const std::optional<Color> color = Color::FromHex(node.As<std::string>());
    if (!color) {
        node.Expected("a colour such as \"#RRGGBB\" (in quotes) or [r, g, b, a]");
    }
    return *color;
}

Rect ParseRect(const Node& node) {
    const Vector4 numbers = ParseVector4(node);
    // The last two numbers are a size, so [10, 20, 30, 40] becomes the corners (10, 20) and (40,
    // 60).
    return {{numbers.x, numbers.y}, {numbers.x + numbers.z, numbers.y + numbers.w}};
}

} // namespace Engine
