#pragma once

#include "foundation/engine_types.h"

/// How rows name places and directions on the stage. `anchor` is the player's.
namespace Halvern::Placement {

ENGINE_ENUM(RotationType, World, Self, ReletivePlayer);

/// The opacity at which a visible character is moved, and the seconds of each half of that dip.
inline constexpr float DIP_ALPHA = 0.3f;
inline constexpr float DIP_SECONDS = 0.3f;

/// `offset.x` to the player's right and `offset.z` ahead: at the height `offset.y` with `isLockY`, and otherwise on the
/// player's floor.
Vector3 RelativePoint(const Engine::Transform& anchor, const Vector3& offset, bool isLockY);
/// On the ground, `angle` degrees to the right of where the player faces.
Vector3 CirclePoint(const Engine::Transform& anchor, float angle, float radius);
/// Where a move along the object's own axes would end.
Vector3 MovedPoint(const Engine::Transform& object, const Vector3& offset);

/// Sets the local rotation, turns the object about its own axes, or does that from the player's rotation. A type
/// without a name counts as the first.
void Rotate(Engine::Transform& object, const Engine::Transform& anchor, RotationType type, const Vector3& degrees);

} // namespace Halvern::Placement
