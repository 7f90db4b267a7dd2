/*
 * Switches the mark between its two styles. The sprite itself records the current style, so
 * `IsAutoPlay` follows whatever was set last.
 */
#include "scenario/messages/message_window_wait_icon.h"

namespace Halvern {

ENGINE_COMPONENT(MessageWindowWaitIcon);

void MessageWindowWaitIcon::Describe(Engine::Fields& fields) {
    fields("_sprite", _sprite)("_defaultWaitIcon", _defaultWaitIcon)("_autoPlayIcon", _autoPlayIcon);
    fields("defaultOffset", defaultOffset)("autoPlayOffset", autoPlayOffset);
    fields("defaultScale", defaultScale)("autoPlayScale", autoPlayScale);
}

void MessageWindowWaitIcon::ChangeIcon(bool autoPlay) {
    const auto& wanted = autoPlay ? _autoPlayIcon : _defaultWaitIcon;
    // Repeated calls with the same style end here and don't restart the animation.
    if (_sprite->GetSprite() == wanted) {
        return;
    }
    _sprite->SetSprite(wanted);
    GetComponent<Engine::RectTransform>()->SetSize(autoPlay ? autoPlayScale : defaultScale);
    // Has to follow `SetSprite`, since the offset is chosen by the sprite now shown.
    SetPosition(_currentPos);
    SetAnimated(!autoPlay);
    Object().SetLocalRotation(Engine::NO_ROTATION);
}

void MessageWindowWaitIcon::SetPosition(const Vector3& position) {
    // Stored without the offset, so that a change of style can apply the other one afresh.
    _currentPos = position;
    Object().SetLocalPosition(position + (IsAutoPlay() ? autoPlayOffset : defaultOffset));
}

void MessageWindowWaitIcon::SetAnimated(bool isAnimated) {
    const auto animator = GetComponent<Engine::Animator>();
    animator->SetEnabled(isAnimated);
    if (isAnimated) {
        animator->Restart();
    }
}

} // namespace Halvern
