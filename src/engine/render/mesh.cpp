/*
 * Builds meshes and prepares them for drawing, skinning and morphing. The constructor takes over
 * the data, rejects indices that point nowhere, then evens out bone weights, completes normals and
 * measures bounds, in steps that rely on the ones before. Quad and Sphere feed generated data
 * through the same constructor, and the field codec picks between them by name. Morph later writes
 * deformed copies and leaves the mesh's own vertices alone.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::uint32_t SPHERE_RINGS = 16;
constexpr std::uint32_t SPHERE_SEGMENTS = 32;

void Require(bool condition, const char* fault) {
    if (!condition) {
        throw std::invalid_argument(fault);
    }
}

bool IsFinite(const Vector3& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

// A length that is zero, subnormal, infinite or not a number selects the fallback, since dividing
// by it would give no usable direction. (0, 3, 4) becomes (0, 0.6, 0.8).
Vector3 DirectionOr(const Vector3& vector, const Vector3& fallback) {
    const float length = glm::length(vector);
    return std::isnormal(length) ? vector / length : fallback;
}

} // namespace

Mesh::Mesh(Data data)
    : m_vertices(std::make_shared<MeshVertices>(MeshVertices{std::move(data.vertices)})),
      m_indices(std::move(data.indices)),
      m_subMeshes(std::move(data.subMeshes)),
      m_blendShapes(std::move(data.blendShapes)),
      m_bindPoses(std::move(data.bindPoses)) {
    // Without sub-meshes, a single one covers all indices.
    if (m_subMeshes.empty()) {
        m_subMeshes.push_back({0, static_cast<std::uint32_t>(m_indices.size())});
    }
    // Validate comes first because the later steps index vertices and bones unchecked. The weights
    // must be settled before the bounds, which count a bone only where its weight is above zero.
    Validate();
    ShareOutWeights();
    CompleteNormals();
    MeasureBounds();
}

std::shared_ptr<Mesh> Mesh::Quad() {
    Data data;
    // The v coordinate runs downwards: (0, 0) lands at the top left, (-0.5, 0.5), and (0, 1) at
    // the bottom left. The quad has sides of 1 around the origin.
    for (const Vector2 uv : {Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}) {
        data.vertices.push_back({.position = {uv.x - 0.5f, 0.5f - uv.y, 0}, .uv = uv});
    }
    data.indices = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    Data data;
    for (std::uint32_t ring = 0; ring <= SPHERE_RINGS; ++ring) {
        // Both loops include their upper limit. The last column lies on the first, up to rounding,
        // but has u = 1 instead of 0, so the texture does not run backwards across the seam. That
        // makes 17 rows of 33 vertices.
        for (std::uint32_t segment = 0; segment <= SPHERE_SEGMENTS; ++segment) {
            const Vector2 uv = Vector2(segment, ring) / Vector2(SPHERE_SEGMENTS, SPHERE_RINGS);
            const float around = 2 * PI * uv.x;
            const float down = PI * uv.y;
            const Vector3 normal(-std::sin(down) * std::sin(around), std::cos(down), std::sin(down) * std::cos(around));
            const auto here = static_cast<std::uint32_t>(data.vertices.size());
            // The vertex of the same segment one ring further down. The first cell has here = 0
            // and below = 33, and so the triangles 33, 0, 1 and 33, 1, 34.
            const std::uint32_t below = here + SPHERE_SEGMENTS + 1;
            data.vertices.push_back({.position = normal / 2.0f, .normal = normal, .uv = uv});
            if (ring < SPHERE_RINGS && segment < SPHERE_SEGMENTS) {
                data.indices.insert(data.indices.end(), {below, here, here + 1, below, here + 1, below + 1});
            }
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

// Starts from the undeformed vertices on each call, so offsets do not pile up in a reused
// `result`. Shapes without a weight stay at rest, and surplus weights are ignored. A weight of
// half FULL_WEIGHT moves a vertex with the offset (0, 2, 0) up by 1.
void Mesh::Morph(std::span<const float> weights, MeshVertices& result) const {
    result.items = m_vertices->items;
    ++result.revision;
    for (std::size_t shape = 0; shape < std::min(weights.size(), m_blendShapes.size()); ++shape) {
        const float share = weights[shape] / BlendShape::FULL_WEIGHT;
        if (share == 0) {
            continue;
        }
        for (const BlendShape::Offset& offset : m_blendShapes[shape].offsets) {
            result.items[offset.vertex].position += offset.position * share;
            result.items[offset.vertex].normal += offset.normal * share;
        }
    }
}

void Mesh::Validate() const {
    const std::size_t vertexCount = m_vertices->items.size();
    Require(m_bindPoses.size() <= MAX_BONES, "a mesh has too many bones");
    for (const MeshVertex& vertex : m_vertices->items) {
        Require(IsFinite(vertex.position), "a vertex has no finite position");
        // All four slots must name a real bone, even those with no weight. With 3 bind poses the
        // highest allowed is 2; a mesh without bind poses is not checked.
        const std::size_t lastBone = std::max({vertex.bones.x, vertex.bones.y, vertex.bones.z, vertex.bones.w});
        Require(m_bindPoses.empty() || lastBone < m_bindPoses.size(), "a vertex names a bone that does not exist");
    }
    for (const std::uint32_t index : m_indices) {
        Require(index < vertexCount, "a triangle names a vertex that does not exist");
    }
    for (const SubMesh& subMesh : m_subMeshes) {
        // Summed as std::size_t, because a 32-bit sum could wrap round to a small number and pass.
        Require(std::size_t{subMesh.firstIndex} + subMesh.indexCount <= m_indices.size(),
                "a sub-mesh reaches past the last triangle");
    }
    for (const BlendShape& shape : m_blendShapes) {
        for (const BlendShape::Offset& offset : shape.offsets) {
            Require(offset.vertex < vertexCount, "a blend shape names a vertex that does not exist");
        }
    }
}

void Mesh::CompleteNormals() {
    std::vector<MeshVertex>& vertices = m_vertices->items;
    std::vector<Vector3> faceNormals(vertices.size(), Vector3(0));
    for (std::size_t first = 0; first + 3 <= m_indices.size(); first += 3) {
        const auto corners = Indices().subspan(first, 3);
        const Vector3 origin = vertices[corners[0]].position;
        // Left unnormalised, so that larger triangles weigh more in the sums of their corners.
        const Vector3 face = glm::cross(vertices[corners[1]].position - origin, vertices[corners[2]].position - origin);
        for (const std::uint32_t corner : corners) {
            faceNormals[corner] += face;
        }
    }

    const auto place = [](const MeshVertex& v) { return std::array{v.position.x, v.position.y, v.position.z}; };
    // Gathers vertices that were split for their normals or texture coordinates but sit at exactly
    // the same place. Validate has ruled out NaN positions, which would upset the map's order.
    std::map<std::array<float, 3>, Vector3> normalsByPlace;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        MeshVertex& vertex = vertices[index];
        // A given normal wins over the one from the faces, and a vertex with neither points up.
        vertex.normal = DirectionOr(vertex.normal, DirectionOr(faceNormals[index], {0, 1, 0}));
        normalsByPlace.try_emplace(place(vertex), 0.0f).first->second += vertex.normal;
    }
    // Needs a second pass, since the sums are complete only now. Three vertices at a cube's corner
    // with normals along x, y and z all get about (0.58, 0.58, 0.58), which keeps a hull pushed
    // outwards closed there. Normals that cancel out leave each vertex its own.
    for (MeshVertex& vertex : vertices) {
        vertex.hullNormal = DirectionOr(normalsByPlace.at(place(vertex)), vertex.normal);
    }
}

void Mesh::ShareOutWeights() {
    // Blended by weights that add up to less than one, a vertex would be drawn nearer the world's origin, away from
    // every bone that moves it; one whose weights add up to nothing follows its first bone.
    constexpr float NEAR_ENOUGH = 1e-4f;
    if (m_bindPoses.empty()) {
        return;
    }
    for (MeshVertex& vertex : m_vertices->items) {
        const Vector4 shares = glm::max(vertex.boneWeights, 0.0f);
        const float total = glm::dot(shares, Vector4(1));
        // Weights of (2, 2, 0, -1) lose the negative one, add up to 4 and end as (0.5, 0.5, 0, 0).
        // Those already within the tolerance keep their exact values.
        if (shares != vertex.boneWeights || std::abs(total - 1) > NEAR_ENOUGH) {
            vertex.boneWeights = total > 0 ? shares / total : Vector4(1, 0, 0, 0);
        }
    }
}

void Mesh::MeasureBounds() {
    std::vector<Bounds> reaches;
    reaches.reserve(m_vertices->items.size());
    for (const MeshVertex& vertex : m_vertices->items) {
        reaches.push_back({vertex.position, vertex.position});
    }
    for (const BlendShape& shape : m_blendShapes) {
        for (const BlendShape::Offset& offset : shape.offsets) {
            // Allows for any mix of shapes between zero and full weight. Offsets of 1 and -3 along
            // x stretch the box by 1 upwards and 3 downwards, although together they would move
            // the vertex by -2.
            reaches[offset.vertex].min += glm::min(offset.position, 0.0f);
            reaches[offset.vertex].max += glm::max(offset.position, 0.0f);
        }
    }

    // Empty until the first vertex, so that the box does not reach to the origin without need.
    std::optional<Bounds> whole;
    std::vector<std::optional<Bounds>> byBone(m_bindPoses.size());
    for (std::size_t index = 0; index < reaches.size(); ++index) {
        const MeshVertex& vertex = m_vertices->items[index];
        whole = Union(whole, reaches[index]);
        for (int slot = 0; slot < Vector4::length() && !byBone.empty(); ++slot) {
            // A vertex counts towards each bone that moves it. Unused slots are skipped, or they
            // would enlarge the reach of whichever bone they name.
            if (vertex.boneWeights[slot] > 0) {
                byBone[vertex.bones[slot]] = Union(byBone[vertex.bones[slot]], reaches[index]);
            }
        }
    }
    m_bounds = whole.value_or(Bounds{});
    for (std::size_t bone = 0; bone < byBone.size(); ++bone) {
        // Bones that move no vertex get no entry, so each entry carries its bone's index. The bind
        // pose takes the box from the mesh's space into the bone's.
        if (const std::optional<Bounds>& reach = byBone[bone]) {
            m_boneReaches.push_back({bone, reach->Transformed(m_bindPoses[bone])});
        }
    }
}

// Names are matched by exact case. Each read makes a new mesh, so two fields that say "Quad" do
// not share one.
void FieldCodec<std::shared_ptr<Mesh>>::Read(std::shared_ptr<Mesh>& mesh, const Node& node, const FieldContext&) {
    const auto name = node.As<std::string>();
    if (name != "Quad" && name != "Sphere") {
        node.Expected("Quad or Sphere");
    }
    mesh = name == "Quad" ? Mesh::Quad() : Mesh::Sphere();
}

} // namespace Engine
