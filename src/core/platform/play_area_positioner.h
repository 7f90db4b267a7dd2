#pragma once

#include "engine/scene/component.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// Marks where the player rig stands in a scene. Does nothing without a rig.
///
/// Unless `_ignoreParentize` is set the rig becomes its child, and must be taken back before the scene is unloaded.
class PlayAreaPositioner : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;

    void AttachPlayArea();
    /// Lets go of a rig that was made a child; it keeps its place in the world.
    void Detach();

private:
    void Start() override;

    bool _positionOnStart = true;
    bool _ignoreParentize = false;
    bool _setColorOnAttach = false;
    Color _clearColor = Engine::Colors::BLACK;
};

} // namespace Halvern
