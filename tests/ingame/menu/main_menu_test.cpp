/*
 * Drives the in-game menu by taps, by the hardware back button and by direct calls, and checks
 * which mode it ends up in. Most tests start with StartPlay, which holds a scenario at its first
 * line until the menu may open, and then go through OpenPanel. They cover leaving panels,
 * prohibitions, busy times, the confirm dialog, the menu's place before the head, its clock and
 * its save slots. The last test needs no game and steps KeyRepeat by hand.
 */
#include "core/app/master_manager.h"
#include "core/platform/play_area_manager.h"
#include "engine/ui/button.h"
#include "ingame/menu/main_menu_positioner.h"
#include "ingame/menu/menu_clock.h"
#include "ingame/menu/menu_test.h"
#include "ingame/menu/panels/file_info.h"
#include "ingame/menu/panels/sub_menu_confirm.h"
#include "ingame/stage/game_window_positioner.h"
#include "ingame/stage/main_position.h"

namespace Halvern {
namespace {

using testing::ElementsAre;
using MainMenu = Testing::MenuTest;

TEST_F(MainMenu, BackLeavesOneLevelAtATimeAndTheMenuThenRests) {
    StartPlay();
    std::vector<bool> toggles;
    Menu().OnToggleMenu().Subscribe(m_owner, [&](bool isOpen) { toggles.push_back(isOpen); });
    OpenPanel("Help");
    EXPECT_EQ(Menu().Mode(), Mode::Help);
    Play("tap-text Back\nwait 0.5");
    EXPECT_EQ(Menu().Mode(), Mode::Home);

    // The second panel is left by the hardware button instead of the drawn one; both must lead
    // back to the ring.
    Play("tap-object Ring/Title\nwait 0.5");
    Menu().OnPressHardwareBackButton();
    EXPECT_EQ(Menu().Mode(), Mode::Home);

    Play("wait 0.5\ntap-text Back\nwait 1\nwait-text Line 0");
    // Moving between the ring and its panels reports nothing: for all the steps above there is one
    // opening and one closing.
    EXPECT_THAT(toggles, ElementsAre(true, false));
    EXPECT_FALSE(Menu().IsEnabled());
}

TEST_F(MainMenu, OutsidePlayItOpensOnlyAtAPanelAndBackClosesIt) {
    Boot();
    Game().Wait(3);
    // The ring is refused outside play, while a panel opened directly is allowed. Back then has no
    // ring to return to and closes the menu.
    Menu().OpenMenu(Mode::Home);
    EXPECT_FALSE(Menu().IsOpened());

    Menu().OpenMenu(Mode::Config);
    Play("tap-object MessageSpeed/Choices/Option4\ntap-object BackPlace/Back");
    // The number in the choice's name is not the value stored: Option4 stands for step 2.
    EXPECT_EQ(Config().MessageSpeed.Value(), 2);
    EXPECT_FALSE(Menu().IsOpened());
}

TEST_F(MainMenu, ProhibitionsHoldUntilTheyAreReset) {
    StartPlay();
    Menu().SetIsProhibitByCommand(true);
    Menu().OpenMenu(Mode::Home);
    EXPECT_FALSE(Menu().IsOpened());

    Menu().SetIsProhibitByCommand(false);
    // Only a real panel can be prohibited. For Closed, Blank and MAX the call must change nothing,
    // so reading them back gives false.
    for (const Mode mode : {Mode::Save, Mode::Closed, Mode::Blank, Mode::MAX}) {
        Menu().SetProhibitions(mode, true);
        EXPECT_EQ(Menu().GetProhibitions(mode), mode == Mode::Save);
    }
    OpenPanel("Save");
    // OpenPanel still opens the ring, but the tap on the prohibited Save button leads nowhere.
    EXPECT_EQ(Menu().Mode(), Mode::Home);
    Menu().CloseMenu();

    // A fixed mode replaces the one asked for, and Back closes the menu from there instead of
    // going to the ring.
    Menu().SetFixedMode(Mode::Help);
    Menu().OpenMenu(Mode::Home);
    EXPECT_EQ(Menu().Mode(), Mode::Help);
    Menu().OnPressHardwareBackButton();
    EXPECT_FALSE(Menu().IsOpened());

    // Starting play anew resets both the fixed mode and the prohibitions.
    MasterManager::Instance()->StartInGame(SCENARIO);
    EXPECT_EQ(Menu().FixedMode(), Mode::Home);
    EXPECT_FALSE(Menu().GetProhibitions(Mode::Save));
}

TEST_F(MainMenu, ACommandClosesItOnlyWhenItIsOpen) {
    // The three-second wait leaves time to open the menu. The first command then closes it, and
    // the later ones find it closed and must not report another closing.
    StartPlay("Wait,,3\nProhibitOpenMenu,1\nProhibitOpenMenu,0\nMessageForceMode,4\nMessageForceMode,0\nText,0 0\n");
    std::vector<bool> toggles;
    Menu().OnToggleMenu().Subscribe(m_owner, [&](bool isOpen) { toggles.push_back(isOpen); });
    Menu().OpenMenu(Mode::Home);
    Play("wait-text Line 0");
    EXPECT_THAT(toggles, ElementsAre(true, false));
}

TEST_F(MainMenu, VanishesWhileBusyAndStaysAwayForFortyQuietFrames) {
    StartPlay();
    const auto beBusy = [this] {
        MasterManager::Instance()->AddBusy(Player());
        // Busy has to last for some frames, so that the menu's own update gets to see it.
        Game().WaitFrames(2);
        MasterManager::Instance()->RemoveBusy(Player());
    };
    OpenPanel("Help");
    beBusy();
    EXPECT_FALSE(Menu().IsOpened());
    EXPECT_FALSE(Menu().IsEnabled());

    // The second busy time must start the count over. Of the 30 quiet frames before it none may
    // count: 38 more are still too few, though 68 have passed in all, and 42 are enough.
    Game().WaitFrames(30);
    beBusy();
    Game().WaitFrames(38);
    EXPECT_FALSE(Menu().IsMenuAvailable());
    Game().WaitFrames(4);
    OpenPanel("Help");
    EXPECT_EQ(Menu().Mode(), Mode::Help);
}

TEST_F(MainMenu, ClosingDropsAnOpenQuestionUnanswered) {
    StartPlay();
    std::vector<bool> answers;
    const auto ask = [&] {
        Menu().OpenMenu(Mode::Blank);
        Menu().OpenConfirm("Tea?", [&](bool yes) { answers.push_back(yes); });
        Play("wait-text Tea?");
    };
    // Both ways of closing are tried through pointers to the member functions, each on a question
    // asked afresh.
    for (const auto close : {&MainMenuManager::CloseMenu, &MainMenuManager::ForceDisappearMenu}) {
        ask();
        (Menu().*close)();
        EXPECT_FALSE(Part<SubMenuConfirm>("Confirm")->IsVisible());
    }
    ask();
    Menu().OnPressHardwareBackButton();
    EXPECT_TRUE(answers.empty()) << "Back is refused while the dialog animates";
    Play("wait 0.5\ntap-text Yes\nwait-no-text Tea?");
    // Just one answer, from the last question: the two that were closed must never have called
    // back.
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(MainMenu, IsPlacedLevelAndOnlyFollowsALargeTurn) {
    StartPlay();
    const Ref<MainMenuPositioner> positioner = Engine::Scenes::Find<MainMenuPositioner>();
    const Ref<GameObject> head = PlayAreaManager::Instance()->HeadTransform();
    const auto degreesOff = [](float pitch, float yaw) {
        // Measured against a rotation without roll, so any tilt left in the menu counts as an
        // error.
        return Engine::Angle(Menu().Object().Parent()->Rotation(), Engine::FromEuler(pitch, yaw, 0));
    };
    // The head is tilted by 30 degrees, but the menu must take over only its yaw of 100 and stand
    // level.
    head->SetEulerAngles({0, 100, 30});
    positioner->SetPositionToMainCamera(true);
    EXPECT_LT(degreesOff(0, 100), 0.1f);
    // Without force the menu stays put for a small turn: 19 degrees of pitch leave it alone, while
    // 21 make it follow the head.
    head->SetEulerAngles({-19, 100, 0});
    EXPECT_FALSE(positioner->SetPositionToMainCamera(false));
    head->SetEulerAngles({-21, 100, 0});
    EXPECT_TRUE(positioner->SetPositionToMainCamera(false));
    EXPECT_LT(degreesOff(-21, 100), 0.1f);

    const Ref<GameWindowPositioner> rig = MainPosition::WindowPositioner();
    // With the window fixed to the front, its own yaw and pitch count and the head's no longer do.
    rig->SetIsFixedToFront(true);
    rig->SetIsFixVertical(true);
    rig->SetFrontFixYaw(40);
    rig->SetFrontFixPitch(10);
    positioner->SetPositionToMainCamera(true);
    EXPECT_LT(degreesOff(10, MainPosition::MainTransform()->EulerAngles().y + 40), 0.1f);
}

TEST_F(MainMenu, TheClockCountsTwelveHoursFromZero) {
    using namespace std::chrono_literals;
    Boot();
    const auto reading = [](std::chrono::milliseconds time) {
        Part<MenuClock>("Clock")->UpdateImagesByTime(time);
        std::string text;
        for (const char* name : {"HourTens", "HourUnits", "MinuteTens", "MinuteUnits", "HalfDay"}) {
            // Joins the names of the sprites shown, so that one string holds the digits and the
            // half of the day.
            text += Part<Engine::UIImage>(name)->GetSprite()->Name();
        }
        // The colon is hidden by its alpha, so its colour tells whether it shows.
        return text + (Part<Engine::UIImage>("Colon")->GetColor().a > 0 ? ":" : "");
    };
    // Midnight reads 00 but noon reads 12. The colon blinks within each second: it still shows at
    // 499 milliseconds and is gone at 500.
    EXPECT_EQ(reading(5min), "0005AM:");
    EXPECT_EQ(reading(12h + 30min + 499ms), "1230PM:");
    EXPECT_EQ(reading(13h + 7min + 500ms), "0107PM");
    EXPECT_EQ(reading(23h + 59min), "1159PM:");
}

TEST_F(MainMenu, AShrunkenSlotTakesNoTapInAWindowOfAnyShape) {
    // 16:9, and a phone held upright, where the menu is drawn larger to fill the wider view.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        // The window's size has to be set before StartPlay launches the game.
        m_options.launch.width = width;
        m_options.launch.height = height;
        StartPlay();
        OpenPanel("Save");
        const Ref<FileInfoPage> page = Part<FileInfoPage>("FilePanel");
        const Ref<Engine::Button> slot = page->Object().Children().at(1)->GetComponent<Engine::Button>();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        // The button is switched in an update, so each change of scale needs a frame before it is
        // checked.
        Game().WaitFrames(1);
        EXPECT_TRUE(slot->IsEnabled()) << size;
        // Below the smallest scale at which the menu's buttons take taps.
        page->Object().SetLocalScale(Vector3(0.5f));
        Game().WaitFrames(1);
        EXPECT_FALSE(slot->IsEnabled()) << size;
        page->Object().SetLocalScale(Vector3(1));
        Game().WaitFrames(1);
        EXPECT_TRUE(slot->IsEnabled()) << size;
    }
}

TEST(KeyRepeat, StepsAtOnceAndThenAfterASecondAtIntervals) {
    KeyRepeat repeat;
    std::vector<int> steps;
    for (int frame = 0; frame < 24; ++frame) {
        // A sixteenth of a second adds up without rounding. Frame 16 comes exactly one second
        // after the press and gives no step yet; frame 17 gives one, and then every third frame,
        // 0.1875 seconds apart.
        if (repeat.Update(frame == 0, true, 1.0f / 16)) {
            steps.push_back(frame);
        }
    }
    EXPECT_THAT(steps, ElementsAre(0, 17, 20, 23));
    // Letting go gives no step however long the frame, and it drops the time held so far: half a
    // second of holding afterwards is again too short for a repeat.
    EXPECT_FALSE(repeat.Update(false, false, 1));
    EXPECT_FALSE(repeat.Update(false, true, 0.5f));
}

} // namespace
} // namespace Halvern
