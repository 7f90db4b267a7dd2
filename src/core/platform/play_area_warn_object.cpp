/*
 * Shows and hides the warning's texts, bar and screen tint together, and places the warning at the
 * head. The place is taken once on each showing, so the warning does not follow the head
 * afterwards.
 */
#include "core/platform/play_area_warn_object.h"

#include "core/app/fade_manager.h"
#include "core/platform/play_area_manager.h"

namespace Halvern {
namespace {

constexpr float MAX_PITCH_DEGREES = 25;

} // namespace

ENGINE_COMPONENT(PlayAreaWarnObject);

void PlayAreaWarnObject::Describe(Engine::Fields& fields) {
    fields("_textTitle", _textTitle)("_textDespriction", _textDespriction);
    fields("_progress", _progress)("_warnFadeColor", _warnFadeColor);
}

void PlayAreaWarnObject::SetAndShowStrings(std::string title, std::string description) {
    SetTitle(std::move(title));
    SetDesp(std::move(description));
    SetVisible(true);
}

void PlayAreaWarnObject::SetVisible(bool isVisible) {
    _textTitle->SetEnabled(isVisible);
    _textDespriction->SetEnabled(isVisible);
    if (isVisible) {
        SetPositionToMainCamera();
    } else {
        SetProgressVisible(false);
    }
    if (FadeManager::HasInstance()) {
        FadeManager::Instance()->importantFader->SetColour(isVisible ? _warnFadeColor : ColorDefine::TransparentBlack);
    }
}

void PlayAreaWarnObject::SetPositionToMainCamera() {
    const GameObject& head = *PlayAreaManager::Instance()->HeadTransform();
    // A level look is 90 degrees from straight up and gives pitch 0. Looking 40 degrees below the
    // horizon gives 130, so pitch 40, which is clamped to 25 further down.
    const float pitch = Engine::DeltaAngle(90, Engine::SignedAngle(Engine::UP, head.Forward(), head.Right()));
    // The pitch is undone before the yaw is read, because Euler yaw is unreliable when looking
    // almost straight up or down.
    const float yaw = Engine::ToEuler(head.Rotation() * Engine::FromEuler(-pitch, 0, 0)).y;
    Object().SetPosition(head.Position());
    Object().SetEulerAngles({Engine::Clamp(pitch, -MAX_PITCH_DEGREES, MAX_PITCH_DEGREES), yaw, 0});
}

} // namespace Halvern
