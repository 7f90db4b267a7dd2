/*
 * Exercises the saved state of the game through real files: slots, the system record, the config
 * and stored sounds. Most tests start the managers over a data folder of their own, and restart
 * them to prove that a value came back from disk and not from memory. A slot takes its scenario
 * from LocalData, so that must be set before saving. The last tests run the full game to cover the
 * writes made at quit and on leaving play.
 */
#include "core/app/master_manager.h"
#include "data/definitions/achievement_define.h"
#include "data/local_data.h"
#include "data/save/file_io_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/files.h"
#include "support/data_test.h"
#include "support/game_test.h"

namespace Halvern {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// A mono clip of 8000 samples a second that keeps its samples as they are, however wild.
Engine::AudioClip FloatClip(std::initializer_list<float> samples) {
    const auto size = static_cast<int>(samples.size() * sizeof(float));
    // Packs four letters into one integer, so that chunk names can be written by the same loop as
    // the numbers.
    const auto tag = [](const char* name) { return FileIOManager::ToMagicID(name[0], name[1], name[2], name[3]); };
    BinaryWriter wave;
    // Two entries hold a pair of 16-bit fields, low half first. 0x10003 is format 3, floating
    // point, with 1 channel, and 0x200004 is 4 bytes per frame with 32 bits per sample. The eleven
    // words make the usual 44-byte header, which is why the RIFF size is 36 plus the data.
    for (const int word :
         {tag("RIFF"), 36 + size, tag("WAVE"), tag("fmt "), 16, 0x10003, 8000, 32000, 0x200004, tag("data"), size}) {
        wave.WriteInt32(word);
    }
    for (const float sample : samples) {
        wave.WriteFloat(sample);
    }
    const Bytes bytes = wave.Take();
    return {"wild.wav", std::string(bytes.begin(), bytes.end())};
}

class GameDataTest : public Testing::DataTest {
protected:
    GameDataTest() { StartManagers(); }

    // An empty name gives the folder itself with a trailing slash, the form in which it is logged.
    fs::path File(const std::string& name) const { return m_dataFolder.Path() / "GameFile/Save" / name; }
    static FileIOManager& Files() { return *Engine::Scenes::Find<FileIOManager>(); }
    static bool SaveAt(int scenario, int slot) {
        LocalData::Instance()->SetNextScenarioID(scenario);
        return Data().Save(slot);
    }
};

TEST_F(GameDataTest, AFirstStartMakesTheFolderAndFindsEverySlotEmpty) {
    EXPECT_TRUE(m_log.Has("Save dictionary: " + File("").string()));
    // The slots are numbered 0 to 29, and each has a header even when no file exists.
    EXPECT_EQ(Data().FindHeaders().size(), 30u);
    EXPECT_THAT(Data().FindHeaders(), Each(Field(&GameFileSave::Header::IsEmpty, true)));
    EXPECT_FALSE(Data().LoadSaveData(4));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre("OOPS: 'File 4' is not available."));
}

TEST_F(GameDataTest, WhatIsSavedIsThereInTheNextRun) {
    Data().SetFlag(GameFlags::EndingTrue, true);
    Data().ConfigData().MessageSpeed.SetValue(2);
    EXPECT_TRUE(Data().SaveConfigData());
    EXPECT_TRUE(SaveAt(12005, 3));
    EXPECT_TRUE(m_log.Has("セーブスロット 03 へのセーブが完了しました"));
    // A save drops the cached headers, and the next FindHeaders reads them again. Without that the
    // slot would go on showing its old contents.
    EXPECT_FALSE(Data().IsHeaderCreated());
    EXPECT_EQ(Data().FindHeaders()[3].SequenceID, 12005);

    RestartManagers();
    EXPECT_TRUE(Data().GetFlag(GameFlags::EndingTrue));
    EXPECT_EQ(Data().ConfigData().MessageSpeed.Value(), 2);
    EXPECT_TRUE(Data().LoadSaveData(3));
    EXPECT_EQ(Data().CurrentSaveData().SequenceID(), 12005);
}

TEST_F(GameDataTest, AFileIsCompressedAndThenCipheredWithTheScenesKey) {
    ASSERT_TRUE(Files().WriteEncode(File("note"), Bytes{'a', 'b', 'c'}));
    // Compression turns "abc" into 3, 0, 0, 0, 2 and the three letters, and the cipher then works
    // on that result. The three zero bytes come out unchanged, because the cipher skips zeros.
    EXPECT_THAT(Engine::Files::Read(File("note")),
                ElementsAre(3 ^ 'V', 0, 0, 0, 2 ^ 'e', 'a' ^ 'L', 'b' ^ 'i', 'c' ^ 'm'));
}

TEST_F(GameDataTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    // This save succeeds and provides the old file that has to survive the failed one.
    SaveAt(11000, 1);
    // The new file is drafted under this name, so every byte of it goes to a full disk.
    fs::create_symlink("/dev/full", File("save1.new"));
    // Remembered because the first save has already logged its completion, and only lines added by
    // the second may be searched.
    const size_t linesBefore = m_log.Lines().size();

    EXPECT_FALSE(SaveAt(12000, 1));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Error - Failed to write file, ")));
    EXPECT_THAT(std::span(m_log.Lines()).subspan(linesBefore), Each(Not(HasSubstr("完了"))));
    EXPECT_EQ(Data().FindHeaders()[1].SequenceID, 11000);
}

TEST_F(GameDataTest, WithoutADeviceModuleNothingIsWritten) {
    PlatformInputModule::Instance()->Object().Destroy();
    // Lets the destruction take effect before anything tries to save.
    Step();
    EXPECT_FALSE(SaveAt(11000, 1));
    EXPECT_FALSE(Data().SaveConfigData());
}

TEST_F(GameDataTest, DamagedFilesGiveDefaultsAndTheSystemFileIsKept) {
    for (const char* name : {"system", "config", "save2"}) {
        m_dataFolder.Write(File(name), "damaged");
    }
    RestartManagers();
    // One error for each of the three files, and none of them keeps the managers from starting.
    EXPECT_THAT(m_log.TakeErrors(), AllOf(testing::SizeIs(3), Each(HasSubstr("REALLY OOPS: '"))));
    EXPECT_TRUE(Data().FindHeaders()[2].IsCorrupted);
    EXPECT_TRUE(Data().SaveSystemData());
    // The seven bytes of "damaged" are still there under another name, even though a new system
    // record has been saved.
    EXPECT_EQ(fs::file_size(File("system.unreadable")), 7u);
}

TEST_F(GameDataTest, GoingToTheBackgroundWritesTheSystemRecord) {
    Data().SetFlag(GameFlags::EndingNormal, true);
    // No save is called here, so the flag can reach the next run only through the pause notice.
    m_world.NotifyPause(true);
    RestartManagers();
    EXPECT_TRUE(Data().GetFlag(GameFlags::EndingNormal));
}

TEST_F(GameDataTest, DeletingRemovesTheFilesAndTheirHeaders) {
    SaveAt(11000, 29);
    Data().SaveConfigData();
    // Fills the header cache before the deletion, so the check below would catch a header left
    // over in it.
    Data().FindHeaders();
    Data().DeleteAllWithoutConfig();
    EXPECT_TRUE(Data().FindHeaders()[29].IsEmpty);
    EXPECT_FALSE(fs::exists(File("system")));
    EXPECT_TRUE(fs::exists(File("config")));
}

TEST_F(GameDataTest, ASoundIsStoredInSixteenBitsWithItsSamplesClamped) {
    ASSERT_TRUE(Files().WriteSound(File("sound"), FloatClip({0.5f, 3.0f, -3.0f, NAN, INFINITY})));
    Bytes stored = Engine::Files::Read(File("sound"));
    // The cipher counts its key position from the start of the buffer it is given, so the 12-byte
    // header and the samples are decoded as separate buffers.
    Files().DecodeNoCompress(std::span(stored).first(12));
    Files().DecodeNoCompress(std::span(stored).subspan(12));
    // The header is 5 samples, 1 channel and 0x1F40, or 8000, a second. Samples are scaled by
    // 32767: 0.5 becomes 16383 (0x3FFF), 3 is clamped to 0x7FFF and -3 to -32767 (0x8001). NaN and
    // infinity both become 0.
    EXPECT_EQ(stored,
              (Bytes{5, 0, 0, 0, 1, 0, 0, 0, 0x40, 0x1F, 0, 0, 0xFF, 0x3F, 0xFF, 0x7F, 0x01, 0x80, 0, 0, 0, 0}));
}

TEST_F(GameDataTest, EveryFlagSetIsAnnouncedAndEarnsItsAchievement) {
    std::vector<std::string> earned;
    AchievementDefine::FlagToKeys(Data().FlagActivatedObservable())
        .Subscribe(m_owner, [&](AchievementDefine::Keys key) {
            earned.push_back(Engine::ReplaceAll(Engine::EnumName(key), "ACH_VELTRIS_COMPLETE_", ""));
        });
    // Clearing a flag is not announced, so it adds nothing to the list.
    Data().SetFlag(GameFlags::EndingDelphy, false);
    // The numbers sit on the edges of each group. 39 to 45 give 01_01 to 01_07 and 49 to 58 give
    // 02_01 to 02_10, while neighbours such as 46 and 59 give Null. 26 appears twice because
    // setting a flag that is already set is announced again.
    for (const int flag : {25, 26, 26, 27, 28, 29, 30, 31, 39, 45, 46, 49, 58, 59}) {
        Data().SetFlag(GameFlags{flag}, true);
    }
    EXPECT_THAT(earned, ElementsAre("Null", "EDRAVINE", "EDRAVINE", "ISHMORE", "DELPHY", "GALLOWAY", "HARRODE", "Null",
                                    "01_01", "01_07", "Null", "02_01", "02_10", "Null"));
}

TEST_F(GameDataTest, OnlyARealChangeOfCharacterIsAnnounced) {
    LocalData& local = *LocalData::Instance();
    std::vector<CharaID> changes;
    local.OnChangeCharacter().Subscribe(m_owner, [&](CharaID id) { changes.push_back(id); });
    local.SetNextCharaID(CharaID::ONDRY);
    // Using the next character also clears it. This call announces ONDRY, the direct change to
    // ONDRY stays silent, and the last call finds NONE waiting and announces that.
    local.ChangeCharacterToNext();
    local.ChangeCharacter(CharaID::ONDRY);
    local.ChangeCharacterToNext();
    EXPECT_THAT(changes, ElementsAre(CharaID::ONDRY, CharaID::NONE));
}

using SavingInTheGame = Testing::GameTest;

TEST_F(SavingInTheGame, TheSystemRecordIsWrittenAtQuitAndWhenPlayIsLeft) {
    Boot();
    GameData::Instance()->SetFlag(GameFlags::SkipNoifyShowed, true);
    // Booting again ends the first run, and that is when the flag is written.
    Boot();
    EXPECT_TRUE(GameData::Instance()->GetFlag(GameFlags::SkipNoifyShowed));

    const fs::path systemFile = GameData::Instance()->SystemData().Path();
    // Removed first, so that its presence afterwards proves that ExitInGame wrote it.
    fs::remove(systemFile);
    LocalData::Instance()->SetNextScenarioID(11000);
    MasterManager::Instance()->ExitInGame();
    EXPECT_TRUE(fs::exists(systemFile));
    EXPECT_EQ(LocalData::Instance()->NextScenarioID(), -1);
}

TEST_F(SavingInTheGame, AConfigInALanguageNotOfferedIsShownInEnglishAndLeftAsItIsUntilChanged) {
    constexpr auto GERMAN = static_cast<Languages>(2);
    Boot();
    GameData::Instance()->ConfigData().Language.SetValue(GERMAN);
    ASSERT_TRUE(GameData::Instance()->SaveConfigData());
    const fs::path configFile = GameData::Instance()->ConfigData().Path();
    // Kept as raw bytes, since loading the config would already turn the language into English.
    const Bytes stored = Engine::Files::Read(configFile);

    Boot();
    EXPECT_EQ(GameData::Instance()->ConfigData().Language.Value(), Languages::English);
    Play("wait 1");
    // Ends the running game, so a config written on the way out would show up in the comparison.
    Launch();
    EXPECT_EQ(Engine::Files::Read(configFile), stored);
}

} // namespace
} // namespace Halvern
