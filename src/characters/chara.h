#pragma once

#include "data/definitions/game_define.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// What every figure that can speak offers, be it a story character or a figure of memory mode.
class IChara {
public:
    /// Message windows start from it, and 3D voices follow it.
    virtual Ref<GameObject> Head() const = 0;
    /// The figure's root.
    virtual Ref<GameObject> Transform() const = 0;
    virtual void SetTransform(Ref<GameObject> root) = 0;
    virtual CharaID ID() const = 0;
    /// Destroys the figure's object.
    virtual void DestroyChara() = 0;
    /// Shows or hides the figure, and starts or stops its per-frame step.
    virtual void SetEnable(bool isEnable) = 0;
    void Enable() { SetEnable(true); }
    void Disable() { SetEnable(false); }

protected:
    ~IChara() = default;
};

} // namespace Halvern
