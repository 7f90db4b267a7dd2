/*
 * Runs the gallery menu's modes on top of the shared menu base. Opening, a button press and Back
 * all end in `SetMenuMode`, which stores the mode and then shows either the home ring or a panel.
 * The panels are kept by a sub menu component, while requests about characters and scenes are
 * passed on to the player object. The animator is stepped by hand from here.
 */
#include "title/gallery/menu/gallery_main_menu.h"

#include "core/platform/phone/vr_platform_none.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "ingame/menu/main_menu_positioner.h"
#include "ingame/menu/menu_animation.h"
#include "title/gallery/gallery_player.h"
#include "title/gallery/gallery_unlock_checker.h"
#include "title/gallery/menu/gallery_sub_menu.h"

namespace Halvern {

ENGINE_COMPONENT(UIGalleryMainMenu);

void UIGalleryMainMenu::Describe(Engine::Fields& fields) {
    DescribeMenu(fields);
    fields("m_player", m_player)("_unlockChecker", _unlockChecker);
}

// Life

void UIGalleryMainMenu::Awake() {
    // Looked up on this same object, and dereferenced without a test from then on, so the two
    // components belong together.
    _subMenuManager = GetComponent<UIGallerySubMenu>();
}

SubMenuSet& UIGalleryMainMenu::SubMenus() const {
    return *_subMenuManager;
}

void UIGalleryMainMenu::Start() {
    MenuManagerBase::Start();
    SetEnabled(false);
}

void UIGalleryMainMenu::OnUpdateAnimation() {
    // When this returns true, `Close` is run ahead by the settling time in a single step before
    // `Open` starts. The ordinary step below then advances `Open` in the same frame.
    if (positioner->SetPositionToMainCamera(false)) {
        menuAnimator->Play("Close");
        menuAnimator->Step(MENU_SETTLING_SECONDS);
        menuAnimator->Play("Open");
    }
    menuAnimator->Step(Engine::Time::Delta());
}

void UIGalleryMainMenu::OnToggledMenu(bool isOpen) {
    // A flat screen shows little of the world around the menu, which follows the view only once it has turned well
    // away: the view keeps still while the menu is open, as it does in the story.
    if (const Ref<VRPlatformNone> phone = VRPlatformNone::Current()) {
        isOpen ? phone->SetLimitRotation(Vector2(0), Vector2(0)) : phone->ResetLimitRotation();
    }
}

// What is allowed

bool UIGalleryMainMenu::IsMenuAvailable() const {
    return IsFreeOfBusy();
}

bool UIGalleryMainMenu::GetProhibitions(MenuMode target) const {
    return ProhibitionAt(Engine::ToInt(target));
}

void UIGalleryMainMenu::SetProhibitions(MenuMode target, bool flag) {
    SetProhibitionAt(Engine::ToInt(target), flag);
}

void UIGalleryMainMenu::ResetProhibitions() {
    m_fixedMode = MenuMode::Home;
    ClearProhibitions();
}

// Opening and closing

void UIGalleryMainMenu::OpenMenu(MenuMode initialMode) {
    // Availability is tested only for `Home`, and before the swap. With a fixed mode of
    // `Background`, a request for `Home` is checked and then opens `Background`.
    if (initialMode == MenuMode::Home) {
        if (!IsMenuAvailable()) {
            return;
        }
        initialMode = m_fixedMode;
    }
    BeginOpening();
    SetMenuMode(initialMode, nullptr);
    // Compared after the swap above, so a fixed mode other than `Home` also counts as an opening
    // at a panel.
    FinishOpening(initialMode != MenuMode::Home);
}

void UIGalleryMainMenu::SetOpen(bool isOpen) {
    m_player->ChangeMarkerState(isOpen);
    MenuManagerBase::SetOpen(isOpen);
}

// Modes

void UIGalleryMainMenu::SetMenuMode(MenuMode mode, const UIGalleryMenuButton* button) {
    m_mode = mode;
    // Reads `m_mode` rather than taking it as an argument, so the mode has to be stored first.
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
    // Concerns the current panel, so the toggle has to come first. A panel that does not wipe the
    // ring leaves `Ring` as it was.
    if (_subMenuManager->IsCurrentWipesRing()) {
        menuAnimator->SetBool("Ring", false);
    }
}

void UIGalleryMainMenu::BackToHome() {
    _isOnlySub ? CloseMenu() : SetMenuMode(MenuMode::Home, nullptr);
}

void UIGalleryMainMenu::OnPressBackButton(bool isDeviceBackButton) {
    // Not cleared when the menu closes: it tells of a press at some time, not of one being held.
    m_isPlessingButton = true;
    MenuManagerBase::OnPressBackButton(isDeviceBackButton);
}

void UIGalleryMainMenu::ReturnFromSubMenu(bool /*isDeviceBackButton*/) {
    // The null button marks this as a step back, not a step deeper.
    SetMenuMode(_subMenuManager->GetParentMenuMode(), nullptr);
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
    // Somebody already on a full stage may be added again, as that needs no further place: the
    // first two terms are false and the third is true. Removing passes at the first term.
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
