/*
 * Draws and hit-tests flat graphics using what they inherit from the objects above. Surroundings
 * caches the canvas, the mask and the groups until the structure changes, and the alpha, ray and
 * drawing methods all read from it. Draw acts only without a canvas; both it and a canvas go
 * through DrawSorted, which fills a batch and hands it to Paint.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

/// Built from the pose, as the world matrix of something flat may have no inverse.
ClipRectangle ClipOf(const RectTransform& mask) {
    const GameObject& object = mask.Object();
    const Vector2 scale(object.WorldScale());
    const Rect area = mask.LocalRect();
    const Matrix4 unscaled = Compose(object.Position(), object.Rotation(), Vector3(1));
    // The scale left out of the matrix goes into the corners. A negative one swaps them: 0 to 100
    // at scale -1 becomes 0 to -100, which min and max put back in order as -100 to 0.
    return {glm::inverse(unscaled), glm::min(area.min * scale, area.max * scale),
            glm::max(area.min * scale, area.max * scale)};
}

} // namespace

ENGINE_COMPONENT(Graphic);

void Graphic::Describe(Fields& fields) {
    fields("color", m_color)("raycastTarget", m_raycastTarget)("sortingOrder", m_sortingOrder);
}

void Graphic::Draw(DrawList& list) {
    if (!OwningCanvas()) {
        DrawSorted(list, m_sortingOrder, true);
    }
}

Ref<RectTransform> Graphic::Rectangle() const {
    // An empty result is not kept, so a rectangle added later is still found.
    if (!m_rectangle) {
        m_rectangle = GetComponent<RectTransform>();
    }
    return m_rectangle;
}

Rect Graphic::LocalRect() const {
    const Ref<RectTransform> rectangle = Rectangle();
    return rectangle ? rectangle->LocalRect() : Rect();
}

float Graphic::InheritedAlpha() const {
    float alpha = 1;
    for (const CanvasGroup* group : Surroundings().groups) {
        // Two groups at 0.5 give 0.25; with no groups the alpha stays 1.
        alpha *= group->Alpha();
    }
    return alpha;
}

bool Graphic::BlocksRaycasts() const {
    return std::ranges::all_of(Surroundings().groups, &CanvasGroup::BlocksRaycasts);
}

std::optional<float> Graphic::Raycast(const Ray& ray) const {
    const Ref<RectTransform> rectangle = Rectangle();
    const auto crossing = rectangle ? rectangle->Cross(ray) : std::nullopt;
    // Without a rectangle there is no crossing, so the test stops before it uses the pointer.
    const bool isHit = crossing && rectangle->LocalRect().Contains(crossing->localPoint) &&
                       IsInsideMask(ray.PointAt(crossing->distance));
    return isHit ? std::optional(crossing->distance) : std::nullopt;
}

bool Graphic::IsInsideMask(const Vector3& worldPoint) const {
    const RectTransform* mask = Surroundings().mask;
    return !mask || mask->LocalRect().Contains(mask->Object().InverseTransformPoint(worldPoint));
}

void Graphic::DrawSorted(DrawList& list, int sortingOrder, bool depthTest) {
    Batch batch;
    batch.tint = m_stateTint.WithAlpha(m_stateTint.a * InheritedAlpha());
    batch.layer = Object().Layer();
    // A fully faded graphic or one on a layer this camera does not show never reaches Paint.
    if (batch.tint.a <= 0 || !list.Viewer().ShowsLayer(batch.layer)) {
        return;
    }
    batch.toWorld = Object().WorldMatrix();
    batch.sortingOrder = sortingOrder;
    batch.depthTest = depthTest;
    if (const RectTransform* mask = Surroundings().mask) {
        batch.clip = ClipOf(*mask);
    }
    Paint(list, batch);
}

void Graphic::OnEnable() {
    Drawable::OnEnable();
    // Canvases keep lists of enabled graphics, so their watches must learn of this.
    StructureWatch::NoteChange();
}

void Graphic::OnDisable() {
    Drawable::OnDisable();
    StructureWatch::NoteChange();
}

const Graphic::Ancestry& Graphic::Surroundings() const {
    // The cache holds raw pointers, so it relies on every change to the canvases, masks and groups
    // above being noted.
    if (!m_watch.TakeChange()) {
        return m_ancestry;
    }
    m_ancestry.canvas = Object().GetComponentInParent<Canvas>().Get();
    m_ancestry.mask = nullptr;
    m_ancestry.groups.clear();
    // Starts at the graphic's own object, so a group or mask on it counts as well.
    for (const GameObject* object = &Object(); object; object = object->ParentPointer()) {
        if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
            m_ancestry.groups.push_back(group.Get());
        }
        if (const Ref<RectMask> mask = object->GetComponent<RectMask>();
            mask && mask->IsEnabled() && !m_ancestry.mask) {
            // When the mask's object has no rectangle this stays null, and the next mask above is
            // taken instead.
            m_ancestry.mask = object->GetComponent<RectTransform>().Get();
        }
    }
    return m_ancestry;
}

} // namespace Engine
