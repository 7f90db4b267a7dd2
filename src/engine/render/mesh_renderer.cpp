/*
 * Puts meshes on a draw list, rigid or deformed. DrawInView hands the list whatever the virtual
 * Pose returns, so the skinned kind changes only the pose and the bounds. Its Pose starts from the
 * rigid one, adds a matrix for each bind pose, and swaps in morphed vertices once a weight is not
 * zero. Bounds and pose both place bones through BoneToWorld, so culling agrees with what is
 * drawn.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace Engine {

ENGINE_COMPONENT(MeshRenderer);
ENGINE_COMPONENT(SkinnedMeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("m_mesh", m_mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    return (m_mesh ? m_mesh->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
}

void MeshRenderer::DrawInView(DrawList& list) {
    if (m_mesh) {
        list.Add(Pose(), SharedMaterials(), SortingOrder());
    }
}

MeshPose MeshRenderer::Pose() {
    return {m_mesh, m_mesh->Vertices(), Object().WorldMatrix(), {}, WorldBounds()};
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("m_bones", m_bones)("m_blendShapeWeights", m_blendShapeWeights);
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    return SharedMesh() ? static_cast<int>(SharedMesh()->BlendShapes().size()) : 0;
}

std::optional<int> SkinnedMeshRenderer::FindBlendShape(std::string_view name) const {
    for (int index = 0; index < BlendShapeCount(); ++index) {
        if (SharedMesh()->BlendShapes()[index].name == name) {
            return index;
        }
    }
    return std::nullopt;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(m_blendShapeWeights) ? m_blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < BlendShapeCount()) {
        // Fits the list to the current mesh, with new slots at 0: with three shapes and no weights
        // yet, setting index 1 to 40 gives 0, 40, 0.
        m_blendShapeWeights.resize(BlendShapeCount());
        m_blendShapeWeights[index] = weight;
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!SharedMesh() || SharedMesh()->BoneReaches().empty()) {
        return MeshRenderer::WorldBounds();
    }
    std::optional<Bounds> bounds;
    for (const Mesh::BoneReach& reach : SharedMesh()->BoneReaches()) {
        bounds = Union(bounds, reach.bounds.Transformed(BoneToWorld(reach.bone)));
    }
    return bounds.value_or(Bounds{});
}

MeshPose SkinnedMeshRenderer::Pose() {
    MeshPose pose = MeshRenderer::Pose();
    const std::span<const Matrix4> bindPoses = SharedMesh()->BindPoses();
    pose.bones.reserve(bindPoses.size());
    for (std::size_t bone = 0; bone < bindPoses.size(); ++bone) {
        // Applied right to left: from the mesh's space into the bone's, then into the world. For a
        // missing bone the inverse in BoneToWorld cancels the bind pose, which leaves the object's
        // own matrix.
        pose.bones.push_back(BoneToWorld(bone) * bindPoses[bone]);
    }
    // With every weight at 0 the pose keeps the mesh's own shared vertices and no morph is run.
    if (std::ranges::any_of(m_blendShapeWeights, [](float weight) { return weight != 0; })) {
        pose.vertices = MorphedVertices();
        // The mesh's bounds hold only for weights from 0 to 100, so a single weight of 120 makes
        // this false.
        pose.staysInBounds = std::ranges::all_of(
            m_blendShapeWeights, [](float weight) { return weight >= 0 && weight <= BlendShape::FULL_WEIGHT; });
    }
    return pose;
}

Matrix4 SkinnedMeshRenderer::BoneToWorld(std::size_t bone) const {
    if (const GameObject* object = bone < m_bones.size() ? m_bones[bone].Get() : nullptr) {
        return object->WorldMatrix();
    }
    return Object().WorldMatrix() * glm::inverse(SharedMesh()->BindPoses()[bone]);
}

std::shared_ptr<const MeshVertices> SkinnedMeshRenderer::MorphedVertices() {
    // Keeping the mesh alive here means that no new mesh can take its address and pass for it. The
    // buffer is written over at each change, so poses handed out earlier share the new vertices.
    if (m_morphed.mesh != SharedMesh() || m_morphed.weights != m_blendShapeWeights) {
        m_morphed.mesh = SharedMesh();
        m_morphed.weights = m_blendShapeWeights;
        m_morphed.mesh->Morph(m_morphed.weights, *m_morphed.vertices);
    }
    return m_morphed.vertices;
}

} // namespace Engine
