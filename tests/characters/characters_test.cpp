/*
 * Plays short scenarios through a running game and checks what the characters on stage then look
 * like: who is animated, what pose, face and opacity they have, where they look and how their lips
 * move. Most tests hand command rows to Stage, where the first string runs up to the first fade
 * and the second one after it. They then let game time pass and read bones, blend shapes and
 * opacity back from the models. Waits are chosen to fall inside or after a particular transition,
 * so changing a duration in the game can break a check whose logic is still right.
 */
#include "data/local_data.h"
#include "foundation/color_define.h"
#include "support/chara_test.h"

namespace Testing {
namespace {

using namespace Halvern;
using testing::ElementsAre;

class CharactersTest : public CharaTest {
protected:
    // Goes straight to the cast's voice handler, so a test needs neither a text row nor a sound
    // file to make somebody the latest speaker.
    static void Speak(int id) { Cast().OnPlayVoice(static_cast<CharaID>(id)); }

    std::vector<int> Animated() {
        // The cast gets two frames to switch animators on or off before they are read.
        Game().WaitFrames(2);
        std::vector<Ref<AdvChara>> shown;
        Cast().AddActiveCharaToList(shown);
        std::vector<int> ids;
        for (const Ref<AdvChara>& chara : shown) {
            if (chara->Model()->Animator()->IsEnabled()) {
                ids.push_back(Engine::ToInt(chara->ID()));
            }
        }
        return ids;
    }

    // The result of the search is dereferenced at once, so the name must exist below that
    // character.
    static GameObject& Bone(int id, std::string_view name) { return *Chara(id).Object().FindDescendant(name); }

    /// The eye bones rest turned about, so they look along their -Z.
    static float GazeError(int id, const Vector3& point) {
        const GameObject& eye = Bone(id, "RightEye");
        return Engine::Angle(eye.TransformPoint(-Engine::FORWARD) - eye.Position(), point - eye.Position());
    }
};

// Nobody is animated until a voice plays; after that a new speaker pushes out the one who has been
// silent longest.
TEST_F(CharactersTest, OnlyTheLastTwoSpeakersStayAnimated) {
    Stage("SetPlayerChara,200\nCharaOn,0 200 300 400 500,0");
    EXPECT_THAT(Animated(), ElementsAre());
    // The second 300 changes nobody's state but makes her the most recent speaker. That is why 500
    // later displaces 400 and not 300, and the final 400 then displaces 300. 200 is the player's
    // character and 100 is not on stage, so neither takes a place. 10400 and 100500 count as 400
    // and 500.
    const std::pair<int, std::vector<int>> VOICES[] = {
        {300, {300}},      {10400, {300, 400}},  {300, {300, 400}}, {200, {300, 400}},
        {100, {300, 400}}, {100500, {300, 500}}, {400, {400, 500}},
    };
    for (const auto& [speaker, animated] : VOICES) {
        Speak(speaker);
        EXPECT_EQ(Animated(), animated) << "after " << speaker;
    }
}

// With the limit waived both shown characters animate, and a voice from 500, who is not on stage,
// does not bring the limit back. Given after the first fade, the same row has no effect.
TEST_F(CharactersTest, TheLimitCanBeWaivedBeforeTheFirstFadeOnly) {
    Stage("NoAnimationLimit\nCharaOn,0 300 400,0");
    Speak(500);
    EXPECT_THAT(Animated(), ElementsAre(300, 400));

    Stage("CharaOn,0 300 400,0", "NoAnimationLimit");
    EXPECT_THAT(Animated(), ElementsAre());
}

TEST_F(CharactersTest, TheFirstFadeGivesDefaultsOnlyWhereTheScenarioChoseNothing) {
    // Each character is given one half only: 400 a motion and 500 a face. The fade has to fill in
    // the idle motion for 500 without touching what either was given.
    Stage("CharaMotion,400 109 0 0\nCharaFace,500 303 0 0\nCharaOn,0 400 500,0");
    EXPECT_EQ(MotionOf(400), "armsCrossed");
    EXPECT_EQ(ShapeOf(400, "sad"), 0.0f);
    EXPECT_EQ(MotionOf(500), "idle");
    EXPECT_EQ(ShapeOf(500, "sad"), 100.0f);
}

// A dip fades the character out, applies the change while she is hard to see and fades her in
// again. At 0.25 seconds the old motion still plays; by 0.75 the new one is in place at full
// opacity.
TEST_F(CharactersTest, OneWithoutFocusTakesAMotionAtTheBottomOfTheDipAndHoldsIt) {
    Stage("CharaOn,0 400,0", "CharaMotion,400 103 1 1");
    Game().Wait(0.25f);
    EXPECT_EQ(MotionOf(400), "idle");
    EXPECT_LT(AlphaOf(400), 0.4f);
    Game().Wait(0.5f);
    EXPECT_EQ(MotionOf(400), "wave");
    EXPECT_EQ(AlphaOf(400), 1.0f);

    // Nobody has spoken, so 400 has no running animation. The hand must be raised already and must
    // be at exactly the same position 0.3 seconds later.
    const Vector3 hand = Chara(400).RightHand()->Position();
    EXPECT_GT(hand.y, 4.0f);
    Game().Wait(0.3f);
    EXPECT_EQ(Chara(400).RightHand()->Position(), hand);
}

// The face request arrives while the dip for the motion is under way, so it has to join what is
// pending and not replace it.
TEST_F(CharactersTest, AMotionAndAFaceAskedForInOneDipAreBothTaken) {
    Stage("CharaOn,0 300 400,0",
          "CharaMotion,400 103 1 1\nCharaFace,400 303 1 1\nCharaMotion,300 109 1 1\nCharaFace,300 303 1 1");
    Game().Wait(1.0f);
    for (const auto& [id, motion] : {std::pair(400, "wave"), std::pair(300, "armsCrossed")}) {
        EXPECT_EQ(MotionOf(id), motion) << id;
        EXPECT_EQ(ShapeOf(id, "sad"), 100.0f) << id;
    }
}

TEST_F(CharactersTest, AMoveDipsFromTheOpacityThatIsSeen) {
    Stage("CharaOn,0 400,0", "CharaOff,0 400,0");
    // As the choice presenter shows a character that it offers.
    Chara(400).Enable();
    Chara(400).Model()->SetModelAlpha(1.0f);
    // The scenario last switched her off, yet she is fully visible. A dip that started from the
    // scenario's state would drop her opacity to 0 in the first frame; here it must still be above
    // 0.9.
    Row(CommandTypes::CharaPosition, {400, 0, 1}, {3.0f, 0.0f, 8.0f});
    Game().WaitFrames(1);
    EXPECT_GT(AlphaOf(400), 0.9f);
    Game().Wait(1.0f);
    EXPECT_THAT(PlaceOf(400), IsAt(Vector3(3.0f, 0.0f, 8.0f)));
    EXPECT_EQ(AlphaOf(400), 1.0f);
}

TEST_F(CharactersTest, TheMascotComesOutForItsMotionsOnly) {
    Stage("CharaOn,0 300,0");
    // 102 brings the mascot out and 103 puts it away. 301 is a face, so it must leave the mascot
    // as the motion before it did, shown the first time and hidden the second.
    const std::pair<int, bool> STEPS[] = {{102, true}, {301, true}, {103, false}, {301, false}};
    for (const auto& [id, isShown] : STEPS) {
        Chara(300).Model()->PlayAnimation(id, false, false);
        EXPECT_EQ(Bone(300, "lumo").IsActiveSelf(), isShown) << id;
    }
}

TEST_F(CharactersTest, TheResetLeavesNothingForTheNextScenario) {
    // The reset comes one second into a five-second fade-out, so it has to end a running
    // transition as well as undo finished changes.
    Stage("CharaOn,0 600,0",
          "CharaSetMirrorMode,600 1 1\nCharaAttachPlayer,600\nCharaStyleChange,600 1\n"
          "OutlineChange,600 1 1,1 0 0 1 5 0.9 0\nCharaOff,0 600,5");
    Game().Wait(1.0f);
    // Proves that the style change took effect, without which the check after the reset would mean
    // nothing.
    EXPECT_FALSE(Bone(600, "shoes").GetComponent<Engine::Renderer>()->IsEnabled());
    Cast().OnEndSequence();

    AdvChara& chara = Chara(600);
    EXPECT_FALSE(chara.IsActive());
    EXPECT_EQ(chara.Transform()->Parent(), &Cast().Object());
    EXPECT_EQ(chara.Transform()->LocalScale(), Vector3(1.0f));
    EXPECT_FALSE(chara.Look()->IsPlayerMirrorAttach);
    EXPECT_TRUE(Bone(600, "shoes").GetComponent<Engine::Renderer>()->IsEnabled());

    Row(CommandTypes::CharaOn, {0, 600}, {0.3f});
    // Six seconds outlast the fade-out that the reset cut short, so a leftover of it would show
    // here as a hidden or half-faded character.
    Game().Wait(6.0f);
    EXPECT_TRUE(chara.IsActive());
    EXPECT_EQ(AlphaOf(600), 1.0f);
    EXPECT_EQ(chara.Model()->OutlineSize(), 0.1f);
    EXPECT_EQ(chara.Model()->OutlineColor(), ColorDefine::OutlineDay);
}

// Covers a character who is animated, one who is not and one in mirror mode, since the gaze must
// work for all three.
TEST_F(CharactersTest, TheGazeFindsItsTargetAndDoesNotCreep) {
    Stage("CharaOn,0 400 500 600,0\nCharaSetMirrorMode,600 1");
    Speak(400);
    const Vector3 point(5.0f, 8.0f, 8.0f);
    for (const int id : {400, 500, 600}) {
        Row(CommandTypes::CharaLootAt, {id, 0, 1, 1}, {point.x, point.y, point.z});
    }
    Game().Wait(1.5f);
    for (const int id : {400, 500, 600}) {
        const GameObject& head = Bone(id, "Head");
        const Vector3 facing = head.TransformPoint(Engine::FORWARD) - head.Position();
        EXPECT_LT(GazeError(id, point), 2.0f) << id;
        // The target lies towards +X, so this shows that the head takes part in the turn and not
        // the eyes alone.
        EXPECT_GT(facing.x, 0.15f) << id;
        EXPECT_GT(ShapeOf(id, "lidUpLeft"), 10.0f) << id;

        const Quaternion turned = head.Rotation();
        // No frame passes between these calls, so no animation puts the head back. A turn applied
        // on top of the previous result would add up over the ten rounds.
        for (int step = 0; step < 10; ++step) {
            Chara(id).Look()->UpdateLookAtProcess();
        }
        EXPECT_LT(Engine::Angle(head.Rotation(), turned), 0.1f) << id;
    }
}

TEST_F(CharactersTest, AGazeUpOrDownMovesOnlyTheLidsOfItsSide) {
    // The lid shapes that follow a gaze up, and one of those that follow it down.
    constexpr int UP_SHAPE = 0;
    constexpr int DOWN_SHAPE = 2;
    Stage("CharaOn,0 400,0");
    Speak(400);
    const GameObject& head = Bone(400, "Head");
    // Taken once before any gaze, because the head itself turns afterwards. Two units up or down
    // at three units ahead is a slope of about 34 degrees.
    const Vector3 ahead = head.TransformPoint(Engine::FORWARD * 3.0f);
    const struct {
        Vector3 point;
        int followed;
        int other;
    } CASES[] = {{ahead + Vector3(0.0f, 2.0f, 0.0f), UP_SHAPE, DOWN_SHAPE},
                 {ahead - Vector3(0.0f, 2.0f, 0.0f), DOWN_SHAPE, UP_SHAPE}};
    for (const auto& [point, followed, other] : CASES) {
        Row(CommandTypes::CharaLootAt, {400, 0, 1, 1}, {point.x, point.y, point.z});
        Game().Wait(1.5f);
        Engine::SkinnedMeshRenderer& face = *Chara(400).FaceRenderer();
        // The weight of 40 is a marker: the update must neither clear nor overwrite the shape of
        // the opposite side.
        face.SetBlendShapeWeight(other, 40.0f);
        Chara(400).Look()->UpdateLookAtProcess();
        EXPECT_GT(face.BlendShapeWeight(followed), 10.0f) << followed;
        EXPECT_EQ(face.BlendShapeWeight(other), 40.0f) << other;
    }
}

TEST_F(CharactersTest, ANewTargetWhereTheLastOneStoodIsStillFollowed) {
    Stage("CharaOn,0 400,0", "CharaLootAt,400 0 0 1,0 5 9");
    Game().Wait(1.5f);
    const Ref<GameObject> target = GameObject::Create("Moth");
    // Stands exactly where the fixed point was. If the change of target were judged by position
    // alone, the later move would go unnoticed.
    target->SetPosition({0.0f, 5.0f, 9.0f});
    Chara(400).Look()->SetLookAtTransform(target, false);
    Game().Wait(1.5f);
    target->SetPosition({-4.0f, 4.0f, 9.0f});
    // One frame is enough because the gaze has already arrived; following a moving target may not
    // start a new slow turn.
    Game().WaitFrames(1);
    EXPECT_LT(GazeError(400, target->Position()), 2.0f);
}

TEST_F(CharactersTest, EyesBlinkByThemselvesAndAtAWideTurn) {
    // The point is 9 to the side and only 1 ahead, about 84 degrees round, which is wide enough to
    // cause a blink at once.
    Stage("NoAnimationLimit\nCharaOn,0 400,0", "CharaLootAt,400 0 1 1,9 5 1");
    Game().Wait(0.09f);
    EXPECT_GT(ShapeOf(400, "blinkLeft"), 50.0f);
    Game().Wait(1.0f);
    EXPECT_EQ(ShapeOf(400, "blinkLeft"), 0.0f);
    // The time of a spontaneous blink is not fixed, so this waits for one.
    Game().WaitUntil([] { return ShapeOf(400, "blinkLeft") > 50.0f; }, "a blink");
}

TEST_F(CharactersTest, AVoiceMovesTheLipsOfTheSpeakerAndOfHerDouble) {
    m_content.Write("Settings/LipSync.yaml", "type: LipSyncDefine\ncues: {600: [BLC_9001]}");
    // The clip is named after the voice cue with _lipSync added. Its curve holds nothing but 80,
    // so the final 0 can only come from the mouth being reset after the voice. 1500 has no cue of
    // her own here and must copy 600.
    m_content.Write("LipSync/600.yaml", "clips: {BLC_9001_lipSync: {curves: {face: {shape.mouthO: 80}}}}");
    WriteScenario(SCENARIO, std::string(OPENING) + "CharaOn,0 600 1500,0\nText,600 10\n",
                  "600,声,Voice,声,聲,BLC_9001\n");
    StartAt(SCENARIO);
    Game().WaitUntil([] { return ShapeOf(600, "mouthO") == 80.0f; }, "the mouth to open");
    EXPECT_EQ(ShapeOf(1500, "mouthO"), 80.0f);
    Game().Wait(6.0f);
    EXPECT_EQ(ShapeOf(600, "mouthO"), 0.0f);
}

TEST_F(CharactersTest, EveryMemberOfTheCastCanPlayEveryMotionAndFace) {
    Stage("NoAnimationLimit\nCharaOn,0 200 300 400 500 600 700 800 900 1000 1100,0");
    for (int id = 200; id <= 1100; id += 100) {
        const Vector3 restingHand = Chara(id).RightHand()->Position();
        for (int motion = 100; motion <= 114; ++motion) {
            Chara(id).Model()->PlayAnimation(motion, false, true);
        }
        // The loop ends on 114, so 113 is played again for its raised hand. No frame passes before
        // the check, which means that PlayAnimation must pose the body before it returns.
        Chara(id).Model()->PlayAnimation(113, false, true);
        Chara(id).Model()->PlayAnimation(305, false, true);
        EXPECT_GT(Chara(id).RightHand()->Position().y, restingHand.y + 1.0f) << id;
        EXPECT_EQ(ShapeOf(id, "shy"), 100.0f) << id;
    }
    // Catches any motion number in the loop that a character's animator lacks, which the pose
    // checks would miss.
    EXPECT_EQ(CountLogged("has no state"), 0);
}

TEST_F(CharactersTest, TheChangeOfCharacterShowsBothNamesAndGoesOn) {
    // The following scenario has to exist before the change leads into it. The current character
    // stays the old one while her name is shown and is the new one once that scenario has loaded.
    WriteScenario(SCENARIO + 1, std::string(OPENING) + "Text,0 1\n");
    WriteScenario(SCENARIO, Format("SetPlayerChara,200\n{0}CharaChange,600 {1}\n", OPENING, SCENARIO + 1));
    StartAt(SCENARIO);
    Game().WaitText("AVERIN");
    EXPECT_EQ(LocalData::Instance()->CurrentCharaID(), CharaID::AVERIN);
    Game().WaitText("EDRAVINE");
    Game().WaitLog(Format("Scenario '{0:D5}' Load Completed", SCENARIO + 1));
    EXPECT_EQ(LocalData::Instance()->CurrentCharaID(), CharaID::EDRAVINE);
}

} // namespace
} // namespace Testing
