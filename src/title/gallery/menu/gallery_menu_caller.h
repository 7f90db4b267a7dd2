#pragma once

#include "foundation/updateable_component.h"

namespace Halvern {

class UIGalleryMainMenu;

/// Turns the device's cancel and back into opening the gallery's menu, or going back in it. A touch screen has neither,
/// so the scene binds buttons to `OnCancelButtonPressed`. It rests on the title and while the application is busy.
class UIGalleryMenuCaller : public UpdateableComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;
    void OnUpdate(float delta) override;

    bool EnableMenuOpen() const { return isEnableMenuOpen; }
    void SetEnableMenuOpen(bool isEnabled) { isEnableMenuOpen = isEnabled; }
    bool IsMenuOpened() const;

    /// Goes back one step in an open menu, and opens a closed one if that is enabled.
    void OnCancelButtonPressed();

private:
    /// Whether cancel is honoured.
    bool canOpenManually = true;
    /// Whether a headset's back button reaches the menu.
    bool useDeviceMenu = true;
    Ref<UIGalleryMainMenu> m_mainMenu;
    bool isEnableMenuOpen = false;
};

} // namespace Halvern
