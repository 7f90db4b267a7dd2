/*
 * Plays sources and cues, records what is heard and compares it with waves or levels worked out
 * beforehand. The fixture writes a short voice file, loads a scene with three sources and a
 * listener, and keeps references to them. Most tests then alternate between commands to a source
 * and Listen, which moves the audio clock on and returns the sound of that stretch. The clock runs
 * on through a test, so the lengths of earlier listens decide which part of a clip a later
 * recording holds.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/cue_source.h"
#include "support/recording.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float SAMPLE_TOLERANCE = 1e-4f;

class AudioSourceTest : public AudioTest {
protected:
    void SetUp() override {
        m_content.Write("Audio/Voice/300/HELLO.wav", WaveFile(Sine(0.5, 120)));
        // Placed has to loop: the panning test listens to it for 4 * 0.3 = 1.2 seconds, longer
        // than its clip of one second.
        LoadScene(R"(
  - {name: First, components: {AudioSource: {}}}
  - {name: Second, components: {AudioSource: {}}}
  - {name: Placed, components: {AudioSource: {m_spatial: true, m_loop: true}, CueSource: {}}}
  - {name: Ears, components: {AudioListener: {}}}
)");
        m_first = Scenes::FindObject("First")->GetComponent<AudioSource>();
        m_second = Scenes::FindObject("Second")->GetComponent<AudioSource>();
        m_placed = Scenes::FindObject("Placed")->GetComponent<AudioSource>();
        m_cues = m_placed->GetComponent<CueSource>();
        m_ears = Scenes::FindObject("Ears");
    }

    // Moves the placed source and drops the first tenth of a second, so that the change from the
    // old position does not count in the levels that are compared.
    Recording ListenFrom(const Vector3& position) {
        m_placed->Object().SetPosition(position);
        Listen(0.1);
        return Listen(0.2);
    }

    Ref<AudioSource> m_first, m_second, m_placed;
    Ref<CueSource> m_cues;
    Ref<GameObject> m_ears;
};

TEST_F(AudioSourceTest, ScheduledHalvesJoinIntoTheUnbrokenWave) {
    constexpr int START = 1234;
    constexpr int JOIN = 7777;
    const std::vector<float> wave = Sine(0.5);
    m_first->SetClip(ClipOf(wave));
    m_second->SetClip(ClipOf({wave.begin() + JOIN, wave.end()}));
    // Schedules are in seconds of the audio clock, hence the division by the mix rate. The first
    // source ends on sample 1234 + 7777 = 9011, just where the second starts: frame 9010 must hold
    // wave[7776] and frame 9011 wave[7777]. A gap or an overlap of one sample would fail there.
    m_first->PlayScheduled(double{START} / MIX_RATE);
    m_first->SetScheduledEndTime(double{START + JOIN} / MIX_RATE);
    m_second->PlayScheduled(double{START + JOIN} / MIX_RATE);
    // A scheduled source counts as playing while it still waits, and its position stays at 0.
    EXPECT_TRUE(m_second->IsPlaying());
    EXPECT_EQ(m_second->TimeSamples(), 0);

    const Recording heard = Listen(0.6);
    for (int frame = 0; frame < heard.Frames(); ++frame) {
        const float expected = frame >= START && frame - START < std::ssize(wave) ? wave[frame - START] : 0.0f;
        ASSERT_NEAR(heard.At(frame, Ear::Right), expected, SAMPLE_TOLERANCE) << "frame " << frame;
    }
    EXPECT_FALSE(m_first->IsPlaying() || m_second->IsPlaying());
}

TEST_F(AudioSourceTest, ALateStartJoinsInStepEvenInACompressedClip) {
    const auto clip = Assets::Load<AudioClip>("Audio/BGM/00/00_0_02");
    m_first->SetClip(clip);
    m_first->PlayScheduled(0.0);
    Listen(3.0);
    // This holds the clip from 3.0 to 3.5 seconds, as the source started at time 0.
    const Recording alone = Listen(0.5);
    m_first->Stop();

    m_second->SetClip(clip);
    // The clock stands at 3.5, so this start is 2.5 seconds overdue. The source must skip what it
    // missed: after another half second the clock is at 4.0 and the clip at 4.0 - 1.0 = 3.0, the
    // same place as in the first recording.
    m_second->PlayScheduled(1.0);
    Listen(0.5);
    const Recording late = Listen(0.5);
    // Two silent recordings would match as well, so the music has to be audible.
    ASSERT_GT(alone.Level(), 0.01f);
    for (int frame = 0; frame < late.Frames(); ++frame) {
        ASSERT_NEAR(late.At(frame), alone.At(frame), SAMPLE_TOLERANCE) << "frame " << frame;
    }
}

TEST_F(AudioSourceTest, ReadingFromAnySampleGivesWhatReadingFromTheStartDoes) {
    const auto clip = Assets::Load<AudioClip>("Audio/BGM/04/04_0_02");
    // Room for two passes with two floats per sample, since a looping read that starts near the
    // end runs on into the second pass. Sample n is thus found at index n * 2.
    std::vector<float> twice(clip->Samples() * 4);
    ClipReader(*clip, 0, true).Read(twice);
    // One reader opened again and again, which decodes part of each piece ahead, reads as a fresh one does.
    ClipReader reused;
    // A piece of 4000 floats is 2000 samples. From the last sample it takes one sample and then
    // 1999 from the start of the clip, which tests the wrap.
    for (const int first : {1, 500'000, clip->Samples() - 20'000, clip->Samples() - 1}) {
        std::vector<float> piece(4000);
        ClipReader(*clip, first, true).Read(piece);
        EXPECT_TRUE(std::equal(piece.begin(), piece.end(), twice.begin() + first * 2)) << "from " << first;

        std::vector<float> again(piece.size());
        reused.Open(*clip, first, true);
        // Reading in two parts with decoding ahead before each shows that no sample is lost or
        // repeated between what was stored and what is decoded later. The comparison is exact.
        reused.ReadAhead(700);
        reused.Read(std::span(again).first(1000));
        reused.ReadAhead(300);
        reused.Read(std::span(again).subspan(1000));
        EXPECT_EQ(again, piece) << "reopened from " << first;
    }
}

TEST_F(AudioSourceTest, PositionCountsTheClipsOwnSamplesThroughPauseSeekAndLoop) {
    m_first->SetClip(ClipOf(Sine(1.0, 440, 0.5f, 24000), 24000));
    m_first->SetLoop(true);
    m_first->Play();
    Listen(1.25);
    Step();
    // 1.25 seconds at the clip's own 24000 samples are 30000; less one full pass of 24000, that
    // leaves 6000.
    EXPECT_EQ(m_first->TimeSamples(), 6000);

    m_first->Pause();
    Listen(0.1);
    EXPECT_FALSE(m_first->IsPlaying());
    EXPECT_EQ(Listen(0.1).Level(), 0.0f);
    m_first->UnPause();
    EXPECT_EQ(m_first->TimeSamples(), 6000);

    // Sample 18000 is 0.75 seconds in, so without the loop a quarter of a second remains: 0.2 are
    // heard at full level and the next listen passes the end.
    m_first->SetTimeSamples(18000);
    m_first->SetLoop(false);
    // A sine of amplitude 0.5 has a level of 0.5 / sqrt(2), about 0.354.
    EXPECT_NEAR(Listen(0.2).Level(), 0.35f, 0.01f);
    Listen(0.1);
    EXPECT_FALSE(m_first->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapFollowTheVolumeAndEndWithStop) {
    m_first->PlayOneShot(ClipOf(Constant(1.0, 0.25f)));
    m_first->PlayOneShot(ClipOf(Constant(1.0, 0.5f)));
    EXPECT_TRUE(m_first->IsPlaying());
    Recording heard = Listen(0.1);
    EXPECT_NEAR(heard.Level(), 0.75f, SAMPLE_TOLERANCE);

    m_first->SetVolume(0.5f);
    // Adds to the same recording, so the moments where the volume changes and the sound stops are
    // inside it for the check on steps below. Shots that already sound follow the new volume: 0.75
    // * 0.5 = 0.375.
    ListenInto(heard, 0.1);
    EXPECT_NEAR(heard.At(heard.Frames() - 1), 0.375f, SAMPLE_TOLERANCE);

    m_first->Stop();
    EXPECT_FALSE(m_first->IsPlaying());
    ListenInto(heard, 0.1);
    EXPECT_EQ(heard.At(heard.Frames() - 1), 0.0f);
    // Cutting from 0.375 straight to silence would be one step of that size; the limit holds only
    // if changes are spread over many samples.
    EXPECT_LT(heard.LargestStep(), 0.005f) << "a click";
}

TEST_F(AudioSourceTest, APlacedSoundIsPannedAndFadesWithDistance) {
    m_placed->SetClip(ClipOf(Sine(1.0)));
    m_placed->Play();

    const Recording left = ListenFrom({-5, 0, 5});
    EXPECT_GT(left.Level(Ear::Left), 2 * left.Level(Ear::Right));
    const Recording ahead = ListenFrom({0, 0, 5});
    EXPECT_NEAR(ahead.Level(Ear::Left), ahead.Level(Ear::Right), 0.001f);
    EXPECT_NEAR(ahead.Level(), 0.33f, 0.05f) << "about as loud as without a position";
    EXPECT_LT(ListenFrom({0, 0, 60}).Level(), ahead.Level() / 3);

    // A turn of -90 degrees makes the listener face -X, which puts a source on +Z at its right.
    m_ears->SetEulerAngles({0, -90, 0});
    const Recording turned = ListenFrom({0, 0, 5});
    EXPECT_GT(turned.Level(Ear::Right), 2 * turned.Level(Ear::Left));
}

TEST_F(AudioSourceTest, CuesAreShapedByControlsAndRingInTheSnapshotsRoom) {
    m_cues->Play("NO_SUCH_CUE");
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("NO_SUCH_CUE")));
    EXPECT_FALSE(m_cues->IsPlaying());

    // Unknown snapshots and controls do not keep a cue from playing, unlike an unknown cue name.
    Audio::ApplySnapshot("no such snapshot");
    m_cues->AttachAdaptiveControl("no such control");
    m_cues->Play("HELLO");
    EXPECT_TRUE(m_cues->IsPlaying());
    const float plain = Listen(0.6).Level();
    EXPECT_FALSE(m_cues->IsPlaying());
    // The voice lasts 0.5 seconds and no room is set yet, so nothing may ring on after 0.6. This
    // is the contrast for the snapshot below.
    EXPECT_EQ(Listen(0.2).Level(), 0.0f);

    m_cues->AttachAdaptiveControl("D_KAI");
    m_cues->Play("HELLO");
    EXPECT_LT(Listen(0.6).Level(), plain * 0.7f);

    Audio::ApplySnapshot("011Memory");
    m_cues->Play("HELLO");
    Listen(0.6);
    // The voice itself has ended by now, so what is heard is the room alone. It must also die away
    // to exact silence.
    EXPECT_GT(Listen(0.2).Level(), 0.002f);
    Listen(4.0);
    EXPECT_EQ(Listen(0.2).Level(), 0.0f);
}

TEST_F(AudioSourceTest, ARoomMayStartToRingInAVeryShortFrame) {
    constexpr double ODD_FRAME_SECONDS = 37.0 / MIX_RATE;
    Audio::ApplySnapshot("011Memory");
    m_cues->Play("HELLO");
    // The second argument sets the frame length, here 37 samples, so the room gets its first sound
    // in a block far shorter than usual.
    Listen(ODD_FRAME_SECONDS, ODD_FRAME_SECONDS);
    EXPECT_GT(Listen(0.2).Level(), 0.01f);
}

TEST_F(AudioSourceTest, AFaultyFileFailsItsLoadAndIsNamed) {
    const std::string ogg(Assets::Load<AudioClip>("Audio/SE/0005")->Bytes());
    // In the header of a wave file byte 22 begins the channel count and byte 24 the sample rate;
    // two of the cases below overwrite these and leave the rest intact.
    const std::string wave = WaveFile(Sine(0.1));
    const std::map<std::string, std::string> files{
        {"empty.ogg", ""},
        {"text.wav", "this is no sound"},
        {"cut.ogg", ogg.substr(0, ogg.size() * 2 / 3)},
        {"scrambled.ogg", std::string(ogg).replace(200, 50, 50, 'x')},
        {"scratched.ogg", std::string(ogg).replace(ogg.size() - 20, 4, "oops")},
        {"cut.wav", wave.substr(0, wave.size() / 2)},
        {"many-channels.wav", std::string(wave).replace(22, 1, 1, '\x09')},
        {"slow.wav", std::string(wave).replace(24, 2, 2, '\x01')},
    };
    int count = 0;
    for (const auto& [name, bytes] : files) {
        // Clips are loaded without their extension, so cut.ogg and cut.wav would share one name in
        // a common folder. A folder for each keeps them apart.
        const std::string folder = Format("Bad{0}/", ++count);
        m_content.Write(folder + name, bytes);
        EXPECT_EQ(Assets::Load<AudioClip>(folder + name.substr(0, name.find('.'))), nullptr) << name;
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr(name)));
    }
}

} // namespace
} // namespace Engine
