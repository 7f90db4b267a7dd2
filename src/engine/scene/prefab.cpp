/*
 * Registers the decoder that makes a `Prefab` from a YAML file, naming its root after the file by
 * default.
 */
#include "engine/scene/prefab.h"

#include "engine/scene/object_tree_reader.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> DecodePrefab(const AssetSource& source) {
    return std::make_shared<Prefab>(
        ObjectTreeReader(source.store).ReadPrefab(source.ReadYaml(), source.path.stem().string()));
}

const AssetRegistration<Prefab> YAML_PREFABS({".yaml"}, DecodePrefab);

} // namespace
} // namespace Engine
