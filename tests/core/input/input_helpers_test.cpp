/*
 * Feeds two small input helpers one sample per frame and checks each frame's answer.
 */
#include "core/input/bool_trigger_watcher.h"
#include "core/input/touchpad_scroller.h"
#include "support/world_test.h"

namespace Halvern {
namespace {

TEST(TouchpadScroller, ScrollsAgainstTheFingerOnceItHasTravelledAndStopsWithIt) {
    TouchpadScroller scroller(VRDeviceDefine::HandType::Right, 4);
    std::vector<float> deltas;
    // With a factor of 4, travel up to 0.25 gives nothing. At 0.5 the whole way counts, 0.5 * 4 =
    // 2 downwards; then only the step, 0.125 * 4 = 0.5.
    for (const float y : {0.0f, 0.0625f, 0.25f, 0.5f, 0.625f}) {
        scroller.UpdateAxisDelta({.isTouched = true, .position = {0, y}}, Testing::FRAME_SECONDS);
        deltas.push_back(scroller.AxisDelta().y);
    }
    scroller.UpdateAxisDelta({}, Testing::FRAME_SECONDS);
    deltas.push_back(scroller.AxisDelta().y);
    EXPECT_THAT(deltas, testing::ElementsAre(0, 0, 0, -2, -0.5f, 0));
}

using BoolTriggerWatcherTest = Testing::WorldTest;

TEST_F(BoolTriggerWatcherTest, ReportsEachEdgeInOneFrame) {
    bool source = false;
    BoolTriggerWatcher watcher([&source] { return source; });
    std::string seen;
    watcher.UpAsObservable().Subscribe(m_owner, [&seen] { seen += '!'; });
    watcher.StartWatch();
    for (const bool value : {true, true, false, false}) {
        source = value;
        Step();
        // Appended after Step, so the subscriber's '!' stands before '^' of the same frame.
        seen += watcher.IsDown() ? 'v' : watcher.IsUp() ? '^' : '-';
    }
    EXPECT_EQ(seen, "v-!^-");
}

} // namespace
} // namespace Halvern
