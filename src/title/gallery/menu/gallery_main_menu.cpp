#include "title/gallery/menu/gallery_main_menu.h"

#include "core/app/fade_manager.h"
#include "core/app/master_manager.h"
#include "core/input/game_input_manager.h"
#include "core/platform/phone/vr_platform_none.h"
#include "core/platform/play_area_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "foundation/game_logic.h"
#include "ingame/menu/main_menu_positioner.h"
#include "ingame/menu/menu_clock.h"
#include "title/gallery/gallery_player.h"
#include "title/gallery/gallery_unlock_checker.h"
#include "title/gallery/menu/gallery_sub_menu.h"

namespace Halvern {
namespace {

/// Longer than any animation of the menu.
constexpr float SETTLING_SECONDS = 9;
constexpr float FADE_SECONDS = 0.2f;
constexpr int BUSY_LAG_FRAMES = 40;

} // namespace

ENGINE_COMPONENT(UIGalleryMainMenu);

void UIGalleryMainMenu::Describe(Engine::Fields& fields) {
    fields("menuAnimator", menuAnimator)("menuCanvas", menuCanvas)("uiSoundSource", uiSoundSource)("clockUI", clockUI);
    fields("_thisRaycaster", _thisRaycaster)("_mainMenuRaycaster", _mainMenuRaycaster)("positioner", positioner);
    fields("backButton", backButton)("menuFadeColor", menuFadeColor);
    fields("m_player", m_player)("_unlockChecker", _unlockChecker);
}

// Life

void UIGalleryMainMenu::Awake() {
    _subMenuManager = GetComponent<UIGallerySubMenu>();
}

void UIGalleryMainMenu::Start() {
    menuCanvas->SetEnabled(false);
    menuAnimator->Step(SETTLING_SECONDS);
    menuAnimator->SetEnabled(false);
    _subMenuManager->InitSubmenuByMainMenu(*this);
    MakeSubscribes();
    SetOpen(false);
    SetEnabled(false);
}

void UIGalleryMainMenu::MakeSubscribes() {
    GameInputManager::Instance()->OnPositionReset().DelayFrames(1).Subscribe(
        *this, [this] { positioner->SetPositionToMainCamera(true); });
    backButton->ClickObservable().Subscribe(*this, [this] { OnPressBackButton(); });
    backButton->AcceptedForcusObservable().Subscribe(*this, [this] { PlaySeSelect(); });

    const Ref<MasterManager> master = MasterManager::Instance();
    master->OnToggleBusyProcess().Subscribe(*this, [this](bool isBusy) { OnToggleBusy(isBusy); });
    master->OnBeforeStartInGame().Subscribe(*this, [this] { ResetProhibitions(); });
    master->OnBeforeEndInGame().Subscribe(*this, [this] { ResetProhibitions(); });

    UpdateObserbable().Subscribe(*this, [this] {
        if (IsEnabled()) {
            _isOpen ? OnUpdateAnimation() : OnUpdateClosing();
        }
    });
    OnToggleMenu().Subscribe(*this, [this](bool isOpen) { OnToggled(isOpen); });
}

Stream<> UIGalleryMainMenu::UpdateObserbable() {
    return GameLogic::Instance()->UpdateObservable();
}

void UIGalleryMainMenu::OnEnable() {
    menuCanvas->SetEnabled(true);
    clockUI->SetEnabled(true);
}

void UIGalleryMainMenu::OnDisable() {
    // When its object goes, the panels are already on their way.
    if (Object().IsActiveInHierarchy()) {
        _subMenuManager->DisableAllSubMenu();
        menuCanvas->SetEnabled(false);
        clockUI->SetEnabled(false);
    }
}

void UIGalleryMainMenu::OnUpdateAnimation() {
    if (positioner->SetPositionToMainCamera(false)) {
        menuAnimator->Play("Close");
        menuAnimator->Step(SETTLING_SECONDS);
        menuAnimator->Play("Open");
    }
    menuAnimator->Step(Engine::Time::Delta());
}

void UIGalleryMainMenu::OnUpdateClosing() {
    if (menuAnimator->StateName() == "Close" && menuAnimator->NormalizedTime() >= 1) {
        SetEnabled(false);
    } else {
        menuAnimator->Step(Engine::Time::Delta());
    }
}

void UIGalleryMainMenu::LateUpdate() {
    // Left standing in the world, as it is for a headset, it would slide off a flat screen with every swipe.
    if (VRPlatformNone::Current()) {
        positioner->SetPositionToMainCamera(true);
    }
}

// What is allowed

bool UIGalleryMainMenu::IsMenuAvailable() const {
    return !MasterManager::Instance()->IsBusy() && !_prohibitByBusyLag;
}

void UIGalleryMainMenu::OnToggleBusy(bool isBusy) {
    m_busyLag.Dispose();
    if (isBusy) {
        _prohibitByBusyLag = true;
        ForceDisappearMenu();
    } else {
        m_busyLag = Engine::AfterFrames(*this, BUSY_LAG_FRAMES, [this] { _prohibitByBusyLag = false; });
    }
}

bool UIGalleryMainMenu::GetProhibitions(MenuMode target) const {
    const int index = Engine::ToInt(target);
    return index >= 0 && index < PROHIBITABLE_MODES && m_prohibitions.test(index);
}

void UIGalleryMainMenu::SetProhibitions(MenuMode target, bool flag) {
    if (const int index = Engine::ToInt(target); index >= 0 && index < PROHIBITABLE_MODES) {
        m_prohibitions.set(index, flag);
    }
}

void UIGalleryMainMenu::ResetProhibitions() {
    m_fixedMode = MenuMode::Home;
    m_prohibitions.reset();
}

// Opening and closing

void UIGalleryMainMenu::OpenMenu(MenuMode initialMode) {
    if (initialMode == MenuMode::Home) {
        if (!IsMenuAvailable()) {
            return;
        }
        initialMode = m_fixedMode;
    }
    positioner->SetPositionToMainCamera(true);
    SetOpen(true);
    SetEnabled(true);
    SetMenuMode(initialMode, nullptr);
    _isOnlySub = initialMode != MenuMode::Home;
    ToggleMenuFade(true);
    PlaySeOpen();
    _subjectToggleMenu.Emit(true);
}

void UIGalleryMainMenu::CloseMenu() {
    BeginClosing();
    PlaySeClose();
    _subjectToggleMenu.Emit(false);
}

void UIGalleryMainMenu::ForceDisappearMenu() {
    if (IsEnabled()) {
        BeginClosing();
        menuAnimator->Step(SETTLING_SECONDS);
        SetEnabled(false);
        _subjectToggleMenu.Emit(false);
    }
}

void UIGalleryMainMenu::BeginClosing() {
    _subMenuManager->CloseEverything();
    SetOpen(false);
    m_mode = MenuMode::Closed;
    ToggleMenuFade(false);
}

void UIGalleryMainMenu::SetOpen(bool isOpen) {
    m_player->ChangeMarkerState(isOpen);
    menuAnimator->SetBool("Open", isOpen);
    _thisRaycaster->SetEnabled(isOpen);
    _mainMenuRaycaster->SetEnabled(isOpen);
    _isOpen = isOpen;
}

Ref<UIFader> UIGalleryMainMenu::MenuFader() {
    return FadeManager::HasInstance() ? FadeManager::Instance()->menuFader : nullptr;
}

void UIGalleryMainMenu::ToggleMenuFade(bool flag) const {
    if (const Ref<UIFader> fader = MenuFader()) {
        fader->StartFade(flag ? menuFadeColor : ColorDefine::TransparentBlack, FADE_SECONDS, !flag);
    }
}

void UIGalleryMainMenu::OnToggled(bool isOpen) {
    PlayAreaManager& rig = *PlayAreaManager::Instance();
    isOpen ? rig.AddLaserNeed(*this) : rig.RemoveLaserNeed(*this);
}

void UIGalleryMainMenu::AttachTo(const Ref<GameObject>& parent) {
    positioner->AttachTo(parent);
}

void UIGalleryMainMenu::RevertToParent() {
    positioner->RevertToParent();
}

// Modes

void UIGalleryMainMenu::SetMenuMode(MenuMode mode, const UIGalleryMenuButton* button) {
    m_mode = mode;
    OnChangeMode(button);
}

void UIGalleryMainMenu::OnChangeMode(const UIGalleryMenuButton* button) {
    m_mode == MenuMode::Home ? OpenHomeMenu() : OpenSubMenu(button);
}

void UIGalleryMainMenu::OpenHomeMenu() {
    menuAnimator->SetBool("Wipe", false);
    menuAnimator->SetBool("Ring", true);
    _subMenuManager->SetMenuTitle(MenuMode::Home, nullptr);
}

void UIGalleryMainMenu::OpenSubMenu(const UIGalleryMenuButton* button) {
    _subMenuManager->ToggleSubMenu(m_mode, button);
    menuAnimator->SetBool("Wipe", true);
    if (_subMenuManager->IsCurrentWipesRing()) {
        menuAnimator->SetBool("Ring", false);
    }
}

void UIGalleryMainMenu::BackToHome() {
    _isOnlySub ? CloseMenu() : SetMenuMode(MenuMode::Home, nullptr);
}

void UIGalleryMainMenu::OnPressBackButton() {
    m_isPlessingButton = true;
    if (m_mode == MenuMode::Closed) {
        return;
    }
    if (m_mode != MenuMode::Home) {
        if (_subMenuManager->IsOpenedConfirm()) {
            _subMenuManager->ForceCloseConfirm();
            return;
        }
        if (!OnCancelSubMenu()) {
            return;
        }
        if (!_isOnlySub) {
            PlaySeCancel();
            SetMenuMode(_subMenuManager->GetParentMenuMode(), nullptr);
            return;
        }
    }
    CloseMenu();
}

bool UIGalleryMainMenu::OnCancelSubMenu() {
    return _subMenuManager->OnCancelButton();
}

void UIGalleryMainMenu::OpenConfirm(std::string text, std::function<void(bool)> onDecide) {
    _subMenuManager->OpenConfirm({std::move(text), std::move(onDecide)});
}

// The stage

void UIGalleryMainMenu::SetCharaActive(CharaID chara, bool isActive) {
    isActive ? m_player->Chara().ShowChara(chara) : m_player->Chara().HideChara(chara);
}

bool UIGalleryMainMenu::CanCharaVisible(CharaID chara, bool isAddChara) const {
    return !isAddChara || m_player->Chara().IsAbleCharaVisible() || CheckVisibleChara(chara);
}

bool UIGalleryMainMenu::CheckVisibleChara(CharaID chara) const {
    return m_player->Chara().IsCharaVisible(chara);
}

void UIGalleryMainMenu::SetCharaMotion(CharaID chara, int motionId) {
    GalleryCharaController::SetCharaMotion(chara, motionId);
}

void UIGalleryMainMenu::ChangeScene(SceneDefine next) {
    m_player->ChangeScene(next, nullptr);
}

bool UIGalleryMainMenu::IsUnlockContent(GameFlags flag) const {
    return _unlockChecker->IsUnlockCheck(flag);
}

} // namespace Halvern
