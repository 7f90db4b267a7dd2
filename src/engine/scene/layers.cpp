/*
 * Turns layer names from code and content into numbers and masks. A name is tried as the built-in
 * Default, then in the LayerNames asset, then as a plain number. ParseLayer checks the range
 * before the number goes into a mask.
 */
#include "engine/scene/layers.h"

#include "engine/assets/data_asset.h"
#include "engine/base/format.h"
#include "engine/base/services.h"

namespace Engine {
namespace {

constexpr std::string_view LAYER_NAMES_ADDRESS = "Settings/Layers";

struct LayerNames : DataAsset {
    std::map<std::string, int> layers;

    void Describe(Fields& fields) override { fields("layers", layers); }
};
ENGINE_DATA_ASSET(LayerNames);

/// Keeps the names from being unloaded as unused, and so from being read again in mid-frame.
struct HeldLayerNames {
    std::shared_ptr<LayerNames> names;
};

std::optional<int> LookUp(const std::string& name, AssetStore& store) {
    // Answered before the asset is consulted, so Default is 0 even if the asset is absent or lists
    // it differently.
    if (name == "Default") {
        return 0;
    }
    if (store.Exists<LayerNames>(LAYER_NAMES_ADDRESS)) {
        const auto names = store.Load<LayerNames>(LAYER_NAMES_ADDRESS);
        // A caller may bring its own store while no services exist; the names are then not held
        // beyond this call.
        if (Services::Exist()) {
            Service<HeldLayerNames>().names = names;
        }
        if (const auto entry = names->layers.find(name); entry != names->layers.end()) {
            return entry->second;
        }
    }
    // Text without an entry, such as "5", is read as layer 5.
    return ParseNumber<int>(name);
}

} // namespace

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask | Only(LayerNamed(name));
    }
    return mask;
}

int LayerNamed(std::string_view name) {
    return ParseLayer(Node(std::string(name), LAYER_NAMES_ADDRESS), Service<AssetStore>());
}

int ParseLayer(const Node& node, AssetStore& store) {
    const std::optional<int> layer = LookUp(node.As<std::string>(), store);
    if (!layer || *layer < 0 || *layer >= LAYER_COUNT) {
        // Expected must not return here, since the layer is dereferenced next and may be empty.
        node.Expected(Format("the name of a layer in {0}", LAYER_NAMES_ADDRESS));
    }
    return *layer;
}

void FieldCodec<LayerMask>::Read(LayerMask& mask, const Node& node, const FieldContext& context) {
    if (node.IsScalar() && node.As<std::string>() == "Everything") {
        mask = LayerMask::Everything();
    } else if (node.IsMap()) {
        node.AllowKeys({"except"});
        // Reads the exceptions as a mask of their own and then inverts it: `{except: [Default]}`
        // sets bit 0, then leaves all but that one.
        Read(mask, node["except"], context);
        mask = ~mask;
    } else {
        // Emptied first, as the loop only adds layers and would otherwise keep those set before.
        mask = {};
        for (const Node& name : node.Items()) {
            mask = mask | LayerMask::Only(ParseLayer(name, context.Store()));
        }
    }
}

} // namespace Engine
