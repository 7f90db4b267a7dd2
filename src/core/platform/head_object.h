#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

/// The player rig's head.
class HeadObject : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("_neckAnchor", _neckAnchor); }

    /// Where the player's avatar hangs its neck.
    Ref<GameObject> NeckAnchor() const { return _neckAnchor; }

private:
    Ref<GameObject> _neckAnchor;
};

} // namespace Halvern
