/*
 * Checks the easing curves by themselves and then tweens stepped frame by frame, 60 to the second.
 * The fixture's tween runs from 10 to 20 in a straight line, so that the expected value can be
 * read off the number of steps, and counts its completions. Its value starts at 0, outside that
 * range, which shows whether a tween has written anything at all.
 */
#include "engine/flow/tween.h"

#include "support/world_test.h"

namespace Engine {
namespace {

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-5);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-5);
        // Compares neighbours a thousandth apart, which leaves room for steep curves but not for a
        // break between two pieces of one.
        for (float time = 0; time < 0.999f; time += 0.001f) {
            ASSERT_NEAR(Eased(ease, time), Eased(ease, time + 0.001f), 0.05) << time;
        }
    }
}

TEST(Ease, NumbersInContentKeepTheirMeaning) {
    // The curves are named by number here because content refers to them that way; renumbering the
    // enum would change how existing content moves.
    EXPECT_FLOAT_EQ(Eased(Ease{9}, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Eased(Ease{10}, 0.25f), 0.0625f);
    // Numbers without a curve share one fallback, which is not linear: that would give 0.5.
    for (const int unknown : {0, -1, 32, 1000}) {
        EXPECT_FLOAT_EQ(Eased(Ease{unknown}, 0.5f), 0.75f);
    }
}

class TweenTest : public Testing::WorldTest {
protected:
    ValueTween<float> Start(const Owner& owner, float seconds) {
        const ValueTween<float> tween =
            StartTween(owner, 10.0f, 20.0f, seconds, [this](float value) { m_value = value; });
        tween.SetEase(Ease::Linear).OnComplete([this] { ++m_completions; });
        return tween;
    }

    float m_value = 0;
    int m_completions = 0;
};

TEST_F(TweenTest, ArrivesExactlyAndCompletesOnce) {
    const Tween tween = Start(m_owner, 1);
    Step(30);
    EXPECT_NEAR(m_value, 15, 1e-3);
    Step(30);
    // Exact, unlike the check halfway: the last step must set the end itself and not a sum of
    // small parts.
    EXPECT_EQ(m_value, 20);
    EXPECT_FALSE(tween);
    Step(5);
    EXPECT_EQ(m_completions, 1);
}

TEST_F(TweenTest, OneWithoutLengthCompletesAtItsFirstStepEvenWhenItLoops) {
    // Loops of no length could go round endlessly within one step, so such a tween ends after one.
    Start(m_owner, 0).SetLoops(Tween::FOREVER);
    EXPECT_EQ(m_completions, 0);
    Step();
    EXPECT_EQ(m_value, 20);
    EXPECT_EQ(m_completions, 1);
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrWhenDisposed) {
    // The temporary owner is gone at the end of this statement, before the first step.
    Start(Owner(), 0.1f);
    Start(m_owner, 0.1f).Dispose();
    Step(20);
    EXPECT_EQ(m_value, 0);
    EXPECT_EQ(m_completions, 0);
}

TEST_F(TweenTest, LoopKindsDifferInTheirSecondPass) {
    const std::tuple<LoopKind, float, float> CASES[] = {
        {LoopKind::Restart, 12.5f, 20}, {LoopKind::Yoyo, 17.5f, 10}, {LoopKind::Incremental, 22.5f, 30}};
    for (const auto& [kind, aQuarterIn, atTheEnd] : CASES) {
        Start(m_owner, 1).SetLoops(2, kind);
        // 75 frames are 1.25 seconds, a quarter into the second pass: 12.5 from the start again,
        // 20 - 2.5 on the way back, or 20 + 2.5 going on. The other 45 frames finish it.
        Step(75);
        EXPECT_NEAR(m_value, aQuarterIn, 1e-3);
        Step(45);
        EXPECT_EQ(m_value, atTheEnd);
    }
    // One for each tween, not one for each pass.
    EXPECT_EQ(m_completions, 3);
}

TEST_F(TweenTest, AKeptOneWaitsWhilePausedAndRestartsWithNewEnds) {
    const ValueTween<float> tween = Start(m_owner, 0.5f);
    // Keeping it is what makes the later Restart possible; a tween is otherwise gone once it
    // completes.
    tween.KeepAfterCompletion().Pause();
    Step(60);
    EXPECT_EQ(m_value, 0);
    tween.Resume();
    Step(60);
    EXPECT_FALSE(tween.IsPlaying());

    tween.Restart(1, 2);
    // Restart writes the new start at once, without waiting for a step.
    EXPECT_EQ(m_value, 1);
    Step(30);
    EXPECT_EQ(m_value, 2);
    EXPECT_EQ(m_completions, 2);
}

TEST_F(TweenTest, ALoopingShakeSwingsWithinItsStrengthAndDoesNotDrift) {
    const Vector3 centre(1, 2, 3);
    const Shake shake{.seconds = 1, .strength = {0.05f, 0.05f, 0}, .vibrato = 1, .fadeOut = false};
    Vector3 offset(0);
    StartShake(m_owner, centre, shake, [&](const Vector3& position) {
        // Incremental adds each pass's gain to the next, so a shake that did not end where it
        // began would wander further over the ten passes.
        offset = position - centre;
    }).SetLoops(Tween::FOREVER, LoopKind::Incremental);
    float furthest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        furthest = std::max(furthest, glm::length(offset));
        ASSERT_EQ(offset.z, 0);
    }
    // The limit holds for the length of the offset: both axes at full strength together would
    // reach about 0.07.
    EXPECT_NEAR(furthest, 0.05, 1e-3);
    EXPECT_LT(glm::length(offset), 1e-3);
}

} // namespace
} // namespace Engine
