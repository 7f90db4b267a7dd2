/*
 * Checks timed change at three levels: a clamped timer, a tweener that moves a value along a curve
 * and runs end actions, and a fader that changes the colour of a graphic. Timer and tweener tests
 * hand time straight to Update, while fader tests load a scene and step frames. The fader's scene
 * event is observed through an object that it switches on.
 */
#include "foundation/tweener.h"

#include "engine/ui/graphic.h"
#include "foundation/easing.h"
#include "foundation/ui_fader.h"
#include "support/world_test.h"

namespace Halvern {
namespace {

TEST(Timer, StaysWithinItsDuration) {
    Timer timer(2);
    timer.Update(5);
    EXPECT_TRUE(timer.IsTimeUp());
    EXPECT_EQ(timer.CurrentTime(), 2);
    timer.Update(-5);
    EXPECT_EQ(timer.RemainingTime(), 2);
    timer.SetRate(0.75f);
    EXPECT_EQ(timer.CurrentTime(), 1.5f);
    timer.SetRate(3);
    EXPECT_EQ(timer.CurrentTime(), 2);
}

TEST(Tweener, FollowsItsCurveThereAndBack) {
    Tweener<float> tweener(Easing::EaseOutCubic);
    tweener.Start(0, 10, 2);
    tweener.Update(1);
    // Half way, ease-out cubic gives 1 - 0.5^3 = 0.875, hence 8.75. The reverse run goes from 10
    // to 0, not from the current 8.75, so its half-way value is 10 - 8.75 = 1.25.
    EXPECT_FLOAT_EQ(tweener.CurrentValue(), 8.75f);
    tweener.StartReverse();
    tweener.Update(1);
    EXPECT_FLOAT_EQ(tweener.CurrentValue(), 1.25f);
    EXPECT_FLOAT_EQ(Easing::EaseInOutCubic(0, 10, 0.25f), 0.625f);
    EXPECT_FLOAT_EQ(Easing::EaseInOutCubic(0, 10, 0.75f), 9.375f);
}

TEST(Tweener, ActionsWaitForWhicheverRunEndsNext) {
    Tweener<float> tweener;
    std::string calls;
    tweener.Start(0, 1, 1, [&] { calls += "old "; });
    // A negative duration ends the run inside Start. The action left by the unfinished run comes
    // first, and one added during the batch waits for the next run.
    tweener.Start(0, 5, -1, [&] {
        calls += "new ";
        tweener.AddAction([&] { calls += "queued"; });
    });
    EXPECT_EQ(calls, "old new ");
    EXPECT_EQ(tweener.CurrentValue(), 5);

    tweener.Start(0, 1, 1);
    tweener.Update(1);
    EXPECT_EQ(calls, "old new queued");
}

TEST(Tweener, AnActionThatDisposesDropsTheRestOfItsBatchAndEachRunsAtMostOnce) {
    Tweener<float> tweener;
    std::string calls;
    tweener.Start(0, 1, 1, [&] {
        calls += "a";
        // Dispose drops c, which was waiting in the same batch. The zero-length run started next
        // ends at once and calls b, which makes "ab".
        tweener.Dispose();
        tweener.Start(3, 7, 0, [&] { calls += "b"; });
    });
    tweener.AddAction([&] { calls += "c"; });
    tweener.Update(1);
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(tweener.CurrentValue(), 7);

    tweener.Start(0, 1, 1, [&] { calls += "d"; });
    tweener.Update(1);
    tweener.Start(0, 1, 0);
    EXPECT_EQ(calls, "abd");
}

TEST(Tweener, DisposeLeavesTheValueAndDropsTheActions) {
    Tweener<float> tweener;
    tweener.Start(0, 10, 1, [] { FAIL(); });
    tweener.Update(0.5f);
    tweener.Dispose();
    tweener.Update(1);
    EXPECT_EQ(tweener.CurrentValue(), 5);
    // An instant run would call the old action here if Dispose had kept it.
    tweener.Start(0, 1, 0);
}

class FaderTest : public Testing::WorldTest {
protected:
    void Load(const std::string& fields) {
        LoadScene(
            "- {name: Done, active: false}\n"
            "- {name: Veil, components: {DummyGraphic: {}, UIFader: {"
            "m_onStartFadeEnd: {target: /Done, call: SetActive, argument: true}, " +
            fields + "}}}");
        m_fader = Engine::Scenes::Find<UIFader>();
        m_graphic = m_fader->GetComponent<Engine::Graphic>();
    }
    static bool IsDone() { return Engine::Scenes::FindObject("Done") != nullptr; }

    Ref<UIFader> m_fader;
    Ref<Engine::Graphic> m_graphic;
};

TEST_F(FaderTest, TheStartFadeWaitsItsFramesThenClearsAndSwitchesOff) {
    Load("m_waitFrameOnStart: 3");
    Step(3);
    EXPECT_FALSE(m_fader->IsFading());
    Step();
    EXPECT_EQ(m_graphic->GetColor(), ColorDefine::Black);
    StepSeconds(0.7f);
    EXPECT_EQ(m_graphic->GetColor(), ColorDefine::TransparentBlack);
    EXPECT_FALSE(m_fader->IsFadeVisible());
    EXPECT_TRUE(IsDone());
}

TEST_F(FaderTest, DisablingCancelsTheStartFade) {
    Load("");
    m_fader->SetEnabled(false);
    m_fader->SetEnabled(true);
    StepSeconds(1);
    EXPECT_FALSE(IsDone());
}

TEST_F(FaderTest, SkippingShowsTheTargetButSwitchesNothing) {
    Load("");
    m_fader->SkipToEnd();
    EXPECT_EQ(m_graphic->GetColor(), ColorDefine::TransparentBlack);
    EXPECT_TRUE(IsDone());
    EXPECT_TRUE(m_fader->IsFadeVisible());
}

TEST_F(FaderTest, ATransparentEndTakesTheOtherEndsHue) {
    Load("m_isFadeOnStart: false");
    m_fader->StartFade(ColorDefine::White, ColorDefine::TransparentBlack);
    // A fade from white to transparent black would darken on its way, so the transparent end takes
    // white's hue and just alpha changes.
    EXPECT_EQ(m_fader->EndColour(), ColorDefine::TransparentWhite);
    m_fader->StartFade(ColorDefine::TransparentBlack, ColorDefine::Red);
    EXPECT_EQ(m_graphic->GetColor(), ColorDefine::Red.WithAlpha(0));

    m_fader->StartReverseFade(0.0f, true);
    EXPECT_EQ(m_graphic->GetColor().a, 0);
    EXPECT_FALSE(m_fader->IsFadeVisible());
}

TEST_F(FaderTest, AFadeStartedByTheEndActionOfAnInstantOneIsNotSwitchedOff) {
    Load("m_isFadeOnStart: false");
    // The instant fade asks to be switched off at its end, but its action has already begun
    // another one, which must stay visible. After 30 frames, half of its one second, red is about
    // 0.5.
    m_fader->StartFade(ColorDefine::Black, 0, true, [&] { m_fader->StartFade(ColorDefine::Red, 1, true); });
    Step(30);
    EXPECT_TRUE(m_fader->IsFadeVisible());
    EXPECT_NEAR(m_graphic->GetColor().r, 0.5, 0.02);
}

} // namespace
} // namespace Halvern
