#include "engine/render/model.h"

#include "engine/render/gltf/import.h"
#include "engine/scene/prefab.h"

namespace Engine {
namespace {

struct Model {
    std::shared_ptr<Prefab> objects;
    std::shared_ptr<ModelAnimations> animations;
};

/// Always the whole file, so that a faulty one fails whichever half of it was asked for.
Model Import(const AssetSource& source) {
    const std::string file = source.ReadBytes();
    Gltf::Document document(std::vector<std::uint8_t>(file.begin(), file.end()), source.path.parent_path());
    return {std::make_shared<Prefab>(Gltf::ImportObjects(document, source.path.stem().string())),
            std::make_shared<ModelAnimations>(Gltf::ImportAnimations(document))};
}

const AssetRegistration<Prefab> OBJECTS({".glb", ".gltf"},
                                        [](const AssetSource& file) { return Import(file).objects; });
const AssetRegistration<ModelAnimations> ANIMATIONS({".glb", ".gltf"},
                                                    [](const AssetSource& file) { return Import(file).animations; });

} // namespace
} // namespace Engine
