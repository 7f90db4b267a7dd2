#pragma once

#include "engine/render/sprite_renderer.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// A bar made of two sprites, of which the front one grows over the back one.
class ProgressBarSpriteSet : public Engine::Component {
public:
    ENGINE_NESTED_ENUM(StretchModes, Horizontal, Vertical);

    void Describe(Engine::Fields& fields) override;

    void SetVisible(bool isVisible);
    /// From 0 to 1.
    void SetValue(float percentage);
    Vector2 MaxSize() const { return _backSprite->Size(); }

private:
    Ref<Engine::SpriteRenderer> _backSprite;
    Ref<Engine::SpriteRenderer> _frontSprite;
    StretchModes _stretchMode = StretchModes::Horizontal;
};

} // namespace Halvern
