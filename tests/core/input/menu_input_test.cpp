/*
 * Plays edge slides against the main menu of a running scenario and walks a MenuArrangement over
 * buttons with explicit links. The slide tests depend on three things: whether the menu is open,
 * whether the guide is displayed, and whether the scenario has a menu at all. Each of them starts
 * the same waiting scenario, changes one condition and repeats the same stroke.
 */
#include "core/app/master_manager.h"
#include "core/input/menu_arrangement.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "engine/scene/scenes.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/menu/widgets/menu_button_floater.h"
#include "support/game_test.h"

namespace Halvern {
namespace {

// Starts close to the left edge and ends beyond the middle; the wait lets the menu finish opening
// or closing before it is asked.
constexpr std::string_view SLIDE_FROM_THE_LEFT = "swipe 0.02 0.5 0.7 0.5 0.3\nwait 1.5";

class MenuInputTest : public Testing::GameTest {
protected:
    // The scenario holds a single long Wait, so it does not end during a test. Files a test adds
    // must be written before this call, because it boots the game.
    void StartAScenarioThatWaits() {
        m_content.Write("Tables/SequenceData11000.csv",
                        "Version,7,,,\nCommandType,DataInt,DataFloat,DataString,Note\nWait,,1000,,\n");
        m_content.Write("Tables/ScenarioData11000.csv", "Chara,TextJp,TextEg,TextChS,TextChT,Voice\n100,a,a,a,a,\n");
        Boot();
        MasterManager::Instance()->StartInGame(11000);
        Play("wait 2");
    }
};

TEST_F(MenuInputTest, TheEdgeSlideClosesTheMenuAndOpensItOnlyWithoutTheGuide) {
    StartAScenarioThatWaits();
    Play(SLIDE_FROM_THE_LEFT);
    // The guide has not been switched off yet, so the slide leaves the closed menu closed.
    EXPECT_FALSE(MainMenuManager::Instance()->IsOpened());

    GameData::Instance()->ConfigData().DisplayGuide.SetValue(false);
    Play(SLIDE_FROM_THE_LEFT);
    EXPECT_TRUE(MainMenuManager::Instance()->IsOpened());

    GameData::Instance()->ConfigData().DisplayGuide.SetValue(true);
    Play(SLIDE_FROM_THE_LEFT);
    // The guide is displayed again, yet the slide works: it blocks only the opening, never the
    // closing.
    EXPECT_FALSE(MainMenuManager::Instance()->IsOpened());
}

TEST_F(MenuInputTest, TheEdgeSlideThatClosesTheMenuTurnsNoCamera) {
    StartAScenarioThatWaits();
    // The angle of the rotation that leads from the old view to the present one, whatever its
    // axis.
    const auto degreesTurned = [](const Quaternion& from) {
        const Quaternion now = PlayAreaManager::Instance()->EyeCamera()->Object().Rotation();
        return glm::degrees(glm::angle(now * glm::inverse(from)));
    };
    // Taken before the menu opens, so a turn caused by opening it would be noticed as well.
    const Quaternion before = PlayAreaManager::Instance()->EyeCamera()->Object().Rotation();
    MainMenuManager::Instance()->OpenMenu(MainMenuManager::MenuMode::Home);
    Play(std::string("wait 1\n").append(SLIDE_FROM_THE_LEFT));
    ASSERT_FALSE(MainMenuManager::Instance()->IsOpened());
    EXPECT_LT(degreesTurned(before), 0.01f);

    // The same stroke away from the edge turns it.
    Play("swipe 0.3 0.5 0.7 0.5 0.3\nwait 1.5");
    // Shows that a stroke can turn the camera here; without it, the small angle above would prove
    // nothing.
    EXPECT_GT(degreesTurned(before), 1);
}

TEST_F(MenuInputTest, TheEdgeSlideOpensNoMenuInAScenarioThatHasNone) {
    m_content.Write("Settings/DisableMainMenuSequence.yaml", "{type: DisableMainMenuSequence, sequenceIds: [11000]}");
    StartAScenarioThatWaits();
    // Without the guide the slide would open the menu in an ordinary scenario, so only the setting
    // can keep it closed.
    GameData::Instance()->ConfigData().DisplayGuide.SetValue(false);
    Play(SLIDE_FROM_THE_LEFT);
    EXPECT_FALSE(MainMenuManager::Instance()->IsOpened());
}

TEST_F(MenuInputTest, AnArrangementPassesOverInactiveButtonsAndGivesUpOnARing) {
    m_content.Write("Item.yaml", R"(
components: {RectTransform: {}, Button: {navigation: Explicit}, MenuButtonFloater: {buttonComponent: ., floatTarget: .}}
)");
    m_content.Write("Scenes/020MainTitle.yaml", R"(
objects:
  - {name: Hidden, prefab: Item, active: false, components: {Button: {down: /Last, up: /Lost}}}
  - {name: First, prefab: Item, components: {Button: {down: /Hidden}}}
  - {name: Lost, prefab: Item, active: false, components: {Button: {up: /Hidden}}}
  - {name: Last, prefab: Item, components: {Button: {up: /Hidden}}}
)");
    Boot();
    // Inactive buttons are included on purpose: the links lead through them. The selection still
    // starts at First, the first active one.
    MenuArrangement menu(Engine::Scenes::Active()->FindAll<MenuButtonFloater>(Engine::Search::IncludeInactive));
    EXPECT_EQ(menu.GetSelect()->Name(), "First");
    // First leads down to Hidden, which is inactive, and Hidden leads on to Last.
    menu.Down();
    EXPECT_EQ(menu.GetSelect()->Name(), "Last");
    // Last leads up to Hidden, Hidden to Lost, and Lost back to Hidden. All of them are inactive,
    // so the search must end and leave Last selected.
    menu.Up();
    // A list with nothing but a null button must not take the selection away.
    menu.SetSubMenuBottons(MenuArrangement::ButtonList{nullptr});
    EXPECT_EQ(menu.GetSelect()->Name(), "Last");

    EXPECT_FALSE(MenuArrangement({}).FindButton(Engine::UP));
}

} // namespace
} // namespace Halvern
