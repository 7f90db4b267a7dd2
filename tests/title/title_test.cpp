/*
 * Boots the game to its title and checks the background, the menu and its sub menus, the language
 * setting, the links and the layout on several screen shapes. Most tests start with BootWith,
 * which prepares a player's progress and autosave in one run of the game and then starts it again
 * to show the title that results. They then tap by text or object name, or by position where a tap
 * should have no effect. Results are read from the menu's state, the loaded scenes and the log.
 * Log counts are running totals, so a second check of the same line shows whether it was written
 * again.
 */
#include <regex>

#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "engine/platform/application_state.h"
#include "engine/platform/desktop_system.h"
#include "engine/platform/files.h"
#include "engine/render/environment.h"
#include "engine/text/visible_text.h"
#include "engine/ui/visibility.h"
#include "support/game_test.h"
#include "title/main_title_manager.h"
#include "title/menu/sub_title_menu_chapter.h"
#include "title/menu/title_menu_controller.h"

namespace Halvern {
namespace {

using Type = TitleMenuController::TitleMenuType;

// An autosave that names the first of these can start a story. One that names the second must
// start nothing.
constexpr int LISTED_SCENARIO = 11000;
constexpr int UNLISTED_SCENARIO = 12345;

// For taps that should have no effect, which the driver would not make by a button's text.
const Vector2 LOAD_BUTTON{0.12f, 0.375f};
// All of these points are fractions of the window, as Tap and Hold expect. They must move along
// with the layout, or a tap that should be refused would simply miss its button.
const Vector2 CHAPTERS_BUTTON{0.12f, 0.48f};
const Vector2 PRIVACY_LINK{0.775f, 0.96f};

class TitleTest : public Testing::GameTest {
protected:
    /// The title of a player who has earned these flags, and whose autosave names that scenario.
    void BootWith(std::initializer_list<GameFlags> flags, std::optional<int> autosave = LISTED_SCENARIO) {
        // The first boot only provides the game data to write to. The title reads its state when
        // it starts, so the game is booted again once the flags and the autosave are in place.
        Boot();
        for (const GameFlags flag : flags) {
            Data().SetFlag(flag, true);
        }
        if (autosave) {
            LocalData::Instance()->SetNextScenarioID(*autosave);
            // ASSERT_TRUE can only be used in a function that returns void, which is why this
            // helper returns nothing.
            ASSERT_TRUE(Data().Save(GameData::INDEX_AUTOSAVE));
        }
        Boot();
        Game().Wait(1);
    }

    static GameData& Data() { return *GameData::Instance(); }
    static bool IsLoaded(SceneDefine scene) { return static_cast<bool>(TransitionManager::GetScene(scene)); }
    // Found through a child object named Column and then upwards to the controller. This works
    // only while the title is loaded, as nothing checks for a missing object.
    static TitleMenuController& Menu() {
        return *Engine::Scenes::FindObject("Column")->GetComponentInParent<TitleMenuController>();
    }
    static bool Offers(Type type) { return MenuArrangement::IsValidButton(Menu().GetSelectButton(type)); }
};

TEST_F(TitleTest, TheLastRowThatMatchesChoosesTheBackgroundWhichGoesWithTheTitle) {
    BootWith({});
    EXPECT_TRUE(IsLoaded(SceneDefine::aTitleBack));
    EXPECT_FALSE(MasterManager::Instance()->IsSpoilerMode());
    const Color dusk = Engine::Environment::Current().lightColor;

    // Both endings match a row of their own, and the later row must win: c is loaded and b is not.
    BootWith({GameFlags::EndingNormal, GameFlags::EndingTrue});
    EXPECT_TRUE(IsLoaded(SceneDefine::cTitleBack));
    EXPECT_FALSE(IsLoaded(SceneDefine::bTitleBack));
    EXPECT_TRUE(MasterManager::Instance()->IsSpoilerMode());
    EXPECT_NE(Engine::Environment::Current().lightColor, dusk);

    // A bonus scene is reached straight from the title. The title's background must be unloaded
    // with it, and the in-game scene must not be loaded on the way.
    MainTitleManager::Instance()->ReserveBonusScene(SceneDefine::EndProto);
    Game().WaitScene("EndProto");
    EXPECT_FALSE(IsLoaded(SceneDefine::cTitleBack));
    EXPECT_FALSE(IsLoaded(SceneDefine::InGame));
}

TEST_F(TitleTest, ATitleThatIsLeftWhileItsBackgroundLoadsLeavesNoneBehind) {
    Launch();
    // The scene is already known while it is still loading, so the title is left in the middle of
    // the load. The wait of one second then lets a late arrival show itself.
    Game().WaitUntil([] { return IsLoaded(SceneDefine::aTitleBack); }, "the background's load");
    TransitionManager::Instance()->ChangeActiveSceneAsync(SceneDefine::Blank);
    Game().Wait(1);
    EXPECT_FALSE(IsLoaded(SceneDefine::aTitleBack));
}

TEST_F(TitleTest, TheMenuTakesNoTapsWhileItIsLeft) {
    BootWith({}, std::nullopt);
    // The tap on Load follows at once, while the title is still on its way out.
    Play("tap-text New Game");
    Game().Tap(LOAD_BUTTON);
    EXPECT_FALSE(Menu().IsOpenedSubMenu(Type::Load));
}

TEST_F(TitleTest, TheSkipNoticeStandsInForTheStoryButtonsOnce) {
    BootWith({GameFlags::EndingNormal});
    // While the notice is offered, both New Game and Continue must be withheld, so the player has
    // to answer it first.
    EXPECT_FALSE(Offers(Type::NewGame));
    EXPECT_FALSE(Offers(Type::Continue));
    Play("tap-object SkipNotify\ntap-text Resume the story\nwait-log Start Loading scenario '11000'");

    BootWith({});
    // Once the notice has been used, an ordinary start offers Continue again and the notice no
    // more.
    EXPECT_FALSE(Offers(Type::SkipNotify));
    EXPECT_TRUE(Offers(Type::Continue));
}

TEST_F(TitleTest, AnAutosaveOfAnUnlistedScenarioStartsNothing) {
    BootWith({GameFlags::EndingNormal}, UNLISTED_SCENARIO);
    // The scenario cannot be started, so the player must come back to a usable menu. The return of
    // New Game shows this.
    Play("tap-object SkipNotify\ntap-text Resume the story\nwait-text New Game\nwait 1");
    // The notice counts as shown although nothing was started, or it would stand in for the story
    // buttons again.
    EXPECT_TRUE(Data().GetFlag(GameFlags::SkipNoifyShowed));

    // The autosave is tried through Continue as well. Four seconds are enough for a start to show
    // up in the log.
    Play("tap-text Continue\ntap-object Box/Autosave\nwait 4");
    EXPECT_TRUE(MasterManager::Instance()->IsTitleScene());
    EXPECT_EQ(CountLogged("Start Loading scenario"), 0);
}

TEST_F(TitleTest, BackClosesTheQuestionBeforeTheSubMenu) {
    BootWith({});
    // Auto Save puts a question on top of the Load sub menu, so there are two layers to close. The
    // first Back may take away only the question.
    Play("tap-text Load\ntap-text Auto Save\nwait 0.5");
    Menu().OnPressBackButton();
    EXPECT_FALSE(Menu().IsOpenedConfirm());
    EXPECT_TRUE(Menu().IsOpenedSubMenu(Type::Load));
    Play("wait 0.5\ntap-text Back");
    EXPECT_FALSE(Menu().IsOpenedAnySubMenu());
}

TEST_F(TitleTest, AButtonsLookSettlesWhileItIsCurrentBesideAnothersSubMenu) {
    BootWith({});
    Game().Tap(LOAD_BUTTON);
    Game().Wait(1);
    // The press lasts for many frames with another button's sub menu open. The look must be
    // applied once and not again in each frame, so the log line may appear only once.
    Game().Hold(CHAPTERS_BUTTON, 1);
    ASSERT_TRUE(Menu().IsOpenedSubMenu(Type::Load));
    EXPECT_EQ(CountLogged("Chapters:OnForcus"), 1);
}

/// Counts the refusals it is asked to sound.
class ErrorCounter : public Engine::Owner, public ISoundableMenu {
public:
    void PlaySeOpen() override {}
    void PlaySeClose() override {}
    void PlaySeSelect() override {}
    void PlaySeDecide() override {}
    void PlaySeConfirm() override {}
    void PlaySeCancel() override {}
    // The only sound that is counted. The others are empty because the interface requires them.
    void PlaySeError() override { ++errors; }
    void PlaySePaging() override {}
    void PlaySeScrolling() override {}

    int errors = 0;
};

TEST_F(TitleTest, RevealedChaptersCannotBeChosenAndRefuseWithTheSoundsOfTheLatestProvider) {
    BootWith({GameFlags::Route1Chapter1, GameFlags::CompleteChapter1_1, GameFlags::EndingNormal,
              GameFlags::SkipNoifyShowed});
    ErrorCounter sound;
    // The sub menu is not open yet, so the search must include inactive objects. The counter is
    // passed both as the provider and as the owner of the reference, which is why it also derives
    // from Engine::Owner.
    Engine::Scenes::Find<SubTitleMenuChapter>(Engine::Search::IncludeInactive)
        ->SetSoundableMenu(Ref<ISoundableMenu>(&sound, sound));
    Play("tap-text Chapters\ntap-text ???\nwait 0.5");
    EXPECT_FALSE(Menu().IsOpenedConfirm());
    EXPECT_EQ(sound.errors, 1);
    Play("tap-text 1. ");
    EXPECT_TRUE(Menu().IsOpenedConfirm());
}

TEST_F(TitleTest, TheLanguageIsSavedOnlyAfterAChoice) {
    BootWith({});
    // The labels are already in English, so this choice changes nothing and must not write the
    // settings.
    Play("tap-text Language\ntap-text English\ntap-text Back");
    EXPECT_EQ(CountLogged("Config Saved!"), 0);
    // After the choice the labels are Japanese, so the buttons have to be found by their Japanese
    // texts. The second visit chooses nothing, so the count stays at 1.
    Play("tap-text Language\ntap-text 日本語\ntap-text 戻る\ntap-text 言語\ntap-text 戻る");
    EXPECT_EQ(CountLogged("Config Saved!"), 1);
}

TEST_F(TitleTest, ALanguageChosenJustBeforeTheGameEndsIsKept) {
    BootWith({});
    // The sub menu is still open when the game is booted again. The choice must be kept without
    // the save that follows from going back.
    Play("tap-text Language\ntap-text 日本語\nwait 0.5");
    ASSERT_EQ(GameData::Instance()->ConfigData().Language.Value(), Languages::Japanese);
    Boot();
    EXPECT_EQ(GameData::Instance()->ConfigData().Language.Value(), Languages::Japanese);
}

void GoOffline() {
    // The cast is to a reference, so it throws if the game runs on another system. A test can then
    // never go on while still online.
    dynamic_cast<Engine::HeadlessSystem&>(*Engine::Service<Engine::ApplicationState>().system).SetOnline(false);
}

TEST_F(TitleTest, LinksOpenTheNoticesThatCameWithTheGameWhileShownAndWithoutANetwork) {
    BootWith({});
    GoOffline();
    const std::filesystem::path notices = Engine::Service<Engine::ApplicationState>().noticesFolder;
    // Also checks that the notice exists as a file, because the log line alone would not show that
    // there was something to open.
    const auto opened = [&](const char* notice) {
        EXPECT_TRUE(std::filesystem::is_regular_file(notices / notice)) << notice;
        return CountLogged("opened file://" + (notices / notice).string());
    };
    Game().Tap(PRIVACY_LINK);
    EXPECT_EQ(opened("privacy.md"), 1);

    Play("tap-text Continue\nwait 0.5");
    // The link is covered by the sub menu now, so this tap must do nothing and the count of
    // privacy.md must stay at 1.
    Game().Tap(PRIVACY_LINK);
    Play("tap-text Back\nwait 0.5\ntap-text Licences");
    EXPECT_EQ(opened("privacy.md"), 1);
    EXPECT_EQ(opened("licences.md"), 1);

    // The link must follow the language at the moment of the tap, so the notice changes without a
    // new start of the game.
    GameData::Instance()->ConfigData().Language.SetValue(Languages::Japanese);
    Game().Tap(PRIVACY_LINK);
    EXPECT_EQ(opened("privacy.ja.md"), 1);
}

TEST_F(TitleTest, AWebPageLinkWithoutANetworkShowsAnErrorUntilTheNextTouch) {
    const std::vector<std::uint8_t> bytes =
        Engine::Files::Read(Engine::BundledContentFolder() / "Prefabs/Title/Links.yaml");
    const std::string links(bytes.begin(), bytes.end());
    // Only the address is replaced, up to the end of its line, so the rest of the links stays as
    // it is in the bundled content. This is written before the boot that loads it.
    m_content.Write("Prefabs/Title/Links.yaml", std::regex_replace(links, std::regex("m_licenceUrl: .*"),
                                                                   "m_licenceUrl: https://halvern.example/"));
    BootWith({});
    Play("tap-text Licences");
    EXPECT_EQ(CountLogged("opened https://halvern.example/"), 1);

    GoOffline();
    Play("tap-text Licences\nwait 1\nwait-text check your connection");
    // This tap lands on the Load button, but it may only dismiss the message. The sub menu must
    // stay closed.
    Game().Tap(LOAD_BUTTON);
    Game().WaitNoText("check your connection");
    EXPECT_EQ(CountLogged("opened https://halvern.example/"), 1);
    EXPECT_FALSE(Menu().IsOpenedAnySubMenu());
}

TEST_F(TitleTest, TheStoreAndQuitAskFirst) {
    BootWith({});
    // Neither button is offered here, so the test calls the menu directly to reach the questions.
    EXPECT_FALSE(Offers(Type::Store) || Offers(Type::Quit));
    Menu().OnSelectMenu(Type::Store);
    Play("tap-text Yes\nwait-log No Store Page can be shown.\nwait 0.5");
    EXPECT_FALSE(Menu().IsOpenedAnySubMenu());

    Menu().OnSelectMenu(Type::Quit);
    Play("tap-text Yes\nwait-log QuitGame");
    EXPECT_EQ(Engine::Service<Engine::ApplicationState>().exitStatus, 0);
}

TEST_F(TitleTest, TheSimpleTitleStartsItsScenarioAtATap) {
    BootWith({});
    TransitionManager::Instance()->ChangeActiveSceneAsync(SceneDefine::Title);
    Play("wait-text Tap to begin\nwait 1\ntap 0.5 0.5\nwait-log Start Loading scenario '11000'");
}

TEST_F(TitleTest, TheSettingsHideTheTitlesLabelsUntilTheyClose) {
    BootWith({});
    // Looks at the texts visible at this moment and does not wait, so each use follows a pause
    // that lets the menu come to rest.
    const auto shows = [](std::string_view text) {
        return std::ranges::any_of(Engine::FindVisibleTexts(), [&](const Engine::VisibleText& label) {
            return label.text.find(text) != std::string::npos;
        });
    };
    Play("tap-text Settings\nwait-text Text speed\nwait 0.5");
    EXPECT_FALSE(shows("New Game") || shows("Language") || shows("Licences"));
    Play("tap-text Back\nwait-no-text Text speed\nwait 0.5");
    EXPECT_TRUE(shows("New Game") && shows("Language") && shows("Licences"));
}

TEST_F(TitleTest, TheButtonsKeepToTheWindowsEdgesAndTheirSizeOnEveryShapeOfScreen) {
    struct Shape {
        int width;
        int height;
    };
    // 16:9 first, then 4:3, 16:10, 19.5:9, 21:9 and a phone held upright.
    const Shape shapes[] = {{1280, 720}, {1024, 768}, {1152, 720}, {1560, 720}, {1680, 720}, {720, 1280}};
    // Zero means not measured yet. The first shape, 16:9, sets the value that the others are
    // compared with, so it must stay first in the list.
    float wideGap = 0;
    for (const Shape shape : shapes) {
        // The size is an option of the launch, so it must be set before BootWith starts the game.
        m_options.launch.width = shape.width;
        m_options.launch.height = shape.height;
        BootWith({});
        const Vector2 window(static_cast<float>(shape.width), static_cast<float>(shape.height));
        const auto fraction = [&](const std::string& text) {
            for (const Engine::VisibleText& label : Engine::FindVisibleTexts()) {
                if (label.text.find(text) != std::string::npos) {
                    return Engine::VisibleScreenPoint(*label.object).value() / window;
                }
            }
            // The middle of the window is outside the ranges checked for Version and Language, so
            // a missing label fails those checks too, and the loop can go on to the next shape.
            ADD_FAILURE() << "no " << text;
            return Vector2(0.5f);
        };
        const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        EXPECT_GT(fraction("Version").x, 0.9f) << size;
        EXPECT_LT(fraction("Version").y, 0.1f) << size;
        EXPECT_LT(fraction("Language").x, 0.15f) << size;
        // In pixels, against the widest 16:9 band that the window holds: the labels are as large as at 16:9.
        const float band = std::min(window.x, window.y * 16 / 9);
        // At 1680x720 the band is 1280 wide, the smaller of 1680 and 1280. At 1024x768 it is 1024,
        // and at 720x1280 it is 720. Dividing by it makes the gaps comparable across all shapes.
        const float gap = glm::length((fraction("Settings") - fraction("Language")) * window) / band;
        if (wideGap == 0) {
            wideGap = gap;
        }
        EXPECT_NEAR(gap / wideGap, 1, 0.02) << size;
    }
}

} // namespace
} // namespace Halvern
