/*
 * Moves the parent of a hanging bone and measures how far its tip trails behind.
 */
#include "engine/animation/spring_bones.h"

#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using SpringBonesTest = WorldTest;

TEST_F(SpringBonesTest, LagWithinTheirLimitAndComeToRest) {
    const auto scene = LoadScene(R"(
- name: Head
  components: {SpringBones: {m_roots: [Tail], m_maxAngle: 30}}
  children: [{name: Tail, children: [{name: Tip, position: [0, -1, 0]}]}]
)");
    GameObject& head = *Scenes::FindObject("Head");
    const GameObject& tip = *Scenes::FindObject("Tip");
    const auto lag = [&] { return tip.Position().x - head.Position().x; };
    Step();

    head.SetPosition({100.0f, 0.0f, 0.0f});
    Step();
    // The bone is 1 long and may swing 30 degrees, so however far the head jumps the tip trails by
    // sin 30 = 0.5.
    EXPECT_NEAR(lag(), -0.5f, 0.001f);
    m_world.Step(5.0f);
    StepSeconds(3.0f);
    EXPECT_NEAR(lag(), 0.0f, 0.01f);

    head.SetPosition({99.8f, 0.0f, 0.0f});
    Step();
    EXPECT_GT(lag(), 0.15f);
    // Switching off puts the bone back in its own pose at once.
    scene->Find<SpringBones>()->SetEnabled(false);
    EXPECT_EQ(lag(), 0.0f);
}

} // namespace
} // namespace Testing
