/*
 * Runs whole scenarios in the game while the driver records to a file, and judges the sound from
 * that file. Start writes the scenario's two tables, boots the game and stops at the first line;
 * Hear and HearNext note stretches of time while the game runs; Heard cuts them out of the
 * recording. The first Heard quits the game, so a test must take its spans and question the live
 * game before it.
 */
#include <fstream>

#include "audio/sound_manager.h"
#include "characters/adv_chara.h"
#include "characters/adv_chara_model.h"
#include "characters/characters_manager.h"
#include "core/app/master_manager.h"
#include "data/game_data.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "support/game_test.h"
#include "support/recording.h"

namespace Halvern {
namespace {

using namespace Testing;
using testing::Contains;
using testing::HasSubstr;

constexpr int SCENARIO = 90601;
// What Level() gives for a Sine clip heard at full volume, so a level divided by it is the gain.
constexpr float TONE_LEVEL = 0.354f;

/// Plays scenarios in the whole game and listens to what the driver records.
class StorySoundTest : public GameTest {
protected:
    /// A stretch of the recording, in frames of the mix.
    struct Span {
        Engine::MixTime start;
        Engine::MixTime end;
    };

    void SetUp() override {
        m_options.recording = m_data.Path() / "mix.wav";
        for (const char* file :
             {"SE/0012", "SE/0041", "SE/2003", "BgmSimple/0009", "Voice/200/TONE", "Voice/300/TONE"}) {
            // Three seconds are enough to fill the span of HearNext, which ends three seconds
            // after the tap.
            m_content.Write(Format("Audio/{0}.wav", file), WaveFile(Sine(3.0)));
        }
    }

    /// `rows` follow the opening of a stage with Belcote on the left and Galloway on the right.
    void Start(std::string_view rows, std::string_view lines = "") {
        // The rows go in between the texts Ready and Done. As {0} sits at the end of a line,
        // `rows` has to begin with a line break and not end with one.
        m_content.Write(Format("Tables/SequenceData{0}.csv", SCENARIO), Format(R"(Version,7,,,
CommandType,DataInt,DataFloat,DataString,Note
SetPlayerChara,200,,,
Scene,9,,,
CharaPosition,300 1 0,-5 0 6,,
CharaPosition,800 1 0,5 0 6,,
CharaOn,0 300 800,,,
FadeIn,1,0 0 0 1 0 0 0 0 0.1,,
Text,0 0,,,{0}
Text,0 1,,,
)",
                                                                               rows));
        // Text,0 n shows line n of this table, counted from 0, so the first of `lines` is number
        // 2. `lines` needs a leading line break too.
        m_content.Write(Format("Tables/ScenarioData{0}.csv", SCENARIO),
                        Format("Chara,TextJp,TextEg,TextChS,TextChT,Voice\n100,,Ready,,,\n100,,Done,,,{0}\n", lines));
        m_options.launch.language = Engine::SystemLanguage::English;
        Boot();
        Game().StartScenario(SCENARIO);
        SetVolumes(1.0f, 1.0f, 1.0f, 1.0f);
        Play("wait-text Ready\nwait 1.5");
    }

    static void SetVolumes(float master, float music, float effects, float voices) {
        ConfigSave& config = GameData::Instance()->ConfigData();
        config.MasterVolume.SetValue(master);
        config.BgmVolume.SetValue(music);
        config.SeVolume.SetValue(effects);
        config.VoiceVolume.SetValue(voices);
    }

    Span Hear(float seconds) {
        // Notes the bounds alone; the samples are read later, from the finished file.
        const Engine::MixTime start = Engine::ToMixTime(Engine::Audio::Time());
        Game().Wait(seconds);
        return {start, Engine::ToMixTime(Engine::Audio::Time())};
    }

    /// Turns the page and hears a second of what follows, once the window's hide and the page's own sound are over.
    Span HearNext() {
        // The hide takes about a second, so the span covers roughly the second second of a sound
        // that starts with the page.
        Play("tap 0.5 0.5\nwait 2");
        return Hear(1.0f);
    }

    /// Ends the game, which completes the recording.
    Recording Heard(const Span& span) {
        // Done once: the first call ends the game and keeps the whole recording for the calls that
        // follow.
        if (!m_mix) {
            Game().Quit();
            std::ifstream file(m_options.recording, std::ios::binary);
            m_mix.emplace("mix", std::string(std::istreambuf_iterator<char>(file), {}));
        }
        // A span counts frames, and a frame holds one sample for each channel.
        std::vector<float> samples((span.end - span.start) * Engine::MIX_CHANNELS);
        Engine::ClipReader(*m_mix, static_cast<int>(span.start), false).Read(samples);
        Recording recording;
        recording.Append(samples);
        return recording;
    }

    std::optional<Engine::AudioClip> m_mix;
};

float MouthOpening(CharaID chara) {
    const Ref<Engine::SkinnedMeshRenderer> face = CharactersManager::Instance()->GetChara(chara)->FaceRenderer();
    float sum = 0.0f;
    for (int shape = 10; shape <= 14; ++shape) {
        // The sum of the five weights is 0 while none of these shapes is applied.
        sum += face->BlendShapeWeight(shape);
    }
    return sum;
}

TEST_F(StorySoundTest, ASpeakerIsHeardFromTheirSideAndMovesTheirLips) {
    Start("\nText,0 2,,,\nText,0 3,,,", "\n300,,Left,,,BLC_9001\n800,,Right,,,GLW_9001");
    const Span left = HearNext();
    // Lips open and shut during speech, so the test waits for a moment above the threshold instead
    // of sampling one.
    Game().WaitUntil([] { return MouthOpening(CharaID::BELCOTE) > 30.0f; }, "her lips");
    EXPECT_EQ(MouthOpening(CharaID::GALLOWAY), 0.0f);
    const Span right = HearNext();
    EXPECT_EQ(MouthOpening(CharaID::BELCOTE), 0.0f) << "the page cut her short";

    // Belcote stands at x = -5 and Galloway at x = 5, so each should be clearly louder in the ear
    // on that side.
    EXPECT_GT(Heard(left).Level(Ear::Left), 1.5f * Heard(left).Level(Ear::Right));
    EXPECT_GT(Heard(right).Level(Ear::Right), 1.5f * Heard(right).Level(Ear::Left));
}

TEST_F(StorySoundTest, InAFlashbackOrAMemoryTheVoiceComesFromInFrontAndRingsOn) {
    m_content.Write("Audio/Voice/300/SHORT.wav", WaveFile(Sine(0.5)));
    Start(R"(
Text,0 2,,,
FlashBackStart,-1,,,
Text,0 3,,,
FlashBackEnd,,,,
MemoryStart,,,,
MemoryCharaOn,1 300,,,
Text,0 4,,,)",
          "\n300,,Present,,,SHORT\n300,,Flashback,,,SHORT\n300,,Memory,,,SHORT");
    std::vector<std::pair<Span, Span>> voicesAndTails;
    for (int line = 0; line < 3; ++line) {
        // HearNext would listen too late for a clip of half a second, so the voice is caught as it
        // begins.
        Game().Tap({0.5f, 0.5f});
        Game().WaitUntil([] { return SoundManager::Voice().IsPlayingVoice(); }, "the voice");
        const Span voice = Hear(0.5f);
        Game().Wait(0.5f);
        // Runs from about 1.0 to 2.0 seconds after the voice began. The clip of 0.5 seconds is
        // over by then, so this is the ringing alone.
        voicesAndTails.emplace_back(voice, Hear(1.0f));
    }

    const float presentTail = Heard(voicesAndTails[0].second).Level();
    // Leaves out the present line, in which Belcote speaks from the left and not from in front.
    for (const auto& [voice, tail] : std::span(voicesAndTails).subspan(1)) {
        EXPECT_NEAR(Heard(voice).Level(Ear::Left) / Heard(voice).Level(Ear::Right), 1.0f, 0.3f);
    }
    EXPECT_GT(Heard(voicesAndTails[1].second).Level(), 5 * presentTail);
}

TEST_F(StorySoundTest, EachLineKeepsItsOwnVoiceWhateverItsForm) {
    Start(R"(
LogicIfFlag,0 0 1,,,
Text,0 2,,,never shown
LogicEndIf,,,,
Text,0 3,,,
Text,0 4,,,
Text,0 5,,,
Text,0 6,,,)",
          "\n200,,Skipped,,,AVR_9001\n200,,Flat,,,TONE\n300,,Unvoiced,,,\n400,,Off stage,,,OND_9001\n200,,Lost,,,NONE");
    // The missing clip is reported by the time the first line stands, long before the line that
    // names it is shown.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("パス = Audio/Voice/200/NONE")));
    // A braced list is evaluated from left to right, so the four calls follow the four pages in
    // order.
    const std::array spans{HearNext(), HearNext(), HearNext(), HearNext()};
    EXPECT_EQ(CountLogged("Voice AudioClip not found"), 0);

    // The skipped line takes no page, so the first span is Flat. Its level shows that it has its
    // own tone and not the voice of the line before.
    EXPECT_NEAR(Heard(spans[0]).Level(), TONE_LEVEL, 0.005f);
    EXPECT_LT(Heard(spans[1]).Level(), 0.001f);
    EXPECT_GT(Heard(spans[2]).Level(), 0.03f);
    EXPECT_LT(Heard(spans[3]).Level(), 0.001f);
}

TEST_F(StorySoundTest, RowsAndOptionsScaleWhatIsHeard) {
    struct Case {
        std::string_view rows;
        float volume;
    };
    constexpr float MASTER = 0.5f, MUSIC = 0.8f, EFFECTS = 0.6f, VOICES = 0.4f;
    // A case with an effect or music starts it, shows a page and then stops it, so the next page
    // is heard without it. `volume` leaves out the master volume.
    const std::array cases{
        Case{"PlaySE2D,12 0,1,,\nText,0 0,,,\nStopSE2D,99,,,", EFFECTS * 0.2f},
        Case{"PlaySE2D,41 0,1,,\nText,0 0,,,\nStopSE2D,99,,,", EFFECTS * 0.07f},
        Case{"PlaySE2D,2003 1,0.1,,\nText,0 0,,,\nStopSE2D,99,,,", EFFECTS},
        Case{"PlayBgmSimple,9,0.5 0,,\nText,0 0,,,\nStopBgmSimple,,0,,", MUSIC * 0.5f},
        Case{"Text,0 2,,,", VOICES},
    };
    std::string rows;
    // Start needs a line break before each group of rows.
    for (const Case& each : cases) {
        rows += Format("\n{0}", each.rows);
    }
    Start(rows, "\n200,,Flat,,,TONE");
    // Has to follow Start, which sets all four volumes to 1.
    SetVolumes(MASTER, MUSIC, EFFECTS, VOICES);
    std::vector<Span> spans(cases.size());
    std::ranges::generate(spans, [this] { return HearNext(); });

    for (size_t index = 0; index < cases.size(); ++index) {
        // For the first case this expects 0.5 * 0.6 * 0.2 = 0.06.
        EXPECT_NEAR(Heard(spans[index]).Level() / TONE_LEVEL, MASTER * cases[index].volume, 0.002f)
            << cases[index].rows;
    }
}

TEST_F(StorySoundTest, APlacedEffectSoundsAtItsCharacterAndStopFindsTheEmitterThatPlaysIt) {
    // The first effect is started and stopped before the second begins, so the later stop has to
    // find the emitter that plays now.
    Start(R"(
PlaySE3D,12 0 0,1,,
StopSE3D,12,,,
PlaySE3D,12 1 1 800,1 0 5 0,,
Text,0 0,,,
StopSE3D,12,,,
WaitSE,,,,)");
    const Span atGalloway = HearNext();
    // Done comes after StopSE3D and WaitSE, so reaching it shows that the wait has ended.
    Play("tap 0.5 0.5\nwait-text Done");
    EXPECT_GT(Heard(atGalloway).Level(Ear::Right), 1.5f * Heard(atGalloway).Level(Ear::Left));
}

TEST_F(StorySoundTest, WaitingForEffectsOutlastsAOneShotButNotTheLoops) {
    Start("\nPlaySE2D,12 1,1,,\nPlaySE3D,12 1 0,1,,\nPlaySE2D,41 0,1,,\nWaitSE,,,,");
    const double start = Engine::Audio::Time();
    Play("tap 0.5 0.5\nwait-text Done");
    // A second of that is the hide of the line before.
    EXPECT_NEAR(Engine::Audio::Time() - start, 4.5, 0.5);
    // Loops still sound after the wait, one of them 2D and one placed.
    EXPECT_TRUE(SoundManager::SE().IsPlaying2D());
    EXPECT_TRUE(std::ranges::any_of(Engine::Scenes::FindAll<Se3DPlayer>(), &Se3DPlayer::IsPlaying));
}

TEST_F(StorySoundTest, WaitingForTheEndOfMusicThatNobodyStopsStillEnds) {
    Start("\nPlayBgmSimple,9,1 0,,\nWaitBgmEnd,,,,\nPlayBgm,0 0,,,\nWaitBgmEnd,,,,");
    Play("tap 0.5 0.5\nwait-text Done");
    // One error for each WaitBgmEnd, the first for simple music and the second for a track. The
    // wait also ends the music, so the scenario can go on.
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(2), testing::Each(HasSubstr("Bgm停止が無いのに"))));
    EXPECT_FALSE(SoundManager::Bgm().IsPlaying());
}

TEST_F(StorySoundTest, AVoiceRingsInTheRoomOfTheLastStageAndNotInAFrameBetweenStages) {
    m_content.Write("Audio/Voice/300/SHORT.wav", WaveFile(Sine(0.5)));
    // The crossing rings as a square, the blank stage keeps what rang before it, and the school roof has no room.
    Start("\nText,0 2,,,\nScene,34,,,\nText,0 3,,,\nScene,19,,,\nText,0 4,,,",
          "\n300,,Square,,,SHORT\n300,,Blank,,,SHORT\n300,,Roof,,,SHORT");
    std::vector<Span> tails;
    for (const std::string_view line : {"Square", "Blank", "Roof"}) {
        Play(Format("tap 0.5 0.5\nwait-text {0}", line));
        Game().WaitUntil([] { return !SoundManager::Voice().IsPlayingVoice(); }, "the voice to end");
        // Steps past the very end of the voice, so the span holds the ringing alone.
        Game().Wait(0.05f);
        tails.push_back(Hear(0.5f));
    }

    const float square = Heard(tails[0]).Level();
    EXPECT_GT(square, 0.003f);
    EXPECT_NEAR(Heard(tails[1]).Level(), square, 0.2f * square);
    EXPECT_LT(Heard(tails[2]).Level(), 0.3f * square);
}

TEST_F(StorySoundTest, NothingOfTheStorySoundsAtTheTitle) {
    Start("\nPlayBgm,0 2,,,\nPlayBgm,2 2,,,reserved\nPlaySE2D,12 1,1,,\nPlaySE3D,12 1,1,,\nText,0 2,,,",
          "\n300,,Left,,,TONE");
    // Shows first that the story can be heard, without which silence at the title would prove
    // nothing.
    const Span inPlay = HearNext();
    MasterManager::Instance()->ExitInGame();
    Game().WaitScene("020MainTitle");
    Game().Wait(3.0f);
    // The title's own music.
    SoundManager::Bgm().StopSimple(0.0f);
    Game().Wait(0.1f);
    // Eight seconds also catch what would start late, such as the reserved track.
    const Span atTitle = Hear(8.0f);

    EXPECT_GT(Heard(inPlay).Level(), 0.1f);
    EXPECT_EQ(Heard(atTitle).Level(), 0.0f);
}

} // namespace
} // namespace Halvern
