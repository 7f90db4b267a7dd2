#pragma once

#include "data/game_data.h"
#include "ingame/menu/main_menu_manager.h"
#include "support/scenario_test.h"

namespace Testing {

/// A scenario that waits on its first line, in English, with the menu ready to open.
class MenuTest : public ScenarioTest {
protected:
    using Mode = Halvern::MainMenuManager::MenuMode;
    static constexpr int SCENARIO = 11900;

    void StartPlay(std::string_view rows = "Text,0 0\nText,0 1\n") {
        m_content.Write("General/ScenarioList.yaml",
                        "{type: ScenarioListData, InfoList: [{Index: 11900, SkipMode: Always, "
                        "SaveThumbnail: Textures/Thumbnails/Quay}]}");
        WriteScenario(SCENARIO, std::string(OPENING).append(rows).append("EndInGame\n"));
        StartAt(SCENARIO);
        Config().Language.SetValue(Halvern::Languages::English);
        Game().WaitUntil([] { return Menu().IsMenuAvailable(); }, "the menu");
    }

    /// Opens the ring, and taps the button of that name.
    void OpenPanel(const std::string& button) {
        Menu().OpenMenu(Mode::Home);
        Play("tap-object Ring/" + button + "\nwait 0.5");
    }

    static Halvern::MainMenuManager& Menu() { return *Halvern::MainMenuManager::Instance(); }
    static Halvern::ConfigSave& Config() { return Halvern::GameData::Instance()->ConfigData(); }
    /// On or under the menu's object of that name.
    template <typename T>
    static Engine::Ref<T> Part(std::string_view name) {
        return Menu().Object().FindDescendant(name)->GetComponentInChildren<T>(Engine::Search::IncludeInactive);
    }
};

} // namespace Testing
