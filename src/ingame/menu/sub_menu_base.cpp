/*
 * Drives a panel's coming and going. `SetVisible` switches the state, calls the panel's hooks and
 * sets the animator's bool; the per-frame subscription then steps the animator until a clip
 * reports its end to `OnFinishAnim`, which clears `_isAnimating`. Until a showing has ended,
 * `LateUpdate` keeps the focus on the dummy button. Requests to leave, close or ask a question
 * only go out as events, for a manager to act on.
 */
#include "ingame/menu/sub_menu_base.h"

#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "foundation/game_logic.h"
#include "ingame/menu/menu_animation.h"
#include "ingame/menu/menu_platform.h"

namespace Halvern {
namespace {

// What the clips pass to `OnFinishAnim`.
constexpr int FINISHED_HIDDEN_POSE = 0;
constexpr int FINISHED_HIDING = 1;
constexpr int FINISHED_SHOWING = 2;

} // namespace

void SubMenuBase::Describe(Engine::Fields& fields) {
    fields("_submenuCanvas", _submenuCanvas)("_layerActive", _layerActive)("_layerInactive", _layerInactive);
    fields("wipeRing", wipeRing)("dummyButton", dummyButton);
}

void SubMenuBase::DescribeActions(Engine::Actions& actions) {
    actions("OnFinishAnim", &SubMenuBase::OnFinishAnim)("SetVisible", &SubMenuBase::SetVisible);
}

void SubMenuBase::SetVisible(bool visible) {
    if (_isVisible == visible) {
        return;
    }
    // The hook still sees the old state, which lets the confirm dialog note the focused button
    // before the opening moves it.
    OnSetVisible(visible);
    _isVisible = visible;
    ToggleInterractable(visible);
    EnableSelectSE = false;
    if (visible) {
        MenuPlatform::SuppressVibration(true);
        MenuPlatform::SuppressCursorIcon(true);
        // Comes before `OnOpenMenu`, so that the hook works on an active object.
        ToggleEnable(true);
        OnOpenMenu();
    } else {
        OnCloseMenu();
    }
    // A hook may have changed the visibility again, so the parameter is no longer to be trusted.
    if (_submenuCanvas && _submenuCanvas->OverridesSorting()) {
        _submenuCanvas->SetSortingOrder(_isVisible ? _layerActive : _layerInactive);
    }
    _anim->SetBool("Visible", _isVisible);
    // Taken at once, so that a hiding and a showing within one frame do not cancel out and leave no clip to end.
    _anim->Step(0);
    _isAnimating = true;
}

void SubMenuBase::ToggleEnable(bool flag) {
    if (std::exchange(_isEnabled, flag) == flag) {
        return;
    }
    SetEnabled(flag);
    Object().SetActive(flag);
    if (flag) {
        _anim->Step(MENU_SETTLING_SECONDS);
        // Set after the long step, in which a clip may end and clear the flag.
        _isAnimating = true;
    }
}

void SubMenuBase::ToggleInterractable(bool flag) {
    GetComponent<Engine::GraphicRaycaster>()->SetEnabled(flag);
}

void SubMenuBase::OnFinishAnim(int finishId) {
    if (finishId == FINISHED_HIDDEN_POSE || finishId == FINISHED_HIDING) {
        // A hiding may report its end when the panel is already visible again. In
        // `SetVisible(true)`, for one, `ToggleEnable` steps the animator while its bool is still
        // false; the flag must survive that, or the opening would never be stepped.
        _isAnimating = _isAnimating && _isVisible;
    } else if (finishId != FINISHED_SHOWING) {
        Log::Warning("Uncontrolled finishing id: {0}", finishId);
    } else if (_isVisible) {
        // A panel can select its first button here: the flag falls straight afterwards, so
        // `LateUpdate` no longer pulls the focus back to the dummy.
        OnFinishOpenAnim();
        _isAnimating = false;
    }
    m_finishAnim.Emit();
}

void SubMenuBase::SetSoundableMenu(Ref<ISoundableMenu> sound) {
    m_soundableMenu = std::move(sound);
    OnSetSoundableMenu(m_soundableMenu);
}

void SubMenuBase::MakeBaseSubscribes() {
    UpdateObserbable().Subscribe(*this, [this] {
        if (IsEnabled() && _isAnimating) {
            _anim->Step(Engine::Time::Delta());
        }
    });
}

void SubMenuBase::OnFinishOpenAnim() {
    MenuPlatform::SuppressCursorIcon(false);
    MenuPlatform::SuppressVibration(false);
}

void SubMenuBase::OpenConfirm(std::string text, std::function<void(bool)> onDecide) const {
    m_confirmRequested.Emit({std::move(text), std::move(onDecide)});
}

void SubMenuBase::PlaySe(void (ISoundableMenu::*sound)()) const {
    if (m_soundableMenu) {
        std::invoke(sound, *m_soundableMenu);
    }
}

Stream<> SubMenuBase::UpdateObserbable() {
    return GameLogic::Instance()->UpdateObservable();
}

void SubMenuBase::Awake() {
    _anim = GetComponent<Engine::Animator>();
    // The engine must not advance the animator as well, or the clips would run at double speed.
    _anim->SetEnabled(false);
    _isEnabled = IsEnabled();
    _isAnimating = true;
    if (_isEnabled) {
        _anim->Step(MENU_SETTLING_SECONDS);
    }
    SubmenuAwake();
}

void SubMenuBase::Start() {
    MakeBaseSubscribes();
    SubmenuStart();
}

void SubMenuBase::LateUpdate() {
    if (_isVisible && _isAnimating) {
        MenuPlatform::Select(dummyButton);
    }
}

} // namespace Halvern
