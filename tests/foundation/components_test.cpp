/*
 * Loads small YAML scenes into a simulated world, advances time by hand and checks what single
 * components did to the engine objects beside them. A test sets its input first (screen size,
 * pose, frame rate or text), steps the world, and then reads the result. FindObject returns
 * nothing for an inactive object, which is how switching off is observed. The message bus test
 * builds its object in code and needs no scene.
 */
#include "engine/animation/animator.h"
#include "engine/input/screen.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/text/world_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "foundation/components/animation_components.h"
#include "foundation/components/sensitivity_checker.h"
#include "foundation/math/rect_transform_extension.h"
#include "foundation/utility/messaging_system.h"
#include "support/world_test.h"

namespace Halvern {
namespace {

using Engine::Scenes::Find;
using Engine::Scenes::FindObject;

class SmallComponents : public Testing::WorldTest {
protected:
    /// Long enough for a counter to finish a whole period at that rate.
    void RunAt(int framesPerSecond) {
        // At 64 frames per second this makes 96 steps of 1/64 s, which is 1.5 simulated seconds.
        for (int frame = 0; frame < framesPerSecond * 3 / 2; ++frame) {
            m_world.Step(1.0f / static_cast<float>(framesPerSecond));
        }
    }
};

TEST_F(SmallComponents, ANarrowScreenWidensTheFieldOfView) {
    LoadScene("- {name: Eye, components: {Camera: {m_fieldOfView: 30}, AspectRatioScript: {}}}");
    Engine::Screen::Resize(1080, 2160);
    Step();
    // 3.5556 is 2160/1080 times 16/9, so a field of 30 becomes about 106.67 on this portrait
    // screen.
    EXPECT_NEAR(Find<Engine::Camera>()->FieldOfView(), 30 * 3.5556, 0.01);
    // This screen is wider than 16:9, and getting exactly 30 back means the widening starts from
    // the authored value, not from the last result.
    Engine::Screen::Resize(2400, 1080);
    Step();
    EXPECT_EQ(Find<Engine::Camera>()->FieldOfView(), 30);
}

TEST_F(SmallComponents, ATallScreenWidensAWideViewInProportionAndOnlyTheCameraStopsItShortOf180Degrees) {
    LoadScene("- {name: Eye, components: {Camera: {m_fieldOfView: 60}, AspectRatioScript: {}}}");
    Engine::Screen::Resize(1080, 2160);
    Step();
    const Ref<Engine::Camera> camera = Find<Engine::Camera>();
    // 60 * 3.5556 is about 213 degrees. The property keeps that raw value, while the view size
    // below is computed as if it were 179.
    EXPECT_NEAR(camera->FieldOfView(), 60 * 3.5556, 0.01);
    EXPECT_FLOAT_EQ(camera->ViewSizeAt(1).y, 2 * std::tan(glm::radians(179.0f / 2)));
}

TEST_F(SmallComponents, ObjectsSwitchThemselvesOffAtTheirMoment) {
    LoadScene(R"(
- {name: Headset, components: {PlatformActiveSetter: {_isNormal: true}}}
- {name: Phone, components: {PlatformActiveSetter: {_isMobile: true}}}
- {name: First, components: {DisableOnStart: {}}}
- {name: Second, components: {DisableOnStart: {m_isDisableOnFirstUpdate: true}}}
)");
    // No Step has run yet, so the platform choice has to happen during loading, while both
    // DisableOnStart objects are still active.
    EXPECT_FALSE(FindObject("Headset"));
    EXPECT_TRUE(FindObject("Phone") && FindObject("First") && FindObject("Second"));
    Step();
    EXPECT_FALSE(FindObject("First") || FindObject("Second"));
}

TEST_F(SmallComponents, AButtonTakesItsMobilePlaceAndPictures) {
    LoadScene(R"(
- name: Go
  components:
    RectTransform:
    UIImage:
    Button:
    PlatformPositionSetter: {_normalPosition: [1, 2, 0], _mobilePosition: [30, 40, 0]}
    PlatformImageController: {mobileSprite: {normal: Textures/System/Bar, select: Textures/System/Emblem}}
)");
    Step();
    EXPECT_EQ(Find<Engine::RectTransform>()->AnchoredPosition(), Vector2(30, 40));
    EXPECT_EQ(Find<Engine::UIImage>()->ShownSprite()->Address(), "Textures/System/Bar");
    Engine::PointerEventData pointer;
    Find<Engine::Button>()->OnPointerEvent(Engine::PointerEventType::Enter, pointer);
    Step();
    EXPECT_EQ(Find<Engine::UIImage>()->ShownSprite()->Address(), "Textures/System/Emblem");
}

TEST_F(SmallComponents, ADropDownComesToTheFrontWithoutItsBlocker) {
    LoadScene(R"(
- {name: List, components: {RectTransform: {}, Canvas: {}, DropdownSortingLayer: {_overrideSort: true}}}
- {name: Blocker, components: {RectTransform: {}, Canvas: {sortingLayer: Front}}}
)");
    Step();
    const Engine::Canvas& list = *FindObject("List")->GetComponent<Engine::Canvas>();
    EXPECT_TRUE(list.OverridesSorting());
    EXPECT_EQ(list.Layer(), Engine::SortingLayer::Front);
    EXPECT_EQ(FindObject("Blocker")->GetComponent<Engine::Canvas>()->Layer(), Engine::SortingLayer::Default);
}

TEST_F(SmallComponents, AGuideIconStaysBesideTheStartOfItsText) {
    LoadScene(R"(
- {name: Text, position: [500, 0, 0], components: {RectTransform: {size: [400, 40]}, Label: {text: i}}}
- {name: Icon, position: [0, 7, 0], components: {GuideIcon: {target: /Text, space: [-20, 0]}}}
)");
    Engine::Label& label = *Find<Engine::Label>();
    for (const char* text : {"i", "A longer hint"}) {
        label.SetText(text);
        Step();
        // The text starts at the left edge of its first laid-out character, taken from label space
        // to world space. The icon stands 20 to the left and keeps its own height of 7.
        const Vector3 start = label.Object().TransformPoint({label.Layout().characters.front().cell.min, 0});
        EXPECT_LT(glm::distance(FindObject("Icon")->Position(), Vector3(start.x - 20, 7, 0)), 1e-3) << text;
    }
}

TEST_F(SmallComponents, AMotionIsChosenByNumberAndHurriedForAPreview) {
    LoadScene(R"(
- name: Doll
  components: {AnimationController: {}, AnimationUpdaterInEditor: {}}
  children:
    - name: Body
      components:
        Animator:
          m_controller:
            parameters: {motion: int, startAnim: trigger}
            layers:
              Body:
                choose: {on: startAnim, by: motion}
                states: {idle: {number: 0}, rise: {number: 3, curves: {.: {position.y: {0: 0, 2: 5}}}}}
)");
    Step();
    // Setting the number has to fire startAnim as well, because the layer picks a state on that
    // trigger by matching motion with the state numbers.
    Find<AnimationController>()->SetAnimId(3);
    // The curve gets to 5 at two seconds, yet four frames must reach it, so the updater drives the
    // animator faster than the world clock.
    Step(4);
    EXPECT_EQ(Find<Engine::Animator>()->StateName(), "rise");
    EXPECT_EQ(FindObject("Body")->LocalPosition().y, 5);
}

TEST_F(SmallComponents, AButtonScaledOutOfSightIsDisabled) {
    LoadScene("- {name: Go, scale: 0.0109, components: {Button: {}, ButtonActiveSetter: {}}}");
    Step();
    EXPECT_FALSE(Find<Engine::Button>()->IsEnabled());
    // Scale y and z are zero, so x alone has to be enough; the limit lies between 0.0109 and
    // 0.011.
    FindObject("Go")->SetLocalScale({0.011f, 0, 0});
    Step();
    EXPECT_TRUE(Find<Engine::Button>()->IsEnabled());
}

TEST_F(SmallComponents, APanelFollowsTheViewAtItsOwnHeight) {
    LoadScene(R"(
- {name: Eye}
- {name: Panel, position: [0, 3, 4], components: {VRUIMovement: {m_UIElement: ., m_Camera: /Eye, m_isLockY: true}}}
)");
    FindObject("Eye")->SetEulerAngles({40, 90, 0});
    StepSeconds(2);
    // The panel starts 5 units from the eye (3 up, 4 ahead) and keeps that full distance along the
    // eye's heading. Yaw 90 turns ahead into +x, the pitch of 40 is ignored, and y stays 3.
    EXPECT_LT(glm::distance(FindObject("Panel")->Position(), Vector3(5, 3, 0)), 1e-3);
}

TEST_F(SmallComponents, AWindowsUpperEdgesAreNotPartOfIt) {
    LoadScene("- {name: Card, components: {RectTransform: {size: [2, 2]}}}");
    const Engine::RectTransform& card = *Find<Engine::RectTransform>();
    // The card's corners lie at plus and minus 1. The window includes its lower bounds but not its
    // upper ones, so just (-1, -1) counts; a maximum of 2 takes in all four.
    EXPECT_EQ(RectTransformExtension::CountCornersVisibleFrom(card, {{-1, -1}, {1, 1}}), 1);
    EXPECT_TRUE(RectTransformExtension::IsFullyVisibleFrom(card, {{-1, -1}, {2, 2}}));
}

TEST_F(SmallComponents, TheFrameRateIsShownInTheColourOfItsBand) {
    LoadScene(
        "- {name: Fps, components: {Label: {}, FPSCounterRichText: {m_displayText: '{0} fps', m_warnColour: '#00F'}}}");
    const Engine::Label& label = *Find<Engine::Label>();
    // 1/64 is exact in binary floating point, so adding up the steps brings in no rounding that
    // could disturb the text.
    RunAt(64);
    EXPECT_EQ(label.Text(), "64 fps");
    EXPECT_EQ(label.GetColor(), Colors::WHITE);
    RunAt(56);
    EXPECT_EQ(label.GetColor(), Colors::BLUE);
    RunAt(32);
    EXPECT_EQ(label.GetColor(), Colors::RED);
}

TEST_F(SmallComponents, TheAlertComesAndGoesOnlyUnderATargetOfSixty) {
    LoadScene(
        "- {name: Fps, components: {Label: {}, FPSCounterUIText: {m_isShowErrorText: true, m_errorFontSize: 99}}}");
    const Engine::Label& label = *Find<Engine::Label>();
    const float normalSize = label.FontSize();
    Engine::Application::SetTargetFrameRate(30);
    RunAt(32);
    EXPECT_EQ(label.FontSize(), normalSize);
    Engine::Application::SetTargetFrameRate(60);
    RunAt(32);
    EXPECT_EQ(label.FontSize(), 99);
    RunAt(64);
    EXPECT_EQ(label.FontSize(), normalSize);
}

TEST_F(SmallComponents, TheAlertInTheWorldMovesAsideAndBack) {
    LoadScene(R"(
- name: Fps
  position: [1, 0, 0]
  components: {WorldLabel: {}, FPSCounter3DText: {m_isShowErrorText: true, m_errorPosition: [0, 2, 0]}}
)");
    Engine::Application::SetTargetFrameRate(60);
    RunAt(32);
    EXPECT_EQ(Find<Engine::WorldLabel>()->Text(), "32");
    // The error position replaces the object's place; if it were added, x would still be 1.
    EXPECT_EQ(FindObject("Fps")->Position(), Vector3(0, 2, 0));
    RunAt(64);
    EXPECT_EQ(FindObject("Fps")->Position(), Vector3(1, 0, 0));
}

TEST_F(SmallComponents, AStillHeadIsReportedOnceAWindowHasFilledAndAMovingOneNever) {
    LoadScene("- {name: Eye, rotation: [10, 0, 0], components: {SensitivityChecker: {m_mainCamera: .}}}");
    int reports = 0;
    Find<Quorrin::SensitivityChecker>()->OnPausedAction = [&] { ++reports; };
    StepSeconds(6.5f);
    EXPECT_EQ(reports, 0);
    StepSeconds(1);
    EXPECT_EQ(reports, 1);
    // Pass 0 turns the head from 10 to 11 degrees and later passes swap the two, so one degree per
    // second has to count as movement.
    for (int second = 0; second < 15; ++second) {
        FindObject("Eye")->SetEulerAngles({second % 2 ? 10 : 11, 0, 0});
        StepSeconds(1);
    }
    EXPECT_EQ(reports, 1);
}

struct Knock : Message {};

TEST_F(SmallComponents, TheBusReachesEveryHandlerThoughOneDetachesItself) {
    MessagingSystem& bus = *GameObject::Create("Bus")->AddComponent<MessagingSystem>();
    EXPECT_FALSE(bus.QueueMessage(std::make_shared<Knock>()));

    using Handler = MessageHandlerDelegate::element_type;
    std::string calls;
    const auto steady = std::make_shared<Handler>([&](const Message&) {
        calls += "steady ";
        return false;
    });
    // The lambda names the variable it is stored in. Capturing by reference works because the
    // handler first runs in Step, when the variable is already set.
    MessageHandlerDelegate once = std::make_shared<Handler>([&](const Message&) {
        calls += "once ";
        return bus.DetachListener(&typeid(Knock), once) && bus.QueueMessage(std::make_shared<Knock>());
    });
    bus.AttachListener(&typeid(Knock), once);
    bus.AttachListener(&typeid(Knock), steady);
    EXPECT_FALSE(bus.AttachListener(&typeid(Knock), steady));

    EXPECT_TRUE(bus.QueueMessage(std::make_shared<Knock>()));
    EXPECT_EQ(calls, "");
    Step();
    // The first Knock reaches once and then steady, although once detaches itself in between. The
    // Knock it queued is handled in the same Step and finds steady alone, which returns false; the
    // log must hold a failure entry.
    EXPECT_EQ(calls, "once steady steady ");
    EXPECT_TRUE(m_log.Has("処理失敗:Knock"));
}

} // namespace
} // namespace Halvern
