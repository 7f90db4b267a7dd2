#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl/kept_picture.h"
#include "engine/render/gl/objects.h"

namespace Engine::Gl {

/// Remembers what the overlays, or a camera's picture, drew in the frame before, to tell where drawing them again can
/// change what they paint.
///
/// Two frames' lists are alike from their first item up to the first that differs, and from their last back to the
/// last that differs. Outside where the differing items of either frame can draw, each pixel is painted by the same
/// items in the same order as before, and so alike over the same picture.
class OverlayChanges {
public:
    /// The pixels of a picture of that size that the lists, drawn in turn, can paint otherwise than those of the call
    /// before did, in boxes that may overlap: the whole picture where that cannot be told.
    std::vector<PixelBox> Compare(std::span<const DrawList> lists, const Atmosphere& atmosphere, Size size);

    /// For each item of that list of the last call, whether it can draw inside the box.
    std::vector<bool> Touching(std::size_t list, const PixelBox& box) const;

private:
    /// One item as it was drawn.
    struct Drawn {
        /// A flat item's, without its texture, which is the next two; none for a mesh.
        std::optional<DrawList::FlatDraw::Style> style;
        /// A mesh's. An item with neither is never taken as unchanged: a mesh with bones, or one or a flat item that
        /// shows a picture that a camera draws.
        std::optional<KeptPicture::MeshKey> mesh;
        std::weak_ptr<const Texture> texture;
        std::uint64_t textureRevision = 0;
        /// Those of each triangle in turn.
        std::vector<DrawList::FlatVertex> corners;
        std::vector<PixelBox> boxes;

        bool operator==(const Drawn& other) const;
    };

    /// What one list was drawn with.
    struct Drawing {
        Matrix4 viewProjection{1};
        Vector3 eye{0};
        std::vector<Drawn> items;
    };

    static Drawing DrawingOf(const DrawList& list, Size size);

    std::optional<Atmosphere> m_atmosphere;
    std::vector<Drawing> m_drawings;
};

} // namespace Engine::Gl
