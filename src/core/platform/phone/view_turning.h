#pragma once

#include "foundation/engine_types.h"

/// How the player's swipes turn the view, and how it is drawn back when it strays.
namespace Halvern::ViewTurning {

/// Whole angles in degrees, half to each side; x is horizontal and y vertical.
struct Range {
    /// Within this the view turns freely.
    Vector2 allow{0.0f};
    /// At this the pull back is full.
    Vector2 limit{0.0f};

    /// With neither range the player cannot turn at all.
    bool IsLocked() const;
};

/// The player's options.
struct Feel {
    float sensitivity = 1;
    int speedStep = 0;
    bool isHorizontalReversed = false;
    bool isVerticalReversed = false;
};

/// Each angle within [-180, 180].
Vector2 NormalizeAngle(Vector2 angle);
Vector3 NormalizeAngle(Vector3 angle);

/// The turn after one more frame of `input`, whose x turns right and whose y looks up.
Quaternion Step(const Quaternion& turn, Vector2 input, const Range& range, const Feel& feel);

} // namespace Halvern::ViewTurning
