/*
 * Plays a clip in a loaded scene and checks its frames, sound and end event; Listen both lets time
 * pass and returns what was heard. m_ends counts the end events, and Bell samples one pixel that
 * is dark in frame 0 and bright by frame 40, so it tells which part of the film is showing.
 */
#include "engine/video/video_player.h"

#include "engine/assets/assets.h"
#include "support/recording.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class VideoPlayerTest : public AudioTest {
protected:
    void SetUp() override {
        LoadScene(R"(
  - {name: Screen, prefab: Prefabs/VideoScreen, components: {VideoPlayer: {m_clip: Video/CorbelleLogo}}}
)");
        m_player = Scenes::FindObject("Screen")->GetComponent<VideoPlayer>();
        m_player->OnEndReached().Subscribe(m_owner, [this] { ++m_ends; });
    }

    Color Bell() const { return m_player->Picture()->Pixels().Pixel(480, 245); }

    Ref<VideoPlayer> m_player;
    int m_ends = 0;
};

TEST_F(VideoPlayerTest, PlaysPictureAndSoundToTheEnd) {
    m_player->Play();
    EXPECT_TRUE(m_player->IsPlaying());
    EXPECT_FALSE(m_player->IsPrepared());
    EXPECT_EQ(m_player->FrameCount(), 72);

    EXPECT_GT(Listen(1.3).Level(), 0.01f);
    EXPECT_NEAR(m_player->Frame(), 37, 2);
    EXPECT_NEAR(Bell().r, 1.0f, 0.05f);
    EXPECT_NEAR(Bell().b, 0.33f, 0.05f);
    EXPECT_EQ(m_player->GetComponent<SpriteRenderer>()->GetSprite()->Picture(), m_player->Picture());

    // After 2.3 seconds the film still runs, after 2.8 it is over.
    Listen(1.0);
    EXPECT_EQ(m_ends, 0);
    Listen(0.5);
    EXPECT_EQ(m_ends, 1);
    EXPECT_FALSE(m_player->IsPlaying());
}

TEST_F(VideoPlayerTest, PausesAndSeeks) {
    m_player->Play();
    Listen(1.0);
    m_player->Pause();
    const int frame = m_player->Frame();
    // Sound already under way may still be heard just after the pause, so this first tenth of a
    // second is not checked.
    Listen(0.1);
    EXPECT_EQ(Listen(0.5).Level(), 0.0f);
    EXPECT_EQ(m_player->Frame(), frame);

    m_player->SetFrame(0);
    EXPECT_LT(Bell().r, 0.05f);
    m_player->SetFrame(40);
    EXPECT_GT(Bell().r, 0.9f);

    m_player->Play();
    // Frames run from 0 to 71, so 72 is the end: it is reported at once and not again during the
    // next two seconds.
    m_player->SetFrame(m_player->FrameCount());
    EXPECT_EQ(m_ends, 1);
    Listen(2.0);
    EXPECT_EQ(m_ends, 1);
}

TEST_F(VideoPlayerTest, AFaultyFileFailsItsLoadAndIsNamed) {
    const std::string film(Assets::Load<VideoClip>("Video/FenwoldLogo")->Bytes());
    // The playlist is plain text that names another film; it must fail like the rest instead of
    // leading there.
    const std::map<std::string, std::string> files{
        {"Empty", ""},
        {"Playlist", "ffconcat version 1.0\nfile FenwoldLogo.webm\n"},
        {"HeaderOnly", film.substr(0, 300)},
        {"Half", film.substr(0, film.size() / 2)},
        {"SoundOnly", std::string(Assets::Load<AudioClip>("Audio/SE/0005")->Bytes())},
    };
    for (const auto& [name, bytes] : files) {
        m_content.Write(name + ".webm", bytes);
        EXPECT_EQ(Assets::Load<VideoClip>(name), nullptr) << name;
        // TakeErrors empties the log, so each file must give exactly one error of its own.
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr(name + ".webm")));
    }
}

} // namespace
} // namespace Engine
