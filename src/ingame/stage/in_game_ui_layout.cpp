/*
 * Fits the overlay to the player's device and view. Buttons choose their size at each update by
 * the kind of input, while the canvas is sized, scaled and placed before the main camera in
 * Settle.
 */
#include "ingame/stage/in_game_ui_layout.h"

#include "core/platform/phone/vr_platform_none.h"
#include "data/definitions/game_define.h"
#include "engine/render/camera.h"

namespace Halvern {
namespace {

struct ButtonLook {
    Vector2 size;
    float minFontSize;
};
const ButtonLook TOUCH_LOOK{{272, 132}, 27};
const ButtonLook POINTER_LOOK{{272, 66}, 18};

constexpr float CANVAS_DISTANCE = 1;

/// A phone is held in the hand, so its buttons are large from the start, before the first touch.
bool IsOperatedByTouch() {
    const auto phone = VRPlatformNone::Current();
    return GameDefine::IsMobile() || (phone && phone->LastInputType() == VRDeviceDefine::InputType::Touch);
}

} // namespace

ENGINE_COMPONENT(InGameUIButton);
ENGINE_COMPONENT(InGameUAspectRatio);

void InGameUIButton::Update() {
    const ButtonLook& look = IsOperatedByTouch() ? TOUCH_LOOK : POINTER_LOOK;
    if (const auto rect = GetComponent<Engine::RectTransform>(); rect->SizeDelta() != look.size) {
        rect->SetSizeDelta(look.size);
    }
    m_Text->Style().minFontSize = look.minFontSize;
}

void InGameUAspectRatio::Settle() {
    // Size comes first, because the scale below is divided by the height.
    if (const Vector2 size = _dmyRect->Size(); size != _rect->Size()) {
        _rect->SetSize(size);
    }
    const auto camera = Engine::Camera::Main();
    // A height of zero would give an infinite scale, so the last placement is kept.
    if (!camera || _rect->Size().y <= 0) {
        return;
    }
    const GameObject& eye = camera->Object();
    // Makes the canvas exactly as high as the view: 1.2 units of view over a height of 1080 give
    // about 0.0011.
    const float scale = camera->ViewSizeAt(CANVAS_DISTANCE).y / _rect->Size().y;
    Object().SetPosition(eye.Position() + eye.Forward() * CANVAS_DISTANCE);
    Object().SetRotation(eye.Rotation());
    Object().SetLocalScale({scale, scale, 1});
}

} // namespace Halvern
