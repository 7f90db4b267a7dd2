#pragma once

#include <memory>
#include <vector>

#include "engine/flow/subject.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Engine {

/// A thing in the world with materials and an extent. Cameras that show its object's layer draw it while it is in
/// their view. Switch it with SetEnabled.
class Renderer : public Drawable {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    void Describe(Fields& fields) override;

    /// One for each sub-mesh; an empty slot is not drawn. Changing one of these changes it for all who share it.
    const MaterialList& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(MaterialList materials);
    /// The first slot, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// Materials that are this renderer's alone: the first call after they were set replaces them by copies.
    const MaterialList& Materials();
    /// The first of Materials(), or null.
    std::shared_ptr<Material> OwnMaterial();

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    virtual Bounds WorldBounds() const = 0;

    /// Whether it is enabled and in view of some camera right now, be the frame drawn or not.
    bool IsVisible() const;
    /// Emits at the end of each frame in which IsVisible() has changed. It starts out as false.
    Stream<bool> OnVisibilityChanged();

    void Draw(DrawList& list) final;

protected:
    /// Called when the renderer is in the view of the list's camera.
    virtual void DrawInView(DrawList& list) = 0;

    /// For flat renderers: this one's place, layer and order, with the look of its first material if it has one.
    Batch MakeBatch() const;

private:
    friend class Scenery;
    void NoticeVisibility();

    MaterialList m_materials;
    bool m_ownsMaterials = false;
    int m_sortingOrder = 0;
    bool m_watched = false;
    bool m_wasVisible = false;
    Subject<bool> m_visibilityChanged;
};

} // namespace Engine
