/*
 * Plays timelines written as YAML and checks what their tracks do to the bound objects. It adds a
 * track type of its own, made of a clip, Level, and a mixer that writes to a Dial, beside the
 * built-in tracks for animation, activation and signals. Build starts the director, and each test
 * then moves the world on by chosen times and compares the result.
 */
#include "engine/animation/director.h"

#include "animation_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct Level {
    void Describe(Fields& fields) { fields("level", level); }

    float level = 0.0f;
};

// Writes the weighted sum of the clips. Outside all clips the sum is 0 and is still written, which
// the first check of the overlap test relies on. The target must have a Dial.
struct LevelMixer {
    void Mix(GameObject& target, std::span<const ClipInput<Level>> inputs) const {
        float sum = 0.0f;
        for (const ClipInput<Level>& input : inputs) {
            sum += input.weight * input.clip.level;
        }
        target.GetComponent<Dial>()->level = sum;
    }
};

using LevelTrack = TrackOf<Level, LevelMixer>;
ENGINE_TRACK(LevelTrack);

class DirectorTest : public WorldTest {
protected:
    void Build(std::string_view tracks) {
        m_content.Write("Show.yaml", "tracks:" + std::string(tracks));
        const auto scene = LoadScene(R"(
- {name: Stage, components: {Director: {m_timeline: Show}}, children: [{name: Boat}]}
- {name: Desk, components: {Dial: }}
)");
        m_director = scene->Find<Director>();
        m_dial = scene->Find<Dial>();
        m_boat = Scenes::FindObject("Boat");
        // Ties the tracks named "Desk" to their object. This and the subscription come before
        // Play, so nothing the run does goes unseen.
        m_director->Bind("Desk", m_dial->Object());
        m_director->Stopped().Subscribe(m_owner, [this] { ++m_stops; });
        m_director->Play();
    }

    Ref<Director> m_director;
    Ref<Dial> m_dial;
    Ref<GameObject> m_boat;
    int m_stops = 0;
};

TEST_F(DirectorTest, WeighsOverlappingClipsForACustomMixer) {
    Build(R"(
- {type: LevelTrack, name: Desk, clips: [{start: 1, length: 2, level: 10}, {start: 2, length: 2, level: 30}]})");
    // Checks at 0.25, 1.25, 2.25 and 3.25 s. The clips overlap from 2 to 3 s, so at 2.25 the
    // second weighs a quarter: 0.75 * 10 + 0.25 * 30 = 15.
    for (const float level : {0.0f, 10.0f, 15.0f, 30.0f}) {
        m_world.Step(level == 0.0f ? 0.25f : 1.0f);
        EXPECT_FLOAT_EQ(m_dial->level, level);
    }
}

TEST_F(DirectorTest, MovesActivatesAndHoldsPosesOutsideClips) {
    Build(R"(
- type: AnimationTrack
  target: Boat
  clips:
    - {start: 1, length: 2, curves: {.: {position.x: {0: 5, 1: 10}, scale: 3}}}
    - {start: 2, length: 2, curves: {.: {position.x: 20}}}
- {type: ActivationTrack, target: Boat, clips: [{start: 2, length: 1}]})");
    // Checks at 0.5, 1.5, 2.5 and 3.5 s. Before the first clip its opening pose of 5 already
    // holds. At 2.5 that clip has stopped at 10 and shares the weight evenly with the 20 of the
    // second, which gives 15. The boat is active only from 2 to 3 s.
    const std::pair<float, bool> EXPECTED[] = {{5.0f, false}, {7.5f, false}, {15.0f, true}, {20.0f, false}};
    float seconds = 0.5f;
    for (const auto& [x, isActive] : EXPECTED) {
        m_world.Step(std::exchange(seconds, 1.0f));
        EXPECT_FLOAT_EQ(m_boat->LocalPosition().x, x);
        EXPECT_EQ(m_boat->IsActiveSelf(), isActive);
    }
    // The second clip has no curve for the scale, so the first one's value remains in full.
    EXPECT_EQ(m_boat->LocalScale(), Vector3(3.0f));
}

TEST_F(DirectorTest, SendsEachSignalOncePerRunAndStopsAtTheEnd) {
    Build(R"(
- type: SignalTrack
  name: Desk
  clips: [{start: 0, call: Note, with: 1}, {start: 1, call: Note, with: 2}, {start: 2, call: Note, with: 3}])");
    Step(2);
    m_director->Pause();
    m_world.Step(10.0f);
    EXPECT_THAT(m_dial->notes, ElementsAre(1));

    m_director->Resume();
    // Leaps over both remaining signals and the end; none may be skipped, and the end stops the
    // director once.
    m_world.Step(10.0f);
    EXPECT_THAT(m_dial->notes, ElementsAre(1, 2, 3));
    EXPECT_EQ(m_stops, 1);

    m_director->Play();
    Step();
    m_director->Stop();
    // A director that has already stopped must not announce it again.
    m_director->Stop();
    EXPECT_THAT(m_dial->notes, ElementsAre(1, 2, 3, 1));
    EXPECT_EQ(m_stops, 2);
}

TEST_F(DirectorTest, ATrackMayStopItsOwnDirector) {
    Build(R"(
- {type: SignalTrack, clips: [{start: 1, call: Director.Stop}]}
- {type: LevelTrack, name: Desk, clips: [{start: 0, length: 5, level: 1}]})");
    m_world.Step(9.0f);
    EXPECT_EQ(m_stops, 1);
    // The stop comes first within the same step, so the level track is not mixed at all and Dial
    // keeps its starting value of 7.
    EXPECT_EQ(m_dial->level, 7.0f);
}

} // namespace
} // namespace Testing
