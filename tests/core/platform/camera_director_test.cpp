/*
 * Checks the camera in two layers: ViewTurning::Step as plain arithmetic on one view, and
 * CameraDirector as it plays poses, shakes and timed tracks from data files. OnSequence picks what
 * belongs to a scenario and line; routines then run with the world's frames, and each director
 * step returns the resulting pose. The fixture's lines are numbered so that one test can cut,
 * ease, shake and stop without more data.
 */
#include "core/platform/phone/camera_director.h"

#include "engine/assets/assets.h"
#include "support/world_test.h"

namespace Halvern {
namespace {

// Roll is dropped, and the angles are normalized so that a small turn to the negative side
// compares as -0.9 and not as 359.1.
Vector2 PitchAndYaw(const Quaternion& rotation) {
    return ViewTurning::NormalizeAngle(Vector2(Engine::ToEuler(rotation)));
}

TEST(ViewTurning, InputTurnsAndExcessPullsBack) {
    struct Case {
        const char* what;
        Vector2 from;
        Vector2 input;
        ViewTurning::Range range;
        ViewTurning::Feel feel;
        Vector2 to;
    };
    // A range holds the allowance and then the limit, horizontal before vertical, as full widths:
    // the vertical limit 60 is reached at a pitch of 30. Poses are the other way round, pitch
    // before yaw, so input {2, 1} turns the yaw by 1.8 and the pitch by -0.9.
    const ViewTurning::Range wide{{80, 45}, {106.67f, 60}};
    // Horizontally both are 0, so their difference cannot serve as a divisor. The pull stays at
    // 0.45 a step: -5 becomes -4.55, and 0.2 passes the centre to -0.25.
    const ViewTurning::Range tallWindow{{0, 0}, {0, 60}};
    const Case cases[] = {
        {"rests within the allowance", {10, 30}, {0, 0}, wide, {}, {10, 30}},
        {"pulls with half its strength at one limit", {30, 0}, {0, 0}, wide, {}, {29.55f, 0}},
        {"turns right and looks up", {0, 0}, {2, 1}, wide, {}, {-0.9f, 1.8f}},
        {"follows the speed option", {0, 0}, {1, 0}, wide, {.speedStep = 4}, {0, 1.9f}},
        {"reverses", {0, 0}, {2, 1}, wide, {.isHorizontalReversed = true, .isVerticalReversed = true}, {0.9f, -1.8f}},
        {"has a finite pull where limit equals allowance", {0, -5}, {0, 0}, tallWindow, {}, {0, -4.55f}},
        {"pulls by its whole step even past the centre", {0, 0.2f}, {0, 0}, tallWindow, {}, {0, -0.25f}},
    };
    for (const Case& c : cases) {
        const Vector2 to = PitchAndYaw(ViewTurning::Step(Engine::FromEuler({c.from, 0}), c.input, c.range, c.feel));
        EXPECT_NEAR(to.x, c.to.x, 0.01f) << c.what;
        EXPECT_NEAR(to.y, c.to.y, 0.01f) << c.what;
    }
}

class CameraDirectorTest : public Testing::WorldTest {
protected:
    CameraDirectorTest() {
        m_content.Write("Lines.yaml", R"(
type: SequenceCameraTransforms
Transforms:
  - {SequenceIndex: 1, Line: 0, Rotation: [0, 170], AllowRotation: [80, 45], LimitRotation: [100, 60]}
  - {SequenceIndex: 1, Line: 1, Position: [4, 0, 0], Rotation: [0, -170], Duration: 1, PositonDelay: 0.5,
     Easing: EaseInOut, LimitRotation: [60, 60], EnableDepthOfField: true, FocusDistance: 7, DepthOfFieldDuration: 1}
  - {SequenceIndex: 1, Line: 2, EnableShake: true, ShakeWidth: 1, ShakeFrequency: 10, ShakeDirection: Vertical,
     ShakeType: Sequence, ShakeToSequenceIndex: 1, ShakeToLine: 3}
  - {SequenceIndex: 1, Line: 3}
)");
        m_content.Write("Tracks.yaml", R"(
type: TimeSpecificationCameraData
Settings: [{SequenceIndex: 2, Line: 0, TimeSpecificationCameraTransforms: Track}]
)");
        m_content.Write("Track.yaml", R"(
type: TimeSpecificationCameraTransforms
Transforms: [{Time: 1, Position: [3, 0, 0]}, {Position: [1, 0, 0]}, {Position: [2, 0, 0]}, {Time: 5, Position: 9}]
)");
        director.SetData(Engine::Assets::Load<CameraDirector::LineData>("Lines"),
                         Engine::Assets::Load<CameraDirector::TrackData>("Tracks"));
        director.SetDepthOfField(lens);
        Step();
    }

    // Not a mere look: each call moves the director on by one frame, so two calls in a row may
    // differ.
    CameraDirector::Pose Pose() { return director.Step(Testing::FRAME_SECONDS); }
    // Measures from the origin, so it shows the shake alone only while the line itself has no
    // position.
    float WidestOffsetOver(int frames) {
        float widest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            widest = std::max(widest, glm::length(Pose().position));
        }
        return widest;
    }

    Ref<Engine::DepthOfField> lens = GameObject::Create("Head")->AddComponent<Engine::DepthOfField>();
    CameraDirector director;
};

TEST_F(CameraDirectorTest, ALineEasesToItsPoseAndTakesThePlayersTurnAway) {
    director.OnSequence(1, 0);
    ASSERT_TRUE(director.CanPlayerTurn()) << "a cut leaves no routine behind";
    // Brings the yaw from 170 to 180; the next line has to drop these 10 degrees again.
    director.Turn({0, 10}, {});

    director.OnSequence(1, 1);
    EXPECT_FALSE(director.CanPlayerTurn());
    Step(30);
    // Halfway through its second the yaw runs from 170 to -170 by way of 0, not the short way
    // across 180.
    EXPECT_NEAR(PitchAndYaw(Pose().rotation).y, 0, 1) << "each angle is eased as a number";
    // The position waits for its delay of 0.5 and has not moved yet.
    EXPECT_NEAR(Pose().position.x, 0, 0.01f);

    // Delay and duration add up to 1.5 seconds; with the half second above, 1.6 have passed.
    StepSeconds(1.1f);
    EXPECT_EQ(Pose().position, Vector3(4, 0, 0));
    EXPECT_NEAR(Engine::Angle(Pose().rotation, Engine::FromEuler(0, -170, 0)), 0, 0.1f);
    EXPECT_TRUE(lens->IsEnabled());
    EXPECT_EQ(lens->FocusDistance(), 7);
    EXPECT_TRUE(director.CanPlayerTurn());
}

TEST_F(CameraDirectorTest, AShakeLastsUntilItsLine) {
    director.OnSequence(1, 2);
    EXPECT_FALSE(director.CanPlayerTurn()) << "a line without ranges locks the view";
    // No entry exists for this line, and the shake goes on.
    director.OnSequence(1, 99);
    // Lets the shake grow to full strength before it is measured.
    WidestOffsetOver(60);
    EXPECT_THAT(WidestOffsetOver(60), testing::AllOf(testing::Gt(0.3f), testing::Le(1)));
    // The shake is vertical, so the sideways part stays exactly 0.
    EXPECT_EQ(Pose().position.x, 0);

    // The line named by ShakeToLine. A few frames are left for the shake to die down, then nothing
    // may remain.
    director.OnSequence(1, 3);
    WidestOffsetOver(8);
    EXPECT_EQ(WidestOffsetOver(60), 0);
}

TEST_F(CameraDirectorTest, ATrackStartsOnePoseAFrameUntilTheNextLine) {
    director.OnSequence(2, 0);
    // Entries without a time start one per frame in file order: x is 1, then 2. The first entry in
    // the file waits for its second and gives 3.
    EXPECT_EQ(Pose().position.x, 1);
    Step();
    EXPECT_EQ(Pose().position.x, 2);
    StepSeconds(1);
    EXPECT_EQ(Pose().position.x, 3);

    // This line has no entry either, but unlike a shake the track ends here: the entry at 5
    // seconds, with x 9, is never reached.
    director.OnSequence(2, 1);
    StepSeconds(5);
    EXPECT_EQ(Pose().position.x, 3);
}

TEST_F(CameraDirectorTest, ALineThatNamesNoTrackIsAFaultOfItsFile) {
    m_content.Write("Trackless.yaml", "{type: TimeSpecificationCameraData, Settings: [{SequenceIndex: 2, Line: 7}]}");
    // One setting without its track makes the whole file fail to load, with an error that names
    // line and scenario.
    EXPECT_FALSE(Engine::Assets::Load<CameraDirector::TrackData>("Trackless"));
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("a track for line 7 of scenario 2")));
}

TEST_F(CameraDirectorTest, StoppingLeavesNothingRunning) {
    // Sets a shake, an eased move with depth of field and a track going, one straight after the
    // other.
    for (const auto& [sequence, line] : {std::pair(1, 2), std::pair(1, 1), std::pair(2, 0)}) {
        director.OnSequence(sequence, line);
    }
    director.Stop();
    director.ResetPosition();
    // Longer than the track's last entry at 5 seconds, so a routine that survived Stop would have
    // shown itself.
    StepSeconds(6);
    EXPECT_EQ(WidestOffsetOver(30), 0);
    EXPECT_FALSE(lens->IsEnabled());
}

} // namespace
} // namespace Halvern
