#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

/// How a chapter card, an opening or an ending says that it is over. As a component it lets a scene file bind a
/// timeline's signal or a button to `EndSpecialScene`.
class SpecialSceneHelper : public Engine::Component {
public:
    void DescribeActions(Engine::Actions& actions) override;

    /// The scenario goes on; without one, play is left.
    static void EndSpecialScene();

private:
    void OnEndSignalled() { EndSpecialScene(); }
};

} // namespace Halvern
