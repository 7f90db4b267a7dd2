#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

class Camera;

/// A mesh as it stands in one frame.
struct MeshPose {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const MeshVertices> vertices; ///< The mesh's own, or a morphed copy.
    Matrix4 toWorld{1};                           ///< Not used when there are bones.
    std::vector<Matrix4> bones;                   ///< From the mesh's space to the world, for each of its bones.
    Bounds worldBounds;
    /// False where blend shapes are weighed past their full weight, which can carry vertices out of the bounds.
    bool staysInBounds = true;
};

/// What one camera draws in one frame, in the order to draw it. Building one needs no GPU.
///
/// Solid meshes come first. Everything blended follows by sorting order, then by queue, then from far to near by the
/// position of its Drawable's object. What one Drawable adds with one sorting order keeps the order in which it was
/// added, and neighbours that share a texture and settings become one draw call.
class DrawList {
public:
    /// A BatchVertex with its batch's matrix, tint and clip rectangle worked in.
    struct FlatVertex {
        Vector3 position;
        Vector2 uv;
        Color color;
        Vector2 clip; ///< From -1 to 1 inside the clip rectangle.
    };

    /// A run of FlatIndices() that is drawn in one way.
    struct FlatDraw {
        struct Style {
            std::shared_ptr<const Texture> texture;
            std::optional<DistanceField> distanceField;
            bool clipped = false;
            bool depthTest = true;
            bool fog = false;
            bool additive = false;

            bool operator==(const Style&) const = default;
        };

        Style style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    struct MeshDraw {
        std::shared_ptr<const MeshPose> pose;
        SubMesh subMesh;
        std::shared_ptr<const Material> material;
    };

    struct Item {
        struct Order {
            bool blended = false;
            int sortingOrder = 0;
            int queue = 0;
            float distance = 0; ///< Negated for what is drawn from far to near.

            // The checker takes the zero in the comparison that the compiler writes for a float for a null pointer.
            auto operator<=>(const Order&) const = default; // NOLINT(modernize-use-nullptr)
        };

        Order order;
        std::variant<MeshDraw, FlatDraw> draw;
    };

    /// Asks every enabled Drawable what the camera should show. The list must not outlive the camera.
    explicit DrawList(const Camera& viewer);

    const Camera& Viewer() const { return m_viewer; }
    /// Where the camera is.
    const Vector3& Eye() const { return m_eye; }
    bool IsInView(const Bounds& worldBounds) const { return m_frustum.Touches(worldBounds); }

    /// Copies the triangles, unless the camera does not show the batch's layer.
    void Add(const Triangles& triangles, const Batch& batch);
    /// Draws each sub-mesh with the material in its slot.
    void Add(MeshPose pose, std::span<const std::shared_ptr<Material>> materials, int sortingOrder);

    std::span<const Item> Items() const { return m_items; }
    std::span<const FlatVertex> FlatVertices() const { return m_flat.vertices; }
    std::span<const std::uint32_t> FlatIndices() const { return m_flat.indices; }

private:
    void AppendVertices(std::span<const BatchVertex> vertices, const Batch& batch);
    void MergeFlatDraws();

    const Camera& m_viewer;
    Vector3 m_eye;
    Frustum m_frustum;
    float m_drawableDistance = 0; ///< Of the Drawable that is being asked.
    std::vector<Item> m_items;
    struct {
        std::vector<FlatVertex> vertices;
        std::vector<std::uint32_t> indices;
    } m_flat;
};

} // namespace Engine
