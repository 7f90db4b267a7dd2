/*
 * Runs a menu through its opening, its frames and its closing, with the animator stepped by hand.
 * A derived menu calls BeginOpening, sets its first mode and calls FinishOpening; the game's
 * update stream then drives OnUpdateAnimation while _isOpen is set and OnUpdateClosing afterwards.
 * CloseMenu only starts the closing, and OnUpdateClosing disables the component at its end,
 * whereas ForceDisappearMenu does it all in one call. Openings and closings are announced through
 * one subject, which also drives the need for laser pointers.
 */
#include "ingame/menu/menu_manager_base.h"

#include "core/app/fade_manager.h"
#include "core/app/master_manager.h"
#include "core/input/game_input_manager.h"
#include "core/platform/play_area_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "foundation/game_logic.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/menu/main_menu_positioner.h"
#include "ingame/menu/menu_animation.h"
#include "ingame/menu/menu_clock.h"
#include "ingame/menu/menu_platform.h"
#include "ingame/menu/sub_menu_set.h"

namespace Halvern {
namespace {

constexpr float FADE_SECONDS = 0.2f;
// Counted in frames, so its length follows the frame rate: about two thirds of a second at 60
// frames a second.
constexpr int BUSY_LAG_FRAMES = 40;

} // namespace

template <class Base>
void MenuManagerBase<Base>::DescribeMenu(Engine::Fields& fields) {
    fields("menuAnimator", menuAnimator)("menuCanvas", menuCanvas)("uiSoundSource", uiSoundSource)("clockUI", clockUI);
    fields("_thisRaycaster", _thisRaycaster)("_mainMenuRaycaster", _mainMenuRaycaster)("positioner", positioner);
    fields("backButton", backButton)("menuFadeColor", menuFadeColor);
}

// Life

template <class Base>
void MenuManagerBase<Base>::Start() {
    menuCanvas->SetEnabled(false);
    // The canvas is hidden first, so this long step is not seen.
    menuAnimator->Step(MENU_SETTLING_SECONDS);
    menuAnimator->SetEnabled(false);
    SubMenus().InitSubmenuByMainMenu(*this);
    SubMenus().DisableAllSubMenu();
    MakeSubscribes();
    SetOpen(false);
}

template <class Base>
void MenuManagerBase<Base>::MakeSubscribes() {
    GameInputManager::Instance()->OnPositionReset().DelayFrames(1).Subscribe(
        *this, [this] { ForceSetPositionToMainCamera(); });
    backButton->ClickObservable().Subscribe(*this, [this] { OnPressBackButton(true); });
    backButton->AcceptedForcusObservable().Subscribe(*this, [this] { PlaySeSelect(); });

    const Ref<MasterManager> master = MasterManager::Instance();
    master->OnToggleBusyProcess().Subscribe(*this, [this](bool isBusy) { OnToggleBusy(isBusy); });
    master->OnBeforeStartInGame().Subscribe(*this, [this] { ResetProhibitions(); });
    master->OnBeforeEndInGame().Subscribe(*this, [this] { ResetProhibitions(); });

    UpdateObserbable().Subscribe(*this, [this] {
        // The stream comes from the game logic and does not depend on this component being
        // enabled, so this test keeps a closed menu from being stepped.
        if (this->IsEnabled()) {
            _isOpen ? OnUpdateAnimation() : OnUpdateClosing();
        }
    });
    OnToggleMenu().Subscribe(*this, [this](bool isOpen) { OnToggled(isOpen); });
}

template <class Base>
Stream<> MenuManagerBase<Base>::UpdateObserbable() {
    return GameLogic::Instance()->UpdateObservable();
}

template <class Base>
void MenuManagerBase<Base>::OnEnable() {
    menuCanvas->SetEnabled(true);
    clockUI->SetEnabled(true);
}

template <class Base>
void MenuManagerBase<Base>::OnDisable() {
    // When its object goes, the panels are already on their way.
    if (this->Object().IsActiveInHierarchy()) {
        SubMenus().DisableAllSubMenu();
        menuCanvas->SetEnabled(false);
        clockUI->SetEnabled(false);
    }
}

template <class Base>
void MenuManagerBase<Base>::OnUpdateClosing() {
    // Clearing the open flag only requests a transition, so another state may still be current in
    // the first frames; its end must not count as the end of the closing.
    if (menuAnimator->StateName() == "Close" && menuAnimator->NormalizedTime() >= 1) {
        menuAnimator->SetEnabled(false);
        this->SetEnabled(false);
    } else {
        menuAnimator->Step(Engine::Time::Delta());
    }
}

// What is allowed

template <class Base>
bool MenuManagerBase<Base>::IsFreeOfBusy() const {
    return !MasterManager::Instance()->IsBusy() && !_prohibitByBusyLag;
}

template <class Base>
void MenuManagerBase<Base>::OnToggleBusy(bool isBusy) {
    // Drops a countdown left from the last busy spell. If that ended at frame 0 and another ran
    // from 30 to 35, the old countdown would lift the pause at 40 instead of 75.
    m_busyLag.Dispose();
    if (isBusy) {
        _prohibitByBusyLag = true;
        ForceDisappearMenu();
    } else {
        m_busyLag = Engine::AfterFrames(*this, BUSY_LAG_FRAMES, [this] { _prohibitByBusyLag = false; });
    }
}

template <class Base>
bool MenuManagerBase<Base>::ProhibitionAt(int index) const {
    // Modes outside 0 to 7 count as allowed. The range is tested first because the bitset throws
    // for a position it lacks.
    return index >= 0 && index < PROHIBITABLE_MODES && m_prohibitions.test(index);
}

template <class Base>
void MenuManagerBase<Base>::SetProhibitionAt(int index, bool flag) {
    if (index >= 0 && index < PROHIBITABLE_MODES) {
        m_prohibitions.set(index, flag);
    }
}

// Opening and closing

template <class Base>
void MenuManagerBase<Base>::BeginOpening() {
    // Placed before it is enabled, since enabling shows the canvas, which would otherwise appear
    // at the old place.
    ForceSetPositionToMainCamera();
    SetOpen(true);
    this->SetEnabled(true);
}

template <class Base>
void MenuManagerBase<Base>::FinishOpening(bool isOnlySub) {
    _isOnlySub = isOnlySub;
    ToggleMenuFade(true);
    PlaySeOpen();
    // Comes last, so that listeners find the open flag and _isOnlySub already set.
    _subjectToggleMenu.Emit(true);
}

template <class Base>
void MenuManagerBase<Base>::CloseMenu() {
    // Preselect sets both switches for a while; if it was stopped on its way, they would outlast
    // the menu without these calls.
    MenuPlatform::SuppressKeySelection(false);
    MenuPlatform::SuppressVibration(false);
    BeginClosing();
    PlaySeClose();
    _subjectToggleMenu.Emit(false);
}

template <class Base>
void MenuManagerBase<Base>::ForceDisappearMenu() {
    // Tests for enabled rather than open, so a menu still animating shut is finished off as well.
    // Listeners then get a second false and must bear it.
    if (this->IsEnabled()) {
        BeginClosing();
        // Must follow BeginClosing, which clears the open flag, so that the long step plays the
        // closing animation to its end.
        menuAnimator->Step(MENU_SETTLING_SECONDS);
        menuAnimator->SetEnabled(false);
        this->SetEnabled(false);
        _subjectToggleMenu.Emit(false);
    }
}

template <class Base>
void MenuManagerBase<Base>::BeginClosing() {
    SubMenus().CloseEverything();
    SetOpen(false);
    SetModeClosed();
    ToggleMenuFade(false);
}

template <class Base>
void MenuManagerBase<Base>::SetOpen(bool isOpen) {
    menuAnimator->SetBool("Open", isOpen);
    // Pointer hits end as soon as a closing begins, though the canvas stays enabled until the
    // animation is over.
    _thisRaycaster->SetEnabled(isOpen);
    _mainMenuRaycaster->SetEnabled(isOpen);
    _isOpen = isOpen;
}

template <class Base>
Ref<UIFader> MenuManagerBase<Base>::MenuFader() {
    return FadeManager::HasInstance() ? FadeManager::Instance()->menuFader : nullptr;
}

template <class Base>
void MenuManagerBase<Base>::ToggleMenuFade(bool flag) const {
    if (const Ref<UIFader> fader = MenuFader()) {
        fader->StartFade(flag ? menuFadeColor : ColorDefine::TransparentBlack, FADE_SECONDS, !flag);
    }
}

template <class Base>
void MenuManagerBase<Base>::OnToggled(bool isOpen) {
    PlayAreaManager& rig = *PlayAreaManager::Instance();
    if (isOpen) {
        rig.AddLaserNeed(*this);
        OnToggledMenu(true);
    } else {
        OnToggledMenu(false);
        rig.RemoveLaserNeed(*this);
    }
}

// Back

template <class Base>
void MenuManagerBase<Base>::OnPressBackButton(bool isDeviceBackButton) {
    if (!_isOpen) {
        return;
    }
    if (!IsRootMenu()) {
        SubMenuSet& panels = SubMenus();
        if (panels.IsOpenedConfirm()) {
            // The question uses up this press; leaving the panel takes another.
            panels.ForceCloseConfirm();
            return;
        }
        if (!panels.OnCancelButton()) {
            return;
        }
        // A menu opened at its panel has no home to return to. It falls through to CloseMenu,
        // which plays the closing sound instead of the cancel sound.
        if (!_isOnlySub) {
            PlaySeCancel();
            ReturnFromSubMenu(isDeviceBackButton);
            return;
        }
    }
    CloseMenu();
}

// Placement

template <class Base>
void MenuManagerBase<Base>::AttachTo(const Ref<GameObject>& parent) {
    positioner->AttachTo(parent);
}

template <class Base>
void MenuManagerBase<Base>::RevertToParent() {
    positioner->RevertToParent();
}

template <class Base>
void MenuManagerBase<Base>::ForceSetPositionToMainCamera() {
    positioner->SetPositionToMainCamera(true);
}

// The in-game menu is a manager of its own; the gallery's belongs to its scene.
template class MenuManagerBase<SingletonComponent<MainMenuManager>>;
// The template's definitions are in this source, so a menu over another base needs its own line
// here or it will not link.
template class MenuManagerBase<Engine::Component>;

} // namespace Halvern
