#include "core/app/fade_manager.h"
#include "support/game_test.h"
#include "support/picture_test.h"

namespace Halvern {
namespace {

using Engine::Image;
using Testing::ColorNear;

constexpr int WIDTH = 320;
constexpr int HEIGHT = 180;

/// How many pixels of the rows from `top` to `bottom` (fractions of the height, from the top) and of the right part of
/// the picture from `left` are not black.
int CountLit(const Image& picture, float left, float top, float bottom) {
    int count = 0;
    for (int y = static_cast<int>(top * HEIGHT); y < static_cast<int>(bottom * HEIGHT); ++y) {
        for (int x = static_cast<int>(left * WIDTH); x < WIDTH; ++x) {
            count += ColorNear(Colors::BLACK, 0.01f).Matches(picture.Pixel(x, y)) ? 0 : 1;
        }
    }
    return count;
}

class ScreenCoverTest : public Testing::GameTest {
protected:
    ScreenCoverTest() {
        m_options.launch.width = WIDTH;
        m_options.launch.height = HEIGHT;
    }

    /// Boots, and starts a scenario that opens with this fade ("r g b a" twice, and seconds) and waits on one line.
    void StartWithFade(const std::string& fade) {
        m_content.Write("Tables/SequenceData09103.csv",
                        "Version,7,,,\nCommandType,DataInt,DataFloat,DataString,Note\nScene,9,,,\nFadeIn,1," + fade +
                            ",,\nText,0 0,,,\nWait,,1000,,\n");
        m_content.Write("Tables/ScenarioData09103.csv",
                        "Chara,TextJp,TextEg,TextChS,TextChT,Voice\n100,-,A line.,-,-,\n");
        Boot();
        Play("start 9103");
    }
};

TEST_F(ScreenCoverTest, TheSceneFaderCoversTheOverlayButtonsAndLeavesTheLinesAbove) {
    StartWithFade("0 0 0 1 0 0 0 0 0.2");
    Play("wait-text A line.\nwait 1");
    ASSERT_GT(CountLit(Game().Capture(), 0.6f, 0, 0.1f), 0) << "the buttons, in the top right corner";

    FadeManager::Instance()->sceneFader->StartFade(Colors::BLACK, 0, false);
    Game().WaitFrames(1);
    const Image covered = Game().Capture();
    EXPECT_EQ(CountLit(covered, 0.6f, 0, 0.1f), 0);
    EXPECT_GT(CountLit(covered, 0, 0.75f, 1), 0) << "the line";
}

TEST_F(ScreenCoverTest, AFirstFadeFromWhiteIsWhiteFromItsFirstFrame) {
    StartWithFade("1 1 1 1 1 1 1 0 0.8");
    Play("wait-log Start Loading scenario");
    // The load's black cover, then the white.
    for (int frame = 0; frame < 2 * Drive::Driver::FRAMES_PER_SECOND; ++frame) {
        const Engine::Color middle = Game().Capture().Pixel(WIDTH / 2, HEIGHT / 2);
        if (!ColorNear(Colors::BLACK).Matches(middle)) {
            EXPECT_THAT(middle, ColorNear(Colors::WHITE, 0.03f)) << "frame " << frame;
            return;
        }
        Game().WaitFrames(1);
    }
    FAIL() << "the view stayed black";
}

} // namespace
} // namespace Halvern
