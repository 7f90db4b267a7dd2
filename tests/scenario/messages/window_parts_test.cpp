/*
 * Checks the parts of the message window. The first three tests call static functions with worked
 * values and need no scene. The others share a fixture that loads a single label and logs the
 * three fade events as words in one string. They compare that log, and the number of letters with
 * any opacity, after stepping the world or cutting a fade short.
 */
#include "scenario/messages/message_window.h"
#include "support/world_test.h"

namespace Halvern {
namespace {

TEST(MessageWindowParts, AlphaMovesInEighthsWithTiesToEven) {
    // Times eight, these are 0.48, 0.5, 1.5 and 7.44, which round to 0, 0, 2 and 7. The two ties
    // are exact in binary, so they truly test the rounding rule.
    for (const auto& [alpha, stepped] : {std::pair(0.06f, 0.0f), {0.0625f, 0}, {0.1875f, 0.25f}, {0.93f, 0.875f}}) {
        EXPECT_EQ(MessageWindowSkin::GetRisanAlpha(alpha, 8), stepped) << alpha;
    }
}

TEST(MessageWindowParts, ATailShrinksOnlyForASpeakerFarOnItsOwnSide) {
    for (const auto& [degrees, scale] : {std::pair(-120.0f, 1.0f), {30, 1}, {45, 0.5f}, {90, 0.2f}}) {
        EXPECT_FLOAT_EQ(MessageWindowWave::ScaleForAngle(degrees, false), scale);
        EXPECT_FLOAT_EQ(MessageWindowWave::ScaleForAngle(-degrees, true), scale);
    }
}

TEST(MessageWindowParts, ASpeakersVariantsShareTheirSprites) {
    using Type = MessageWindow::MessageWindowType;
    EXPECT_EQ(MessageWindow::TypeForName("AVERIN_MIRROR"), Type::AVERIN);
    EXPECT_EQ(MessageWindow::TypeForName("BELCOTE"), Type::BELCOT);
    EXPECT_EQ(MessageWindow::TypeForName("DELPHY_JOLVY"), Type::DELPHY);
    EXPECT_EQ(MessageWindow::TypeForName("EDRAVIN_MIRROR"), Type::BASE);
}

class TypewriterTest : public Testing::WorldTest {
protected:
    TypewriterTest() {
        LoadScene(
            "- {name: Line, components: {RectTransform: {size: [2000, 50]}, Label: {}, TextRevealFader: {}, "
            "MessageWindowText: {}}}");
        m_text = Engine::Scenes::Find<MessageWindowText>();
        m_text->OnBeforeFadeDelay().Subscribe(m_owner, [this] { m_events += "hide "; });
        m_text->OnStartFade().Subscribe(m_owner, [this] { m_events += "start "; });
        m_text->OnEndFade().Subscribe(m_owner, [this] { m_events += "end "; });
        // The tags must not count as letters, since the tests expect exactly LENGTH to show. The
        // handlers are already subscribed, and one test reads the log without clearing it, so
        // SetText must raise none of the three events.
        m_text->SetText("<b>" + std::string(LENGTH, 'a') + "</b>");
    }

    int Shown() const {
        const auto label = m_text->GetComponent<Engine::Label>();
        int shown = 0;
        for (size_t i = 0; i < label->CharacterCount(); ++i) {
            shown += label->CharacterColor(i).a > 0;
        }
        return shown;
    }

    static constexpr int LENGTH = 40;
    Ref<MessageWindowText> m_text;
    std::string m_events;
};

TEST_F(TypewriterTest, KeepsItsPaceAtAnyFrameRateAndNeverShowsTheEndMark) {
    for (const float frameSeconds : {1.0f / 240, 1.0f / 60, 1.0f / 20}) {
        m_events.clear();
        m_text->StartFade(0.25f);
        EXPECT_EQ(Shown(), 0);
        EXPECT_FALSE(m_text->IsAllVisible());
        float seconds = 0;
        for (; !m_text->IsAllVisible(); seconds += frameSeconds) {
            m_world.Step(frameSeconds);
        }
        // The first letter needs no wait of its own, so 40 letters have 39 gaps: 0.25 + 0.03 * 39
        // = 1.42 seconds. The tolerance grows with the frame, to 0.125 seconds at 20 frames per
        // second.
        EXPECT_NEAR(seconds, 0.25f + 0.03f * (LENGTH - 1), 2.5f * frameSeconds);
        // Longer than three gaps, so a surplus character would have time to appear and spoil the
        // count.
        StepSeconds(0.1f);
        EXPECT_EQ(Shown(), LENGTH);
        EXPECT_EQ(m_events, "hide start end ");
    }
}

TEST_F(TypewriterTest, ASpeedWithoutAWaitShowsAllInOneStep) {
    m_text->SetTextSpeed(4);
    m_text->StartFade(0);
    Step();
    EXPECT_EQ(Shown(), LENGTH);
}

TEST_F(TypewriterTest, EndsOnceHoweverItIsCutShort) {
    m_text->StartFade(1);
    Step(2);
    m_text->SetTextVisible(true);
    m_text->SetTextVisible(true);
    EXPECT_EQ(Shown(), LENGTH);
    // No "start" is expected, because the delay of one second is still running. The exchange also
    // empties the log for the second half.
    EXPECT_EQ(std::exchange(m_events, ""), "hide end ");

    m_text->StartFade(0);
    Step(5);
    // Restarting a running fade must not report an end for the abandoned one. Deactivating the
    // object then ends the second fade, though letters are still hidden.
    m_text->StartFade(0);
    Step(5);
    m_text->Object().SetActive(false);
    StepSeconds(2);
    EXPECT_LT(Shown(), LENGTH);
    EXPECT_EQ(m_events, "hide start hide start end ");
}

} // namespace
} // namespace Halvern
