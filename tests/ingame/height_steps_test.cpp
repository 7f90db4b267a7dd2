/*
 * Checks the two height options alone, by playing one line under given steps and finding where it
 * stands on the screen. PlayWith boots the game for each pair of steps, so every result comes from
 * a fresh start. One test sets stored values beyond the range against the nearest offered step,
 * and the other climbs through all message steps in turn.
 */
#include <climits>

#include "data/game_data.h"
#include "engine/text/visible_text.h"
#include "ingame/stage/main_position.h"
#include "scenario/messages/message_window_controller.h"
#include "support/game_test.h"

namespace Halvern {
namespace {

/// The two height options as a damaged or hand-edited config file may hold them: the view and the line must stay
/// where the nearest step that the game offers puts them.
class HeightStepsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // Scenario 9102 shows one line and then waits, so the line stays up for as long as the
        // test looks for it.
        m_content.Write("Tables/SequenceData09102.csv", "Version,7,,,\nCommandType,DataInt,DataFloat,DataString,Note\n"
                                                        "Scene,9,,,\nFadeIn,1,0 0 0 1 0 0 0 0 0.1,,\nText,0 0,,,\n"
                                                        "Wait,,1000,,\n");
        m_content.Write("Tables/ScenarioData09102.csv",
                        "Chara,TextJp,TextEg,TextChS,TextChT,Voice\n100,-,On the square.,-,-,\n");
    }

    /// Plays the line with these stored steps, and tells where on the screen it stands, if it can be seen.
    std::optional<Vector2> PlayWith(int playerHeight, int messageHeight) {
        Boot();
        ConfigSave& config = GameData::Instance()->ConfigData();
        // The sentence stands in the English column only, and the search below looks for that
        // text.
        config.Language.SetValue(Languages::English);
        config.PlayerHeight.SetValue(playerHeight);
        config.MessageHeight.SetValue(messageHeight);
        // The two seconds after loading let the fade end and the line appear before the search.
        Play("start 9102\nwait-log Load Completed\nwait 2");
        for (const Engine::VisibleText& label : Engine::FindVisibleTexts()) {
            if (label.text.find("On the square.") != std::string::npos) {
                return label.screenPoint;
            }
        }
        // An empty result means that no visible text holds the line; the tests report it as out of
        // sight.
        return std::nullopt;
    }

    static float ContentsHeight() { return MainPosition::ContentsTransform()->LocalPosition().y; }
};

TEST_F(HeightStepsTest, StepsBeyondTheOfferedOnesCountAsTheNearestOne) {
    struct Case {
        int storedPlayer, storedMessage, player, message;
    };
    // Stored steps come first and the steps they must act like second. The last row mixes an
    // offered player step, which must be kept, with a message step far below the range.
    const Case cases[] = {{INT_MAX, 5, MainPosition::MAX_HEIGHT_STEP, MessageWindowController::MAX_HEIGHT_STEP},
                          {INT_MIN, -5, MainPosition::MIN_HEIGHT_STEP, MessageWindowController::MIN_HEIGHT_STEP},
                          {3, -INT_MAX, 3, MessageWindowController::MIN_HEIGHT_STEP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.storedPlayer << " and " << c.storedMessage);
        const std::optional<Vector2> damaged = PlayWith(c.storedPlayer, c.storedMessage);
        // Has to be read before the second PlayWith, which boots again and sets the contents to
        // the offered height.
        const float damagedHeight = ContentsHeight();
        const std::optional<Vector2> offered = PlayWith(c.player, c.message);
        ASSERT_TRUE(damaged.has_value()) << "the line is out of sight";
        ASSERT_TRUE(offered.has_value());
        EXPECT_FLOAT_EQ(damaged->y, offered->y);
        EXPECT_FLOAT_EQ(damagedHeight, ContentsHeight());
        // Ties the height to the step itself, at 0.2 for each: step 3 gives 0.6.
        EXPECT_NEAR(damagedHeight, 0.2f * static_cast<float>(c.player), 1e-5f);
    }
}

TEST_F(HeightStepsTest, EveryOfferedMessageStepMovesTheLineAndKeepsItInSight) {
    std::optional<float> below;
    for (int step = MessageWindowController::MIN_HEIGHT_STEP; step <= MessageWindowController::MAX_HEIGHT_STEP;
         ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // With the player's height held at 0, any change in y comes from the message step.
        const std::optional<Vector2> line = PlayWith(0, step);
        ASSERT_TRUE(line.has_value()) << "the line is out of sight";
        if (below) {
            // Strictly greater, so two steps that put the line at the same height fail too.
            EXPECT_GT(line->y, *below);
        }
        below = line->y;
    }
}

} // namespace
} // namespace Halvern
