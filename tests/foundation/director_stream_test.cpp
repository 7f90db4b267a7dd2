/*
 * Checks that the stream from PlayAsStream starts the director afresh, reports one end when that
 * run finishes, and stops the director silently when disposed.
 */
#include "foundation/utility/timeline_director_ext.h"
#include "support/world_test.h"

namespace Halvern {
namespace {

class DirectorStream : public Testing::WorldTest {
protected:
    DirectorStream() {
        m_content.Write("Act.yaml", "{length: 1, tracks: []}");
        LoadScene("- {name: Stage, components: {Director: {m_timeline: Act}}}");
        m_director = Engine::Scenes::Find<Engine::Director>();
    }

    Subscription Play() {
        return TimelineDirectorExt::PlayAsStream(m_director).Subscribe(m_owner, [this] { ++m_ends; });
    }

    Ref<Engine::Director> m_director;
    int m_ends = 0;
};

TEST_F(DirectorStream, RestartsAPlayingDirectorAndEndsWithTheNewRun) {
    m_director->Play();
    StepSeconds(0.6f);
    const Subscription run = Play();
    // After this step 1.2 s have passed, more than the length of 1, but the restarted run stands
    // at 0.6 s and must not have ended.
    StepSeconds(0.6f);
    EXPECT_EQ(m_ends, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(m_ends, 1);
    EXPECT_FALSE(run);
}

TEST_F(DirectorStream, DisposingStopsTheDirectorWithoutAWord) {
    Play().Dispose();
    EXPECT_FALSE(m_director->IsPlaying());
    EXPECT_EQ(m_ends, 0);
}

} // namespace
} // namespace Halvern
