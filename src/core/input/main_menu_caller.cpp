/*
 * Turns the back, cancel and slide inputs into opening, closing or stepping back in the main menu.
 * Each update goes to one of two listeners, by the kind of device, and neither runs while the
 * master is busy or on the title. Both listeners close through OnCancelButtonPressed, but only the
 * phone's slide can open the menu here.
 */
#include "core/input/main_menu_caller.h"

#include "core/app/master_manager.h"
#include "core/input/game_input_manager.h"
#include "core/input/laser/laser_input_module.h"
#include "core/platform/phone/vr_platform_none.h"
#include "data/game_data.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/stage/in_game_manager.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

using VRDeviceDefine::Buttons;

const GameInputManager& Input() {
    return *GameInputManager::Instance();
}

bool WasPressed(Buttons button) {
    return Input().GetVRButtonDown(VRDeviceDefine::HandType::Both, button);
}

} // namespace

ENGINE_COMPONENT(MainMenuCaller);

void MainMenuCaller::Describe(Engine::Fields& fields) {
    fields("canOpenManually", canOpenManually)("useDeviceMenu", useDeviceMenu);
    fields("disableMainMenuSequence", disableMainMenuSequence);
}

void MainMenuCaller::OnUpdate(float /*delta*/) {
    const MasterManager& master = *MasterManager::Instance();
    if (!master.IsBusy() && !master.IsTitleScene()) {
        Input().IsMovileDevice() ? ListenToHeadset() : ListenToPhone();
    }
}

void MainMenuCaller::ListenToPhone() {
    if (!canOpenManually) {
        return;
    }
    const Ref<VRPlatformNone> phone = VRPlatformNone::Current();
    // Without a phone platform there is no slide, and the Cancel button still works.
    const bool hasSlid = phone && phone->IsDownSlideType(DeviceModule::ScreenSlideType::LeftOpen);
    // Read before the handlers run, because the slide may close the menu. The press is spent if
    // the menu was open before or is open after.
    const bool wasOpen = Input().IsMenuOpened();
    // In the game with the guide hidden, the slide opens or closes the menu. Elsewhere it only
    // acts as cancel, which does nothing while the menu is closed.
    if (hasSlid && MasterManager::Instance()->IsInGame() && !GameData::Instance()->ConfigData().DisplayGuide.Value()) {
        OnPlusButtonPressed();
    } else if (hasSlid || WasPressed(Buttons::Cancel)) {
        OnCancelButtonPressed();
    }
    // The finger is still down, over whatever the menu shows next.
    if (hasSlid && (wasOpen || Input().IsMenuOpened())) {
        LaserInputModule::Module()->SpendPress();
    }
}

void MainMenuCaller::ListenToHeadset() {
    // The device's back button is looked at first, so a Cancel in the same frame is ignored.
    if (!WasPressed(Buttons::DeviceBack)) {
        if (canOpenManually && WasPressed(Buttons::Cancel)) {
            OnCancelButtonPressed();
        }
    } else if (canOpenManually && useDeviceMenu && Input().IsMenuOpened()) {
        OnCancelButtonPressed();
    } else if (canOpenManually || useDeviceMenu) {
        // Reached with the menu closed, or with just one of the two flags set even if it is open.
        // With neither flag, back does nothing.
        Input().OnBackFromRoot();
    }
}

void MainMenuCaller::OnCancelButtonPressed() {
    if (Input().IsMenuOpened()) {
        MainMenuManager::Instance()->OnPressHardwareBackButton();
    }
}

void MainMenuCaller::OnPlusButtonPressed() {
    if (Input().IsMenuOpened()) {
        OnCancelButtonPressed();
    } else if (MainMenuManager::HasInstance() && InGameManager::HasInstance()) {
        const int scenarioId = InGameManager::Timeline()->LoadedScenarioID();
        // Without a list no scenario is barred. The list stops only opening, since an open menu
        // has already been handled above.
        if (!disableMainMenuSequence || !disableMainMenuSequence->Contains(scenarioId)) {
            MainMenuManager::Instance()->OpenMenu(MainMenuManager::MenuMode::Home);
        }
    }
}

} // namespace Halvern
