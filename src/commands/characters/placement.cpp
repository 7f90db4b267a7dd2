/*
 * Works out stage points and rotations from a transform and a row's numbers. Only `Rotate` changes
 * an object; the others return a point for the caller to use.
 */
#include "commands/characters/placement.h"

#include "data/definitions/game_define.h"

namespace Halvern::Placement {

Vector3 RelativePoint(const Engine::Transform& anchor, const Vector3& offset, bool isLockY) {
    // Locked, the anchor's height cancels out: at height 1.5 with `offset.y` 0.2 the rise is -1.3.
    // Otherwise `offset.y` is ignored.
    const float rise = isLockY ? offset.y - anchor.Position().y : -GameDefine::PLAYER_Y_ADJUSTMENT;
    return anchor.Position() + anchor.Forward() * offset.z + anchor.Right() * offset.x + Engine::UP * rise;
}

Vector3 CirclePoint(const Engine::Transform& anchor, float angle, float radius) {
    // Heading 0 is +z, so sine goes to x.
    const float heading = (anchor.EulerAngles().y + angle) * Engine::DEGREES_TO_RADIANS;
    return {anchor.Position().x + std::sin(heading) * radius, 0.0f, anchor.Position().z + std::cos(heading) * radius};
}

Vector3 MovedPoint(const Engine::Transform& object, const Vector3& offset) {
    return object.Position() + object.TransformDirection(offset);
}

void Rotate(Engine::Transform& object, const Engine::Transform& anchor, RotationType type, const Vector3& degrees) {
    // Takes the player's rotation first, so that the turn below starts from it.
    if (type == RotationType::ReletivePlayer) {
        object.SetRotation(anchor.Rotation());
    }
    const bool isTurn = type == RotationType::ReletivePlayer || type == RotationType::Self;
    object.SetLocalRotation((isTurn ? object.LocalRotation() : Engine::NO_ROTATION) * Engine::FromEuler(degrees));
}

} // namespace Halvern::Placement
