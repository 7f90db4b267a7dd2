/*
 * Drives the mixer directly through voices and checks how it treats those whose holder lets go, at
 * rest, before their start and while their decoders open. A voice lives as long as somebody holds
 * its shared pointer; dropping it is the way to stop it, and the mixer acts on that during the
 * listens that follow. Constant clips make the sum of the voices readable as a plain level.
 */
#include "engine/audio/mixer.h"

#include "engine/assets/assets.h"
#include "engine/base/services.h"
#include "support/recording.h"

namespace Engine {
namespace {

using namespace Testing;

constexpr float SAMPLE_TOLERANCE = 1e-4f;

class MixerTest : public AudioTest {
protected:
    std::shared_ptr<Voice> Play(float level) {
        return Service<Mixer>().Play({.clip = ClipOf(Constant(1.0, level)), .loop = true});
    }
};

TEST_F(MixerTest, ADroppedVoiceFallsSilentLetsItsClipGoAndMakesWayForTheNext) {
    std::shared_ptr<Voice> first = Play(0.25f);
    const std::weak_ptr<const AudioClip> firstClip = first->clip;
    // Kept only to compare addresses; it is not followed once the voice has been dropped.
    const Voice* firstPlace = first.get();
    EXPECT_NEAR(Listen(0.1).Level(), 0.25f, SAMPLE_TOLERANCE);

    first = nullptr;
    // Gives the mixer time to notice the drop, silence the voice and release its clip.
    Listen(0.1);
    EXPECT_TRUE(firstClip.expired()) << "the mixer kept the clip of a voice that nobody holds";
    EXPECT_EQ(Listen(0.1).Level(), 0.0f);

    const std::shared_ptr<Voice> next = Play(0.5f);
    const std::shared_ptr<Voice> other = Play(0.125f);
    EXPECT_EQ(next.get(), firstPlace) << "a new voice took memory of its own";
    EXPECT_NE(other.get(), firstPlace);
    Listen(0.1);
    EXPECT_NEAR(Listen(0.1).Level(), 0.625f, SAMPLE_TOLERANCE);
}

TEST_F(MixerTest, VoicesScheduledAheadStartOnTheirSampleThoughMoreThanTheOpenerHoldsAndOneIsDropped) {
    constexpr int VOICES = 12;
    constexpr float LEVEL = 0.05f;
    // Well beyond the first frame, so that their decoders are opened ahead.
    constexpr MixTime START = 5000;
    std::vector<std::shared_ptr<Voice>> voices;
    for (int i = 0; i < VOICES; ++i) {
        // The clock stands still between listens, so all the voices get the same start.
        voices.push_back(
            Service<Mixer>().Play({.clip = ClipOf(Constant(0.5, LEVEL)), .start = Service<Mixer>().Now() + START}));
    }
    Listen(FRAME_SECONDS);
    voices[3] = nullptr;

    const Recording heard = Listen(0.3);
    // One frame has been heard already, so the start lies that much nearer in the next recording.
    const int start = static_cast<int>(START) - MIX_RATE / 60;
    EXPECT_EQ(heard.At(start - 1), 0.0f);
    for (const int frame : {start, start + 1, start + 6000}) {
        // Each clip is stored in 16 bits.
        EXPECT_NEAR(heard.At(frame), (VOICES - 1) * LEVEL, VOICES / 32768.0f) << "frame " << frame;
    }
}

TEST_F(MixerTest, VoicesDroppedWhileTheirDecodersOpenLeaveTheOpenerToFinish) {
    // Long enough to take a while to open.
    const auto clip = Assets::Load<AudioClip>("Audio/BGM/04/04_0_02");
    for (int round = 0; round < 10; ++round) {
        std::vector<std::shared_ptr<Voice>> voices;
        for (int i = 0; i < 8; ++i) {
            // A start one second ahead is never reached in a round of five frames, so only the
            // opening of the decoders is exercised.
            voices.push_back(Service<Mixer>().Play({.clip = clip, .start = Service<Mixer>().Now() + MIX_RATE}));
        }
        Listen(FRAME_SECONDS);
        voices.clear();
        // Each frame forgets them again while they may still be opening.
        Listen(FRAME_SECONDS * 4);
    }
    // A voice that still plays at its exact level shows that the mixer works on and that none of
    // the dropped ones is heard.
    const std::shared_ptr<Voice> last = Play(0.25f);
    Listen(0.1);
    EXPECT_NEAR(Listen(0.1).Level(), 0.25f, SAMPLE_TOLERANCE);
}

} // namespace
} // namespace Engine
