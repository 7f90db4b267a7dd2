#pragma once

#include "ingame/menu/soundable_menu.h"
#include "ingame/menu/widgets/menu_button_floater.h"

namespace Halvern {

/// A radio group in which pointing at an option chooses it. The chosen option is the disabled one.
class ToggleButtonSet : public Engine::Component {
public:
    /// Its index is the number of options before it.
    void AddToggleButton(MenuButtonFloater& button);
    /// Empty when out of range.
    Ref<MenuButtonFloater> GetButton(int index) const;
    const std::vector<Ref<MenuButtonFloater>>& GetAllButton() const { return _buttonsList; }

    int CurrentValue() const { return _currentValue; }
    /// An index that is no option's leaves them all enabled.
    void SetToggle(int index);
    /// The player's choices; not those of `SetToggle`.
    Stream<int> OnSelectToggle() const { return m_selected; }
    void SetSoundableMenu(Ref<ISoundableMenu> sound) { _soundableMenu = std::move(sound); }

private:
    int _currentValue = -1;
    std::vector<Ref<MenuButtonFloater>> _buttonsList;
    Ref<ISoundableMenu> _soundableMenu;
    Subject<int> m_selected;
};

} // namespace Halvern
