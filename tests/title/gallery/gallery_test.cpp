/*
 * Drives the character gallery through its menu and by direct calls, and checks who stands in
 * which slot, which menu level is open, which stage is loaded and what remains after leaving. Most
 * tests begin with Visit, which boots the game, marks the tutorial as seen and enters. They go on
 * with Tap for the menu or ChangeStage for the background. The accessors look up the live objects
 * at each call, because stage changes and exits replace them. The last test checks the motion
 * table alone, without a running game.
 */
#include <gmock/gmock.h>

#include "audio/sound_manager.h"
#include "characters/characters_manager.h"
#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/game_test.h"
#include "title/gallery/gallery_motion_data.h"
#include "title/gallery/gallery_player.h"
#include "title/gallery/gallery_stage.h"
#include "title/gallery/menu/gallery_main_menu.h"

namespace Testing {
namespace {

using namespace Halvern;
using Engine::Scenes::Find;
using testing::ElementsAre;
using testing::HasSubstr;
using Mode = GalleryMenuMode;

class GalleryTest : public GameTest {
protected:
    /// Boots in English as a player who has been here before, and waits for the menu.
    void Visit(std::optional<GameFlags> completed = GameFlags::CompleteChapter2_12) {
        // The language and flags are set between Boot and Enter, so that the menu finds them when
        // it opens. Without the tutorial flag the tutorial would hold the menu back.
        Boot();
        Data().ConfigData().Language.SetValue(Languages::English);
        Data().SetFlag(GameFlags::GalleryTutorialOpened, true);
        // An empty value leaves the story progress as it is, for the test that starts with a
        // locked cast.
        if (completed) {
            Data().SetFlag(*completed, true);
        }
        Enter();
    }

    void Enter() {
        MasterManager::Instance()->StartGallery();
        Play("wait-scene 040Gallery\nwait-text Places\nwait 0.3");
    }

    /// Taps each object in turn, and lets the menu come to rest.
    void Tap(std::initializer_list<std::string> objects) {
        for (const std::string& object : objects) {
            Play("tap-object " + object + "\nwait 0.4");
        }
    }

    void ChangeStage(SceneDefine stage) {
        // The request returns before the stage is there, so the helper waits until the player is
        // no longer busy with the change. Tests that need to act during a change call ChangeScene
        // on the menu directly.
        Menu().ChangeScene(stage);
        Game().WaitUntil([] { return !Player().IsWaiting(); }, "the stage");
    }

    // These accessors dereference what they find without a check, so they may be used only while
    // the gallery, or the manager they ask, is loaded.
    static GameData& Data() { return *GameData::Instance(); }
    static UIGalleryMainMenu& Menu() { return *Find<UIGalleryMainMenu>(); }
    static GalleryPlayer& Player() { return *Find<GalleryPlayer>(); }
    static AdvChara& Chara(CharaID id) { return *CharactersManager::Instance()->GetChara(id); }
    static int SlotOf(CharaID id) { return Find<GalleryCharaLocator>()->FindLocatorIndex(id); }
    // Counts the backgrounds of all loaded stages: 1 means that the previous stage has gone, 0
    // that the gallery has left none behind.
    static size_t StageCount() { return Engine::Scenes::FindAll<GalleryBackground>().size(); }
    // A marker shows a free slot while the menu is open. The count is 3 on an empty stage, 0 when
    // three characters stand there, and 0 again once the menu is closed.
    static auto MarkerCount() {
        const auto markers = Find<GalleryCharaLocator>()->Object().GetComponentsInChildren<Engine::MeshRenderer>();
        return std::ranges::count_if(markers, [](const auto& marker) { return marker->IsEnabled(); });
    }
};

TEST_F(GalleryTest, TheTutorialHoldsTheMenuBackOnTheFirstVisit) {
    Boot();
    Data().ConfigData().Language.SetValue(Languages::English);
    MasterManager::Instance()->StartGallery();
    Play("wait-text Welcome to the gallery\nwait 1\ntap 0.08 0.92\nwait 1");
    // Neither the passing of time nor a tap beside the button may end the tutorial. The flag must
    // stay false until Begin is tapped, so that a player who leaves early sees the tutorial again.
    EXPECT_FALSE(Menu().IsOpened());
    EXPECT_FALSE(Data().GetFlag(GameFlags::GalleryTutorialOpened));

    Play("tap-text Begin\nwait-no-text Welcome to the gallery");
    EXPECT_EQ(Menu().Mode(), Mode::Home);
    EXPECT_TRUE(Data().GetFlag(GameFlags::GalleryTutorialOpened));
}

TEST_F(GalleryTest, EverythingUpToTheFurthestCompletedChapterIsOpen) {
    Visit(std::nullopt);
    const auto delphy = Menu().Object().FindDescendant("AddPanel")->FindDescendant("Delphy");
    Tap({"Cast", "First/Delphy"});
    EXPECT_FALSE(Menu().CheckVisibleChara(CharaID::DELPHY));
    EXPECT_EQ(delphy->GetComponentInChildren<Engine::Label>()->Text(), "???");
    // Going into a character and back restores the rows of the list. The second tap on Delphy
    // checks that the restored button is still locked.
    Tap({"First/Averin", "Back", "First/Delphy"});
    EXPECT_FALSE(Menu().CheckVisibleChara(CharaID::DELPHY)) << "restoring a row must not unlock it";

    // Only the flag of 1_5 is set. 1_0 counts as open because it comes earlier, although its own
    // flag was never set, and 1_6 stays locked because it comes later.
    Data().SetFlag(GameFlags::CompleteChapter1_5, true);
    EXPECT_TRUE(Menu().IsUnlockContent(GameFlags::CompleteChapter1_0));
    EXPECT_TRUE(Menu().IsUnlockContent(GameFlags::CompleteChapter1_5));
    EXPECT_FALSE(Menu().IsUnlockContent(GameFlags::CompleteChapter1_6));
    // Passing through Averin once more brings the list up to date, after which the button carries
    // the name Delphy and can be tapped by its text.
    Tap({"First/Averin", "Back"});
    Play("tap-text Delphy\nwait 0.1");
    EXPECT_TRUE(Menu().CheckVisibleChara(CharaID::DELPHY));
}

TEST_F(GalleryTest, ThreeStandOnTheFirstFreeSlotsAndAreReseatedInOrderOfArrival) {
    Visit();
    EXPECT_EQ(MarkerCount(), 3);
    // The first three take all the slots. Delphy is the fourth, so she stays inactive and the menu
    // stays on the list instead of going on to her edit page.
    Tap({"Cast", "First/Averin", "Back", "First/Belcote", "Back", "First/Ondry", "Back", "First/Delphy"});
    EXPECT_FALSE(Chara(CharaID::DELPHY).IsActive());
    EXPECT_EQ(Menu().Mode(), Mode::AddChara);
    EXPECT_EQ(MarkerCount(), 0);
    Tap({"First/Ondry"});
    EXPECT_EQ(Menu().Mode(), Mode::CharaEdit) << "one of the three can still be posed";

    // Averin's leaving frees slot 0 while Belcote keeps 1 and Ondry keeps 2. Delphy then takes
    // slot 0, the first free one, although she came last.
    Tap({"Back", "Back", "Dismiss", "RemovePanel/Side/Row/First/Averin"});
    EXPECT_FALSE(Chara(CharaID::AVERIN).IsActive());
    EXPECT_EQ(MarkerCount(), 1);
    Menu().SetCharaActive(CharaID::DELPHY, true);
    EXPECT_EQ(SlotOf(CharaID::DELPHY), 0);

    ChangeStage(SceneDefine::TownAGallery);
    // A new stage seats the characters by arrival and not by their old slots: Belcote moves from 1
    // to 0, Ondry from 2 to 1, and Delphy from 0 to 2.
    EXPECT_THAT((std::array{SlotOf(CharaID::BELCOTE), SlotOf(CharaID::ONDRY), SlotOf(CharaID::DELPHY)}),
                ElementsAre(0, 1, 2));
    EXPECT_EQ(Chara(CharaID::DELPHY).Transform()->Position(),
              Find<GalleryCharaLocator>()->Object().Child(2)->Position());
}

TEST_F(GalleryTest, WhatCannotBeDoneOnTheStageIsLoggedAndChangesNothing) {
    Visit();
    GalleryCharaController& stage = Player().Chara();
    stage.HideChara(CharaID::AVERIN);
    stage.ShowChara(CharaID::DOG);
    GalleryCharaController::SetCharaMotion(CharaID::DOG, 101);
    // The second AVERIN asks for someone already shown. ONDRY and JOLVY then fill the last two
    // slots, so DELPHY finds none free.
    for (const CharaID id : {CharaID::AVERIN, CharaID::AVERIN, CharaID::ONDRY, CharaID::JOLVY, CharaID::DELPHY}) {
        stage.ShowChara(id);
    }
    // The gallery opens on this stage, so the request asks for the one already shown.
    Menu().ChangeScene(SceneDefine::CrossingGallery);

    // Two calls name DOG, to show it and to set its motion, yet exactly one error is expected. The
    // other refusals are logged as something other than errors and are counted by their text.
    EXPECT_THAT(TakeErrors(), ElementsAre("キャラが存在しません:キャラDOG"));
    for (const auto line : {"キャラは非表示中です:キャラAVERIN", "キャラは既に表示中です:キャラAVERIN",
                            "空きスロットがありません！", "既に同じシーンにいます"}) {
        EXPECT_EQ(CountLogged(line), 1) << line;
    }
    EXPECT_FALSE(stage.IsCharaVisible(CharaID::DOG));
    EXPECT_EQ(SlotOf(CharaID::DELPHY), GalleryCharaLocator::NO_SLOT);
}

TEST_F(GalleryTest, PosingReachesTheChosenCharacterAndBackLeadsOutLevelByLevel) {
    Visit();
    // Belcote is added last, so the motion must go to Belcote and not to Averin. Next turns the
    // page of the motion list to reach Cheer.
    Tap({"Cast", "First/Averin", "Back", "First/Belcote", "Row/Motion", "MotionPanel/Side/Frame/Next", "Cheer",
         "Back"});
    EXPECT_EQ(Menu().Mode(), Mode::CharaEdit);
    // Taken before Turn is tapped, so that the turn of 15 degrees can be measured from it.
    const Quaternion facing = Chara(CharaID::BELCOTE).Transform()->Rotation();
    Tap({"Turn", "Row/Expression", "Sad"});

    Engine::Animator& belcote = *Chara(CharaID::BELCOTE).Model()->Animator();
    EXPECT_EQ(belcote.StateName(), "cheer");
    // The expression plays on a layer of its own, so choosing Sad must not interrupt the cheer on
    // the base layer.
    EXPECT_EQ(belcote.StateName(belcote.LayerIndex("Facial Layer")), "sad");
    EXPECT_NEAR(Engine::Angle(facing, Chara(CharaID::BELCOTE).Transform()->Rotation()), 15, 0.1);
    EXPECT_EQ(Chara(CharaID::AVERIN).Model()->Animator()->StateName(), "idle");

    // The walk starts on the expression panel, and each Back must go up exactly one level.
    for (const Mode mode : {Mode::CharaEdit, Mode::AddChara, Mode::Home, Mode::Closed}) {
        Tap({"Back"});
        EXPECT_EQ(Menu().Mode(), mode);
    }
    // Two characters leave one slot free, but its marker must not show while the menu is closed.
    EXPECT_EQ(MarkerCount(), 0);
}

TEST_F(GalleryTest, AMenuClosedDeepDownReopensAtHomeWithItsListsWhole) {
    Visit();
    Tap({"Cast", "First/Averin", "Row/Motion"});
    // Any component can stand for the one that is busy. The same one must be given to RemoveBusy,
    // or the gallery would stay busy.
    Engine::Component& someone = Player();
    MasterManager::Instance()->AddBusy(someone);
    EXPECT_FALSE(Menu().IsOpened());
    MasterManager::Instance()->RemoveBusy(someone);
    // Opening is still refused 38 frames after the busy state ends. Four frames later the Open
    // button must work, so a change to the delay has to move both waits.
    Game().WaitFrames(38);
    Menu().OpenMenu(Mode::Home);
    EXPECT_FALSE(Menu().IsOpened()) << "too soon after being busy";

    Game().WaitFrames(4);
    Tap({"Open"});
    // The menu was closed inside Averin's motion page. None of that page's texts may still be
    // visible at Home.
    Play("wait-no-text Averin\nwait-no-text Pose\nwait-no-text Wave");
    Tap({"Cast"});
    Play("wait-text Who comes on?\ntap-text Belcote\nwait 0.4");
    EXPECT_EQ(Menu().Mode(), Mode::CharaEdit);
    Tap({"Back", "Back"});
    EXPECT_EQ(Menu().Mode(), Mode::Home);
}

TEST_F(GalleryTest, BackOnlyCancelsAQuestionAndClosesAMenuOpenedAtAPanel) {
    Visit();
    Tap({"Ring/Title"});
    Menu().OnPressBackButton();
    EXPECT_EQ(Menu().Mode(), Mode::Home);
    Play("wait-no-text Return to the title");

    Menu().CloseMenu();
    // The menu starts at a panel here, so there is no Home level beneath it to go back to, and
    // Back must close it.
    Menu().OpenMenu(Mode::Background);
    Play("wait-text Where to?");
    Menu().OnPressBackButton();
    EXPECT_FALSE(Menu().IsOpened());
}

TEST_F(GalleryTest, OnAFlatScreenAnOpenMenuKeepsTheViewStillAndAClosedOneLetsASwipeTurnIt) {
    Visit();
    const auto yaw = [] {
        return Engine::DeltaAngle(0, PlayAreaManager::Instance()->HeadTransform()->EulerAngles().y);
    };
    const float start = yaw();
    ASSERT_TRUE(Menu().IsOpened());
    // The same swipe is made in both halves of the test, so the state of the menu is the only
    // thing that can account for the difference.
    Play("swipe 0.7 0.95 0.4 0.95 0.5\nwait 1");
    EXPECT_NEAR(yaw(), start, 0.01f);

    Menu().CloseMenu();
    Play("wait 0.5\nswipe 0.7 0.95 0.4 0.95 0.5");
    EXPECT_GT(std::abs(Engine::DeltaAngle(start, yaw())), 5);
}

TEST_F(GalleryTest, EveryStageSeatsThreeUnderItsOwnLightAndOnlyTheShoreIsSilent) {
    Visit();
    // Walks down the enum, so every value above Gallery up to StoneRing must be a stage. Each
    // request differs from the one before it, because a request for the current stage would be
    // refused.
    for (int number = Engine::ToInt(SceneDefine::StoneRing); number > Engine::ToInt(SceneDefine::Gallery); --number) {
        const auto stage = static_cast<SceneDefine>(number);
        SCOPED_TRACE(Engine::EnumName(stage));
        // Opened again in each round, so that the later check proves that the change of stage
        // closes the menu.
        Menu().OpenMenu(Mode::Home);
        ChangeStage(stage);
        Game().Wait(0.2f);
        // Must hold before the lookups below, which could otherwise find the locator or the camera
        // position of the previous stage.
        ASSERT_EQ(StageCount(), 1);
        EXPECT_FALSE(Menu().IsOpened());
        EXPECT_GE(Find<GalleryCharaLocator>()->Object().ChildCount(), 3);
        EXPECT_EQ(PlayAreaManager::Instance()->Object().Position(),
                  Find<GalleryBackground>()->CameraLocator()->Position());
        // Compares with the atmosphere stored in the stage's own scene, so new colours in the
        // content need no change here.
        EXPECT_EQ(Engine::Environment::Current().ambientColor,
                  TransitionManager::GetScene(stage)->Find<Engine::Environment>()->OwnAtmosphere().ambientColor);
        // StoneRing comes first in the loop, so the next round also checks that the music starts
        // again after the silent stage.
        EXPECT_EQ(SoundManager::Bgm().IsPlaying(), stage != SceneDefine::StoneRing);
    }
}

TEST_F(GalleryTest, AStageThatFailsToLoadCanBeLeftForAnother) {
    // A number where a list of objects belongs makes the scene unreadable. It is written before
    // Visit boots the game.
    m_content.Write("Scenes/121TownAGallery.yaml", "objects: 3");
    Visit();
    ChangeStage(SceneDefine::TownAGallery);
    // The order matters: first the file that cannot be read, then the background that is missing
    // as a result.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("121TownAGallery.yaml"), "GalleryBackground NOT found!"));
    Menu().SetCharaActive(CharaID::ONDRY, true);
    // This request is not waited for, so the one for StoneRing arrives during the change. The wait
    // inside ChangeStage then ends with HotelRoomGallery in place.
    Menu().ChangeScene(SceneDefine::HotelRoomGallery);
    ChangeStage(SceneDefine::StoneRing);
    EXPECT_EQ(Player().CurrentScene(), SceneDefine::HotelRoomGallery) << "a request during a change is dropped";
    EXPECT_EQ(SlotOf(CharaID::ONDRY), 0);
}

TEST_F(GalleryTest, NothingIsLeftOverHoweverTheGalleryIsLeft) {
    const std::pair<std::string, std::function<void()>> exits[] = {
        {"by the menu",
         [this] {
             Tap({"Ring/Title", "Yes"});
         }},
        {"by force", [] { MasterManager::Instance()->ForceToTitle(); }},
        {"by force during a change of stage", [] {
             Menu().ChangeScene(SceneDefine::TownAGallery);
             MasterManager::Instance()->ForceToTitle();
         }}};
    Visit();
    for (const auto& [how, leave] : exits) {
        SCOPED_TRACE(how);
        // A character is put on stage before each exit, so that there is something that could be
        // left behind.
        Menu().SetCharaActive(CharaID::ONDRY, true);
        leave();
        Game().WaitUntil([] { return MasterManager::Instance()->IsTitleScene(); }, "the title");
        // Gives a load that was still under way at the exit time to finish, so that a stage
        // arriving late would be counted.
        Game().Wait(1);
        EXPECT_EQ(StageCount(), 0);
        EXPECT_FALSE(Find<AdvChara>(Engine::Search::IncludeInactive));
        // The next exit needs an open gallery again. Boot is not repeated, so anything left over
        // would carry into the next round.
        Enter();
    }
}

TEST_F(GalleryTest, AStoryStartsCleanFromTheGalleryWhoseMusicPlaysAgainAfterwards) {
    Visit();
    Menu().SetCharaActive(CharaID::JOLVY, true);
    // The log pads the number to five digits, so 3100 appears as 03100.
    Play("start 3100\nwait-log Timeline: Start Loading scenario '03100'");
    // Checked as soon as loading begins: the stage and its music must be gone before the story
    // brings its own.
    EXPECT_EQ(StageCount(), 0);
    EXPECT_FALSE(SoundManager::Bgm().IsPlaying());
    Game().Wait(2);
    EXPECT_FALSE(Chara(CharaID::JOLVY).IsActive());

    MasterManager::Instance()->ForceToTitle();
    Game().WaitUntil([] { return MasterManager::Instance()->IsTitleScene(); }, "the title");
    Enter();
    Game().Wait(3);
    EXPECT_TRUE(SoundManager::Bgm().IsPlaying());
}

TEST(GalleryMotionDataTest, AButtonWithoutAMotionAsksForNone) {
    GalleryMotionData data;
    // ONDRY is entered twice and the first entry counts. Index 1 gives 105 from {103, 105}. Index
    // 2 lies past its end and gives -1, not the 3 of the second entry. JOLVY has no entry and
    // gives -1 as well.
    data.param = {{CharaID::ONDRY, {103, 105}}, {CharaID::ONDRY, {1, 2, 3}}};
    EXPECT_EQ(data.FindMotionId(CharaID::ONDRY, 1), 105);
    EXPECT_EQ(data.FindMotionId(CharaID::ONDRY, 2), -1);
    EXPECT_EQ(data.FindMotionId(CharaID::JOLVY, 0), -1);
}

} // namespace
} // namespace Testing
