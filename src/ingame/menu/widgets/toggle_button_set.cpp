/*
 * Keeps one of several buttons chosen by disabling it and enabling the rest. Pointing at an
 * enabled button is enough to choose it.
 */
#include "ingame/menu/widgets/toggle_button_set.h"

namespace Halvern {

ENGINE_COMPONENT(ToggleButtonSet);

void ToggleButtonSet::AddToggleButton(MenuButtonFloater& button) {
    const int index = static_cast<int>(_buttonsList.size());
    _buttonsList.emplace_back(button);
    // The index is fixed here, so the order of the list must not change afterwards.
    button.AcceptedForcusObservable().Subscribe(*this, [this, index] {
        if (_soundableMenu) {
            _soundableMenu->PlaySeDecide();
        }
        // Comes before the event, so that subscribers find the new value in place.
        SetToggle(index);
        m_selected.Emit(index);
    });
}

Ref<MenuButtonFloater> ToggleButtonSet::GetButton(int index) const {
    return index >= 0 && index < std::ssize(_buttonsList) ? _buttonsList[index] : nullptr;
}

void ToggleButtonSet::SetToggle(int index) {
    _currentValue = index;
    for (int option = 0; option < std::ssize(_buttonsList); ++option) {
        _buttonsList[option]->ToggleEnabled(option != index);
    }
}

} // namespace Halvern
