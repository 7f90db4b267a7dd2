/*
 * Finds where a frame's draw lists can paint otherwise than the last frame's did. Compare()
 * records each list as the look and the boxes of its items, sets aside the items alike at the
 * start and end of both frames' lists, and gives the boxes of those between. It then keeps the new
 * record for the next call. Touching() reads that same record, so it answers for the lists last
 * given to Compare().
 */
#include "engine/render/gl/overlay_changes.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/gl/kept_picture.h"

namespace Engine::Gl {
namespace {

// Alike to the byte, a corner is drawn alike; the reverse need not hold, and costs no more than a needless draw.
static_assert(sizeof(DrawList::FlatVertex) == 11 * sizeof(float));

// Eleven floats fill the vertex exactly, so there are no padding bytes that could differ between
// equal corners.
bool SameCorners(std::span<const DrawList::FlatVertex> a, std::span<const DrawList::FlatVertex> b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

} // namespace

// A mesh against a flat item is unequal. With neither a mesh nor a style an item does not even
// equal itself. The boxes take no part.
bool OverlayChanges::Drawn::operator==(const Drawn& other) const {
    if (mesh || other.mesh) {
        return mesh && other.mesh && *mesh == *other.mesh;
    }
    return style && other.style && *style == *other.style && SameOwner(texture, other.texture) &&
           textureRevision == other.textureRevision && SameCorners(corners, other.corners);
}

OverlayChanges::Drawing OverlayChanges::DrawingOf(const DrawList& list, Size size) {
    const Camera& camera = list.Viewer();
    Drawing drawing{camera.ProjectionMatrix() * camera.ViewMatrix(), list.Eye(), {}};
    for (const DrawList::Item& item : list.Items()) {
        // Each item gets an entry, even one that cannot be compared, so that the indices in
        // Touching() match those of the list.
        Drawn& drawn = drawing.items.emplace_back();
        KeptPicture::AddBoxes(list, item, drawing.viewProjection, size, drawn.boxes);
        const auto* flat = std::get_if<DrawList::FlatDraw>(&item.draw);
        if (!flat) {
            drawn.mesh = KeptPicture::LookOf(item);
            continue;
        }
        if (dynamic_cast<const RenderTexture*>(flat->style.texture.get())) {
            continue;
        }
        drawn.style = flat->style;
        // Taken out of the copy so that the record holds the texture weakly and does not keep it
        // alive until the next frame. The revision is therefore read from the item itself.
        drawn.texture = std::exchange(drawn.style->texture, nullptr);
        drawn.textureRevision = flat->style.texture ? flat->style.texture->Revision() : 0;
        // Corners are looked up through the indices because an item's place in the shared vertices
        // can shift: when one before it gains three vertices, 0, 1, 2 become 3, 4, 5 while the
        // corners stay the same.
        for (const std::uint32_t index : list.FlatIndices().subspan(flat->firstIndex, flat->indexCount)) {
            drawn.corners.push_back(list.FlatVertices()[index]);
        }
    }
    return drawing;
}

std::vector<PixelBox> OverlayChanges::Compare(std::span<const DrawList> lists, const Atmosphere& atmosphere,
                                              Size size) {
    std::vector<Drawing> drawings;
    drawings.reserve(lists.size());
    for (const DrawList& list : lists) {
        drawings.push_back(DrawingOf(list, size));
    }
    // On the first call no atmosphere is stored, so nothing is comparable and the whole picture is
    // given.
    const bool comparable = m_atmosphere == atmosphere && m_drawings.size() == drawings.size();
    std::vector<PixelBox> changed;
    for (std::size_t index = 0; comparable && index < drawings.size(); ++index) {
        const Drawing& before = m_drawings[index];
        const Drawing& now = drawings[index];
        // The matrix tells where the camera is and how wide it sees, and the eye what it lights.
        if (before.viewProjection != now.viewProjection || before.eye != now.eye) {
            changed = {{Size(0), size}};
            break;
        }
        const std::span<const Drawn> old = before.items;
        const std::span<const Drawn> current = now.items;
        const auto first = std::ranges::mismatch(old, current);
        const std::size_t alike = static_cast<std::size_t>(first.in1 - old.begin());
        // Limits the count from the end to items not already matched from the start. For A A and
        // then A A A, two match at the start and 0 are left, so only the third A counts as
        // changed.
        const std::size_t shortest = std::min(old.size(), current.size()) - alike;
        std::size_t alikeAtEnd = 0;
        while (alikeAtEnd < shortest && old[old.size() - 1 - alikeAtEnd] == current[current.size() - 1 - alikeAtEnd]) {
            ++alikeAtEnd;
        }
        // From A B C to A X C, the boxes of both B and X are needed: B's pixels must lose it and
        // X's must gain it.
        for (const std::span<const Drawn> items : {old, current}) {
            for (const Drawn& drawn : items.subspan(alike, items.size() - alike - alikeAtEnd)) {
                changed.insert(changed.end(), drawn.boxes.begin(), drawn.boxes.end());
            }
        }
    }
    if (!comparable) {
        changed = {{Size(0), size}};
    }
    // Stored even where nothing could be compared, so that the next call can.
    m_atmosphere = atmosphere;
    m_drawings = std::move(drawings);
    return changed;
}

std::vector<bool> OverlayChanges::Touching(std::size_t list, const PixelBox& box) const {
    // Throws when the last Compare() was given no list of that index.
    const std::vector<Drawn>& items = m_drawings.at(list).items;
    std::vector<bool> touching(items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        touching[index] =
            std::ranges::any_of(items[index].boxes, [&](const PixelBox& drawn) { return Overlap(drawn, box); });
    }
    return touching;
}

} // namespace Engine::Gl
