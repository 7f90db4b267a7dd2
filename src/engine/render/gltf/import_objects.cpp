/*
 * Builds a tree of game objects from a loaded glTF document and returns it under one new root.
 * ImportObjects makes a temporary TreeBuilder, which imports the materials on construction and
 * then goes over the placements twice: first to create and pose the objects, then to add
 * renderers. m_objects links the two passes, since skinned renderers find their bones there by
 * node index. Meshes are imported on first use and shared through m_meshes.
 */
#include <map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gltf/import.h"
#include "engine/render/mesh_renderer.h"

namespace Engine::Gltf {
namespace {

// An empty array means that the file left the value out, so the default passed as `vector` comes
// back unchanged. Otherwise exactly LENGTH numbers are required.
template <int LENGTH>
glm::vec<LENGTH, float> ToVector(const std::vector<double>& numbers, glm::vec<LENGTH, float> vector) {
    Require(numbers.empty() || numbers.size() == LENGTH, "a node's pose to have the right number of values");
    for (int index = 0; index < std::ssize(numbers); ++index) {
        vector[index] = static_cast<float>(numbers[index]);
    }
    return vector;
}

// Splits a matrix, stored column by column, into position, rotation and scale. Shear fits into
// none of the three and is lost.
void SetPose(GameObject& object, const std::vector<double>& numbers) {
    Require(numbers.size() == 16, "a node's matrix to have sixteen values");
    const Matrix4 matrix = ToOurSpace(Matrix4(glm::make_mat4(numbers.data())));
    const glm::mat3 axes(matrix);
    // Lengths cannot show a mirroring, only the determinant does. The sign goes to the x scale
    // because the rotation is made from the z and y axes alone. Axes of (-2, 0, 0), (0, 3, 0) and
    // (0, 0, 4) have the determinant -24 and give the scale (-2, 3, 4).
    const float handedness = glm::determinant(axes) < 0 ? -1 : 1;
    object.SetLocalPosition(matrix[3]);
    object.SetLocalRotation(LookRotation(axes[2], axes[1]));
    object.SetLocalScale({glm::length(axes[0]) * handedness, glm::length(axes[1]), glm::length(axes[2])});
}

void SetPose(GameObject& object, const tinygltf::Node& node) {
    if (!node.matrix.empty()) {
        SetPose(object, node.matrix);
        return;
    }
    // The file puts w last, hence (0, 0, 0, 1) for no rotation, while Quaternion takes it first.
    const Vector4 rotation = RotationToOurSpace(ToVector(node.rotation, Vector4(0, 0, 0, 1)));
    object.SetLocalPosition(ToOurSpace(ToVector(node.translation, Vector3(0))));
    object.SetLocalRotation(Quaternion(rotation.w, Vector3(rotation)));
    object.SetLocalScale(ToVector(node.scale, Vector3(1)));
}

class TreeBuilder {
public:
    explicit TreeBuilder(Document& document)
        : m_document(document), m_materials(ImportMaterials(document)), m_objects(document.Model().nodes.size()) {}

    std::unique_ptr<GameObject> Build(std::string name);

private:
    void AddRenderer(GameObject& object, const tinygltf::Node& node);
    void Rig(SkinnedMeshRenderer& renderer, const tinygltf::Node& node) const;

    Document& m_document;
    std::vector<std::shared_ptr<Material>> m_materials;
    std::shared_ptr<Material> m_defaultMaterial = std::make_shared<Material>();
    // Indexed like the model's nodes. A node without a placement keeps its empty reference.
    std::vector<Ref<GameObject>> m_objects;
    /// By the indices of the mesh and the skin.
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> m_meshes;
};

std::unique_ptr<GameObject> TreeBuilder::Build(std::string name) {
    auto root = std::make_unique<GameObject>(std::move(name));
    const std::vector<tinygltf::Node>& nodes = m_document.Model().nodes;
    for (const Document::Placement& placement : m_document.Placements()) {
        // The parent must have been created by an earlier turn of this loop, so the placements
        // have to list parents before their children.
        GameObject& parent = placement.parent == Document::NONE ? *root : *m_objects[placement.parent];
        m_objects[placement.node] = parent.AddChild(std::make_unique<GameObject>(placement.name));
        SetPose(*m_objects[placement.node], nodes[placement.node]);
    }
    // Only now do all the bones exist.
    for (const Document::Placement& placement : m_document.Placements()) {
        if (nodes[placement.node].mesh != Document::NONE) {
            AddRenderer(*m_objects[placement.node], nodes[placement.node]);
        }
    }
    return root;
}

void TreeBuilder::AddRenderer(GameObject& object, const tinygltf::Node& node) {
    // A reference into the map, so that the import below fills the slot for later nodes. Two nodes
    // with mesh 3 and skin 0 share one mesh, while mesh 3 without a skin is imported separately.
    std::shared_ptr<Mesh>& mesh = m_meshes[{node.mesh, node.skin}];
    if (!mesh) {
        mesh = ImportMesh(m_document, node.mesh, node.skin);
    }
    Renderer::MaterialList materials;
    for (const tinygltf::Primitive& primitive : m_document.Model().meshes[node.mesh].primitives) {
        materials.push_back(primitive.material == Document::NONE ? m_defaultMaterial
                                                                 : At(m_materials, primitive.material, "material"));
    }
    // Blend shapes call for the skinned renderer even when there are no bones.
    const bool isRigid = mesh->BindPoses().empty() && mesh->BlendShapes().empty();
    const Ref<MeshRenderer> renderer =
        isRigid ? object.AddComponent<MeshRenderer>() : object.AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetSharedMaterials(std::move(materials));
    if (const auto skinned = renderer.As<SkinnedMeshRenderer>()) {
        Rig(*skinned, node);
    }
}

void TreeBuilder::Rig(SkinnedMeshRenderer& renderer, const tinygltf::Node& node) const {
    const tinygltf::Model& model = m_document.Model();
    // Weights on the node replace those of its mesh as a whole; the two are not mixed.
    const std::vector<double>& weights = node.weights.empty() ? model.meshes[node.mesh].weights : node.weights;
    for (int shape = 0; shape < std::ssize(weights); ++shape) {
        // Mesh::Morph divides by FULL_WEIGHT again, so 0.5 in the file applies half of each
        // offset.
        renderer.SetBlendShapeWeight(shape, static_cast<float>(weights[shape]) * BlendShape::FULL_WEIGHT);
    }
    if (node.skin != Document::NONE) {
        std::vector<Ref<GameObject>> bones;
        // The order of the joints must be kept, because vertices name their bones by position in
        // this list.
        for (const int joint : model.skins[node.skin].joints) {
            bones.push_back(At(m_objects, joint, "node"));
        }
        renderer.SetBones(std::move(bones));
    }
}

} // namespace

std::unique_ptr<GameObject> ImportObjects(Document& document, std::string name) {
    return TreeBuilder(document).Build(std::move(name));
}

} // namespace Engine::Gltf
