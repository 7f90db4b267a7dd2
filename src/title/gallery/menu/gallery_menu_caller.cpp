#include "title/gallery/menu/gallery_menu_caller.h"

#include "core/app/master_manager.h"
#include "core/input/game_input_manager.h"
#include "core/input/laser/laser_input_module.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "title/gallery/menu/gallery_main_menu.h"

namespace Halvern {
namespace {

/// How far a finger may stray and still tap, as a share of the screen's height.
constexpr float TAP_SLOP = 0.06f;

} // namespace

ENGINE_COMPONENT(UIGalleryMenuCaller);
ENGINE_COMPONENT(GalleryScreenButtons);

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
    if (!input.IsMovileDevice() || !input.GetVRButtonDown(HandType::Both, Buttons::DeviceBack)) {
        if (canOpenManually && input.GetVRButtonDown(HandType::Both, Buttons::Cancel)) {
            OnCancelButtonPressed();
        }
    } else if (canOpenManually && useDeviceMenu && IsMenuOpened()) {
        OnCancelButtonPressed();
    } else if (canOpenManually || useDeviceMenu) {
        input.OnBackFromRoot();
    }
}

bool UIGalleryMenuCaller::IsMenuOpened() const {
    return m_mainMenu && m_mainMenu->IsOpened();
}

void UIGalleryMenuCaller::OnCancelButtonPressed() {
    if (IsMenuOpened()) {
        m_mainMenu->OnPressHardwareBackButton();
    } else if (m_mainMenu && isEnableMenuOpen) {
        m_mainMenu->OpenMenu(GalleryMenuMode::Home);
    }
}

void GalleryScreenButtons::Describe(Engine::Fields& fields) {
    fields("m_mainMenu", m_mainMenu)("m_menuCaller", m_menuCaller);
    fields("m_cornerButton", m_cornerButton)("m_unseenButton", m_unseenButton);
}

void GalleryScreenButtons::DescribeActions(Engine::Actions& actions) {
    actions("HideInterface", &GalleryScreenButtons::HideInterface);
}

void GalleryScreenButtons::HideInterface() {
    m_mainMenu->CloseMenu();
    m_isHidden = true;
}

void GalleryScreenButtons::Update() {
    const std::span<const Engine::Touch> touches = Engine::Input::Touches();
    if (touches.empty()) {
        return;
    }
    const Engine::Touch& finger = touches.front();
    if (finger.phase == Engine::TouchPhase::Began) {
        m_touchStart = finger.position;
    } else if (glm::distance(finger.position, m_touchStart) > TAP_SLOP * static_cast<float>(Engine::Screen::Height())) {
        LaserInputModule::Module()->SpendPress();
    }
}

void GalleryScreenButtons::LateUpdate() {
    m_isHidden = m_isHidden && !m_mainMenu->IsOpened();
    // The menu is enabled for as long as any of it can be seen.
    const bool canOpen = m_menuCaller->EnableMenuOpen() && !m_mainMenu->IsEnabled();
    m_cornerButton->SetActive(canOpen && !m_isHidden);
    m_unseenButton->SetActive(canOpen && m_isHidden);
}

} // namespace Halvern
