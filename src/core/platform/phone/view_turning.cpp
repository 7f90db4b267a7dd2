/*
 * Works out one frame's turn without keeping any state: Step splits the turn into pitch and yaw,
 * adds the player's push, takes off a pull toward zero and builds a rotation without roll.
 */
#include "core/platform/phone/view_turning.h"

#include <cmath>

namespace Halvern::ViewTurning {
namespace {

constexpr float BASE_SPEED = 0.9f;
constexpr float SPEED_PER_STEP = 0.25f;
constexpr float ZERO_SQUARED_LENGTH = 1e-10f;

float Normalized(float degrees) {
    // Shifts by half a turn and back, so 190 becomes 370, then 10, then -170.
    return Engine::Repeat(degrees + 180, 360) - 180;
}

/// 0 within the allowance, and 1 at the limit.
float Excess(float degrees, float allow, float limit) {
    const float beyond = std::abs(degrees) - allow / 2;
    if (beyond <= 0) {
        return 0;
    }
    // With allow 20 and limit 60, an angle of 20 is 10 beyond and gives 10 / (30 - 10) = 0.5. Past
    // the limit the result grows above 1.
    return limit > allow ? beyond / (limit / 2 - allow / 2) : 1;
}

} // namespace

bool Range::IsLocked() const {
    return glm::dot(allow, allow) < ZERO_SQUARED_LENGTH && glm::dot(limit, limit) < ZERO_SQUARED_LENGTH;
}

Vector2 NormalizeAngle(Vector2 angle) {
    return {Normalized(angle.x), Normalized(angle.y)};
}

Vector3 NormalizeAngle(Vector3 angle) {
    return {Normalized(angle.x), Normalized(angle.y), Normalized(angle.z)};
}

Quaternion Step(const Quaternion& turn, Vector2 input, const Range& range, const Feel& feel) {
    const Vector2 pitchYaw = NormalizeAngle(Vector2(Engine::ToEuler(turn)));
    // At step 2 and sensitivity 1 this is 2 * 0.25 + 0.9 = 1.4 degrees a frame for an input of 1.
    const float speed = (static_cast<float>(feel.speedStep) * SPEED_PER_STEP + BASE_SPEED) * feel.sensitivity;

    const Vector2 push(feel.isVerticalReversed ? input.y : -input.y, feel.isHorizontalReversed ? -input.x : input.x);
    const float excess =
        (Excess(pitchYaw.x, range.allow.y, range.limit.y) + Excess(pitchYaw.y, range.allow.x, range.limit.x)) / 2;
    const Vector2 pull = Engine::Normalized(pitchYaw) * excess * speed;

    return Engine::FromEuler(Vector3(pitchYaw + push * speed - pull, 0));
}

} // namespace Halvern::ViewTurning
