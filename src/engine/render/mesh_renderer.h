#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh where its object is; nothing without one.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

    Bounds WorldBounds() const override;

protected:
    void DrawInView(DrawList& list) override;
    /// There must be a mesh.
    virtual MeshPose Pose();

private:
    std::shared_ptr<Mesh> m_mesh;
};

/// Draws a mesh that bones and blend shapes deform. A mesh with bones follows them and not its own object, which
/// only stands in for a bone that is missing.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    void Describe(Fields& fields) override;

    /// In the order of the mesh's bind poses.
    void SetBones(std::vector<Ref<GameObject>> bones) { m_bones = std::move(bones); }

    int BlendShapeCount() const;
    std::optional<int> FindBlendShape(std::string_view name) const;
    /// Weights run from 0 to 100. An index that the mesh lacks reads as 0, and setting it does nothing.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Bounds WorldBounds() const override;

protected:
    MeshPose Pose() override;

private:
    Matrix4 BoneToWorld(std::size_t bone) const;
    std::shared_ptr<const MeshVertices> MorphedVertices();

    std::vector<Ref<GameObject>> m_bones;
    std::vector<float> m_blendShapeWeights;

    /// The vertices as last drawn, and what they were made from.
    struct {
        std::shared_ptr<MeshVertices> vertices = std::make_shared<MeshVertices>();
        std::shared_ptr<Mesh> mesh;
        std::vector<float> weights;
    } m_morphed;
};

} // namespace Engine
