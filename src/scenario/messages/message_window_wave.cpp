/*
 * Turns and shortens a speech tail according to where its target lies, as seen from the camera.
 * `WaveByTarget` works out the factor and `UpdateScale` applies it, so a new target changes the
 * length only after both.
 */
#include "scenario/messages/message_window_wave.h"

#include "ingame/stage/main_position.h"

namespace Halvern {
namespace {

/// How far beyond the threshold a tail has half its length.
constexpr float HALVING_DEGREES = 15;
constexpr float HALF_TURN_DEGREES = 180;

} // namespace

ENGINE_COMPONENT(MessageWindowWave);

float MessageWindowWave::ScaleForAngle(float degrees, bool isLeft) {
    const float excess = (isLeft ? -degrees : degrees) - THRESHOULD_ANGLE_SCALE;
    // Continuous at the threshold, where it is 1; 15 degrees beyond it gives 15 / 30 = 0.5, and 30
    // gives a third.
    return excess <= 0 ? 1 : HALVING_DEGREES / (excess + HALVING_DEGREES);
}

void MessageWindowWave::Describe(Engine::Fields& fields) {
    fields("isLeft", isLeft)("thisTrans", thisTrans)("targetGraphicTrans", targetGraphicTrans);
}

void MessageWindowWave::WaveByTarget(const Ref<GameObject>& target) {
    if (!target) {
        return;
    }
    const Vector3 eye = MainPosition::CameraTransform()->Position();
    const auto headingTo = [&](const GameObject& object) {
        // Flattened onto the horizontal plane, so that differences in height don't affect the
        // angle.
        return Engine::ProjectOnPlane(object.Position() - eye, Engine::UP);
    };
    const float degrees = Engine::SignedAngle(headingTo(*target), headingTo(*thisTrans), Engine::UP);
    // The graphic is turned only when the side changes; exactly 0 counts as left.
    if (const bool wayIsLeft = degrees <= 0; wayIsLeft != _wayIsLeft) {
        _wayIsLeft = wayIsLeft;
        targetGraphicTrans->SetLocalEulerAngles({0, wayIsLeft ? 0 : HALF_TURN_DEGREES, 0});
    }
    _scaleAngle = ScaleForAngle(degrees, isLeft);
}

void MessageWindowWave::UpdateScale() {
    Vector3 scale = thisTrans->LocalScale();
    scale.y = _scaleBase * _scaleAngle;
    thisTrans->SetLocalScale(scale);
}

} // namespace Halvern
