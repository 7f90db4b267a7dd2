#pragma once

#include "engine/assets/fields.h"

/// Lets YAML files hold this kind of `DataAsset`. Goes into its .cpp file, inside its namespace.
#define ENGINE_DATA_ASSET(Type) static const ::Engine::DataAssetRegistration<Type> REGISTRATION_OF_##Type(#Type)

namespace Engine {

/// Settings or a table in a YAML file: the key `type` names the class, and the others are its fields.
class DataAsset : public Asset {
public:
    using Family = DataAsset;
    using Factory = std::shared_ptr<DataAsset> (*)();

    static void Register(std::string_view type, Factory factory);

    virtual void Describe(Fields&) {}
    /// Runs on the loader thread once the fields are set: the place to derive values, or to throw on ones that clash.
    virtual void OnLoaded(const AssetSource&) {}
};

template <typename T>
struct DataAssetRegistration {
    explicit DataAssetRegistration(std::string_view type) {
        DataAsset::Register(type, []() -> std::shared_ptr<DataAsset> { return std::make_shared<T>(); });
    }
};

} // namespace Engine
