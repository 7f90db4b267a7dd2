/*
 * Plays a small cut-scene built for these tests and follows its timeline, the fader, a card and a
 * video through it. The scene and the timeline are written as content before the game loads them,
 * and each test then enters the scene by a scenario row or directly through the transition
 * manager. PlayTo waits for a position on the timeline, and the fader and card are read there. The
 * remaining tests cover pausing, restarting, a video that fails and what follows the end, which is
 * the scenario if one is running and the title otherwise.
 */
#include "core/app/fade_manager.h"
#include "core/app/transition_manager.h"
#include "engine/animation/director.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/video/video_player.h"
#include "ingame/menu/main_menu_manager.h"
#include "scenario/cutscene/adv_cut_scene.h"
#include "support/scenario_test.h"

namespace Halvern {
namespace {

// PlayTo may overshoot by a frame, and this allows for it: 0.03 is 0.06 seconds of the two-second
// fade, or 0.03 seconds of a fade that lasts one.
constexpr float TOLERANCE = 0.03f;

/// Scene 64 becomes a cut-scene of six seconds: a fade in, a card that fades in, a video and a fade to white.
class CutSceneTest : public Testing::ScenarioTest {
protected:
    // Written in the constructor, so the replaced scene is in place before any test can load it.
    CutSceneTest() {
        m_content.Write("Scenes/FusionCatScene.yaml", R"(
objects:
  - prefab: Prefabs/Stage
    children:
      - name: CutScene
        components:
          AdvCutScene: {_director: ., m_startWaitFrames: 0}
          Director: {m_timeline: Timelines/Test}
        children:
          - {name: Card, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit}]}}}
          - name: Screen
            prefab: Prefabs/VideoScreen
            components:
              VideoPlayer: {m_clip: Video/Opening}
              VideoPreloader: {_cutScene: .., _videoPlayer: .}
)");
        // The fader clears from black during the first two seconds and turns white during the
        // sixth. The card fades in between 2 and 3, and the video starts at 0.5.
        m_content.Write("Timelines/Test.yaml", R"(
tracks:
  - type: FadeCatSceneTrack
    name: Fade Cat Scene Track
    clips:
      - {start: 0, length: 2, StartColor: "#000000", EndColor: "#00000000"}
      - {start: 5, length: 1, StartColor: "#FFFFFF00", EndColor: "#FFFFFF"}
  - {type: FadeObjectTrack, target: Card, clips: [{start: 2, length: 1, mFadeType: fadein}]}
  - {type: SignalTrack, target: Screen, clips: [{start: 0.5, call: VideoPlayer.Play}]}
)");
    }

    void StartWith(std::string_view rows) {
        WriteScenario(500, Format("Scene,64\n{0}", rows));
        StartAt(500);
        Game().WaitScene("FusionCatScene");
    }
    // Returns on the first frame at or after the given time, so the position is rarely exact.
    void PlayTo(float seconds) {
        Game().WaitUntil([seconds] { return Position() >= seconds; }, "the timeline");
    }

    // Searched for on each call, so that no reference outlives a change of scene. A cut-scene that
    // is switched off is found too.
    static AdvCutScene& CutScene() {
        return *Engine::Scenes::Active()->Find<AdvCutScene>(Engine::Search::IncludeInactive);
    }
    static Engine::VideoPlayer& Video() { return *Engine::Scenes::Active()->Find<Engine::VideoPlayer>(); }
    static float Position() { return CutScene().Director()->Position(); }
    static float FaderAlpha() {
        return FadeManager::Instance()->sceneFader->Object().GetComponentInChildren<Engine::Graphic>()->GetColor().a;
    }
    static float CardAlpha() {
        return CutScene().Object().Find("Card")->GetComponent<Engine::Renderer>()->SharedMaterial()->GetFloat("_Alpha");
    }
};

TEST_F(CutSceneTest, ItsTracksDriveTheFaderAndAnObjectAndItsEndReleasesTheScenario) {
    StartWith("WaitTimeline\nText,0 1\n");
    struct Moment {
        float seconds, fader, card;
    };
    // At 1 the first fade is half done and the card has not begun. At 2.5 the card is half in, at
    // 4 it is opaque under a clear fader, and at 5.5 the white is half in.
    for (const Moment& moment : {Moment{1, 0.5f, 0}, Moment{2.5f, 0, 0.5f}, Moment{4, 0, 1}, Moment{5.5f, 0.5f, 1}}) {
        PlayTo(moment.seconds);
        EXPECT_NEAR(FaderAlpha(), moment.fader, TOLERANCE) << moment.seconds;
        EXPECT_NEAR(CardAlpha(), moment.card, TOLERANCE) << moment.seconds;
    }
    // At 5.5 the timeline is still running, so the scenario must still be held by it.
    EXPECT_EQ(Player().WaitingCommand()->Type(), CommandTypes::WaitTimeline);
    Game().WaitText("Line 1");
    EXPECT_TRUE(CutScene().IsFinished());
}

TEST_F(CutSceneTest, TheMenuPausesTheTimelineAndItsVideo) {
    StartWith("WaitTimeline\nText,0 1\n");
    PlayTo(2.0f);
    MainMenuManager::Instance()->OpenMenu(MainMenuManager::MenuMode::Home);
    const float position = Position();
    const int frame = Video().Frame();
    // The video has to be under way, or an unchanged frame would prove nothing.
    ASSERT_GT(frame, 0);

    // Longer than the whole cut-scene, which would have ended by now had it not been paused.
    Game().Wait(7.0f);
    EXPECT_EQ(Position(), position);
    EXPECT_EQ(Video().Frame(), frame);

    MainMenuManager::Instance()->CloseMenu();
    Game().Wait(1.0f);
    EXPECT_GT(Video().Frame(), frame);
    Game().WaitText("Line 1");
}

TEST_F(CutSceneTest, StartingItAgainIsNotItsEnd) {
    // StartCutscene comes three seconds in, while the first run is still going, and begins the
    // timeline again.
    StartWith("Wait,,3\nStartCutscene\nWaitTimeline\nText,0 1\n");
    Game().Wait(2.0f);
    const int frameAtTwoSeconds = Video().Frame();
    Game().Wait(2.0f);
    EXPECT_FALSE(CutScene().IsFinished());
    // Four seconds have passed since the start, three of them before the restart, so the timeline
    // stands near 1.
    EXPECT_NEAR(Position(), 1.0f, 0.2f);
    EXPECT_LT(Video().Frame(), frameAtTwoSeconds) << "The video starts over too.";

    // The video has to stop along with the timeline that started it.
    CutScene().DisposeTimeline();
    EXPECT_FALSE(Video().IsPlaying());
}

TEST_F(CutSceneTest, TheNextScenarioLooksForTheCutSceneAfresh) {
    // There is no Scene row here, so the second scenario goes on in the scene the first one left.
    WriteScenario(501, "StartCutscene\nWaitTimeline\nText,0 1\n");
    StartWith("Wait,,1\nSequence,501\n");
    Game().WaitLog("Scenario '00501' Load Completed");
    // The reference is dropped when the next scenario loads. StartCutscene then searches again,
    // which the single log entry below confirms.
    EXPECT_FALSE(Player().CurrentCutScene());
    Game().WaitText("Line 1");
    EXPECT_EQ(CountLogged("カットシーンを探し直しています"), 1);
    EXPECT_TRUE(CutScene().IsFinished());
}

TEST_F(CutSceneTest, StartingOneOnAStageWithoutAnyStopsTheScenario) {
    // Uses the ordinary opening in place of scene 64, so there is no cut-scene to be found.
    WriteScenario(500, Format("{0}StartCutscene\n", OPENING));
    StartAt(500);
    Game().WaitText("CommandFailedException");
    TakeErrors();
}

TEST_F(CutSceneTest, ItWaitsForItsVideoButNotForOneThatFails) {
    // The video player has no clip, so its preparation must fail. The timeline is empty and lasts
    // one second.
    m_content.Write("Scenes/FusionCatScene.yaml", R"(
objects:
  - name: CutScene
    components:
      VideoPlayer:
      VideoPreloader: {_cutScene: ., _videoPlayer: .}
      AdvCutScene: {_director: ., m_startWaitFrames: 0}
      Director: {m_timeline: Timelines/Empty}
)");
    m_content.Write("Timelines/Empty.yaml", "{length: 1, tracks: []}");
    Boot();
    TransitionManager::Instance()->ChangeActiveSceneAsync(SceneDefine::FusionCatScene);
    // The order matters: the timeline is first held for the video and let go only when the
    // preparation has failed.
    Play("wait-log Paused: Opening Video is Preparing\nwait-log could not be prepared");
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Gets here only if the timeline runs on without its video.
    PlayTo(0.5f);
}

TEST_F(CutSceneTest, OutsidePlayItsEndLeadsToTheTitle) {
    // No scenario is started, so nothing is waiting for the end of the cut-scene and it leads to
    // the title instead.
    Boot();
    TransitionManager::Instance()->ChangeActiveSceneAsync(SceneDefine::FusionCatScene);
    Game().WaitScene("FusionCatScene");
    PlayTo(5.5f);
    Game().WaitScene("020MainTitle");
}

} // namespace
} // namespace Halvern
