/*
 * Gathers what one camera draws: the constructor has each Drawable call back into Add(), sorts the
 * items, then joins neighbouring flat draws. Flat triangles are moved to world space here and
 * pooled in one vertex and one index array, while meshes stay as shared poses.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/render/scenery.h"

namespace Engine {
namespace {

constexpr int LAST_SOLID_QUEUE = 2500;

/// Sorting needs distances that can be compared.
float Sortable(float distance) {
    // A NaN is unordered against every number, which breaks the consistent ordering that a sort
    // relies on.
    return std::isnan(distance) ? 0 : distance;
}

// A clip without width or height counts as empty, which also keeps AppendVertices() from dividing
// by zero.
bool IsEmpty(const ClipRectangle& clip) {
    return clip.min.x >= clip.max.x || clip.min.y >= clip.max.y;
}

} // namespace

DrawList::DrawList(const Camera& viewer)
    : m_viewer(viewer), m_eye(viewer.Object().Position()), m_frustum(viewer.ViewFrustum()) {
    for (const Ref<Drawable>& drawable : Service<Scenery>().Drawables()) {
        Guarded([this, &drawable] {
            // Set before Draw(), because both forms of Add() read it for the items they push.
            m_drawableDistance = Sortable(glm::distance(m_eye, drawable->Object().Position()));
            drawable->Draw(*this);
        });
    }
    // Stable, so that items of equal order stay as they were added. Merging has to come after,
    // since it joins only neighbours.
    std::ranges::stable_sort(m_items, {}, &Item::order);
    MergeFlatDraws();
}

void DrawList::Add(const Triangles& triangles, const Batch& batch) {
    if (triangles.indices.empty() || batch.tint.a <= 0 || !m_viewer.ShowsLayer(batch.layer) ||
        (batch.clip && IsEmpty(*batch.clip))) {
        return;
    }
    // Built before the indices are appended, while the size of the array is still where this draw
    // starts.
    const FlatDraw draw{
        {batch.texture, batch.distanceField, batch.clip.has_value(), batch.depthTest, batch.fog, batch.additive},
        static_cast<std::uint32_t>(m_flat.indices.size()),
        static_cast<std::uint32_t>(triangles.indices.size()),
    };
    // Flat draws count as blended whatever their queue. Negating the distance puts 5 units away
    // (-5) before 2 units away (-2).
    m_items.push_back({{true, batch.sortingOrder, batch.queue, -m_drawableDistance}, draw});

    const auto firstVertex = static_cast<std::uint32_t>(m_flat.vertices.size());
    for (const std::uint32_t index : triangles.indices) {
        // Batches number their vertices from zero: with 8 vertices already pooled, index 2 becomes
        // 10.
        m_flat.indices.push_back(firstVertex + index);
    }
    AppendVertices(triangles.vertices, batch);
}

void DrawList::Add(MeshPose pose, std::span<const std::shared_ptr<Material>> materials, int sortingOrder) {
    const auto shared = std::make_shared<const MeshPose>(std::move(pose));
    const std::span<const SubMesh> subMeshes = shared->mesh->SubMeshes();
    // Solid things go by their far side, so that a sky around everything comes last and is mostly hidden already.
    const Bounds& bounds = shared->worldBounds;
    // The distance to the farthest corner. A cube of side 2 centred 10 units away along an axis
    // gives about 11.1, a sky cube of side 1000 around the eye about 866.
    const float farSide = Sortable(glm::length(glm::abs(bounds.Center() - m_eye) + bounds.Size() / 2.0f));
    for (std::size_t slot = 0; slot < std::min(subMeshes.size(), materials.size()); ++slot) {
        const std::shared_ptr<Material>& material = materials[slot];
        if (material && material->Settings().alpha > 0) {
            const int queue = material->Settings().Queue();
            const bool blended = queue > LAST_SOLID_QUEUE;
            m_items.push_back({{blended, sortingOrder, queue, blended ? -m_drawableDistance : farSide},
                               MeshDraw{shared, subMeshes[slot], material}});
        }
    }
}

void DrawList::AppendVertices(std::span<const BatchVertex> vertices, const Batch& batch) {
    for (const BatchVertex& vertex : vertices) {
        const Vector3 world = MultiplyPoint(batch.toWorld, vertex.position);
        Vector2 inClip(0);
        if (const auto& clip = batch.clip) {
            // With a clip from 0 to 200, an x of 150 becomes 0.75 * 2 - 1 = 0.5. Without a clip
            // the value stays 0, which lies inside.
            inClip =
                (Vector2(MultiplyPoint(clip->fromWorld, world)) - clip->min) / (clip->max - clip->min) * 2.0f - 1.0f;
        }
        m_flat.vertices.push_back({world, vertex.uv, vertex.color * batch.tint, inClip});
    }
}

void DrawList::MergeFlatDraws() {
    std::vector<Item> items;
    std::vector<std::uint32_t> indices;
    items.reserve(m_items.size());
    indices.reserve(m_flat.indices.size());
    for (Item& item : m_items) {
        if (auto* draw = std::get_if<FlatDraw>(&item.draw)) {
            const auto own = FlatIndices().subspan(draw->firstIndex, draw->indexCount);
            draw->firstIndex = static_cast<std::uint32_t>(indices.size());
            // Copying in sorted order makes neighbouring runs touch, so a merge only has to
            // lengthen the previous one: 6 and 12 indices become one run of 18. Vertices stay put,
            // as the indices still point at them.
            indices.insert(indices.end(), own.begin(), own.end());

            auto* previous = items.empty() ? nullptr : std::get_if<FlatDraw>(&items.back().draw);
            if (previous && previous->style == draw->style) {
                previous->indexCount += draw->indexCount;
                continue;
            }
        }
        items.push_back(std::move(item));
    }
    m_items = std::move(items);
    // Replaced only now, because the loop reads the old runs through FlatIndices().
    m_flat.indices = std::move(indices);
}

} // namespace Engine
