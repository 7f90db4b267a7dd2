#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// A picture with a size in the world, a pivot and a border that does not stretch. A field of this type takes the
/// address of a bare `.png`, the address of a sprite file, or that file's settings in place.
class Sprite : public Asset {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    struct Layout {
        Vector2 pivot{0.5f, 0.5f}; ///< As a fraction of the picture, from its bottom left.
        Vector4 border{0};         ///< Left, bottom, right and top, in pixels.
        float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    };

    /// `texture` must not be null.
    explicit Sprite(std::shared_ptr<Texture> texture) : Sprite(std::move(texture), Layout{}) {}
    Sprite(std::shared_ptr<Texture> texture, Layout layout) : m_texture(std::move(texture)), m_layout(layout) {}

    /// From the keys of a sprite file. Throws ContentError.
    static std::shared_ptr<Sprite> Read(const Node& settings, const FieldContext& context);

    const std::shared_ptr<Texture>& Picture() const { return m_texture; }
    Vector2 Pivot() const { return m_layout.pivot; }
    Vector4 Border() const { return m_layout.border; }
    float PixelsPerUnit() const { return m_layout.pixelsPerUnit; }

    Vector2 PixelSize() const { return Vector2(m_texture->Width(), m_texture->Height()); }
    /// In world units.
    Vector2 Size() const { return PixelSize() / m_layout.pixelsPerUnit; }

private:
    std::shared_ptr<Texture> m_texture;
    Layout m_layout;
};

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static void Read(std::shared_ptr<Sprite>& sprite, const Node& node, const FieldContext& context) {
        if (node.IsMap()) {
            sprite = Sprite::Read(node, context);
        } else {
            sprite = node.IsNull() ? nullptr : context.Store().Load<Sprite>(node);
        }
    }
};

} // namespace Engine
