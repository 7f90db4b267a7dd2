/*
 * Tests the main camera's conversions between world and screen, and the notices a renderer sends
 * when it enters or leaves view. Both use the scene loaded by the fixture, where the other camera
 * has an empty culling mask and so cannot keep the ball in view.
 */
#include "engine/render/camera.h"

#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace Engine {
namespace {

/// Nothing here has a graphics context.
class CameraTest : public Testing::WorldTest {
protected:
    CameraTest() {
        LoadScene(R"(
- {name: Other, components: {Camera: {m_cullingMask: []}}}
- {name: Eye, position: [1, 2, 3], rotation: [0, 90, 0], scale: 5, components: {Camera: {m_main: true, m_fieldOfView: 90}}}
- {name: Ball, position: [11, 2, 3], components: {MeshRenderer: {m_mesh: Sphere}}}
)");
    }
};

MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheScreen) {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 world(11, 7, -2);
    // The eye looks along +x, so the point is 10 ahead, 5 up and 5 to the right. At 90 degrees
    // half the height spans 10 units there, and 5 / 10 * 360 is 180 pixels from the centre.
    const Vector3 screen(640 + 180, 360 + 180, 10);
    EXPECT_THAT(camera->WorldToScreenPoint(world), IsAt(screen));
    EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsAt(world));

    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, world)), IsAt(world));

    EXPECT_NEAR(camera->WorldToScreenPoint({-4, 2, 3}).z, -5, 0.01f);
    EXPECT_THAT(camera->WorldToScreenPoint({1, 2, 3}), IsAt(Vector3(640, 360, 0)));
}

TEST_F(CameraTest, ARendererTellsOnceWhenItComesIntoViewOrLeavesIt) {
    const Ref<GameObject> ball = Scenes::FindObject("Ball");
    const Ref<Renderer> renderer = ball->GetComponent<Renderer>();
    std::vector<bool> notices;
    renderer->OnVisibilityChanged().Subscribe(m_owner, [&](bool visible) { notices.push_back(visible); });

    // Each step builds on those before it and must reverse the visibility, so their order matters.
    const std::vector<std::function<void()>> toggles{
        [] {},
        [&] {
            ball->SetPosition({11, 13.5f, 3});
        },
        [&] { ball->SetLocalScale(Vector3(3)); },
        [&] { Camera::Main()->SetFarClip(8); },
        [&] { Camera::Main()->SetFarClip(20); },
        [&] { Camera::Main()->SetCullingMask(LayerMask::Only(5)); },
        [&] { ball->SetLayer(5); },
        [&] { renderer->SetEnabled(false); },
    };
    bool expected = false;
    for (const auto& toggle : toggles) {
        toggle();
        // The second frame would reveal a notice that is sent again without a change.
        Step(2);
        expected = !expected;
        EXPECT_THAT(std::exchange(notices, {}), testing::ElementsAre(expected));
    }
}

} // namespace
} // namespace Engine
