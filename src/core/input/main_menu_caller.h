#pragma once

#include <memory>

#include "data/story/scenario_rules.h"
#include "foundation/updateable_component.h"

namespace Halvern {

/// Turns the device's "back" into the in-game menu's. On the phone that is a slide from the left edge of the screen;
/// it also opens the menu when the player has switched off the buttons on the screen, as nothing else then can.
/// It rests on the title and while the application is busy.
class MainMenuCaller : public UpdateableComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float delta) override;

    /// Goes back one step in an open menu.
    void OnCancelButtonPressed();
    /// The same, but a closed menu is opened, unless the running scenario forbids that.
    void OnPlusButtonPressed();

private:
    void ListenToPhone();
    void ListenToHeadset();

    /// Whether the gestures are honoured.
    bool canOpenManually = true;
    /// Whether a headset's back button reaches the menu.
    bool useDeviceMenu = true;
    std::shared_ptr<DisableMainMenuSequence> disableMainMenuSequence;
};

} // namespace Halvern
