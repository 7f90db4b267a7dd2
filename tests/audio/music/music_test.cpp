/*
 * Checks the musical clock on exact sample positions: MusicTiming carries and borrows between its
 * fields, and Music turns the play position of an AudioSource into bars, beats and units. The
 * tests set a position and update by hand, so the results do not depend on real playback.
 */
#include "audio/music/music.h"

#include "support/recording.h"

namespace Halvern::Tarvo {
namespace {

using namespace Testing;

class MusicTest : public AudioTest {
protected:
    Music& Clock(std::string_view settings, double clipSeconds = 4.0) {
        LoadScene(Format("\n  - {{name: Clock, components: {{AudioSource: {{m_loop: true}}, Music: {0}}}}}", settings));
        Music& clock = *Engine::Scenes::Find<Music>();
        clock.SetupClips(ClipOf(Sine(clipSeconds, 440, 0.5f, Music::DEFAULT_FREQUENCY), Music::DEFAULT_FREQUENCY));
        clock.Play();
        return clock;
    }

    static void MoveTo(Music& clock, int sample) {
        // IsJustChanged and its kin tell what the latest update crossed, so they have to be
        // checked before the next move.
        clock.CurrentSource().SetTimeSamples(sample);
        clock.OnUpdate(FRAME_SECONDS);
    }
};

TEST(MusicTimingTest, CarriesUnitsIntoBeatsAndBars) {
    const MusicSection section;
    MusicTiming timing{0, 5, 3};
    timing.Fix(section);
    EXPECT_EQ(timing.ToString(), "1 1 3");
    // From 1 1 3, taking two beats borrows a bar and gives 0 3 3. One unit more carries twice, to
    // 1 0 0.
    timing.Subtract({0, 2, 0}, section);
    timing.Increment(section);
    EXPECT_EQ(timing, (MusicTiming{1, 0, 0}));

    timing = {0, 0, 7};
    timing.Fix({.UnitPerBeat = 0, .UnitPerBar = 0});
    EXPECT_EQ(timing, (MusicTiming{0, 0, 7}));
}

TEST_F(MusicTest, TurnsThePlayPositionIntoBarsBeatsAndUnits) {
    Music& clock = Clock("{IsLoop: true}");
    // A beat of 22050 samples holds four units of 5512.5, cut to 5512.
    EXPECT_EQ(std::tuple(clock.SamplePerUnit(), clock.SamplePerBeat(), clock.SamplePerBar()),
              std::tuple(5512, 22050, 88200));

    MoveTo(clock, 88200 + 100);
    EXPECT_TRUE(clock.IsJustChangedBar() && clock.IsNearChangedAt({1, 0, 0}) && clock.IsFormerHalf());
    MoveTo(clock, 88200 + 3000);
    EXPECT_FALSE(clock.IsJustChanged());
    // 3000 samples are past half a unit, so the next unit is the near one, 5512 - 3000 = 2512
    // samples ahead, which makes the lag negative.
    EXPECT_EQ(clock.Near(), (MusicTiming{1, 0, 1}));
    EXPECT_NEAR(clock.Lag(), -2512 / 44100.0, 1e-9);
    EXPECT_NEAR(clock.DeltaTimeUntilNextBar(), 2.0 - 3000 / 44100.0, 1e-9);

    MoveTo(clock, 2 * 88200 - 100);
    EXPECT_EQ(clock.Just(), (MusicTiming{1, 3, 3}));
    EXPECT_EQ(clock.Near(), MusicTiming{}) << "the loop is about to restart";

    clock.Stop();
    EXPECT_EQ(clock.DeltaTimePastFromBar(), 0.0);
}

TEST_F(MusicTest, StandsStillBeforeItsEntryPointAndWithoutATempo) {
    Music& clock = Clock("{EntryPointSample: 1000, Sections: [{Tempo: 0, StartBar: 3}]}");
    MoveTo(clock, 999);
    EXPECT_FALSE(clock.IsJustChanged());
    MoveTo(clock, 1000);
    EXPECT_TRUE(clock.IsJustChangedSection());
    // With a tempo of zero the clock does not advance, so entering the section stays the one
    // change.
    MoveTo(clock, 100000);
    EXPECT_FALSE(clock.IsJustChanged());
}

} // namespace
} // namespace Halvern::Tarvo
