#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/base/math.h"

namespace Engine {

struct MeshVertex {
    Vector3 position{0};
    Vector3 normal{0};
    Vector3 hullNormal{0}; ///< Set by the mesh: alike at hard edges, so that the outline does not crack there.
    Vector2 uv{0};
    glm::u8vec4 color{255};
    glm::u8vec4 bones{0};
    Vector4 boneWeights{1, 0, 0, 0};
};

/// Vertices as they are sent to the GPU, which is done again whenever the revision has grown.
struct MeshVertices {
    std::vector<MeshVertex> items;
    std::uint64_t revision = 0;
};

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const SubMesh&) const = default;
};

/// How far the vertices that take part move at full weight.
struct BlendShape {
    static constexpr float FULL_WEIGHT = 100;

    struct Offset {
        std::uint32_t vertex = 0;
        Vector3 position{0};
        Vector3 normal{0};
    };

    std::string name;
    std::vector<Offset> offsets;
};

/// Triangles, whose front is where their corners go round clockwise. It never changes once made, on whatever thread.
class Mesh : public Asset {
public:
    static constexpr std::size_t MAX_BONES = 128;

    struct Data {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<SubMesh> subMeshes; ///< None stands for one that covers all the indices.
        std::vector<BlendShape> blendShapes;
        std::vector<Matrix4> bindPoses; ///< From the mesh's space into each bone's; none for a rigid mesh.
    };

    /// Around the vertices that one bone moves, in that bone's space.
    struct BoneReach {
        std::size_t bone = 0;
        Bounds bounds;
    };

    /// Works out the normals that are zero, and takes each vertex's bone weights as shares of their sum. Throws
    /// std::invalid_argument for an index out of range, a position that is not finite or too many bones.
    explicit Mesh(Data data);

    /// One unit square around the origin, seen upright by a camera that looks along +Z.
    static std::shared_ptr<Mesh> Quad();
    /// One unit across.
    static std::shared_ptr<Mesh> Sphere();

    std::shared_ptr<const MeshVertices> Vertices() const { return m_vertices; }
    std::span<const std::uint32_t> Indices() const { return m_indices; }
    std::span<const SubMesh> SubMeshes() const { return m_subMeshes; }
    std::span<const BlendShape> BlendShapes() const { return m_blendShapes; }
    std::span<const Matrix4> BindPoses() const { return m_bindPoses; }

    /// These hold under any blend-shape weights from 0 to 100.
    const Bounds& LocalBounds() const { return m_bounds; }
    /// Leaves out the bones that move nothing.
    std::span<const BoneReach> BoneReaches() const { return m_boneReaches; }

    /// The vertices with each blend shape applied by its weight.
    void Morph(std::span<const float> weights, MeshVertices& result) const;

private:
    void Validate() const;
    void ShareOutWeights();
    void CompleteNormals();
    void MeasureBounds();

    std::shared_ptr<MeshVertices> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<SubMesh> m_subMeshes;
    std::vector<BlendShape> m_blendShapes;
    std::vector<Matrix4> m_bindPoses;
    Bounds m_bounds;
    std::vector<BoneReach> m_boneReaches;
};

/// Around both; `whole` starts out as nothing.
inline Bounds Union(const std::optional<Bounds>& whole, const Bounds& part) {
    return whole ? Bounds{glm::min(whole->min, part.min), glm::max(whole->max, part.max)} : part;
}

/// A field names one of the built-in meshes. All others come with models.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static void Read(std::shared_ptr<Mesh>& mesh, const Node& node, const FieldContext& context);
};

} // namespace Engine
