#include "engine/audio/mixer.h"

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
    const Voice* firstPlace = first.get();
    EXPECT_NEAR(Listen(0.1).Level(), 0.25f, SAMPLE_TOLERANCE);

    first = nullptr;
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

} // namespace
} // namespace Engine
