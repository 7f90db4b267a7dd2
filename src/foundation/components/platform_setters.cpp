/*
 * Adapts interface objects to the edition and the input device. Two of the components ask for the
 * edition once, as they wake, and apply one of two values from the scene. The image controller
 * looks up its target as it wakes and then sets the pictures again in every update, so a picture
 * set elsewhere does not last.
 */
#include "foundation/components/platform_setters.h"

#include "core/platform/phone/vr_platform_none.h"
#include "data/definitions/game_define.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace Halvern::Brannock {

ENGINE_COMPONENT(PlatformActiveSetter);
ENGINE_COMPONENT(PlatformPositionSetter);
ENGINE_COMPONENT(PlatformImageController);

void PlatformActiveSetter::Awake() {
    Object().SetActive(GameDefine::IsMobile() ? _isMobile : _isNormal);
}

void PlatformPositionSetter::Describe(Engine::Fields& fields) {
    fields("_normalPosition", _normalPosition)("_mobilePosition", _mobilePosition);
}

void PlatformPositionSetter::Awake() {
    // Only x and y of the stored position count; the conversion drops z.
    const Vector2 position(GameDefine::IsMobile() ? _mobilePosition : _normalPosition);
    GetComponent<Engine::RectTransform>()->SetAnchoredPosition(position);
}

void PlatformImageController::Describe(Engine::Fields& fields) {
    fields("switchSprite", switchSprite)("mobileSprite", mobileSprite)("xBoxSprite", xBoxSprite);
    fields("psSprite", psSprite)("keybordSprite", keybordSprite)("_isTouchOrButton", _isTouchOrButton);
}

const std::shared_ptr<Engine::Sprite>& PlatformImageController::GetSprite(bool isSelect) const {
    return isSelect ? mobileSprite.select : mobileSprite.normal;
}

Ref<VRPlatformNone> PlatformImageController::PlatformNone() {
    return VRPlatformNone::Current();
}

void PlatformImageController::Awake() {
    m_button = GetComponent<Engine::Button>();
    // A button's own target graphic takes precedence over an image on this object. Either pointer
    // may stay null, so the update tests each one.
    m_image = m_button ? m_button->TargetGraphic().As<Engine::UIImage>() : GetComponent<Engine::UIImage>();
}

void PlatformImageController::Update() {
    const auto& normal = GetSprite(false);
    const auto& select = GetSprite(true);
    if (m_image) {
        m_image->SetSprite(normal);
    }
    if (m_button) {
        // The picture at rest is not among these states; it comes from the image set above.
        m_button->SetSprites({.highlighted = select, .pressed = select, .selected = select, .disabled = normal});
    }
}

} // namespace Halvern::Brannock
