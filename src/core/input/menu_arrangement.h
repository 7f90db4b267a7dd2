#pragma once

#include <optional>
#include <vector>

#include "foundation/engine_types.h"

namespace Engine {
class RectTransform;
}

namespace Halvern {

class MenuButtonFloater;

/// Moves a selection up, down, left and right over a menu's buttons, as a pad does. The title menu owns one.
/// Where there is no button to move to, or none to move from, the selection stays as it is.
class MenuArrangement {
public:
    using ButtonList = std::vector<Ref<MenuButtonFloater>>;

    /// Selects the first valid button.
    explicit MenuArrangement(ButtonList buttons);

    /// It exists, is active and is enabled.
    static bool IsValidButton(const Ref<MenuButtonFloater>& button);
    /// The middle of a rectangle in the world's XY plane.
    static Vector3 GetButtonCenter(const Engine::RectTransform& rectangle);

    /// Selects the first valid button of a sub-menu that has opened, if it has one. No list changes nothing.
    void SetSubMenuBottons(const std::optional<ButtonList>& subMenuButtons);

    const ButtonList& Buttons() const { return _menuButtons; }
    const Ref<MenuButtonFloater>& GetSelect() const { return _currentButton; }

    void Up() { Move(Engine::UP); }
    void Down() { Move(-Engine::UP); }
    void Left() { Move(-Engine::RIGHT); }
    void Right() { Move(Engine::RIGHT); }
    /// The selected button's neighbour in a direction of the world, passing over inactive ones.
    Ref<MenuButtonFloater> FindButton(const Vector3& direction) const;

private:
    void Move(const Vector3& direction);
    void SelectFirstValid(const ButtonList& buttons);
    void LogSelection() const;

    Ref<MenuButtonFloater> _currentButton;
    ButtonList _menuButtons;
};

} // namespace Halvern
