#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/color_space.hpp>

#include "engine/render/gltf/document.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/scene/game_object.h"

namespace Engine::Gltf {

/// The objects of the file's scene, under a root of that name.
std::unique_ptr<GameObject> ImportObjects(Document& document, std::string name);

/// With one sub-mesh for each primitive, empty for points and lines. `skin` may be Document::NONE.
std::shared_ptr<Mesh> ImportMesh(Document& document, int mesh, int skin);

/// By the file's indices.
std::vector<std::shared_ptr<Material>> ImportMaterials(const Document& document);

std::vector<ModelAnimation> ImportAnimations(Document& document);

/// glTF's colours are linear and ours are as they are shown. Alpha stays as it is.
inline Vector4 ToShownColor(const Vector4& linear) {
    return glm::convertLinearToSRGB(glm::clamp(linear, 0.0f, 1.0f));
}

} // namespace Engine::Gltf
