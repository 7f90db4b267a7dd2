/*
 * Feeds raw events to the input device and reads them back through Input as the game would see
 * them. Events wait until BeginFrame, which turns them into the state of one frame; a press and
 * its release are spread over separate frames so that polling code cannot miss either.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/base/services.h"
#include "engine/input/input_device.h"

namespace Engine {
namespace {

class InputTest : public testing::Test {
protected:
    // Must stay above the device, as members are initialised in order and the reference is looked
    // up in these services.
    Services services;
    InputDevice& device = Service<InputDevice>();
};

TEST_F(InputTest, AClickInsideOneFrameIsSeenOverTwo) {
    device.PressFinger(InputDevice::MOUSE_FINGER, {10, 20});
    device.ReleaseFinger(InputDevice::MOUSE_FINGER, {13, 20});

    device.BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    // The release at 13 has already been reported but must not show yet: this frame still has the
    // place of the press.
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));

    device.BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(13, 20));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Mouse0));

    // The end of a touch and the release of its button last for a single frame.
    device.BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Mouse0));
}

TEST_F(InputTest, MovesAddUpWithinAFrameAndTouchesKeepTheirOrder) {
    device.PressFinger(7, {0, 0});
    device.PressFinger(3, {50, 50});
    device.BeginFrame();
    device.MoveFinger(7, {4, 0});
    device.MoveFinger(7, {9, 2});
    // A finger that was never pressed has no touch to move and is ignored.
    device.MoveFinger(99, {1, 1});
    device.BeginFrame();

    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    // Both moves count: from 0 over 4 to 9, reported as one movement.
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(9, 2));
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Stationary);
    // The mouse follows the touch that began first, finger 7, although 3 is the lower number.
    EXPECT_EQ(Input::MousePosition(), Vector2(9, 2));

    device.Interrupt();
    device.BeginFrame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    // A cancelled touch does not repeat the movement of the frame before.
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(0, 0));
}

TEST_F(InputTest, EveryKeyStrokeOfABurstIsSeen) {
    for (int stroke = 0; stroke < 2; ++stroke) {
        device.PressKey(KeyCode::Space);
        device.ReleaseKey(KeyCode::Space);
    }
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        device.BeginFrame();
        // Notes one sign per frame, v for down and ^ for up. Four events take four frames, and the
        // fifth has nothing left.
        seen += Input::GetKeyDown(KeyCode::Space) ? 'v' : Input::GetKeyUp(KeyCode::Space) ? '^' : '-';
    }
    EXPECT_EQ(seen, "v^v^-");
}

TEST_F(InputTest, AxesFollowKeysAndStickAndUnknownNamesAreNeutral) {
    device.PressKey(KeyCode::A);
    device.PressKey(static_cast<KeyCode>(5000));
    device.SetStick({-0.5f, 0.25f});
    device.BeginFrame();

    // A key gives the full -1 and is not added to the stick's -0.5. No vertical key is held, so
    // there the stick counts.
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.25f);
    EXPECT_EQ(Input::GetAxis("Throttle"), 0);
    // A code beyond the known keys is ignored when pressed and reads as up.
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(5000)));
}

} // namespace
} // namespace Engine
