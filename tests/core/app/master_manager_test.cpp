/*
 * Boots a whole game in front of small scene and table files and drives MasterManager through its
 * flows: starting, restarting and leaving play, the gallery, the end of the demo, and forced
 * returns to the title. The flows run over several frames, so a test calls one, lets the game run,
 * and then looks at scenes, layer modes and logged errors. BootAndListen records the manager's
 * notifications in `events`, whose order is part of what is checked. ExpectIdleTitle is the shared
 * end state: title current, nothing busy, in-game scene gone. Busy members and the loading
 * indicator are tested through the same booted game.
 */
#include "core/app/master_manager.h"

#include "core/app/fade_manager.h"
#include "core/app/loading_object.h"
#include "core/app/transition_manager.h"
#include "core/platform/play_area_manager.h"
#include "core/platform/play_area_positioner.h"
#include "data/game_data.h"
#include "devtools/debug_manager.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"

namespace Halvern {
namespace {

using LayerModes = PlayAreaManager::LayerModes;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int FIRST_SCENARIO = 11000;

class MasterManagerTest : public Testing::GameTest {
protected:
    MasterManagerTest() {
        m_content.Write("Scenes/020MainTitle.yaml", "objects: []");
        m_content.Write("Tables/SequenceData11000.csv",
                        "Version,7,,,\nCommandType,DataInt,DataFloat,DataString,Note\nWaitInput,,,,\n");
        m_content.Write("Tables/ScenarioData11000.csv", "Chara,TextJp,TextEg,TextChS,TextChT,Voice\n100,a,a,a,a,\n");
    }

    // Subscribes only after Boot, because Master() needs the instance to exist; whatever the
    // manager announces while booting is therefore not in `events`.
    void BootAndListen() {
        Boot();
        Master().OnBeforeStartInGame().Subscribe(m_owner,
                                                 [this](int id) { events.push_back(Format("start {0}", id)); });
        Master().OnLoadCompleteInGame().Subscribe(m_owner, [this] { events.emplace_back("loaded"); });
        Master().OnBeforeExitFade().Subscribe(m_owner, [this] { events.emplace_back("fade"); });
        Master().OnBeforeEndInGame().Subscribe(m_owner, [this] { events.emplace_back("end"); });
    }
    void StartPlay() {
        Master().StartInGame(FIRST_SCENARIO);
        // StartInGame returns before play is ready. Both conditions are needed, since the flow may
        // already be in game while it is still busy.
        Game().WaitUntil([] { return Master().IsInGame() && !Master().IsBusy(); }, "play to start");
    }
    void ExpectIdleTitle() {
        // A fixed wait rather than WaitUntil: a flow that needs longer to come to rest fails the
        // checks below.
        Game().Wait(2);
        EXPECT_TRUE(Master().IsTitleScene());
        EXPECT_FALSE(Master().IsInGame());
        EXPECT_FALSE(Master().IsBusy());
        EXPECT_FALSE(TransitionManager::GetScene(SceneDefine::InGame));
        // The instance is dereferenced next. A failed ASSERT leaves only this helper, so the
        // calling test goes on after it.
        ASSERT_TRUE(PlayAreaManager::HasInstance());
        EXPECT_EQ(PlayAreaManager::Instance()->CurrentLayerMode(), LayerModes::Normal);
    }
    static MasterManager& Master() { return *MasterManager::Instance(); }

    std::vector<std::string> events;
};

TEST_F(MasterManagerTest, PlayStartsRestartsAndEnds) {
    BootAndListen();
    // Saving is refused on the title. The same call succeeds once play runs, and that slot is what
    // the restart below loads.
    EXPECT_FALSE(Master().SaveGame(1));
    StartPlay();
    // Taken before the restart, so that it turns false if the scene is unloaded and loaded again
    // in between.
    const auto inGame = TransitionManager::GetScene(SceneDefine::InGame);
    EXPECT_TRUE(Master().SaveGame(1));

    Master().StartScenarioFromFileWithFade(1);
    Game().Wait(2);
    EXPECT_TRUE(inGame) << "a restart keeps the in-game scenes";

    Master().ExitInGameWithFade();
    ExpectIdleTitle();
    // The start gives "start 11000" and "loaded". The restart gives "fade" and "start 11000"
    // without another "loaded", because the scenes stay. Leaving gives "fade" and "end".
    EXPECT_THAT(events, ElementsAre("start 11000", "loaded", "fade", "start 11000", "fade", "end"));
}

TEST_F(MasterManagerTest, ForceToTitleOnTheTitleLoadsItAfresh) {
    Boot();
    const auto first = TransitionManager::Instance()->CurrentScene();
    Master().ForceToTitle();
    // Checked without a frame in between: the cover has to be up by the time ForceToTitle returns.
    EXPECT_TRUE(FadeManager::Instance()->sceneFader->IsFadeVisible());
    ExpectIdleTitle();
    // The title was already current, so only the loss of the old reference shows that it was
    // loaded anew.
    EXPECT_FALSE(first);
}

TEST_F(MasterManagerTest, AFlowWaitsForARunningChange) {
    m_content.Write("Scenes/120TownA.yaml", "objects: []");
    Boot();
    // Still running when StartPlay is called. Play has to begin all the same, and the town must be
    // gone afterwards.
    TransitionManager::Instance()->ChangeActiveSceneAsync(SceneDefine::TownA);
    StartPlay();
    EXPECT_FALSE(TransitionManager::GetScene(SceneDefine::TownA));
}

TEST_F(MasterManagerTest, TheTitleCanBeForcedInAnyFrameOfAStart) {
    Boot();
    // With 0 frames the title is forced in the very frame of the start, with 19 well into it. Each
    // pass starts from the title that the previous one left.
    for (int frames = 0; frames < 20; ++frames) {
        SCOPED_TRACE(frames);
        Master().StartInGame(FIRST_SCENARIO);
        Game().WaitFrames(frames);
        Master().ForceToTitle();
        ExpectIdleTitle();
    }
}

TEST_F(MasterManagerTest, ASlotThatCannotBeLoadedLeadsBackToTheTitle) {
    BootAndListen();
    Master().StartScenarioFromFile(5);
    ExpectIdleTitle();
    // No "start", "fade" or "end" may be announced when the load fails; listeners would otherwise
    // prepare for play that never comes.
    EXPECT_TRUE(events.empty());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("slot 5")));
}

TEST_F(MasterManagerTest, AFaultySceneLeadsBackToTheTitle) {
    // A number stands where a list of objects belongs, so the scene file is found but cannot be
    // built.
    m_content.Write("Scenes/002InGame.yaml", "objects: 3");
    m_content.Write("Scenes/040Gallery.yaml", "objects: 3");
    Boot();
    Master().StartInGame(FIRST_SCENARIO);
    ExpectIdleTitle();
    Master().StartGallery();
    ExpectIdleTitle();
    // ElementsAre pins one error for each faulty scene, in the order of the two flows.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("002InGame.yaml"), HasSubstr("040Gallery.yaml")));
}

TEST_F(MasterManagerTest, TheRigSurvivesBeingForcedOutOfTheSceneThatHoldsIt) {
    m_content.Write("Scenes/040Gallery.yaml", "objects: [{name: Stand, components: {PlayAreaPositioner: {}}}]");
    Boot();
    Master().StartGallery();
    Play("wait-scene 040Gallery\nwait 0.1");
    // The rig now hangs below an object of the gallery. It has to leave that parent before the
    // gallery is unloaded, or ExpectIdleTitle finds no PlayAreaManager.
    ASSERT_EQ(PlayAreaManager::Instance()->Object().Parent()->Name(), "Stand");
    Master().ForceToTitle();
    ExpectIdleTitle();
}

TEST_F(MasterManagerTest, ADetachedRigStandsAtTheTopOfItsOwnSceneWhereItWas) {
    m_content.Write("Scenes/040Gallery.yaml",
                    "objects: [{name: Stand, position: [3, 0, 2], components: {PlayAreaPositioner: {}}}]");
    Boot();
    Master().StartGallery();
    Play("wait-scene 040Gallery\nwait 0.1");
    GameObject& rig = PlayAreaManager::Instance()->Object();
    Engine::Scenes::Find<PlayAreaPositioner>()->Detach();

    EXPECT_FALSE(rig.Parent());
    // Detaching hands the rig back to 000Permanent, not to the gallery it stood in, and keeps its
    // world position (3, 0, 2).
    EXPECT_EQ(rig.OwningScene(), Engine::Scenes::Named("000Permanent"));
    EXPECT_NEAR(glm::distance(rig.Position(), Vector3(3, 0, 2)), 0, 1e-4f);
    Master().ForceToTitle();
    ExpectIdleTitle();
}

TEST_F(MasterManagerTest, ATapLeadsFromTheEndOfTheDemoToTheTitle) {
    Boot();
    Master().ExitInGame(SceneDefine::EndProto);
    Play("wait-text Thank you for playing\nwait 1\ntap 0.9 0.1\ntap 0.9 0.1");
    ExpectIdleTitle();
}

TEST_F(MasterManagerTest, TheEndOfTheDemoHasJapaneseWordsOnlyForJapanesePlayers) {
    struct Case {
        Languages language;
        std::string_view plate;
    };
    Boot();
    // Of the six languages only Japanese gets DemoEndJp; both Chinese ones share DemoEndEg with
    // the European ones.
    for (const Case& expected :
         {Case{Languages::Japanese, "DemoEndJp"}, Case{Languages::English, "DemoEndEg"},
          Case{Languages::German, "DemoEndEg"}, Case{Languages::French, "DemoEndEg"},
          Case{Languages::SimplifiedChinese, "DemoEndEg"}, Case{Languages::TraditionalChinese, "DemoEndEg"}}) {
        SCOPED_TRACE(Format("{0}", expected.language));
        GameData::Instance()->ConfigData().Language.SetValue(expected.language);
        Master().ExitInGame(SceneDefine::EndProto);
        Play("wait-scene EndProto\nwait 0.1");
        // Looked up in each pass, because forcing the title unloads the scene that holds the
        // plate.
        const auto plate = Engine::Scenes::FindObject("Plate")->GetComponent<Engine::SpriteRenderer>();
        ASSERT_TRUE(plate->GetSprite());
        EXPECT_EQ(plate->GetSprite()->Name(), expected.plate);
        Master().ForceToTitle();
        ExpectIdleTitle();
    }
}

TEST_F(MasterManagerTest, SuperAutoStartsAgainInsteadOfLeaving) {
    BootAndListen();
    DebugManager::Instance()->SetSuperAutoMode(true);
    Master().ExitInGame();
    // The start is announced within the call itself, and no "end" goes with it.
    EXPECT_THAT(events, ElementsAre("start 11000"));
}

TEST_F(MasterManagerTest, AutoSaveSkipsAScenarioThatIsNotListed) {
    Boot();
    Master().AutoSave();
    EXPECT_EQ(CountLogged("オートセーブをスキップします"), 1);
    EXPECT_FALSE(GameData::Instance()->IsExistSaveData(GameData::INDEX_AUTOSAVE));
}

TEST_F(MasterManagerTest, BusyLastsUntilTheLastMemberLeavesOrIsDestroyed) {
    Boot();
    std::vector<bool> toggles;
    Master().OnToggleBusyProcess().Subscribe(m_owner, [&toggles](bool isBusy) { toggles.push_back(isBusy); });
    const auto first = GameObject::Create("First")->AddComponent<Engine::Component>();
    const auto second = GameObject::Create("Second")->AddComponent<Engine::Component>();

    // Members are held once, however often they are added: after two adds, a single RemoveBusy
    // lets `first` go and leaves only `second`.
    Master().AddBusy(*first);
    Master().AddBusy(*first);
    Master().AddBusy(*second);
    Master().RemoveBusy(*first);
    EXPECT_EQ(PlayAreaManager::Instance()->CurrentLayerMode(), LayerModes::Minimum);
    second->Destroy();
    // Nobody calls RemoveBusy for `second`; its destruction has to be noticed within these frames.
    Game().WaitFrames(2);
    EXPECT_THAT(toggles, ElementsAre(true, false));
    // `toggles` is a local captured by reference, while m_owner outlives this body, so the
    // subscription must end here.
    m_owner.EndActivities();
}

TEST_F(MasterManagerTest, TheLoadingIndicatorNeitherFlickersNorShowsForShortWork) {
    struct Case {
        float busySeconds;
        float shownSeconds;
    };
    Boot();
    const auto indicator = Engine::Scenes::Find<LoadingObject>();
    const auto worker = GameObject::Create("Worker")->AddComponent<Engine::Component>();
    // The numbers fit an indicator that appears after half a second and then stays for at least
    // half a second: 0.3 shows nothing, 2 shows 1.5, and 0.7 would show 0.2 but is held for 0.5.
    for (const Case& expected : {Case{0.3f, 0}, Case{0.7f, 0.5f}, Case{2, 1.5f}}) {
        Master().AddBusy(*worker);
        AfterSeconds(m_owner, expected.busySeconds, [worker] { Master().RemoveBusy(*worker); });
        float shown = 0;
        // Counts on past the end of the work, so that the time the indicator lingers is included
        // and it is hidden again before the next case.
        for (int frame = 0; frame < 180; ++frame) {
            Game().WaitFrames(1);
            shown += indicator->IsVisible() ? Testing::FRAME_SECONDS : 0;
        }
        EXPECT_NEAR(shown, expected.shownSeconds, 0.04f) << "busy for " << expected.busySeconds;
    }
}

TEST_F(MasterManagerTest, TheLoadingIndicatorWithoutRandomPicturesShowsItsDefaultOne) {
    Boot();
    const auto indicator = Engine::Scenes::Find<LoadingObject>();
    const LoadingObject::Picture picture = indicator->GetRandomLoadingSprite();
    // Without this, two empty pictures would compare equal below.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture, indicator->FindSpecificLoadingSprite(-1));
}

TEST_F(MasterManagerTest, TheLoadingIndicatorIsSeenWhileThePlayScenesLoad) {
    Boot();
    Master().StartInGame(FIRST_SCENARIO);
    Play("stall 0.6");
    ASSERT_EQ(PlayAreaManager::Instance()->CurrentLayerMode(), LayerModes::Nothing);
    const auto indicator = Engine::Scenes::Find<LoadingObject>();
    ASSERT_TRUE(indicator->IsVisible());
    const GameObject& spinner = *indicator->Object().FindDescendant("Spinner");
    // IsVisible alone is not enough: in layer mode Nothing the UI camera must still draw the
    // spinner's layer, or the player sees an empty screen.
    EXPECT_TRUE(PlayAreaManager::Instance()->UICamera()->CullingMask().Contains(spinner.Layer()));
}

} // namespace
} // namespace Halvern
