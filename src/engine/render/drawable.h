#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component that is seen. While it is active and enabled, every camera asks it what to draw.
class Drawable : public Component {
public:
    /// Adds what `list.Viewer()` should show. Frames that nobody looks at are not drawn, so nothing that the game can
    /// observe may depend on this call; nor may it create, destroy, enable or disable anything.
    virtual void Draw(DrawList& list) = 0;

protected:
    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
