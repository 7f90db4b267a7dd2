#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

class UIGalleryMainMenu;
class UIGalleryMenuCaller;

/// What a finger opens the closed menu with: a button in a corner or, once the player has hidden the interface, an
/// unseen one that covers the screen. A swipe that looks around presses nothing where it ends.
class GalleryScreenButtons : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;

    /// Closes the menu, and leaves nothing on the screen until it opens again.
    void HideInterface();

private:
    void Update() override;
    void LateUpdate() override;

    Ref<UIGalleryMainMenu> m_mainMenu;
    Ref<UIGalleryMenuCaller> m_menuCaller;
    Ref<GameObject> m_cornerButton;
    Ref<GameObject> m_unseenButton;
    bool m_isHidden = false;
    /// In pixels.
    Vector2 m_touchStart{0};
};

} // namespace Halvern
