/*
 * Builds an animator from controllers written as YAML, advances it and checks the pose, the state
 * and the events that result. Build loads a doll whose Dial takes values and calls and whose Hand
 * takes movement. Step on the animator advances it by hand in seconds, while the fixture's own
 * Step runs whole frames of the world at 60 a second. Expected values are taken between keys, so
 * they show the interpolation and not just the end points.
 */
#include "engine/animation/animator.h"

#include "animation_test.h"
#include "engine/assets/assets.h"

namespace Testing {

// Lets scenes name Dial in YAML. The director tests do so as well without registering it, so they
// depend on this line.
ENGINE_COMPONENT(Dial);

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Show and Hide last one second each, and Hide leads on to Hidden by itself. An event may name the
// method alone or put the component before it, as in "Dial.Note".
constexpr std::string_view PANEL = R"(
parameters: {Visible: bool}
layers:
  Panel:
    states:
      Hidden: {curves: {.: {Dial.level: 0}}, events: [{at: 0, call: Note, with: 0}]}
      Show: {curves: {.: {Dial.level: {0: 0, 1: 10}}}, events: [{at: 1, call: Note, with: 2}]}
      Hide: {curves: {.: {Dial.level: {0: 10, 1: 0}}}, events: [{at: 1, call: Dial.Note, with: 1}], next: Hidden}
    transitions:
      - {from: [Hidden, Hide], to: Show, when: {Visible: true}}
      - {from: Show, to: Hide, when: {Visible: false}}
)";

// Base chooses a state by its number when "go" fires and fades to it over one second. Upper waits
// for the same trigger, so motion 2 starts a state in both layers. "rest" and "none" have no
// curves and leave the pose to the rest position or to the other layer.
constexpr std::string_view BODY = R"(
parameters: {motion: int, go: trigger}
layers:
  Base:
    fade: 1
    choose: {on: go, by: motion}
    states:
      rest: {number: 0}
      left: {number: 1, curves: {Hand: {position.x: -4, rotation: [0, 350, 0]}}}
      right: {number: 2, curves: {Hand: {position.x: 4, rotation: [0, 30, 0]}}}
      tick: {number: 3, loop: true, speed: 2, length: 1, events: [{at: 0.5, call: Note, with: 3}]}
  Upper:
    states:
      none:
      raised: {length: 1, curves: {Hand: {position.x: 100}}, next: none}
    transitions: [{to: raised, when: {go: true, motion: 2}}]
)";

class AnimatorTest : public WorldTest {
protected:
    void Build(std::string_view controller, std::string_view clipSets = "[]") {
        m_content.Write("Controller.yaml", controller);
        // Format takes {0} as the place for the clip sets, so braces meant for the YAML are
        // doubled.
        const auto scene = LoadScene(Format(R"(
- name: Doll
  components:
    Animator: {{m_controller: Controller, m_clipSets: {0}}}
    Dial:
  children: [{{name: Arm, children: [{{name: Hand, position: [1, 2, 3]}}]}}]
)",
                                            clipSets));
        m_animator = scene->Find<Animator>();
        m_dial = scene->Find<Dial>();
        m_hand = Scenes::FindObject("Hand");
    }

    // Both are set before the next step, in which the trigger makes the layer choose and the
    // number says what.
    void StartMotion(int number) {
        m_animator->SetInteger("motion", number);
        m_animator->SetTrigger("go");
    }

    Ref<Animator> m_animator;
    Ref<Dial> m_dial;
    Ref<GameObject> m_hand;
};

TEST_F(AnimatorTest, MovesEveryKindOfProperty) {
    Build(R"(
layers:
  Only:
    states:
      All:
        curves:
          .:
            Dial.level: {every: 1, values: 0 8 2}
            Dial.tint: {0: "#000000", 2: [1, 0.5, 0]}
            Dial.tint.a: {0: 1, 2: 0, ease: in}
            Dial.lit: {0: false, 1.6: true}
            Dial.enabled: false
          Arm: {scale: {0: 1, 3: 3}, active: {0: true, 1: false}}
          Arm/Hand: {position.y: {0: 0, 2: 4}, rotation: {0: 0, 2: [0, 360, 0]}}
)");
    // At 1.5 s, level is halfway from 8 to 2, which is 5. The tint is three quarters along, and
    // its alpha has a curve of its own: eased in, it is 1 - 0.75 * 0.75 = 0.4375. A bool does not
    // blend, so lit waits for its key at 1.6.
    m_animator->Step(1.5f);

    EXPECT_FLOAT_EQ(m_dial->level, 5.0f);
    EXPECT_EQ(m_dial->tint, Color(0.75f, 0.375f, 0.0f, 0.4375f));
    EXPECT_FALSE(m_dial->lit);
    EXPECT_FALSE(m_dial->IsEnabled());
    EXPECT_GT(m_dial->changes, 0);
    EXPECT_EQ(m_hand->Parent()->LocalScale(), Vector3(2.0f));
    EXPECT_FALSE(m_hand->IsActiveInHierarchy());
    EXPECT_EQ(m_hand->LocalPosition(), Vector3(1.0f, 3.0f, 3.0f));
    // Euler keys are followed as written: three quarters of the way to 360 is 270, although 0 and
    // 360 are the same direction.
    EXPECT_NEAR(m_hand->LocalEulerAngles().y, 270.0f, 0.01f);
}

TEST_F(AnimatorTest, ALongStepByHandCrossesTransitionsAndFiresTheirEventsOnce) {
    Build(PANEL);
    // Keeps the world from advancing the animator too; stepping by hand still works.
    m_animator->SetEnabled(false);
    m_animator->SetBool("Visible", true);
    m_animator->Step(9.0f);
    EXPECT_EQ(m_animator->StateName(), "Show");
    // The transition happens at the start of the step, so all nine seconds fall into Show, which
    // is one second long and then holds its last pose.
    EXPECT_FLOAT_EQ(m_animator->NormalizedTime(), 9.0f);
    EXPECT_EQ(m_dial->level, 10.0f);

    m_animator->SetBool("Visible", false);
    m_animator->Step(9.0f);
    m_animator->Step(9.0f);
    EXPECT_EQ(m_animator->StateName(), "Hidden");
    EXPECT_EQ(m_dial->level, 0.0f);
    // Show fires 2, then Hide fires 1 at its end and Hidden fires 0, all within the first step
    // after the change. The extra step adds nothing, since Hidden does not loop.
    EXPECT_THAT(m_dial->notes, ElementsAre(2, 1, 0));
}

TEST_F(AnimatorTest, HoldsItsStateWhileSwitchedOffAndRewritesThePoseWhileOn) {
    Build(PANEL);
    m_animator->SetBool("Visible", true);
    // 30 frames are half a second, so level is 5 of 10. The 100 frames while the object is
    // inactive must not count.
    Step(30);
    m_animator->Object().SetActive(false);
    Step(100);
    EXPECT_NEAR(m_dial->level, 5.0f, 0.01f);

    m_animator->Object().SetActive(true);
    m_animator->SetSpeed(0.0f);
    // Overwritten on purpose: even at speed 0 an active animator writes its pose again in every
    // frame.
    m_dial->level = -1.0f;
    Step(5);
    EXPECT_NEAR(m_dial->level, 5.0f, 0.01f);

    m_animator->Play("Show", 0, 0.25f);
    Step();
    EXPECT_FLOAT_EQ(m_dial->level, 2.5f);
}

TEST_F(AnimatorTest, CrossFadesFromTheRestPoseAndOnFromAnInterruptedFade) {
    Build(BODY);
    StartMotion(1);
    m_animator->Step(0.5f);
    // The hand rests at x = 1 and goes to -4, so half of the fade gives -1.5. The turn to 350
    // degrees takes the short way through 355, not through 175.
    EXPECT_FLOAT_EQ(m_hand->LocalPosition().x, -1.5f);
    EXPECT_NEAR(m_hand->LocalEulerAngles().y, 355.0f, 0.01f);

    StartMotion(0);
    // A step of no length starts the new fade without advancing it. The hand must not jump, so
    // this fade has to begin at the blended pose and not at the pose of "left".
    m_animator->Step(0.0f);
    EXPECT_FLOAT_EQ(m_hand->LocalPosition().x, -1.5f);
    m_animator->Step(1.0f);
    EXPECT_EQ(m_hand->LocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(AnimatorTest, OneTriggerServesEveryLayerOnceAndLaterLayersWin) {
    Build(BODY);
    StartMotion(2);
    // After 0.9 s "raised" is still running, and its layer comes later, so its x of 100 replaces
    // what Base wrote. After 1.1 s it has ended and Base, now fully faded in, shows through.
    m_animator->Step(0.9f);
    EXPECT_EQ(m_animator->StateName(m_animator->LayerIndex("Upper")), "raised");
    EXPECT_EQ(m_hand->LocalPosition().x, 100.0f);

    m_animator->Step(0.2f);
    EXPECT_EQ(m_hand->LocalPosition().x, 4.0f);
    EXPECT_NEAR(m_hand->LocalEulerAngles().y, 30.0f, 0.01f);
}

TEST_F(AnimatorTest, ALoopFiresItsEventInEveryPass) {
    Build(BODY);
    StartMotion(3);
    StepSeconds(2.0f);
    // The clip is one second long at speed 2, so a pass takes half a second and two seconds hold
    // four passes.
    EXPECT_THAT(m_dial->notes, ElementsAre(3, 3, 3, 3));
}

TEST_F(AnimatorTest, NumbersTheClipsOfItsSetsByTheirEnding) {
    // Only names ending in "_line" are numbered, from 1 in the order of the set. "other" is passed
    // over, so b_line becomes 2.
    m_content.Write("Lines.yaml", "clips: {a_line: {length: 1}, other: {}, b_line: {curves: {.: {Dial.level: 2}}}}");
    Build(
        "{parameters: {motion: int, go: trigger}, layers: {Lips: "
        "{choose: {on: go, by: motion, ending: _line}, states: {shut: {number: 0}}}}}",
        "[Lines]");
    StartMotion(2);
    Step();
    EXPECT_EQ(m_dial->level, 2.0f);

    StartMotion(3);
    Step(2);
    // A number without a state is logged and the current state goes on.
    EXPECT_EQ(m_animator->StateName(), "b_line");
    EXPECT_TRUE(m_log.Has("no state numbered 3"));
}

TEST_F(AnimatorTest, SurvivesCirclesMissingPartsAndDestroyedObjects) {
    // A and B give no length and lead to each other, so a step must not follow them round forever.
    // Both move a Foot that does not exist, yet it is reported once.
    Build(R"(
layers:
  Circle:
    states:
      A: {next: B, curves: {Hand: {scale: 2}, Foot: {scale: 2}}}
      B: {next: A, curves: {Foot: {scale: 3}}}
)");
    Step();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("'Foot'")));
    m_hand->Destroy();
    Step(3);
    // Neither the state nor the layer exists, nor does the trigger below; such calls pass without
    // an error.
    m_animator->Play("C", 4);
    m_animator->SetTrigger("none");
    EXPECT_THAT(m_log.TakeErrors(), IsEmpty());
}

TEST_F(AnimatorTest, FaultyControllersFailWithTheirLine) {
    const std::pair<std::string_view, std::string_view> CASES[] = {
        {"{states: {}}", "at least one state"},
        {"{states: {A: {next: B}}}", "a state of this layer"},
        {"{states: {A: {speed: 0}}}", "a speed above 0"},
        {"{states: {A: {curves: {.: {scale: {1: 1, 0: 2}}}}}}", "rising order"},
        {"{states: {A: {curves: {.: {scale: {ease: in}}}}}}", "at least one key"},
        {"{states: {A: }, transitions: [{to: A, when: {off: true}}]}", "a parameter"},
        {"{states: {A: }, choose: {on: lit, by: lit}}", "trigger"},
    };
    for (const auto& [layer, problem] : CASES) {
        // The layer is put on the second line, so each message has to point to Bad.yaml:2.
        m_content.Write("Bad.yaml", "parameters: {lit: bool}\nlayers: {L: " + std::string(layer) + "}");
        EXPECT_EQ(Assets::Load<AnimatorController>("Bad"), nullptr);
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad.yaml:2"), HasSubstr(problem))));
    }
}

} // namespace
} // namespace Testing
