#pragma once

#include "foundation/updateable_component.h"

namespace Halvern {

/// Sweeps its object across one loop and jumps back, so that a repeating picture under a mask seems to flow. An object
/// that is turned about its vertical axis flows the other way.
class SpriteScroller : public UpdateableComponent {
public:
    void Describe(Engine::Fields& fields) override { fields("scrollSpeed", scrollSpeed)("scrollSize", scrollSize); }
    void OnUpdate(float delta) override;

private:
    /// Loops in a second.
    Vector2 scrollSpeed{1, 0};
    /// The extent of one loop, in the parent's units.
    Vector2 scrollSize{1, 1};
    /// How far into the loop each axis is, from 0 to 1.
    Vector2 _texPos{0};
};

} // namespace Halvern
