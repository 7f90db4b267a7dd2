#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/assets/fields.h"

namespace Engine {

/// Every object is on one of 32 layers, by which cameras and rays choose what they see. Layer 0 is "Default"; content
/// names the others in "Settings/Layers".
inline constexpr int LAYER_COUNT = 32;

/// A set of layers. In YAML a list of names, `Everything`, or `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    /// Empty for a number that is no layer.
    static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < LAYER_COUNT ? 1u << layer : 0u}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// Throws a `ContentError` for a name that no layer has.
int LayerNamed(std::string_view name);
/// Reads a layer's name or number.
int ParseLayer(const Node& node, AssetStore& store);

template <>
struct FieldCodec<LayerMask> {
    static void Read(LayerMask& mask, const Node& node, const FieldContext& context);
};

} // namespace Engine
