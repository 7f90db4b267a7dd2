#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Fills its rectangle with a sprite, with a bare texture such as a video's, or with its plain colour when it has
/// neither. A sprite that has a border is sliced, so that its corners keep their size.
class UIImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    /// Shown in place of the sprite unless null. It belongs to the selectable that shows its state on this image.
    void SetStateSprite(std::shared_ptr<Sprite> sprite) { m_stateSprite = std::move(sprite); }
    const std::shared_ptr<Sprite>& ShownSprite() const { return m_stateSprite ? m_stateSprite : m_sprite; }
    /// Shown when there is no sprite.
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    /// Shrinks an unsliced picture along one axis, about the middle, to keep its proportions.
    void SetPreserveAspect(bool preserves) { m_preserveAspect = preserves; }

    /// Sizes the rectangle to the sprite: a pixel is a unit at the default 100 pixels per world unit.
    void SetNativeSize();

protected:
    void Paint(DrawList& list, const Batch& batch) override;

private:
    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_stateSprite;
    std::shared_ptr<Texture> m_texture;
    bool m_preserveAspect = false;
    float m_borderScale = 1;
    bool m_additive = false;
    /// Kept between frames for its memory.
    Triangles m_triangles;
};

} // namespace Engine
