/*
 * Plays short scenarios on a real stage and checks what their rows do to it: focus windows,
 * emotion bubbles, flashbacks, bokeh spheres and backgrounds. A test's rows are divided by
 * WaitInput commands, at which the scenario stands still while the test looks at the scene.
 * StartWith runs to the first stop and GoOn to the next, whereas a test that wants to see an
 * effect in motion releases the wait itself and lets a set time pass. ResetScenario loads a
 * second, plain scenario to show that nothing is left over.
 */
#include "audio/sound_manager.h"
#include "characters/characters_manager.h"
#include "core/platform/play_area_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "ingame/stage/adv_background.h"
#include "ingame/stage/emotion_image_generator.h"
#include "ingame/stage/flashback_root.h"
#include "ingame/stage/forcus_up_window_controller.h"
#include "support/scenario_test.h"

namespace Halvern {
namespace {

// Serves for distances and, in the bokeh test, for degrees.
constexpr float TOLERANCE = 0.02f;

class StageEffectsTest : public Testing::ScenarioTest {
protected:
    /// Plays `rows` on the square, where Belcote stands. Each "WaitInput" in them is a stop, and this runs to the
    /// first.
    void StartWith(std::string_view rows) {
        // The WaitInput at the end gives the last rows a stop of their own, so GoOn works after
        // the final stop a test writes.
        WriteScenario(500, Format("Scene,9\nCharaPosition,300 0 0,0 0 10\nCharaOn,0 300,0\n"
                                  "FadeIn,1,0 0 0 1 0 0 0 0 0.1\n{0}WaitInput\n",
                                  rows));
        // Keeps the same scene and uses no effects, so whatever is gone after it was removed by
        // the change of scenario.
        WriteScenario(501, "Scene,9\nFadeIn,1,0 0 0 1 0 0 0 0 0.1\nText,0 1\n");
        StartAt(500);
        RunToStop();
    }
    // Needs the scenario to stand at a stop, and returns at the next one.
    void GoOn() {
        Player().ReleaseCommandWait();
        RunToStop();
    }
    void ResetScenario() {
        Player().ReserveLoadScenerio(501);
        Game().WaitText("Line 1");
    }
    void RunToStop() {
        Game().WaitUntil(
            [] { return Player().IsWaitingCommand() && Player().WaitingCommand()->Type() == CommandTypes::WaitInput; },
            "a stop");
    }

    static AdvChara& Belcote() { return *CharactersManager::Instance()->GetChara(CharaID::BELCOTE); }
    static Ref<ForcusUpWindow> Window(int id) { return Player().FocusUpProcessor().GetWindow(id); }
    static Engine::Material& MaterialOf(const GameObject& window) {
        return *window.GetComponent<Engine::Renderer>()->OwnMaterial();
    }
    static std::string PictureOn(const GameObject& window) { return MaterialOf(window).MainTexture()->Address(); }
};

/// A row that opens a window at a point in front of the player.
std::string OpenRow(int picture, int window, int fadeType) {
    return Format("ForcusUp,{0} {1} {2} 0 9 0 -1,0 0 0 0 1 1 1 0 5 6\n", picture, window, fadeType);
}

TEST_F(StageEffectsTest, AWindowFliesOutOfACharactersHeadAndBack) {
    StartWith("ForcusUp,9001 7 2 300 9 1 -1,4 1 0 0 1 1 1 0 0 0\nWaitInput\nForcusUpOff,7 2\n");
    // Held by the test because the processor gives up window 7 as soon as it starts to close,
    // while the object is still flying back.
    const Ref<ForcusUpWindow> window = Window(7);
    const Vector3 head = Belcote().Head()->Position();
    const Vector3 player = Player().MainPositionTransform().Position();
    // The stop comes right after the row, so the window has barely left the head.
    EXPECT_LT(glm::distance(window->Object().Position(), head), 0.5f);
    EXPECT_TRUE(window->IsBusy());

    Game().Wait(1.3f);
    // The 4 and the 1 in the row: four units from the player towards the head, then one unit to
    // the right.
    const Vector3 place = player + Engine::Normalized(head - player) * 4.0f + Engine::RIGHT;
    EXPECT_LT(glm::distance(window->Object().Position(), place), TOLERANCE);
    // The window's forward points away from the player, along the line of sight.
    EXPECT_LT(Engine::Angle(window->Object().Forward(), place - player), 1.0f);
    EXPECT_FALSE(window->IsBusy());

    GoOn();
    // The number is free at once, although the flight back is still to come.
    EXPECT_FALSE(Window(7));
    Game().Wait(1.3f);
    EXPECT_LT(glm::distance(window->Object().Position(), head), TOLERANCE);
    EXPECT_FALSE(window->Object().IsActiveSelf());
}

TEST_F(StageEffectsTest, AWindowThatIsReopenedWhileItClosesStaysOpen) {
    std::string rows;
    // Each round closes with one fade type and reopens with another: 0 then 1, 1 then 2, 2 then 0.
    // The round with 99 uses it for both.
    for (const int closing : {0, 1, 2, 99}) {
        // The reopening comes 0.1 seconds into the closing. The wait of 1.5 seconds then gives the
        // closing time to finish and switch off the new window, if it was not cancelled. The last
        // ForcusUpOff clears the window for the next round.
        rows += OpenRow(9001, 0, 1) + Format("Wait,,0.4\nForcusUpOff,0 {0}\nWait,,0.1\n", closing) +
                OpenRow(9002, 0, closing == 99 ? 99 : (closing + 1) % 3) + "Wait,,1.5\nWaitInput\nForcusUpOff,0 0 1\n";
    }
    StartWith(rows);
    // GoOn also runs after the fourth round, where it reaches the stop that StartWith appends.
    for (int round = 0; round < 4; ++round, GoOn()) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Window(0));
        const GameObject& window = Window(0)->Object();
        EXPECT_TRUE(window.IsActiveSelf() && !Window(0)->IsBusy());
        // A closing that was left half done would show in the alpha or in the height.
        EXPECT_EQ(MaterialOf(window).GetFloat("_Alpha"), 1.0f);
        EXPECT_GT(window.LocalScale().y, 1.0f);
    }
}

TEST_F(StageEffectsTest, PicturesChangeAndTheFirstWindowIsTakenOverWhenAllAreInUse) {
    std::string rows;
    for (int id = 0; id < 6; ++id) {
        rows += OpenRow(9001, id, 0);
    }
    StartWith(rows + OpenRow(4242, 6, 0) + "ForcusUpChange,1 9002,0\nForcusUpChange,2 9003,0.2\n");
    // Six windows fill every place, so the seventh takes over window 0. Its picture cannot be
    // loaded, which leaves neither of the two.
    EXPECT_FALSE(Window(0) || Window(6));
    EXPECT_EQ(CountLogged("フォーカスアップ画像の読み込みに失敗しました!! ID = 4242, 演出ファイル = 500"), 1);
    TakeErrors();
    EXPECT_EQ(PictureOn(Window(1)->Object()), "Textures/Event/9002");
    // A change with time 0 is done at once. One with 0.2 still shows the old picture at the stop,
    // then the new one at full alpha.
    EXPECT_EQ(PictureOn(Window(2)->Object()), "Textures/Event/9001");
    Game().Wait(0.7f);
    EXPECT_EQ(PictureOn(Window(2)->Object()), "Textures/Event/9003");
    EXPECT_EQ(MaterialOf(Window(2)->Object()).GetFloat("_Alpha"), 1.0f);

    ResetScenario();
    // The reset closes windows that no row has closed.
    EXPECT_FALSE(Engine::Scenes::Find<ForcusUpWindow>());
}

TEST_F(StageEffectsTest, TheSixthEmotionTakesOverTheFirstBubbleAndStopsItsFade) {
    StartWith(
        "Emotion,300 0\nWait,,1.5\nEmotion,300 1\nEmotion,300 2\nEmotion,300 3\nEmotion,300 4\nEmotion,300 8\n"
        "Wait,,0.9\nWaitInput\nWait,,1.2\nWaitInput\nEmotion,300 15\n");
    const std::vector<Ref<EmotionImage>> bubbles = Engine::Scenes::FindAll<EmotionImage>();
    // Six emotions were started, so one of the five bubbles was used twice.
    ASSERT_EQ(bubbles.size(), 5u);
    const Engine::SpriteRenderer& first = *bubbles.front()->GetComponent<Engine::SpriteRenderer>();
    // The sixth emotion, 8, is the heart, and it sits in the first bubble. That bubble began 1.5
    // seconds before the others, so a fade left running from its first emotion would have lowered
    // the alpha by now.
    EXPECT_EQ(first.GetSprite()->Address(), "Textures/Emotions/Heart");
    EXPECT_EQ(first.GetColor().a, 1.0f);
    EXPECT_GT(first.Object().Position().y, Belcote().Head()->Position().y);

    GoOn();
    EXPECT_FALSE(Engine::Scenes::Find<EmotionImage>());

    // GoOn would wait in vain here: emotion 15 fails and ends the scenario before the next stop.
    Player().ReleaseCommandWait();
    Game().WaitText("CommandFailedException");
    TakeErrors();
}

TEST_F(StageEffectsTest, AFlashbackHidesTheStageAndGivesItBackAsItWas) {
    StartWith(
        "WaitInput\nFlashBackStart,9001,25\nWaitInput\nFlashBackChange,9002\nWait,,0.4\nWaitInput\nFlashBackEnd\n");
    // A copy, because the flashback changes the current fog and the test needs the values from
    // before.
    const Engine::Fog haze = Engine::Environment::Current().fog;
    const FlashbackRoot& flashback = Player().FlashbackProcessor();

    GoOn();
    // The third field of FlashBackStart is where the fog ends. The row holds the scenario until
    // the fog has closed, so the stop after it shows the finished state.
    EXPECT_EQ(Engine::Environment::Current().fog.end, 25.0f);
    EXPECT_EQ(Engine::Environment::Current().fog.color, Colors::BLACK);
    EXPECT_FALSE(Belcote().Object().IsActiveSelf());
    EXPECT_TRUE(SoundManager::Voice().IsForce2DMode());
    EXPECT_EQ(PictureOn(*flashback.Window()), "Textures/Event/9001");
    EXPECT_GT(glm::distance(flashback.Window()->Position(), Player().MainPositionTransform().Position()), 3.0f);

    GoOn();
    // The wait of 0.4 seconds in the rows covers the change of picture.
    EXPECT_EQ(PictureOn(*flashback.Window()), "Textures/Event/9002");

    GoOn();
    EXPECT_TRUE(Belcote().Object().IsActiveSelf());
    // The character has to come back opaque as well as active.
    EXPECT_EQ(Belcote().Model()->Alpha(), 1.0f);
    EXPECT_FALSE(SoundManager::Voice().IsForce2DMode() || flashback.IsPlaying());
    EXPECT_EQ(Engine::Environment::Current().fog.color, haze.color);
    EXPECT_TRUE(Engine::Environment::Current().fog.enabled);
}

TEST_F(StageEffectsTest, TheResetCancelsAFlashbackThatIsStillClosingIn) {
    StartWith("WaitInput\nFlashBackStart,9001\n");
    const float hazeEnd = Engine::Environment::Current().fog.end;
    // GoOn would only return once the fog has closed. Waiting 0.2 seconds instead catches it on
    // the way.
    Player().ReleaseCommandWait();
    Game().Wait(0.2f);
    ASSERT_TRUE(Player().FlashbackProcessor().IsFading());

    ResetScenario();
    // Gives a fade that survived the reset time to go on moving the fog, which would show in its
    // end.
    Game().Wait(1.5f);
    EXPECT_EQ(Engine::Environment::Current().fog.end, hazeEnd);
    EXPECT_FALSE(Player().FlashbackProcessor().Window()->IsActiveInHierarchy());
}

TEST_F(StageEffectsTest, AFlashbackWithoutAPictureOpensItsFogFarOutAndTheNextIsSeenOnceItsFogHasClosed) {
    StartWith("WaitInput\nFlashBackStart,-1\nWaitInput\nFlashBackEnd\nWaitInput\nFlashBackStart,-1\n");
    const FlashbackRoot& flashback = Player().FlashbackProcessor();
    const float hazeEnd = Engine::Environment::Current().fog.end;
    GoOn();
    // Even without a picture the flashback root is on once the fog has closed.
    EXPECT_FALSE(flashback.IsFading());
    EXPECT_TRUE(flashback.Object().IsActiveSelf());

    Player().ReleaseCommandWait();
    Game().Wait(1.5f);
    // The fog opens far beyond the stage's own range before the row ends. Only then is the stage's
    // own value put back, which the next stop shows.
    EXPECT_GT(Engine::Environment::Current().fog.end, 20000.0f);
    RunToStop();
    EXPECT_EQ(Engine::Environment::Current().fog.end, hazeEnd);
    EXPECT_FALSE(flashback.Object().IsActiveSelf());

    Player().ReleaseCommandWait();
    Game().Wait(0.5f);
    EXPECT_TRUE(flashback.IsFading());
    // The root stays off while the fog is closing in, so the flashback is not seen before the
    // stage has vanished.
    EXPECT_FALSE(flashback.Object().IsActiveSelf());
    // The fog spares the sky, which the shroud darkens meanwhile.
    const Ref<GameObject> shroud = Engine::Scenes::FindObject("FlashbackShroud");
    ASSERT_TRUE(shroud) << "the shroud is in view";
    EXPECT_TRUE(shroud->GetComponent<Engine::Renderer>()->IsEnabled());
    RunToStop();
    EXPECT_TRUE(flashback.Object().IsActiveSelf());
}

TEST_F(StageEffectsTest, OneBokehSphereStandsInForTheStageAtATime) {
    std::string rows;
    for (int id = 0; id < 7; ++id) {
        // The second field ties the sphere to the camera anchor when it is 1. With 0 it stands in
        // the scene at the given point, turned by the fourth number.
        rows += Format("BokeSphereStart,{0} 1,0 0 0 0\n", id);
    }
    StartWith(rows + "WaitInput\nBokeSphereEnd\nWaitInput\nBokeSphereStart,3 0,1 2 3 90\n");
    using Modes = PlayAreaManager::LayerModes;
    const PlayAreaManager& rig = *PlayAreaManager::Instance();
    EXPECT_EQ(rig.CurrentLayerMode(), Modes::BokeSphere);
    EXPECT_EQ(Engine::Scenes::FindObject("BokeSphere")->Parent(), rig.CameraAnchorTransform());
    // Kept so that the turn made here can be undone before the scenario goes on.
    const Vector3 anchorAngles = rig.CameraAnchorTransform()->LocalEulerAngles();
    rig.CameraAnchorTransform()->SetLocalEulerAngles({0, 30, 0});
    Game().WaitFrames(2);
    // The difference is taken as an angle, so that 359.99 and 0 degrees count as neighbours.
    EXPECT_NEAR(Engine::DeltaAngle(Engine::Scenes::FindObject("BokeSphere")->EulerAngles().y,
                                   rig.CameraAnchorTransform()->EulerAngles().y),
                0.0f, TOLERANCE)
        << "it turns with the anchor";
    rig.CameraAnchorTransform()->SetLocalEulerAngles(anchorAngles);

    GoOn();
    EXPECT_EQ(rig.CurrentLayerMode(), Modes::Normal);
    // Seven starts and a single end leave no sphere, so each start must have replaced the one
    // before.
    EXPECT_FALSE(Engine::Scenes::FindObject("BokeSphere"));

    GoOn();
    EXPECT_EQ(Engine::Scenes::FindObject("BokeSphere")->Position(), Vector3(1, 2, 3));
    EXPECT_NEAR(Engine::Scenes::FindObject("BokeSphere")->EulerAngles().y, 90.0f, TOLERANCE);

    ResetScenario();
    EXPECT_EQ(rig.CurrentLayerMode(), Modes::Normal);
    EXPECT_FALSE(Engine::Scenes::FindObject("BokeSphere"));
}

TEST_F(StageEffectsTest, ABokehSphereHidesTheSetAndThePropsOfTheStage) {
    StartWith("BokeSphereStart,0 1,0 0 0 0\n");
    // The sphere hides things by layer: the camera's mask leaves them out, and the objects
    // themselves need not be switched off.
    const Engine::LayerMask seen = PlayAreaManager::Instance()->EyeCamera()->CullingMask();
    const GameObject& stage = Player().CurrentBackground()->Object();
    for (const std::string_view part : {"Scenery", "Props/Templates/Barrel", "Props/Templates/Lantern",
                                        "Props/Templates/Book", "Props/Templates/FinalLetter"}) {
        EXPECT_FALSE(seen.Contains(stage.Find(part)->Layer())) << part;
    }
}

TEST_F(StageEffectsTest, ABackgroundRowForAnotherSceneSwitchesOnlyItsStagesOwnRoot) {
    // Three copies of the stage, of which only Own is both a root of the scene and on the prefab's
    // own layer. Nested is not a root, and Elsewhere has been moved to the Default layer.
    m_content.Write("Scenes/120TownA.yaml", R"(
objects:
  - {name: Holder, layer: Environment, children: [{name: Nested, prefab: Prefabs/Stage}]}
  - {name: Elsewhere, prefab: Prefabs/Stage, layer: Default}
  - {name: Own, prefab: Prefabs/Stage}
)");
    // A stage that is not the current one has switched itself off.
    StartWith("Wait,,0.5\nBackgroundActive,1 10\nWaitInput\nScene,10\n");
    // The scenario has stopped before its Scene row, so the town is loaded beside the current
    // scene without having been entered.
    const Engine::Scene& town = *Engine::Scenes::Named("120TownA");
    EXPECT_TRUE(town.Root().Find("Own")->IsActiveSelf());
    EXPECT_FALSE(town.Root().Find("Holder/Nested")->IsActiveSelf());
    EXPECT_FALSE(town.Root().Find("Elsewhere")->IsActiveSelf());
}

TEST_F(StageEffectsTest, RowsReachTheRigAndTheBackgroundOfTheSceneTheyName) {
    StartWith(
        "CameraClearColour,,1 0 0\nPlayAreaBoundary,1,7\n"
        "BackgroundActive,0 9\nBackgroundActive,1 16\nBackgroundActive,1 14\nWaitInput\n"
        "Scene,16\nEnvrionmentBlendShape,99,50\n");
    EXPECT_EQ(PlayAreaManager::Instance()->EyeCamera()->ClearColor(), Colors::RED);
    EXPECT_EQ(PlayAreaManager::Instance()->BoundaryRange(), 7.0f);
    // Scene 9 is the current one, so the first BackgroundActive row switches off the scenery in
    // view.
    EXPECT_FALSE(Player().CurrentBackground()->Object().Find("Scenery")->IsActiveSelf());
    EXPECT_TRUE(Engine::Scenes::Named("320HotelRoom")->Find<AdvBackground>());

    GoOn();
    // The list is compared as a whole, so it also shows that none of the rows before the blend
    // shape reported an error.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"The stage has no blend shape 99."});
}

} // namespace
} // namespace Halvern
