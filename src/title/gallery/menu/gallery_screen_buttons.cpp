#include "title/gallery/menu/gallery_screen_buttons.h"

#include "core/input/laser/laser_input_module.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "title/gallery/menu/gallery_main_menu.h"
#include "title/gallery/menu/gallery_menu_caller.h"

namespace Halvern {
namespace {

/// How far a finger may stray and still tap, as a share of the screen's height.
constexpr float TAP_SLOP = 0.06f;

} // namespace

ENGINE_COMPONENT(GalleryScreenButtons);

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
