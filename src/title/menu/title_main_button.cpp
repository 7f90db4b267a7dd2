/*
 * Watches the menu state every frame and switches a title button between its looks. Update
 * compares the open sub-menu and the platform's current button with this one, and Enter records
 * the new state before it applies the look. Tilting and scaling run as routines, of which Run
 * keeps one at a time. LateUpdate then corrects the cursor by the kind of input last used. Without
 * a VRPlatformNone neither of them does anything.
 */
#include "title/menu/title_main_button.h"

#include "core/platform/phone/vr_platform_none.h"
#include "engine/base/clock.h"
#include "ingame/menu/menu_platform.h"

namespace Halvern {
namespace {

// The time between the first tilt and the second.
constexpr float FIRST_TILT_SECONDS = 0.1f;

} // namespace

ENGINE_COMPONENT(TitleMainButton);

void TitleMainButton::Describe(Engine::Fields& fields) {
    fields("dummyButton", dummyButton)("selectButtonObject", selectButtonObject)("cursorObject", cursorObject);
    fields("targetTransform", targetTransform)("rotateTransform", rotateTransform);
    fields("titleMenuController", titleMenuController)("menuType", menuType)("forcusZAngles", forcusZAngles);
    fields("unselectScaleRate", unselectScaleRate)("unselectScaleLerpSec", unselectScaleLerpSec);
    fields("menuButtonFloater", menuButtonFloater);
}

void TitleMainButton::Update() {
    if (!VRPlatformNone::Current()) {
        return;
    }
    const Ref<Engine::Button> current = MenuPlatform::CurrentButton();
    const bool isCurrent = current && &current->Object() == &Object();
    const bool isMineOpen = titleMenuController->IsOpenedSubMenu(menuType);
    const bool isAnyOpen = titleMenuController->IsOpenedAnySubMenu();
    // The tests go by priority, and each one excludes the state already held, so a look is applied
    // once per change. The button's own open sub-menu beats the focus, and the focus beats
    // shrinking: a current button stays Forcus while another's sub-menu is open. If no button is
    // current and no sub-menu is open, the state is left alone.
    if (state != State::Select && isMineOpen) {
        Enter(State::Select, &TitleMainButton::OnSelect);
    } else if (state != State::Forcus && isCurrent && !isMineOpen) {
        Enter(State::Forcus, &TitleMainButton::OnForcus);
    } else if (state != State::UnSelect && isAnyOpen && !isMineOpen && !isCurrent) {
        Enter(State::UnSelect, &TitleMainButton::OnUnSelect);
    } else if (state != State::Default && !isAnyOpen && current && !isCurrent) {
        Enter(State::Default, &TitleMainButton::OnDefault);
    }
}

void TitleMainButton::LateUpdate() {
    const Ref<VRPlatformNone> platform = VRPlatformNone::Current();
    if (!platform) {
        return;
    }
    // This runs after Update, so it also hides a cursor that OnForcus has just shown. Once another
    // input follows, a focused button gets its cursor back and is selected again.
    if (platform->LastInputType() == VRDeviceDefine::InputType::Touch) {
        cursorObject->SetActive(false);
    } else if (state == State::Forcus && !cursorObject->IsActiveSelf()) {
        cursorObject->SetActive(true);
        StartRoutine(*this, RefreshSelection());
    }
}

void TitleMainButton::SetButtonAngleZ(float angleZ) const {
    const Vector3 angles = targetTransform->LocalEulerAngles();
    rotateTransform->SetLocalEulerAngles({angles.x, angles.y, angleZ});
}

void TitleMainButton::OnDefault() {
    ShowMarks("OnDefault", false, false);
    SetButtonAngleZ(0);
    if (lastState == State::UnSelect) {
        Run(DefaultRoutine());
    }
}

void TitleMainButton::OnUnSelect() {
    ShowMarks("OnUnSelect", false, false);
    SetButtonAngleZ(0);
    Run(UnSelectRoutine());
}

void TitleMainButton::OnForcus() {
    ShowMarks("OnForcus", true, false);
    Run(ForcusRoutine());
}

void TitleMainButton::OnSelect() {
    ShowMarks("OnSelect", false, true);
}

void TitleMainButton::Enter(State next, void (TitleMainButton::*look)()) {
    // The state has to change first, because OnDefault reads lastState to decide whether the
    // button must grow back.
    SetState(next);
    std::invoke(look, this);
}

void TitleMainButton::ShowMarks(std::string_view look, bool hasCursor, bool isSelected) const {
    Log::Info("{0}:{1}:{2}", Engine::Time::Frame(), Name(), look);
    cursorObject->SetActive(hasCursor);
    selectButtonObject->SetActive(isSelected);
}

void TitleMainButton::Run(Routine next) {
    // Stops the previous routine first, or two of them could write the same transform in turn.
    routine.Dispose();
    routine = StartRoutine(*this, std::move(next));
}

Routine TitleMainButton::ForcusRoutine() const {
    SetButtonAngleZ(forcusZAngles[0]);
    co_await Engine::WaitSeconds(FIRST_TILT_SECONDS);
    SetButtonAngleZ(forcusZAngles[1]);
}

Routine TitleMainButton::ScaleRoutine(float scale) const {
    // Starting from the present scale lets an interrupted change turn round without a jump. From 1
    // to 0.9 over 0.5 seconds, the scale is 0.95 after 0.25 seconds. A duration of zero never
    // reaches the division and sets the final scale at once.
    const Vector3 from = targetTransform->LocalScale();
    float elapsed = 0;
    for (float share = 0; share < 1;) {
        elapsed += Engine::Time::Delta();
        share = elapsed < unselectScaleLerpSec ? elapsed / unselectScaleLerpSec : 1;
        targetTransform->SetLocalScale(Engine::Lerp(from, Vector3(scale), share));
        co_await Engine::NextFrame();
    }
}

Routine TitleMainButton::RefreshSelection() const {
    // The detour over the dummy button makes the next selection a real change, even if this button
    // was already the current one.
    MenuPlatform::Select(dummyButton);
    co_await Engine::NextFrame();
    MenuPlatform::Select(menuButtonFloater->ButtonComponent());
}

} // namespace Halvern
