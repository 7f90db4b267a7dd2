/*
 * Builds one mesh from a glTF mesh's primitives, which share a vertex list, an index list and a
 * set of blend shapes. ImportMesh turns the skin into bind poses, passes each primitive to
 * MeshBuilder::Add and ends with Finish, which names the shapes and moves the data out, so nothing
 * may be added afterwards. Within Add the vertices come first, because they set m_first and
 * m_count, on which the later steps rely.
 */
#include <algorithm>
#include <numeric>

#include "engine/render/gltf/import.h"

namespace Engine::Gltf {
namespace {

using Attributes = std::map<std::string, int>;

/// Joins a mesh's primitives into one list of vertices.
class MeshBuilder {
public:
    MeshBuilder(Document& document, std::vector<Matrix4> bindPoses) : m_document(document) {
        m_data.bindPoses = std::move(bindPoses);
    }

    void Add(const tinygltf::Primitive& primitive);
    std::shared_ptr<Mesh> Finish(const tinygltf::Value& targetNames);

private:
    std::vector<Vector4> Read(const Attributes& attributes, const char* name, const Vector4& fallback);
    void AddVertices(const Attributes& attributes, const std::vector<Vector4>& positions);
    void AddBoneWeights(const Attributes& attributes);
    void AddTriangles(const tinygltf::Primitive& primitive);
    void AddOffsets(const Attributes& target, BlendShape& shape);

    Document& m_document;
    Mesh::Data m_data;
    // The vertices of the primitive that is being added.
    std::uint32_t m_first = 0;
    // POSITION sets this, and Read holds the primitive's other attributes and its blend shape
    // targets to the same number.
    std::uint32_t m_count = 0;
};

void MeshBuilder::Add(const tinygltf::Primitive& primitive) {
    const auto firstIndex = static_cast<std::uint32_t>(m_data.indices.size());
    const auto positionAccessor = primitive.attributes.find("POSITION");
    // The modes below TRIANGLES are points and lines. They add no vertices, but still get the
    // empty sub-mesh pushed below, so that a sub-mesh has the same index as its primitive.
    if (positionAccessor != primitive.attributes.end() && primitive.mode >= TINYGLTF_MODE_TRIANGLES) {
        AddVertices(primitive.attributes, m_document.ReadVectors(positionAccessor->second));
        AddBoneWeights(primitive.attributes);
        AddTriangles(primitive);
        // Grows but does not shrink, since primitives may differ in their number of targets.
        // Target 1 of each primitive adds to shape 1 of the mesh.
        m_data.blendShapes.resize(std::max(m_data.blendShapes.size(), primitive.targets.size()));
        for (std::size_t target = 0; target < primitive.targets.size(); ++target) {
            AddOffsets(primitive.targets[target], m_data.blendShapes[target]);
        }
    }
    m_data.subMeshes.push_back({firstIndex, static_cast<std::uint32_t>(m_data.indices.size()) - firstIndex});
}

std::shared_ptr<Mesh> MeshBuilder::Finish(const tinygltf::Value& targetNames) {
    // Stops at the shorter list: surplus names are ignored, and shapes without one keep the name
    // they have.
    for (std::size_t shape = 0; shape < std::min(targetNames.ArrayLen(), m_data.blendShapes.size()); ++shape) {
        m_data.blendShapes[shape].name = targetNames.Get(static_cast<int>(shape)).Get<std::string>();
    }
    return std::make_shared<Mesh>(std::move(m_data));
}

// The fallback serves twice: for a missing attribute it fills every vertex, and for a present one
// it supplies missing components. A COLOR_0 of three numbers thus gets its alpha of 1 from here.
std::vector<Vector4> MeshBuilder::Read(const Attributes& attributes, const char* name, const Vector4& fallback) {
    const auto accessor = attributes.find(name);
    std::vector<Vector4> values = accessor == attributes.end() ? std::vector<Vector4>(m_count, fallback)
                                                               : m_document.ReadVectors(accessor->second, fallback);
    Require(values.size() == m_count, "every attribute to have one value for each vertex");
    return values;
}

void MeshBuilder::AddVertices(const Attributes& attributes, const std::vector<Vector4>& positions) {
    m_first = static_cast<std::uint32_t>(m_data.vertices.size());
    m_count = static_cast<std::uint32_t>(positions.size());
    const std::vector<Vector4> normals = Read(attributes, "NORMAL", Vector4(0));
    const std::vector<Vector4> uvs = Read(attributes, "TEXCOORD_0", Vector4(0));
    const std::vector<Vector4> colors = Read(attributes, "COLOR_0", Vector4(1));
    for (std::size_t index = 0; index < m_count; ++index) {
        m_data.vertices.push_back({
            .position = ToOurSpace(Vector3(positions[index])),
            .normal = ToOurSpace(Vector3(normals[index])),
            .uv = Vector2(uvs[index]),
            .color = glm::u8vec4(glm::round(ToShownColor(colors[index]) * 255.0f)),
        });
    }
}

void MeshBuilder::AddBoneWeights(const Attributes& attributes) {
    // No bind poses means no skin, or one without joints, and the vertices keep their default
    // bones and weights.
    if (m_data.bindPoses.empty()) {
        return;
    }
    const std::vector<Vector4> joints = Read(attributes, "JOINTS_0", Vector4(0));
    const std::vector<Vector4> weights = Read(attributes, "WEIGHTS_0", Vector4(0));
    for (std::size_t index = 0; index < m_count; ++index) {
        MeshVertex& vertex = m_data.vertices[m_first + index];
        for (int slot = 0; slot < Vector4::length(); ++slot) {
            // A slot without weight has no effect, so its joint number is replaced by 0 and cannot
            // fail the check below.
            const float joint = weights[index][slot] > 0 ? joints[index][slot] : 0;
            Require(joint >= 0 && joint < static_cast<float>(m_data.bindPoses.size()), "a joint that the skin has");
            vertex.bones[slot] = static_cast<std::uint8_t>(joint);
        }
        // Negative weights count as 0 and the rest are scaled to a sum of 1: (2, 1, 1, 0) has a
        // total of 4 and becomes (0.5, 0.25, 0.25, 0). With a total of 0 the vertex keeps its
        // default weights, which avoids a division by zero.
        const Vector4 shares = glm::max(weights[index], 0.0f);
        if (const float total = glm::dot(shares, Vector4(1)); total > 0) {
            vertex.boneWeights = shares / total;
        }
    }
}

void MeshBuilder::AddTriangles(const tinygltf::Primitive& primitive) {
    // Without indices the vertices are taken in their order, as 0, 1, 2 and so on.
    std::vector<std::uint32_t> corners(m_count);
    std::iota(corners.begin(), corners.end(), 0);
    if (primitive.indices != Document::NONE) {
        corners = m_document.ReadIndices(primitive.indices);
    }
    // Has to be checked before m_first is added, since an index past this primitive could
    // otherwise reach the vertices of another.
    Require(std::ranges::all_of(corners, [this](std::uint32_t corner) { return corner < m_count; }),
            "every index to name a vertex");

    // A list moves on by three corners, a strip or fan by one. Seven corners make two triangles as
    // a list, with one corner left over, but five as a strip. Fewer than three make none.
    const std::size_t step = primitive.mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1;
    for (std::size_t at = 0; at + 3 <= corners.size(); at += step) {
        const std::uint32_t a = corners[primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : at];
        std::uint32_t b = corners[at + 1];
        std::uint32_t c = corners[at + 2];
        // Our fronts are clockwise, as only every other triangle of a strip already is.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLE_STRIP || at % 2 == 0) {
            // A strip over 0, 1, 2, 3 gives (0, 2, 1) and then, unswapped, (1, 2, 3), so both face
            // the same way.
            std::swap(b, c);
        }
        // Corners count from the primitive's own first vertex: if 100 vertices came before, corner
        // 3 becomes 103.
        m_data.indices.insert(m_data.indices.end(), {m_first + a, m_first + b, m_first + c});
    }
}

void MeshBuilder::AddOffsets(const Attributes& target, BlendShape& shape) {
    if (!target.contains("POSITION") && !target.contains("NORMAL")) {
        return;
    }
    const std::vector<Vector4> positions = Read(target, "POSITION", Vector4(0));
    const std::vector<Vector4> normals = Read(target, "NORMAL", Vector4(0));
    for (std::uint32_t index = 0; index < m_count; ++index) {
        // Vertices that the shape leaves in place are not stored, which is why each offset carries
        // its index in the whole mesh.
        if (positions[index] != Vector4(0) || normals[index] != Vector4(0)) {
            shape.offsets.push_back(
                {m_first + index, ToOurSpace(Vector3(positions[index])), ToOurSpace(Vector3(normals[index]))});
        }
    }
}

std::vector<Matrix4> ImportBindPoses(Document& document, const tinygltf::Skin& skin) {
    Require(skin.joints.size() <= Mesh::MAX_BONES, "a skin with fewer joints");
    // Without matrices in the file, each joint keeps the identity as its bind pose.
    std::vector<Matrix4> poses(skin.joints.size(), Matrix4(1));
    if (skin.inverseBindMatrices != Document::NONE) {
        const std::vector<Matrix4> matrices = document.ReadMatrices(skin.inverseBindMatrices);
        Require(matrices.size() >= poses.size(), "a bind matrix for each joint");
        for (std::size_t joint = 0; joint < poses.size(); ++joint) {
            // The vertices are mirrored on import, so the bind matrices have to be as well.
            // Matrices beyond the number of joints are not used.
            poses[joint] = ToOurSpace(matrices[joint]);
        }
    }
    return poses;
}

} // namespace

std::shared_ptr<Mesh> ImportMesh(Document& document, int mesh, int skin) {
    const tinygltf::Model& model = document.Model();
    const tinygltf::Mesh& source = At(model.meshes, mesh, "mesh");
    MeshBuilder builder(document, skin == Document::NONE ? std::vector<Matrix4>()
                                                         : ImportBindPoses(document, At(model.skins, skin, "skin")));
    for (const tinygltf::Primitive& primitive : source.primitives) {
        builder.Add(primitive);
    }
    // Without target names an empty value is passed, whose array length is 0, so Finish names no
    // shapes.
    return builder.Finish(source.extras.Has("targetNames") ? source.extras.Get("targetNames") : tinygltf::Value());
}

} // namespace Engine::Gltf
