/*
 * Keeps one button of a menu selected and moves that selection by asking the engine's UI
 * navigation for a neighbour. The constructor and an opening sub-menu choose through
 * SelectFirstValid, while the four direction moves go through Move to FindButton. Each of these
 * paths replaces the selection only once it has found another button.
 */
#include "core/input/menu_arrangement.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/clock.h"
#include "engine/ui/button.h"
#include "ingame/menu/widgets/menu_button_floater.h"

namespace Halvern {

MenuArrangement::MenuArrangement(ButtonList buttons) : _menuButtons(std::move(buttons)) {
    SelectFirstValid(_menuButtons);
    LogSelection();
}

bool MenuArrangement::IsValidButton(const Ref<MenuButtonFloater>& button) {
    return button && button->Object().IsActiveInHierarchy() && button->IsButtonEnabled();
}

Vector3 MenuArrangement::GetButtonCenter(const Engine::RectTransform& rectangle) {
    return {Vector2(rectangle.WorldCenter()), 0};
}

void MenuArrangement::SetSubMenuBottons(const std::optional<ButtonList>& subMenuButtons) {
    if (!subMenuButtons) {
        return;
    }
    SelectFirstValid(*subMenuButtons);
    // A sub-menu without a valid button leaves the earlier selection standing, so the main list is
    // tried only when nothing is selected at all.
    if (!_currentButton) {
        SelectFirstValid(_menuButtons);
    }
    LogSelection();
}

Ref<MenuButtonFloater> MenuArrangement::FindButton(const Vector3& direction) const {
    if (!_currentButton) {
        return nullptr;
    }
    // Navigation links may form a ring. If inactive A leads to inactive B and B back to A, the
    // second insert of A fails and the search ends with null instead of looping forever.
    std::unordered_set<const Engine::Selectable*> passed;
    Ref<Engine::Selectable> next = _currentButton->ButtonComponent()->FindSelectable(direction);
    while (next && !next->Object().IsActiveInHierarchy()) {
        next = passed.insert(next.Get()).second ? next->FindSelectable(direction) : nullptr;
    }
    if (!next) {
        return nullptr;
    }
    Log::Info("{0}:Target:{1}", Engine::Time::Frame(), next->Object());
    return next->GetComponent<MenuButtonFloater>();
}

void MenuArrangement::Move(const Vector3& direction) {
    if (const Ref<MenuButtonFloater> next = FindButton(direction)) {
        _currentButton = next;
    }
}

void MenuArrangement::SelectFirstValid(const ButtonList& buttons) {
    if (const auto valid = std::ranges::find_if(buttons, IsValidButton); valid != buttons.end()) {
        _currentButton = *valid;
    }
}

void MenuArrangement::LogSelection() const {
    if (_currentButton) {
        Log::Info(_currentButton->ToString());
    }
}

} // namespace Halvern
