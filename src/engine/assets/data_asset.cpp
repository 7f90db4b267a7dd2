/*
 * Turns a YAML document into the object that its `type` key names: it looks up the factory that
 * `Register` has put in a shared table, fills the fields, then calls `OnLoaded`.
 */
#include "engine/assets/data_asset.h"

namespace Engine {
namespace {

std::map<std::string_view, DataAsset::Factory>& Factories() {
    // Local, so the map exists by the time a static registration in another file adds to it,
    // whatever the order of initialisation.
    static std::map<std::string_view, DataAsset::Factory> factories;
    return factories;
}

std::shared_ptr<Asset> DecodeDataAsset(const AssetSource& source) {
    const Node document = source.ReadYaml();
    const Node& type = document["type"];
    const auto factory = Factories().find(type.As<std::string>());
    if (factory == Factories().end()) {
        type.Expected("the name of a kind of data asset");
    }
    const std::shared_ptr<DataAsset> asset = factory->second();
    Fields::Of(*asset).Read(document, FieldContext(source.store), "type");
    asset->OnLoaded(source);
    return asset;
}

const AssetRegistration<DataAsset> YAML_DATA({".yaml"}, DecodeDataAsset);

} // namespace

void DataAsset::Register(std::string_view type, Factory factory) {
    Factories().emplace(type, factory);
}

} // namespace Engine
