/*
 * Draws a straight laser from the main hand, whose far end eases between the target and a point
 * ahead of the hand while `laserTimer` runs up to `_positionFadeTime`. `Initialize` subscribes to
 * changes of the main hand, which `OnUpdate` then reads through `FromHand`.
 */
#include "ingame/choice/selection_laser.h"

#include "core/input/game_input_manager.h"
#include "core/platform/play_area_manager.h"
#include "foundation/easing.h"

namespace Halvern {
namespace {

using VRDeviceDefine::HandType;

Ref<HandObject> HandOf(HandType hand) {
    switch (hand) {
        case HandType::Right: return PlayAreaManager::Instance()->RightHandObject();
        case HandType::Left: return PlayAreaManager::Instance()->LeftHandObject();
        // Any value other than right or left empties `FromHand`.
        default: return nullptr;
    }
}

} // namespace

ENGINE_COMPONENT(SelectionLaser);

void SelectionLaser::Describe(Engine::Fields& fields) {
    fields("_line", _line)("_positionFadeTime", _positionFadeTime)("_laserLength", _laserLength);
}

void SelectionLaser::Initialize() {
    const Stream<HandType> mainHand = GameInputManager::Instance()->OnChangeMainHand().DelayFrames(1);
    mainHand.Subscribe(*this, [this](HandType hand) { FromHand = HandOf(hand); });
}

void SelectionLaser::OnUpdate(float delta) {
    if (!IsValid() || !Visible()) {
        return;
    }
    const GameObject& hand = FromHand->Object();
    const Vector3 ahead = hand.Position() + hand.Forward() * _laserLength;
    const float progress = Engine::InverseLerp(0.0f, _positionFadeTime, laserTimer);
    const Vector3 farEnd = Easing::EaseInOutCubic(ToTransform->Position(), ahead, progress);

    const int count = _line->PositionCount();
    for (int i = 0; i < count; ++i) {
        // Five points lie at 0, 0.25, 0.5, 0.75 and 1 of the way. A `LaserLength` of 0.5 and a
        // `LaserOffset` of 0.25 then squeeze them into the stretch from 0.25 to 0.75.
        const float along = Engine::InverseLerp(0.0f, static_cast<float>(count - 1), static_cast<float>(i));
        _line->SetPosition(i, Engine::Lerp(hand.Position(), farEnd, along * LaserLength + LaserOffset));
    }
    // Time counts only while the laser is drawn, because the early return above skips this.
    laserTimer += delta;
}

void SelectionLaser::SetLaserColor(const Color& color) const {
    _line->SetStartColor(color);
    _line->SetEndColor(color);
}

} // namespace Halvern
