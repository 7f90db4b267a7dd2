/*
 * Checks that taps, selections and lasers meet the right objects in a booted game whose title
 * scene is replaced by a few targets. A tap goes through the right hand's laser to a UI button or
 * a collider, and the fixture's click handlers note the object and its click count. The tests then
 * move the view, select buttons from code, let a selection compete with a finger, and add more
 * lasers than are allowed.
 */
#include "core/app/fade_manager.h"
#include "core/input/laser/laser_input_module.h"
#include "core/platform/phone/dummy_hand_mover.h"
#include "core/platform/phone/vr_platform_none.h"
#include "core/platform/play_area_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace Halvern {
namespace {

using Engine::PointerEventType;
using testing::ElementsAre;
using testing::HasSubstr;

/// Far from the origin and turned, so that an aim that mixes up its spaces misses.
constexpr std::string_view THINGS_TO_TAP = R"(
objects:
  - name: Stage
    position: [300, 5, -200]
    rotation: [0, 130, 0]
    components:
      PlayAreaPositioner: {_ignoreParentize: true}
    children:
      - name: Panel
        layer: UI
        position: [0, 0, 4]
        scale: 0.01
        components: {RectTransform: {size: [600, 400]}, Canvas: {}, GraphicRaycaster: {}, LaserTargetCanvas: {}}
        children:
          - name: Centre
            components: {RectTransform: {size: 40}, UIImage: {}, Button: {}}
          - name: Corner
            components: {RectTransform: {position: [250, -150], size: 6}, UIImage: {}, Button: {}}
      - {name: Target, layer: SelectionTarget, position: [-3, 1, 8], components: {SphereCollider: {radius: 0.1}}}
      - {name: Scenery, layer: Environment, position: [3, 1, 8], components: {SphereCollider: {radius: 1}}}
)";

class LaserTest : public Testing::GameTest {
protected:
    LaserTest() {
        // Written before Boot, which loads the title, so that the targets are there from the
        // start.
        m_content.Write("Scenes/020MainTitle.yaml", THINGS_TO_TAP);
        Boot();
        FadeManager::Instance()->sceneFader->SetActive(false);
        Game().WaitFrames(2);
        for (const char* name : {"Centre", "Corner", "Target", "Scenery"}) {
            // The handlers stay for the whole test, and each also checks that the click came from
            // the right laser. `name` is copied, as the loop variable is gone by the time a click
            // arrives.
            OnPointer(Find(name), PointerEventType::Click)
                .Subscribe(m_owner, [=, this](const Engine::PointerEventData& e) {
                    EXPECT_EQ(LaserPointerEventDataExtension::GetLaserController(e), RightLaser());
                    clicks.push_back(Format("{0} x{1}", name, e.clickCount));
                });
        }
    }

    // Looks only in the active scene and dereferences the result, so the name has to exist there.
    static GameObject& Find(std::string_view name) { return *Engine::Scenes::Active()->Root().FindDescendant(name); }
    static Ref<LaserController> RightLaser() { return VRPlatformNone::Current()->LaserController(); }

    std::vector<std::string> clicks;
};

TEST_F(LaserTest, ATapClicksWhatIsUnderTheFingerOnce) {
    // Scenery has the largest collider but lies on the Environment layer and takes no click, and
    // the tap at 0.1 0.9 meets nothing. The last two taps hit Centre in quick succession and count
    // as x1 and x2.
    Play("tap-object Corner\ntap-object Target\ntap-object Scenery\ntap 0.1 0.9\ntap 0.5 0.5\ntap 0.5 0.5");
    EXPECT_THAT(clicks, ElementsAre("Corner x1", "Target x1", "Centre x1", "Centre x2"));
}

TEST_F(LaserTest, TapsStillHitWithTheViewMovedAndTurned) {
    VRPlatformNone::Current()->SetLimitRotation({90, 90}, {120, 120});
    Play("swipe 0.6 0.1 0.5 0.2 0.3\ntap-object Corner");
    // The area is moved after the view was turned, so the second tap hits only if the aim takes
    // both into account.
    PlayAreaManager::Instance()->VRAreaTransform()->SetLocalPosition({1, -1, 1});
    Play("tap-object Centre");
    EXPECT_THAT(clicks, ElementsAre("Corner x1", "Centre x1"));
}

TEST_F(LaserTest, SelectingAButtonPointsTheLaserAtIt) {
    int entries = 0;
    OnPointer(Find("Corner"), PointerEventType::Enter).Subscribe(m_owner, [&entries] { ++entries; });
    VRPlatformNone::Current()->SetCurrentButton(Find("Corner").GetComponent<Engine::Button>());
    for (const auto& hand : Engine::Scenes::FindAll<DummyHandMover>()) {
        hand->IsSelecting = true;
    }
    Game().WaitFrames(5);
    EXPECT_EQ(entries, 1);
    // Corner lies at (250, -150) on a canvas scaled by 0.01 and 4 ahead, so the laser should be
    // about sqrt(2.5² + 1.5² + 4²) = 4.95 long.
    EXPECT_NEAR(RightLaser()->CurrentLength(), glm::length(Vector3(2.5f, 1.5f, 4)), 0.05f);
    // Ends the subscription that refers to the local `entries`.
    m_owner.EndActivities();
}

TEST_F(LaserTest, TheFingerWinsOverASelectionThatKeepsPointingElsewhere) {
    VRPlatformNone::Current()->SetSelectButton(Find("Centre").GetComponent<Engine::Button>());
    // Renews the selection of Centre in every frame, so the finger has to win while being
    // contradicted, not just once.
    Engine::Streams::EveryFrame().Subscribe(m_owner,
                                            [] { VRPlatformNone::Current()->SelectWorldObject(Find("Centre")); });
    Play("tap-object Target");
    EXPECT_THAT(clicks, ElementsAre("Target x1"));
}

TEST_F(LaserTest, AFifthLaserIsRefused) {
    // One refusal among three extras means that the game already holds two lasers: 2 + 3 = 5, one
    // above the limit.
    for (int extra = 0; extra < 3; ++extra) {
        GameObject::Create("Extra")->AddComponent<LaserController>();
    }
    Play("tap-object Centre");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no more than 4")));
    // The refusal must not disturb the lasers already registered.
    EXPECT_THAT(clicks, ElementsAre("Centre x1"));
}

} // namespace
} // namespace Halvern
