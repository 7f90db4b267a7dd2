/*
 * Polls the device in each update and turns a cancel or back press into one step of the gallery's
 * menu. An open menu goes back, and a closed one opens at home if that is enabled.
 */
#include "title/gallery/menu/gallery_menu_caller.h"

#include "core/app/master_manager.h"
#include "core/input/game_input_manager.h"
#include "title/gallery/menu/gallery_main_menu.h"

namespace Halvern {
ENGINE_COMPONENT(UIGalleryMenuCaller);

void UIGalleryMenuCaller::Describe(Engine::Fields& fields) {
    fields("canOpenManually", canOpenManually)("useDeviceMenu", useDeviceMenu);
    fields("m_mainMenu", m_mainMenu)("isEnableMenuOpen", isEnableMenuOpen);
}

void UIGalleryMenuCaller::DescribeActions(Engine::Actions& actions) {
    actions("OnCancelButtonPressed", &UIGalleryMenuCaller::OnCancelButtonPressed);
}

void UIGalleryMenuCaller::OnUpdate(float /*delta*/) {
    using VRDeviceDefine::Buttons;
    using VRDeviceDefine::HandType;
    const MasterManager& master = *MasterManager::Instance();
    if (master.IsTitleScene() || master.IsBusy()) {
        return;
    }
    const GameInputManager& input = *GameInputManager::Instance();
    // On a mobile device a back press takes the other branches, and cancel is not looked at in
    // that frame.
    if (!input.IsMovileDevice() || !input.GetVRButtonDown(HandType::Both, Buttons::DeviceBack)) {
        if (canOpenManually && input.GetVRButtonDown(HandType::Both, Buttons::Cancel)) {
            OnCancelButtonPressed();
        }
    } else if (canOpenManually && useDeviceMenu && IsMenuOpened()) {
        OnCancelButtonPressed();
    } else if (canOpenManually || useDeviceMenu) {
        // Reached with the menu closed, or with just one of the two flags set even if it is open.
        // With both off, the press does nothing.
        input.OnBackFromRoot();
    }
}

bool UIGalleryMenuCaller::IsMenuOpened() const {
    return m_mainMenu && m_mainMenu->IsOpened();
}

void UIGalleryMenuCaller::OnCancelButtonPressed() {
    // `isEnableMenuOpen` guards opening only, so an open menu can still be left while it is off.
    if (IsMenuOpened()) {
        m_mainMenu->OnPressHardwareBackButton();
    } else if (m_mainMenu && isEnableMenuOpen) {
        m_mainMenu->OpenMenu(GalleryMenuMode::Home);
    }
}

} // namespace Halvern
