/*
 * Feeds simulated fingers, sticks and keys into one input device and checks what the platform
 * input module and the keyboard module make of them. Both modules derive presses, releases and
 * slides by comparing frames, so every change has to be followed by Frame() before it can be read.
 * The last test uses the same platform module for its file storage.
 */
#include "core/input/keyboard_module.h"
#include "core/input/platform_input_module.h"
#include "engine/input/input_device.h"
#include "engine/input/screen.h"
#include "support/world_test.h"

namespace Halvern::DeviceModule {
namespace {

using Engine::KeyCode;

class DeviceModuleTest : public Testing::WorldTest {
protected:
    // Fixes the width at 1920, so that the places in the slide test are plain pixels with the
    // middle at 960.
    DeviceModuleTest() { Engine::Screen::Resize(1920, 1080); }

    // The device has to begin its frame before the modules update, since they read their state
    // from it.
    void Frame() {
        m_device.BeginFrame();
        m_touch.Update();
        m_keyboard.Update();
    }

    /// Drags a finger through the places, and answers those at which the slide was reported.
    std::vector<float> Drag(ScreenSlideType slide, float from, std::initializer_list<float> places) {
        std::vector<float> reported;
        m_device.PressFinger(0, {from, 500});
        Frame();
        for (const float x : places) {
            m_device.MoveFinger(0, {x, 500});
            Frame();
            // Asked once a frame, so each entry is the place at which the slide was reported, and
            // a repeated report would show as a second entry.
            if (m_touch.IsDownSlideType(slide)) {
                reported.push_back(x);
            }
        }
        // Lifting the finger ends the press; the next Drag can then report a slide again.
        m_device.ReleaseFinger(0, {0, 500});
        Frame();
        return reported;
    }

    Engine::InputDevice& m_device = Engine::Service<Engine::InputDevice>();
    IDeviceModule& m_touch = GameObject::Create("Device")->AddComponent<PlatformInputModule>()->Module();
    KeyboardModule m_keyboard;
};

TEST_F(DeviceModuleTest, AnEdgeSlideIsReportedOncePerPress) {
    using testing::ElementsAre;
    // The finger starts 50 pixels from the right edge. 960 is exactly the middle and does not
    // count, 959 does, and the later 100 is not reported again in the same press.
    EXPECT_THAT(Drag(ScreenSlideType::RightOpen, 1870, {960, 959, 1200, 1300, 100}), ElementsAre(959));
    EXPECT_THAT(Drag(ScreenSlideType::RightOpen, 1870, {10, 5}), ElementsAre(10));
    // A start at 100 is too far from the left edge even if the finger goes to 1500. From 99 the
    // slide counts, at 961 but not at 960.
    EXPECT_THAT(Drag(ScreenSlideType::LeftOpen, 100, {1500}), ElementsAre());
    EXPECT_THAT(Drag(ScreenSlideType::LeftOpen, 99, {960, 961}), ElementsAre(961));
}

TEST_F(DeviceModuleTest, ALiftedFingerStillHoldsItsButtonButACancelledOneDoesNot) {
    // Each call advances one frame, so successive calls describe successive frames.
    const auto state = [this] {
        Frame();
        const auto hand = HandType::Right;
        const auto button = Buttons::PointerAction;
        return std::string(m_touch.GetButtonDown(hand, button) ? "down " : "") +
               (m_touch.GetButton(hand, button) ? "held" : "") + (m_touch.GetButtonUp(hand, button) ? " up" : "");
    };
    m_device.PressFinger(0, {5, 5});
    EXPECT_EQ(state(), "down held");
    EXPECT_FALSE(m_touch.GetButtonDown(HandType::Right, Buttons::MainAction));
    m_device.ReleaseFinger(0, {5, 5});
    // In the frame of the release the button is both held and up; only the frame after is empty.
    EXPECT_EQ(state(), "held up");
    EXPECT_EQ(state(), "");
    m_device.PressFinger(0, {5, 5});
    Frame();
    // An interrupted touch gives no "up", so nothing that acts on release is set off.
    m_device.Interrupt();
    EXPECT_EQ(state(), "");
}

TEST_F(DeviceModuleTest, AStickDirectionFiresAgainOnlyAfterTheStickHasRested) {
    const auto firesAt = [this](Vector2 tilt) {
        m_device.SetStick(tilt);
        Frame();
        return m_keyboard.GetInputDirectionButtonDown(InputCode::StickLRight);
    };
    EXPECT_TRUE(firesAt({0.8f, 0.7f}));
    // The stick is also tilted 0.7 upwards, yet only the direction to the right is reported.
    EXPECT_FALSE(m_keyboard.GetInputDirectionButton(InputCode::StickLUp));
    // A tilt of 0.3 does not count as rest, so the full tilt after it stays silent. 0.2 does, and
    // the next full tilt fires.
    EXPECT_FALSE(firesAt({0.3f, 0}));
    EXPECT_FALSE(firesAt({1, 0}));
    EXPECT_FALSE(firesAt({0.2f, 0}));
    EXPECT_TRUE(firesAt({1, 0}));
}

TEST_F(DeviceModuleTest, KeysStandInForThePad) {
    for (const KeyCode key : {KeyCode::J, KeyCode::I, KeyCode::K, KeyCode::Escape}) {
        m_device.PressKey(key);
    }
    Frame();
    EXPECT_EQ(m_keyboard.GetAxisStick2D(HandType::Right), Vector2(-1, -1));
    EXPECT_TRUE(m_keyboard.GetInputButtonDown(InputCode::StickRDown) && m_keyboard.GetInputButton(InputCode::LeftSL));
    EXPECT_TRUE(m_keyboard.GetButton(HandType::None, Buttons::DeviceBack));
    EXPECT_FALSE(m_keyboard.GetButton(HandType::Left, Buttons::SkipScene));
    EXPECT_EQ(m_keyboard.GetInput(InputType::Touch), InputType::Button);
}

TEST_F(DeviceModuleTest, StorageMakesFoldersOnceAndListsNumberedFiles) {
    // The last part is the beginning of a file name: adding "001.dat" gives a/b/key001.dat, not a
    // file in a folder named key.
    const std::string base = (m_content.Path() / "a/b/key").string();
    EXPECT_TRUE(m_touch.CreateDirectory(base));
    // False means that there was nothing left to make, not that the call failed.
    EXPECT_FALSE(m_touch.CreateDirectory(base));
    m_touch.Write(base + "001.dat", Bytes{1, 2});
    EXPECT_EQ(m_touch.Read(base + "001.dat"), (Bytes{1, 2}));
    // The file numbered 001 stands at index 1, after an empty entry at index 0.
    EXPECT_THAT(m_touch.GetExistSavedataFullKeys(".dat", base), testing::ElementsAre("", base + "001.dat"));
    EXPECT_THROW(m_touch.Read(base), std::filesystem::filesystem_error);
}

} // namespace
} // namespace Halvern::DeviceModule
