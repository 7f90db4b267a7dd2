/*
 * Checks which simple music clips the loader keeps from one scenario to the next. Load sends a
 * list of ids and steps the world until loading ends, and Kept asks for ids 1 to 5 and checks the
 * length of what it finds. Within a test the loads build on each other, so their order matters.
 */
#include "audio/simple_sound_loader.h"

#include "commands/audio/music_commands.h"
#include "support/recording.h"

namespace Halvern {
namespace {

using namespace Testing;

/// Clips told apart by their lengths: clip n lasts n hundredths of a second.
class SimpleSoundLoaderTest : public WorldTest {
protected:
    void SetUp() override {
        for (const int id : {1, 2, 3, 4}) {
            // Clip 3 lasts 0.03 seconds and is named 0003.wav. Number 5 has no file, so a load of
            // it fails until a test writes one.
            m_content.Write(Format("Audio/BgmSimple/{0:D4}.wav", id), WaveFile(Constant(id / 100.0, 0.1f)));
        }
    }

    /// Returns once the loads are done.
    void Load(const std::vector<int>& ids) {
        SoundCommands commands;
        for (const int id : ids) {
            commands.push_back(std::make_shared<CommandBgmSimple>());
            commands.back()->ID = id;
        }
        m_loader.LoadAll(commands);
        // The bound turns a load that does not end into a failure instead of a hang.
        for (int frame = 0; frame < 100 && m_loader.IsLoading(); ++frame) {
            Step();
        }
        ASSERT_FALSE(m_loader.IsLoading());
    }

    std::vector<int> Kept() const {
        std::vector<int> ids;
        for (const int id : {1, 2, 3, 4, 5}) {
            if (const AudioClipPtr clip = m_loader.FindAudio(id)) {
                EXPECT_EQ(clip->Samples(), id * Engine::MIX_RATE / 100);
                ids.push_back(id);
            }
        }
        return ids;
    }

    SimpleSoundLoader m_loader;
};

TEST_F(SimpleSoundLoaderTest, TheWalkStopsOnceEveryIdIsFoundAndKeepsWhatLiesBeyond) {
    Load({1, 2, 3});
    EXPECT_EQ(Kept(), (std::vector{1, 2, 3}));

    Load({});
    EXPECT_EQ(Kept(), (std::vector{1, 2, 3})) << "a scenario without these sounds";
    Load({1});
    EXPECT_EQ(Kept(), (std::vector{1, 2, 3})) << "found at the first entry";
    // From 1, 2, 3 the walk drops 1, keeps 2 and goes on to drop 3, as 4 is still not found.
    Load({2, 4});
    EXPECT_EQ(Kept(), (std::vector{2, 4})) << "what is not named goes while the walk lasts";

    m_loader.Clear();
    EXPECT_EQ(Kept(), std::vector<int>());
}

TEST_F(SimpleSoundLoaderTest, AFailedLoadEndsItsRequestAndIsTriedAgainNextTime) {
    Load({5, 1});
    EXPECT_EQ(Kept(), (std::vector{1}));
    EXPECT_EQ(m_log.TakeErrors().size(), 2) << "the file, and the sound";

    m_content.Write("Audio/BgmSimple/0005.wav", WaveFile(Constant(0.05, 0.1f)));
    Load({5, 1});
    EXPECT_EQ(Kept(), (std::vector{1, 5}));
}

} // namespace
} // namespace Halvern
