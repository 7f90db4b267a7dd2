/*
 * Boots the game with option values far outside the offered steps and compares play with that
 * under the nearest offered step. PlayWith boots, stores the options through a callback and starts
 * scenario 9102. The three measuring helpers build on it and return the line's place on the
 * screen, the time it takes to type out, or the turn made by a swipe. Each measurement boots anew,
 * so a value that is still needed has to be read before the next one.
 */
#include <climits>

#include "core/platform/play_area_manager.h"
#include "data/game_data.h"
#include "engine/base/clock.h"
#include "engine/text/visible_text.h"
#include "ingame/stage/in_game_manager.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/timeline_player.h"
#include "scenario/messages/message_window_controller.h"
#include "support/game_test.h"

namespace Halvern {
namespace {

/// The step options as a damaged or hand-edited config file may hold them. Play must go on as with the nearest step
/// that the game offers.
class DamagedConfigTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The long Wait row keeps the scenario from ending while the line is being measured.
        m_content.Write("Tables/SequenceData09102.csv",
                        "Version,7,,,\nCommandType,DataInt,DataFloat,DataString,Note\n"
                        "Scene,9,,,\nFadeIn,1,0 0 0 1 0 0 0 0 0.1,,\nText,0 0,,,\n"
                        "Wait,,1000,,\n");
        // Only the English column holds a real sentence, so the tests must play in English to find
        // it.
        m_content.Write("Tables/ScenarioData09102.csv",
                        "Chara,TextJp,TextEg,TextChS,TextChT,Voice\n"
                        "100,-,On the square the market was setting out its stalls.,-,-,\n");
    }

    /// Boots, stores the options, and starts the line.
    void PlayWith(const std::function<void(ConfigSave&)>& store) {
        // The options are stored after booting but before the scenario starts, so that the stage
        // and the message window come up with them.
        Boot();
        ConfigSave& config = GameData::Instance()->ConfigData();
        config.Language.SetValue(Languages::English);
        store(config);
        Play("start 9102\nwait-log Load Completed");
    }

    // Gives nothing if no visible text holds the line, which is how a window pushed out of sight
    // shows up.
    std::optional<Vector2> LineWithHeights(int playerHeight, int messageHeight) {
        PlayWith([&](ConfigSave& config) {
            config.PlayerHeight.SetValue(playerHeight);
            config.MessageHeight.SetValue(messageHeight);
        });
        Play("wait 2");
        for (const Engine::VisibleText& label : Engine::FindVisibleTexts()) {
            if (label.text.find("On the square") != std::string::npos) {
                return label.screenPoint;
            }
        }
        return std::nullopt;
    }

    /// Game seconds from the start of play until the line has typed out.
    float SecondsToTypeWith(int messageSpeed) {
        // The clock starts only when loading has completed, so loading time does not count.
        PlayWith([&](ConfigSave& config) { config.MessageSpeed.SetValue(messageSpeed); });
        const double start = Engine::Time::Now();
        Game().WaitUntil(
            [] {
                const MessagePlayer& messages = InGameManager::Timeline()->MessageProcessor();
                // Both are needed: the text has to be finished and the window has to have come to
                // rest.
                return messages.WindowController().IsIdling() && messages.IsFinishText();
            },
            "the line");
        return static_cast<float>(Engine::Time::Now() - start);
    }

    /// Degrees of yaw that one swipe turns the view by.
    float YawOfSwipeWith(int cameraMoveSpeed) {
        PlayWith([&](ConfigSave& config) { config.CameraMoveSpeed.SetValue(cameraMoveSpeed); });
        Play("wait 2");
        const float before = Yaw();
        // The swipe runs level, from 0.6 to 0.5 at a height of 0.3, so it turns the view sideways.
        // The result keeps its sign.
        Play("swipe 0.6 0.3 0.5 0.3 0.2\nwait 0.1");
        return Yaw() - before;
    }

    static float ContentsHeight() { return MainPosition::ContentsTransform()->LocalPosition().y; }
    static float Yaw() { return Engine::ToEuler(PlayAreaManager::Instance()->HeadTransform()->Rotation()).y; }
};

TEST_F(DamagedConfigTest, HeightStepsBeyondTheOfferedOnesCountAsTheNearestOne) {
    struct Case {
        int storedPlayer, storedMessage, player, message;
    };
    // Each row holds the stored pair and then the pair it must act like. In the last row only the
    // message height is out of range: the player's 3 is an offered step and must stay 3.
    const Case cases[] = {{INT_MAX, 5, MainPosition::MAX_HEIGHT_STEP, MessageWindowController::MAX_HEIGHT_STEP},
                          {INT_MIN, -5, MainPosition::MIN_HEIGHT_STEP, MessageWindowController::MIN_HEIGHT_STEP},
                          {3, -INT_MAX, 3, MessageWindowController::MIN_HEIGHT_STEP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.storedPlayer << " and " << c.storedMessage);
        const std::optional<Vector2> damaged = LineWithHeights(c.storedPlayer, c.storedMessage);
        // Read now, because the next call boots the game again with the offered steps.
        const float damagedHeight = ContentsHeight();
        const std::optional<Vector2> offered = LineWithHeights(c.player, c.message);
        ASSERT_TRUE(damaged.has_value()) << "the line is out of sight";
        ASSERT_TRUE(offered.has_value());
        EXPECT_FLOAT_EQ(damaged->y, offered->y);
        EXPECT_FLOAT_EQ(damagedHeight, ContentsHeight());
        // One step moves the contents by 0.2, so the stored 3 has to give 0.6. This also rules out
        // that both runs ignore the option and merely agree with each other.
        EXPECT_NEAR(damagedHeight, 0.2f * static_cast<float>(c.player), 1e-5f);
    }
}

TEST_F(DamagedConfigTest, EveryOfferedMessageHeightMovesTheLineAndKeepsItInSight) {
    // Empty in the first round, as the lowest step has none beneath it to compare with.
    std::optional<float> below;
    for (int step = MessageWindowController::MIN_HEIGHT_STEP; step <= MessageWindowController::MAX_HEIGHT_STEP;
         ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // The player's height stays at 0, so only the message step can move the line.
        const std::optional<Vector2> line = LineWithHeights(0, step);
        ASSERT_TRUE(line.has_value()) << "the line is out of sight";
        if (below) {
            EXPECT_GT(line->y, *below);
        }
        below = line->y;
    }
}

TEST_F(DamagedConfigTest, SpeedStepsBeyondTheOfferedOnesCountAsTheNearestOne) {
    // The lowest step types slowest, so INT_MIN has to take as long as MIN_SPEED_STEP does.
    const float slowest = SecondsToTypeWith(ConfigSave::MIN_SPEED_STEP);
    EXPECT_NEAR(SecondsToTypeWith(INT_MIN), slowest, 0.05f);
    EXPECT_NEAR(SecondsToTypeWith(INT_MAX), SecondsToTypeWith(ConfigSave::MAX_SPEED_STEP), 0.05f);

    const float fastest = YawOfSwipeWith(ConfigSave::MAX_SPEED_STEP);
    const float slow = YawOfSwipeWith(ConfigSave::MIN_SPEED_STEP);
    // Without a clear gap between the two speeds, the checks below would pass even if the option
    // did nothing. The slow swipe must also turn by more than 0.1 degrees, ten times the tolerance
    // used there. Sizes are compared because a swipe may turn the view either way.
    ASSERT_GT(std::abs(fastest), std::abs(slow));
    ASSERT_GT(std::abs(slow), 0.1f);
    EXPECT_NEAR(YawOfSwipeWith(INT_MAX), fastest, 0.01f);
    EXPECT_NEAR(YawOfSwipeWith(INT_MIN), slow, 0.01f);
}

} // namespace
} // namespace Halvern
