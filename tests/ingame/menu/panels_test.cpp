/*
 * Drives the in-game menu's panels with scripted taps and swipes, then checks what the player
 * would find: option values, slot pictures, recorded pages and backlog rows. Most tests begin with
 * StartPlay, bring a panel up with OpenPanel and go on with Play, whose scripts run one step to a
 * line. Boot stands for a restart, so whatever holds after it must have been stored. Save slots
 * and backlog lines are read from the objects on the panel as well as from the game's own data.
 */
#include "commands/text_command.h"
#include "core/app/master_manager.h"
#include "engine/ui/label.h"
#include "ingame/menu/menu_test.h"
#include "ingame/menu/panels/config_options.h"
#include "ingame/menu/panels/file_info.h"
#include "ingame/menu/panels/sub_menu_backlog.h"
#include "ingame/menu/widgets/multi_page.h"
#include "scenario/messages/message_player.h"

namespace Halvern {
namespace {

using testing::ElementsAre;
using MenuPanels = Testing::MenuTest;

TEST_F(MenuPanels, EverySettingTakesEffectAtOnceAndSurvivesARestart) {
    StartPlay();
    // Called once straight after the taps and once after Boot, so the same expectations cover both
    // the immediate effect and the stored values.
    const auto expectChanged = [] {
        // Choices are counted from zero and start at -2: Option0 gives -2 here, and Option3 gives
        // 1 for the camera below.
        EXPECT_EQ(Config().MessageSpeed.Value(), -2);
        EXPECT_EQ(Config().CameraMoveSpeed.Value(), 1);
        EXPECT_TRUE(Config().CameraHorizontalReverse.Value());
        EXPECT_TRUE(Config().CameraVerticalReverse.Value());
        EXPECT_TRUE(Config().DisableVibrate.Value());
        EXPECT_FALSE(Config().DisplaySubTitle.Value());
        EXPECT_FALSE(Config().DisplayGuide.Value());
        // Segment n stands for (n + 1) / 10, so Segment8 gives 0.9 and Segment0 gives 0.1, not
        // silence. ElementsAre compares floats exactly, so a volume must equal its literal to the
        // last bit.
        EXPECT_THAT((std::array{Config().MasterVolume.Value(), Config().BgmVolume.Value(), Config().SeVolume.Value(),
                                Config().VoiceVolume.Value()}),
                    ElementsAre(0.9f, 0.1f, 0.3f, 0.4f));
    };
    OpenPanel("Settings");
    // Turning pages and leaving without a choice must not write the configuration.
    Play(R"(tap-object Paged/Next
            tap-object Paged/Previous
            tap-text Back
            wait 0.5)");
    EXPECT_EQ(CountLogged("Config Saved!"), 0);

    Play(R"(tap-object Ring/Settings
            tap-object MessageSpeed/Choices/Option0
            tap-object CameraMoveSpeed/Choices/Option3
            tap-object CameraHorizontalReverse/Choices/Option1
            tap-object CameraVerticalReverse/Choices/Option1
            tap-object Vibrate/Choices/Option1
            tap-object Paged/Next
            tap-object DisplaySubTitle/Choices/Option1
            tap-object DisplayGuide/Choices/Option1
            tap-object Paged/Next
            tap-object Master/Choices/Segment8
            tap-object BGM/Choices/Segment0
            tap-object SE/Choices/Segment2
            tap-object Voice/Choices/Segment3)");
    expectChanged();
    // The first Back saves the changes. The second visit changes nothing, so the count has to stay
    // at one.
    Play("tap-text Back\nwait 0.5\ntap-object Ring/Settings\nwait 0.5\ntap-text Back");
    EXPECT_EQ(CountLogged("Config Saved!"), 1);
    Boot();
    expectChanged();
}

TEST_F(MenuPanels, ASettingChosenJustBeforeTheGameEndsIsKept) {
    StartPlay();
    OpenPanel("Settings");
    // Back is not tapped here, so the choice has to be stored without the player leaving the panel
    // by its button.
    Play("tap-object CameraHorizontalReverse/Choices/Option1\nwait 0.5");
    ASSERT_TRUE(Config().CameraHorizontalReverse.Value());
    Boot();
    EXPECT_TRUE(Config().CameraHorizontalReverse.Value());
}

TEST_F(MenuPanels, StoredOptionsShowAsTheNearestChoice) {
    using Sound = SubMenuConfig::SoundTypes;
    Boot();
    // Storing and showing must be exact inverses for all ten segments. Rounding down a tenth that
    // falls slightly short would show the neighbour: segment 2 is stored as 0.3 and must not come
    // back as 1.
    for (int segment = 0; segment < 10; ++segment) {
        ConfigOptions::Store(Config(), Sound::Voice, segment);
        EXPECT_EQ(ConfigOptions::ShownIndex(Config(), Sound::Voice), segment);
    }
    // Values outside the scale go to its nearer end, -3 to segment 0 and 1e30 to segment 9, and
    // NAN counts as 0. The limit has to come before the conversion to an integer, which is
    // undefined for 1e30 and NAN.
    for (const auto& [volume, segment] : {std::pair{0.0f, 0}, {-3.0f, 0}, {1e30f, 9}, {NAN, 0}}) {
        Config().SeVolume.SetValue(volume);
        EXPECT_EQ(ConfigOptions::ShownIndex(Config(), Sound::SE), segment) << volume;
    }
    // An index is the value plus 2, which would overflow for the largest integer unless the value
    // is limited first. Index 4 is the last choice.
    Config().MessageSpeed.SetValue(std::numeric_limits<int>::max());
    EXPECT_EQ(ConfigOptions::ShownIndex(Config(), SubMenuConfig::ConfigTypes::MessageSpeed), 4);
    // MAX is not an option itself, so it has no index to show.
    EXPECT_EQ(ConfigOptions::ShownIndex(Config(), SubMenuConfig::ConfigTypes::MAX), -1);
}

TEST_F(MenuPanels, TheArrowsPassOverDisabledPagesAndTheLastPageIsRecorded) {
    StartPlay();
    OpenPanel("Load");
    const Ref<MultiPageContent> pages = Part<MultiPageContent>("FilePanel");
    // The front button is switched off while the first page shows.
    EXPECT_FALSE(pages->GetAllButtons().front()->Object().IsActiveSelf());
    // Pages are removed by a number that starts at one, while page indices start at zero. This
    // takes out index 1, so a single Next goes from 0 to 2.
    pages->RemovePage(2);
    Play("tap-object Paged/Next\nwait-text File 6\nwait-no-text Auto Save");
    // A target past the end stops at the last page. Index 2 still counts the removed page before
    // it.
    pages->GoToPage(10, true);
    EXPECT_EQ(pages->CurrentPageIndex(), 2);

    // Closed in the middle of a turn, it still opens cleanly on its first page.
    pages->PagePrev();
    Menu().CloseMenu();
    // The page being turned to is recorded, even though the turn was cut short: 0, not the 2 it
    // came from.
    EXPECT_EQ(GameData::Instance()->SystemData().LastShowedFilePage(), 0);
    OpenPanel("Load");
    Play("wait-text Auto Save\nwait-no-text File 6\ntap-object Paged/Next\ntap-text Back");
    EXPECT_EQ(GameData::Instance()->SystemData().LastShowedFilePage(), 2);
}

TEST_F(MenuPanels, ACorruptSlotCannotBeLoadedButCanBeOverwritten) {
    // The number in the file name is the slot, shown as File 1 and found at index 1 of the
    // headers; slot 0 is the autosave.
    m_data.Write("GameFile/Save/save1", "not a save");
    StartPlay();
    OpenPanel("Load");
    // In load mode the tap must bring up no question at all. The same slot in save mode has to ask
    // before it is overwritten.
    Play("tap-text File 1\nwait 0.5\nwait-no-text Yes\ntap-text Back\ntap-object Ring/Save\ntap-text File 1");
    Play("wait-text Overwrite File 1?\ntap-text Yes\nwait 0.5");
    // A save that succeeds leads back to the ring, which makes the mode a sign of success here and
    // in the failed save further down.
    EXPECT_EQ(Menu().Mode(), Mode::Home);
    EXPECT_EQ(GameData::Instance()->FindHeaders()[1].SequenceID, SCENARIO);
    TakeErrors();
}

TEST_F(MenuPanels, OnlyASlotWithoutAThumbnailShowsTheEmptyPicture) {
    StartPlay();
    ASSERT_TRUE(MasterManager::Instance()->SaveGame(GameData::INDEX_AUTOSAVE));
    // In save mode the autosave's slot is dimmed, so that its thumbnail lets through what lies under it.
    OpenPanel("Save");
    const Ref<FileInfoPage> firstPage = Part<FileInfoPage>("FilePanel");
    // On the first page a child's index is also its slot number. A picture is shown or hidden by
    // its image's enabled flag, so the flag is read rather than the object's active state.
    const auto shows = [&firstPage](int slot, std::string_view picture) {
        return firstPage->Object()
            .Children()
            .at(slot)
            ->FindDescendant(picture)
            ->GetComponent<Engine::UIImage>()
            ->IsEnabled();
    };
    EXPECT_TRUE(shows(0, "Thumbnail"));
    EXPECT_FALSE(shows(0, "Blank"));
    EXPECT_FALSE(shows(1, "Thumbnail"));
    EXPECT_TRUE(shows(1, "Blank"));
}

TEST_F(MenuPanels, AFailedSaveStaysOnThePanel) {
    StartPlay();
    OpenPanel("Save");
    // A file below save2 turns that path into a directory, so the slot's own file cannot be
    // written there.
    m_data.Write("GameFile/Save/save2/in the way", "");
    Play("tap-text File 2\nwait 0.5");
    EXPECT_EQ(Menu().Mode(), Mode::Save);
    EXPECT_FALSE(TakeErrors().empty());

    // Another slot still saves, so the failure has not locked the panel.
    Play("tap-text File 1\nwait 0.5");
    EXPECT_EQ(Menu().Mode(), Mode::Home);
    TakeErrors();
}

TEST_F(MenuPanels, TheBacklogHoldsWhatWasPlayedAndDrawsOnlyWhatIsInView) {
    std::string rows = "LogicIfFlag,0 0 1\nText,0 0\nLogicEndIf\n";
    for (int i = 0; i < 20; ++i) {
        rows += Format("Text,0 {0}\n", 1 + i % 8);
    }
    StartPlay(rows + "Text,0 9\nText,0 0\n");
    int played = 1;
    Game().WaitText("Line 1");
    Player().MessageProcessor().OnAddMessageLog().Subscribe(m_owner, [&played] { ++played; });
    while (played < 21) {
        Play("tap 0.5 0.5\nwait 0.5");
    }
    // Gives the last digit of each line in view, from top to bottom. Panels that are scrolled out
    // of sight are left out.
    const auto drawnLines = [] {
        std::string numbers;
        for (const auto& panel : Menu().Object().GetComponentsInChildren<BacklogPanel>()) {
            if (panel->IsPhisicallyVisible()) {
                numbers += panel->Object().Find("Message")->GetComponent<Engine::Label>()->Text().back();
            }
        }
        return numbers;
    };
    OpenPanel("Log");
    // The log opens at its newest end: the last six lines played are 8, 1, 2, 3, 4 and 9.
    EXPECT_EQ(drawnLines(), "812349");
    Play("swipe 0.5 0.1 0.5 0.9 0.2\nwait 3");
    EXPECT_EQ(drawnLines(), "123456");
    // Opening the log again returns it to the newest lines, wherever it was scrolled before.
    Play("tap-text Back\ntap-object Ring/Log\nwait 0.5");
    EXPECT_EQ(drawnLines(), "812349");
}

TEST_F(MenuPanels, TheBacklogRevealsNoMoreLinesThanTheScenarioHasRows) {
    StartPlay();
    Game().WaitText("Line 0");
    const Ref<SubMenuBacklog> backlog = Part<SubMenuBacklog>("BacklogPanel");
    const CommandText stray(CharaID::BASE, "Stray line", 7, "", -1, false);
    backlog->AddBacklog(stray);
    backlog->AddBacklog(stray);
    std::vector<std::string> revealed;
    // Inactive panels are searched too and then sorted out by their own state, so that the result
    // does not depend on what is scrolled into view.
    for (const auto& panel : backlog->Object().GetComponentsInChildren<BacklogPanel>(Engine::Search::IncludeInactive)) {
        if (panel->IsActive()) {
            revealed.push_back(panel->Object().Find("Message")->GetComponent<Engine::Label>()->Text());
        }
    }
    // The second row takes the stray line in its place; the third has no row, and shows nowhere.
    EXPECT_THAT(revealed, ElementsAre("Line 0", "Stray line"));
}

TEST_F(MenuPanels, TheBacklogLeavesOutWhatAHardSkipPassedOver) {
    // The skip stops at a finale's choice, after which the same scenario goes on.
    StartPlay("CharaOn,0 300\nText,0 0\nText,0 1\nSelection,1 1 0 0 300 0 0 0\nProhibitMenuSelection,0 2\nText,0 2\n");
    Game().WaitText("Line 0");
    Player().StartHardSkip();
    Play("wait-no-text Line 0\nwait-text Tap to choose");
    // Gets past the choice without a tap on it.
    Player().ReleaseCommandWait();
    Game().WaitText("Line 2");
    std::vector<std::string> lines;
    OpenPanel("Log");
    for (const auto& panel : Menu().Object().GetComponentsInChildren<BacklogPanel>()) {
        if (panel->IsPhisicallyVisible()) {
            lines.push_back(panel->Object().Find("Message")->GetComponent<Engine::Label>()->Text());
        }
    }
    EXPECT_THAT(lines, ElementsAre("Line 0", "Line 2"));
}

} // namespace
} // namespace Halvern
