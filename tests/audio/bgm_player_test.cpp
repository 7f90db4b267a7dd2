/*
 * Checks what the music player makes audible, by recording the mix and reading levels from it. The
 * fixture writes a table of tracks and clips of constant level, loads a scene with a SoundManager
 * and then the tracks, so a sum of levels tells which track, part and layers sound. The tests
 * drive Bgm() and let time pass with Listen. Expected levels hang on the time since Play, so an
 * added or longer Listen shifts the later checks against the bar lines.
 */
#include "audio/sound_manager.h"
#include "commands/audio/music_commands.h"
#include "support/recording.h"

namespace Halvern {
namespace {

using namespace Testing;
using testing::Contains;
using testing::HasSubstr;
using Layers = TarvoPlayer::Layers;
using StopMode = BgmPlayer::StopMode;

/// At 480 beats a minute.
constexpr double BAR_SECONDS = 0.5;
// Eight bars of 4 beats at 480 a minute make 8 * 0.5 = 4 seconds. The ninth bar of a clip lies
// beyond the change of part.
constexpr double PART_SECONDS = 8 * BAR_SECONDS;
constexpr int PART_FRAMES = static_cast<int>(PART_SECONDS * Engine::MIX_RATE);
constexpr float TOLERANCE = 1e-3f;

/// Tracks of steady levels, from which the mix tells what sounds.
enum Track { MARKED = 10, STEADY, OTHER, SINGLE, NO_TEMPO, NO_CLIPS, FOUR_LAYERS, NO_ROW };
// One, two or three layers of STEADY give 0.1, 0.2 or 0.29, which no other level here equals.
constexpr float STEADY_LEVEL = 0.1f;
constexpr float OUTRO_LEVEL = 0.15f;
constexpr float OTHER_LEVEL = 0.25f;
constexpr float SIMPLE_LEVEL = 0.4f;
/// Core, base and lead at their levels in the lead mode.
constexpr float ALL_LAYERS = 1.0f + 0.9f + 1.0f;

// Starts each test with MARKED, STEADY, OTHER and SINGLE loaded; the tracks that cannot play are
// left to the test that wants their errors.
class BgmPlayerTest : public AudioTest {
protected:
    void SetUp() override {
        // The rows carry the ids of Track, up to FOUR_LAYERS = 16. NO_ROW = 17 has to stay without
        // a row.
        m_content.Write("Tracks.yaml", R"(
type: BgmData
param:
  - {ID: 0, Layer: 1}
  - {ID: 6, Layer: 3, Parts: 2, Bpm: 100, Bars: 9, Beats: 4, UnitPerBar: 16}
  - {ID: 10, Layer: 3, Parts: 2, Bpm: 480, Bars: 9, Beats: 4, UnitPerBar: 16, Intro: true}
  - {ID: 11, Layer: 3, Parts: 2, Bpm: 480, Bars: 9, Beats: 4, UnitPerBar: 16, Outro: true}
  - {ID: 12, Layer: 1, Parts: 2, Bpm: 480, Bars: 9, Beats: 4, UnitPerBar: 16}
  - {ID: 13, Layer: 2, Parts: 1, Bpm: 480, Bars: 9, Beats: 4, UnitPerBar: 16, SingleClip: true}
  - {ID: 14, Layer: 1, Parts: 1, Bpm: 0, Bars: 9, Beats: 4, UnitPerBar: 16}
  - {ID: 15, Layer: 1, Parts: 1, Bpm: 480, Bars: 9, Beats: 4, UnitPerBar: 16}
  - {ID: 16, Layer: 4, Parts: 1, Bpm: 480, Bars: 9, Beats: 4, UnitPerBar: 16}
)");
        // Part 0 is the intro, part 1 the outro, and parts 2 and 3 take turns. MARKED has marks of
        // 10 ms in silence, so the start of a part shows as an onset and its level tells the part.
        WriteClips(MARKED, 3, {0}, Part(0.1f, 0.01));
        WriteClips(MARKED, 3, {2}, Part(0.2f, 0.01));
        WriteClips(MARKED, 3, {3}, Part(0.3f, 0.01));
        WriteClips(STEADY, 3, {2, 3}, Part(STEADY_LEVEL));
        WriteClips(STEADY, 3, {1}, Part(OUTRO_LEVEL));
        WriteClips(OTHER, 1, {2, 3}, Part(OTHER_LEVEL));
        // Exactly one part long, without the silent ninth bar, so the clip loops with no gap.
        WriteClips(SINGLE, 2, {2}, Constant(PART_SECONDS, STEADY_LEVEL));
        WriteClips(NO_TEMPO, 1, {2}, Part(STEADY_LEVEL));
        LoadScene(R"(
  - {name: Pump, components: {GameLogic: {}}}
  - {prefab: Prefabs/Sound, components: {SoundManager: {m_bgmData: Tracks}}}
)");
        Load({MARKED, STEADY, OTHER, SINGLE});
    }

    /// A level that lasts `seconds`, in a clip of nine bars.
    static std::vector<float> Part(float level, double seconds = PART_SECONDS) {
        std::vector<float> samples = Constant(seconds, level);
        // Pads with silence to nine bars, 4.5 seconds, so a part that runs on past its bar line
        // adds nothing to the next one.
        samples.resize(PART_FRAMES * 9 / 8);
        return samples;
    }

    void WriteClips(Track track, int layers, const std::vector<int>& parts, const std::vector<float>& samples) const {
        const std::string file = WaveFile(samples);
        for (int layer = 0; layer < layers; ++layer) {
            for (const int part : parts) {
                // Track 11, layer 0, part 2 becomes Audio/BGM/11/11_0_02.wav.
                m_content.Write(Format("Audio/BGM/{0}/{0}_{1}_{2:D2}.wav", int{track}, layer, part), file);
            }
        }
    }

    void Load(const std::vector<int>& tracks) {
        SoundCommands commands;
        for (const int track : tracks) {
            commands.push_back(std::make_shared<CommandBgm>());
            commands.back()->ID = track;
        }
        // The first command is passed a second time on its own, so `tracks` must not be empty.
        Bgm().Load(commands, {}, commands.front());
        // Gives the loads time to end. A failed assertion below leaves this helper, but not the
        // test that called it.
        Listen(0.2);
        ASSERT_FALSE(SoundManager::Instance()->IsLoading());
    }

    static BgmPlayer& Bgm() { return SoundManager::Bgm(); }
    static void PlaySimple(float volume) { Bgm().PlaySimple(ClipOf(Constant(1.0, SIMPLE_LEVEL)), volume, 0.0f); }

    // Reads the last frame heard and not an average, so a check in the middle of a fade gives the
    // level at that moment.
    float LevelAfter(double seconds) {
        const Recording heard = Listen(seconds);
        return heard.At(heard.Frames() - 1);
    }
};

// A stall begins `atSeconds` after Play and takes `seconds`.
struct Stall {
    double atSeconds;
    double seconds;
};

class BarLineTest : public BgmPlayerTest, public testing::WithParamInterface<Stall> {};

TEST_P(BarLineTest, PartsAlternateOnTheBarLineWithAllLayersAligned) {
    const Stall stall = GetParam();
    Bgm().Play(MARKED, Layers::Lead);
    Recording heard = Listen(stall.atSeconds);
    ListenInto(heard, stall.seconds, stall.seconds);
    // Tops the recording up to 4.5 parts, 18 seconds, whatever the stall took, so starts at 0, 4,
    // 8, 12 and 16 seconds fit in.
    ListenInto(heard, 4.5 * PART_SECONDS - heard.Seconds());

    const std::vector<int> onsets = heard.Onsets(0.01f);
    // A stall that covers both the moment of scheduling and the bar line loses that one mark, and no more.
    const bool losesAMark = stall.seconds > BAR_SECONDS;
    ASSERT_EQ(onsets.size(), losesAMark ? 4 : 5);
    for (const int onset : onsets) {
        // A remainder and not a fixed distance, as a lost mark leaves a gap of two parts.
        EXPECT_EQ((onset - onsets.front()) % PART_FRAMES, 0);
        EXPECT_EQ(heard.At(onset - 1), 0.0f);
        EXPECT_NEAR(heard.At(onset), heard.At(onset + 400), TOLERANCE) << "a layer is late";
    }
    EXPECT_NEAR(heard.At(onsets.front()), 0.1f * ALL_LAYERS, TOLERANCE);
    // The last two marks are of parts 2 and 3, whose order does not matter to the sum: (0.2 + 0.3)
    // * 2.9 = 1.45.
    EXPECT_NEAR(heard.At(onsets.back()) + heard.At(onsets.back() - PART_FRAMES), 0.5f * ALL_LAYERS, TOLERANCE);
}

// The first case lasts an ordinary frame and serves as the baseline. The second ends before the
// bar line at 4 seconds, the third begins there, and the fourth spans it and loses the mark.
INSTANTIATE_TEST_SUITE_P(Stalls, BarLineTest,
                         testing::Values(Stall{1.0, FRAME_SECONDS}, Stall{3.5, 0.3}, Stall{4.0, 0.3}, Stall{3.3, 2.0}));

TEST_F(BgmPlayerTest, LayersChangeWithThePartAndFadeOverIt) {
    Bgm().Play(STEADY, Layers::Ambient);
    Listen(1.0);
    Bgm().Play(STEADY, Layers::Base);
    // At 4 seconds the first part ends and the fade starts; 2.1 seconds later it is about half
    // way, and at 8.5 seconds it is over.
    EXPECT_NEAR(LevelAfter(3.0), STEADY_LEVEL, TOLERANCE);
    EXPECT_NEAR(LevelAfter(2.1), 1.5f * STEADY_LEVEL, 0.005f);
    EXPECT_NEAR(LevelAfter(2.4), 2.0f * STEADY_LEVEL, TOLERANCE);

    Bgm().SetLayer(Layers::Ambient);
    // Asked at 8.5 seconds, the change waits for the line at 12 and fades until 16, so 16.5 is
    // past it.
    EXPECT_NEAR(LevelAfter(8.0), STEADY_LEVEL, TOLERANCE);
}

TEST_F(BgmPlayerTest, ASingleClipLoopsChangesLayersAtOnceAndFadesInPlaceOfAnOutro) {
    Bgm().Play(SINGLE, Layers::Ambient);
    // Half the level after one second: the track is still fading in, so this check depends on the
    // exact wait.
    EXPECT_NEAR(LevelAfter(1.0), STEADY_LEVEL / 2, 0.005f);
    Listen(4.0);
    Bgm().SetLayer(Layers::Base);
    // At 7.1 seconds the end of the clip's second round, at 8, is still ahead, so the layer did
    // not wait for it.
    EXPECT_NEAR(LevelAfter(2.1), 2 * STEADY_LEVEL, TOLERANCE);
    Bgm().Stop(StopMode::Outro);
    EXPECT_EQ(LevelAfter(1.1), 0.0f);
}

TEST_F(BgmPlayerTest, TheOutroFollowsAPartAndThenTheReservedTrackPlays) {
    Bgm().Play(STEADY, Layers::Ambient);
    Listen(3.7);
    Bgm().Stop(StopMode::Outro);
    Bgm().Play(OTHER, Layers::Lead);
    // The checks fall at 6.7, 9.7 and 13.7 seconds: the part begun at 4 plays to 8, the outro
    // follows it, and then comes OTHER.
    EXPECT_NEAR(LevelAfter(3.0), STEADY_LEVEL, TOLERANCE) << "the next part was scheduled already";
    EXPECT_NEAR(LevelAfter(3.0), OUTRO_LEVEL, TOLERANCE);
    EXPECT_NEAR(LevelAfter(4.0), OTHER_LEVEL, TOLERANCE);
}

TEST_F(BgmPlayerTest, ANewTrackWaitsForTheOldOneToFadeToTheEndOfTheNextBar) {
    Bgm().Play(STEADY, Layers::Ambient);
    Listen(1.3);
    // The track starts about 0.05 seconds after Play, so it stands near 1.25: 0.25 to the bar line
    // plus one whole bar makes 0.75.
    EXPECT_NEAR(SoundManager::Instance()->GetBgmBarDuration(1, true), 0.75f, 0.02f);
    Bgm().Play(SINGLE, Layers::Ambient);
    // Replaces the reservation of SINGLE, as a single track can wait at a time.
    Bgm().Play(OTHER, Layers::Ambient);
    // Half of the 0.75 seconds of the fade, so half the level.
    EXPECT_NEAR(LevelAfter(0.375), STEADY_LEVEL / 2, 0.005f);
    for (int frame = 0; frame < 30; ++frame) {
        Listen(FRAME_SECONDS);
        EXPECT_TRUE(Bgm().IsPlaying()) << "a frame between the two tracks";
    }
    EXPECT_NEAR(LevelAfter(0.1), OTHER_LEVEL, TOLERANCE);

    Bgm().Stop(StopMode::Fade);
    Bgm().Play(OTHER, Layers::Ambient);
    EXPECT_NEAR(LevelAfter(1.5), OTHER_LEVEL, TOLERANCE) << "the track that was fading out";

    Bgm().Play(STEADY, Layers::Ambient);
    SoundManager::Instance()->StopAll(StopMode::Fade, 0.0f);
    EXPECT_EQ(LevelAfter(1.5), 0.0f) << "a stop drops the reservation";
    EXPECT_EQ(SoundManager::Instance()->GetBgmBarDuration(2, false), 0.0f);
}

TEST_F(BgmPlayerTest, TheIntroLastsUntilTheFirstChangeOfPart) {
    ASSERT_TRUE(Bgm().PreparePlay(STEADY, Layers::Ambient));
    // STEADY has no intro clip, so its first part counts: 4 seconds, of which 2.7 remain after 1.3
    // seconds of play.
    EXPECT_NEAR(Bgm().GetIntroDuration(), PART_SECONDS, 1e-3);
    Bgm().StartPlay(Layers::Ambient);
    EXPECT_NEAR(Bgm().GetIntroDuration(), PART_SECONDS, 0.06) << "started a little ahead";
    Listen(1.3);
    EXPECT_NEAR(Bgm().GetIntroDuration(), PART_SECONDS - 1.3, 0.06);
}

TEST_F(BgmPlayerTest, AChangeOfLayersIsOfThePlayingTrackAndNotOfTheReservedOne) {
    Bgm().Play(OTHER, Layers::Ambient);
    Listen(0.2);
    Bgm().Play(STEADY, Layers::Ambient);
    // Had the reserved STEADY taken this change, its three layers would give 0.29 and not 0.1.
    Bgm().SetLayer(Layers::Lead);
    Listen(1.5);
    EXPECT_NEAR(LevelAfter(1.0), STEADY_LEVEL, TOLERANCE);
}

TEST_F(BgmPlayerTest, TheEndOfAnOldTrackNeverEndsTheNextOne) {
    for (const StopMode slowStop : {StopMode::Fade, StopMode::Outro}) {
        Bgm().Play(STEADY, Layers::Ambient);
        Listen(1.0);
        Bgm().Stop(slowStop);
        // For the outro, 1.0 + 3.5 = 4.5 seconds is past the end of the part, so the outro itself
        // is cut; for the fade, 0.1 seconds is in the middle of it.
        Listen(slowStop == StopMode::Outro ? 3.5 : 0.1);
        Bgm().Stop(StopMode::Immidiate);
        Bgm().Play(OTHER, Layers::Ambient);
        Listen(0.1);
        // Ten seconds outlast the fade or outro that was cut, so an end still pending from it
        // would lower the level.
        EXPECT_NEAR(Listen(10.0).Level(), OTHER_LEVEL, TOLERANCE);
        Bgm().Stop(StopMode::Immidiate);
    }
}

TEST_F(BgmPlayerTest, ARequestWinsOverThePreparedTrackAndOverSimpleMusic) {
    Load({STEADY, OTHER});
    Bgm().PrepareFirstTrack();
    PlaySimple(1.0f);
    // The clip lasts one second, so hearing it after 1.5 also shows that it loops.
    EXPECT_NEAR(LevelAfter(1.5), SIMPLE_LEVEL, TOLERANCE);

    EXPECT_TRUE(Bgm().PreparePlay(OTHER, Layers::Ambient));
    // Preparing a track ends the simple music but sounds nothing itself until StartPlay.
    EXPECT_EQ(LevelAfter(0.2), 0.0f);
    Bgm().StartPlay(Layers::Ambient);
    EXPECT_NEAR(LevelAfter(0.2), OTHER_LEVEL, TOLERANCE);
}

TEST_F(BgmPlayerTest, SimpleMusicTakesTurnsWithATrackOnTheFirstSourceOfLayerOne) {
    const Engine::AudioSource& shared = *Engine::Scenes::FindObject("BaseA")->GetComponent<Engine::AudioSource>();
    const AudioClipPtr simple = ClipOf(Constant(1.0, SIMPLE_LEVEL));
    Bgm().PlaySimple(simple, 1.0f, 0.0f);
    EXPECT_NEAR(LevelAfter(0.2), SIMPLE_LEVEL, TOLERANCE);
    EXPECT_EQ(shared.Clip(), simple);

    Bgm().Play(STEADY, Layers::Base);
    EXPECT_NEAR(LevelAfter(0.2), 2 * STEADY_LEVEL, TOLERANCE) << "the track's set-up silences simple music";
    EXPECT_NE(shared.Clip(), simple);
    Bgm().Pause();
    EXPECT_NEAR(LevelAfter(0.2), 2 * STEADY_LEVEL, TOLERANCE) << "a pause is of simple music only";
    Bgm().UnPause();

    // Brings the track to 3.8 seconds, so the fade to the end of the next bar, near 4.5, runs over
    // the change of part at 4.
    Listen(PART_SECONDS - 0.6);
    Bgm().Stop(StopMode::Fade);
    Bgm().PlaySimple(simple, 1.0f, 0.5f);
    // Set while the simple music still waits, this volume has to hold once it starts: 0.5 * 0.4 =
    // 0.2 at the end.
    Bgm().SetSimpleVolume(0.5f, 0.0f);
    const Recording heard = Listen(4 * BAR_SECONDS);
    EXPECT_NEAR(heard.At(0), 2 * STEADY_LEVEL, 0.01f);
    EXPECT_LT(heard.LargestStep(), 0.005f) << "layer 1 is cut instead of fading out with the core";
    float quietest = 1.0f;
    for (int frame = 0; frame < heard.Frames(); ++frame) {
        quietest = std::min(quietest, heard.At(frame));
    }
    EXPECT_LT(quietest, 0.01f) << "simple music does not wait for the track to end";
    EXPECT_NEAR(heard.At(heard.Frames() - 1), 0.5f * SIMPLE_LEVEL, TOLERANCE);
    EXPECT_EQ(shared.Clip(), simple);

    Bgm().Play(STEADY, Layers::Ambient);
    Bgm().PlaySimple(simple, 1.0f, 0.0f);
    Bgm().Stop(StopMode::Immidiate);
    EXPECT_EQ(LevelAfter(0.5), 0.0f) << "a stop at once calls off the simple music that waits";
}

TEST_F(BgmPlayerTest, ANewVolumeScalesEveryLayerAndKeepsSimpleMusicsFactorAndFade) {
    Bgm().Play(STEADY, Layers::Lead);
    Listen(0.5);
    Bgm().SetVolume(0.5f);
    // At 5.5 seconds the second part plays, so the volume holds across the change of part: 0.5 *
    // 0.1 * 2.9 = 0.145.
    EXPECT_NEAR(LevelAfter(5.0), 0.5f * STEADY_LEVEL * ALL_LAYERS, TOLERANCE);
    Bgm().Stop(StopMode::Immidiate);

    const auto changeOption = [](float volume) {
        Bgm().Pause();
        Bgm().SetVolume(volume);
        Bgm().UnPause();
    };
    PlaySimple(0.5f);
    changeOption(0.5f);
    // The factor given to PlaySimple and the volume multiply: 0.5 * 0.5 * 0.4 = 0.1.
    EXPECT_NEAR(LevelAfter(0.2), 0.25f * SIMPLE_LEVEL, TOLERANCE);
    Bgm().StopSimple(1.0f);
    changeOption(1.0f);
    // Half way through the fade, with the volume back at 1 and the factor still 0.5: 0.5 * 0.5 =
    // 0.25.
    EXPECT_NEAR(LevelAfter(0.5), 0.25f * SIMPLE_LEVEL, 0.01f);
    EXPECT_EQ(LevelAfter(0.6), 0.0f);

    PlaySimple(1.0f);
    Bgm().StopSimple(0.5f);
    PlaySimple(1.0f);
    EXPECT_NEAR(LevelAfter(1.0), SIMPLE_LEVEL, TOLERANCE) << "a restart drops the old fade's stop";
}

TEST_F(BgmPlayerTest, TheGallerysTrackAndThePlayingOneOutliveAScenarioLoad) {
    Bgm().Play(STEADY, Layers::Ambient);
    Load({OTHER});
    // The new scenario names OTHER alone. STEADY keeps its clips because it played during the
    // load, so it can start again after this stop.
    Bgm().Stop(StopMode::Immidiate);
    Bgm().Play(STEADY, Layers::Ambient);
    EXPECT_NEAR(LevelAfter(0.2), STEADY_LEVEL, TOLERANCE);

    Bgm().Clear();
    Bgm().Play(GameDefine::BGM_ID_GALLERY, Layers::Lead);
    EXPECT_GT(Listen(2.0).Level(), 0.02f);
}

TEST_F(BgmPlayerTest, WhatCannotBePlayedIsLoggedAndSilent) {
    Load({STEADY, NO_TEMPO, NO_CLIPS, FOUR_LAYERS, NO_ROW});
    // Takes the errors of the load away, so that each request below can be held to exactly one of
    // its own.
    EXPECT_THAT(m_log.TakeErrors(), Contains(HasSubstr("sound failed to Load!! ID = 15, path = Audio/BGM/15/15_0_02")));

    // In turn: a tempo of zero, a row without clip files, a row with four layers, an id without a
    // row, and layer values out of range on either side.
    const std::vector<std::pair<int, Layers>> requests{{NO_TEMPO, Layers::Base},    {NO_CLIPS, Layers::Base},
                                                       {FOUR_LAYERS, Layers::Base}, {NO_ROW, Layers::Base},
                                                       {STEADY, Layers{3}},         {STEADY, Layers{-1}}};
    for (const auto& [track, layer] : requests) {
        Bgm().Play(track, layer);
        EXPECT_EQ(Listen(0.2).Level(), 0.0f) << track;
        EXPECT_EQ(m_log.TakeErrors().size(), 1) << track;
    }
}

} // namespace
} // namespace Halvern
