/*
 * Fixes the save formats byte by byte, from the compression and the cipher up to the slot, system
 * and config records. Expected bytes are put together by hand and compared in both directions, so
 * a change of layout fails here before it can make existing saves unreadable. The record tests
 * feed plain bytes straight to Load and Save, without compression or cipher. The compressor is
 * also checked against a slow second implementation that shares no code with it.
 */
#include <random>

#include "data/save/compression.h"
#include "data/save/config_save.h"
#include "data/save/crypt.h"
#include "data/save/file_io_manager.h"
#include "data/save/file_path_util.h"
#include "data/save/game_file_save.h"
#include "data/save/system_save.h"
#include "support/world_test.h"

namespace Halvern {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

Bytes Letters(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

/// The compressed form by the plainest reading of its rules: every distance is tried at every position.
Bytes CompressByBruteForce(const Bytes& data) {
    const size_t size = data.size();
    // The header is the plain length in four bytes, lowest first. Only two are filled in, so the
    // input must stay below 65536 bytes.
    Bytes out{std::uint8_t(size), std::uint8_t(size >> 8), 0, 0};
    // Index of the count byte of the literal run being extended. Zero means no run is open, which
    // is unambiguous because index 0 belongs to the header.
    size_t openRun = 0;
    for (size_t at = 0; at < size;) {
        // A back-reference takes two bytes, so a match has to reach three before it is used.
        size_t bestLength = 2, bestBack = 0;
        // Distances grow from 1 and only a strictly longer match replaces the best one, so the
        // nearest of equal matches wins.
        for (size_t distance = 1; distance <= std::min<size_t>(at, 2048); ++distance) {
            size_t length = 0;
            // The length is stored in four bits as length - 3, hence the limit of 18. A match may
            // overlap the bytes it produces: in ten letters "a", the last nine are copied from
            // distance 1.
            while (length < 18 && at + length < size && data[at + length] == data[at + length - distance]) {
                ++length;
            }
            if (length > bestLength) {
                std::tie(bestLength, bestBack) = std::pair(length, distance - 1);
            }
        }
        if (bestLength >= 3) {
            // The first byte has its top bit set, then three high bits of distance - 1, then four
            // bits of length - 3. The second byte holds the low eight bits of the distance. Length
            // 9 at distance 3 gives 0x86, 0x02.
            out.insert(out.end(), {std::uint8_t(0x80 | bestBack >> 8 << 4 | (bestLength - 3)), std::uint8_t(bestBack)});
            at += bestLength;
            // Literals after a match need a count byte of their own.
            openRun = 0;
            continue;
        }
        // The count byte holds the number of literals less one. It stops at 0x7F, which is 128
        // literals, because a set top bit marks a back-reference.
        if (openRun != 0 && out[openRun] < 0x7F) {
            ++out[openRun];
        } else {
            openRun = out.size();
            out.push_back(0);
        }
        out.push_back(data[at++]);
    }
    return out;
}

TEST(Compression, WritesTheKnownExamples) {
    const std::pair<std::string_view, Bytes> EXAMPLES[] = {
        {"", {0, 0, 0, 0}},
        {"abc", {3, 0, 0, 0, 0x02, 'a', 'b', 'c'}},
        {"aaaaaaaaaa", {10, 0, 0, 0, 0x00, 'a', 0x86, 0x00}},
        {"abcabcabcabc", {12, 0, 0, 0, 0x02, 'a', 'b', 'c', 0x86, 0x02}},
    };
    for (const auto& [plain, stored] : EXAMPLES) {
        EXPECT_EQ(Compression::Compress(Letters(plain)), stored);
        EXPECT_EQ(Compression::Decompress(stored), Letters(plain));
    }
}

TEST(Compression, ChoosesTheLongestAndThenTheNearestMatch) {
    // Left at its default seed, so every run checks the same data.
    std::mt19937 random;
    // Two symbols give long matches with many ties, while 256 give mostly literals and so fill
    // whole runs. The 4500 bytes exceed the 2048-byte window, so old data also drops out of reach.
    for (const unsigned alphabet : {2u, 7u, 256u}) {
        Bytes data(4500);
        std::ranges::generate(data, [&] { return random() % alphabet; });
        const Bytes stored = Compression::Compress(data);
        EXPECT_EQ(stored, CompressByBruteForce(data)) << alphabet;
        EXPECT_EQ(Compression::Decompress(stored), data);
    }
}

TEST(Compression, ReachesBackExactlyTheWindow) {
    const auto lastTwoBytesAt = [](size_t distance) {
        // The zeros between the two copies of "xyz" place the second exactly the given distance
        // after the first.
        const Bytes stored = Compression::Compress(Joined({Letters("xyz"), Bytes(distance - 3), Letters("xyz")}));
        return Bytes(stored.end() - 2, stored.end());
    };
    // Distance 2048 is stored as 2047, or 0x7FF. Its high bits give 0x80 | 0x70 with a length code
    // of 0, and its low byte is 0xFF. One byte further no match is possible, and the letters are
    // written as they are.
    EXPECT_THAT(lastTwoBytesAt(2048), ElementsAre(0xF0, 0xFF));
    EXPECT_THAT(lastTwoBytesAt(2049), ElementsAre('y', 'z'));
}

TEST(Compression, PadsShortOutputAndRefusesDamage) {
    // Three bytes are promised but the data ends after one, so the rest is filled with zeros.
    // Ending between two items is accepted, while ending inside one is refused below.
    EXPECT_THAT(Compression::Decompress(Bytes{3, 0, 0, 0, 0x00, 7}), ElementsAre(7, 0, 0));
    const Bytes DAMAGED[] = {
        {1, 0, 0},                      // no length
        {0xFF, 0xFF, 0xFF, 0xFF},       // a negative one
        {1, 0, 0, 1},                   // one above 16 MiB
        {9, 0, 0, 0, 0x02, 1, 2},       // a run cut short
        {9, 0, 0, 0, 0x00, 1, 0x80},    // a back-reference cut short
        {9, 0, 0, 0, 0x00, 1, 0x80, 1}, // one that starts before the data
        {3, 0, 0, 0, 0x00, 1, 0x80, 0}, // more than the length
    };
    for (const Bytes& stored : DAMAGED) {
        EXPECT_THROW(Compression::Decompress(stored), SaveDataException) << testing::PrintToString(stored);
    }
}

TEST(Crypt, LeavesZeroAndKeyBytesAndTakesItsPhaseFromTheBuffer) {
    Bytes buffer{1, 0, 0x10, 1, 1};
    // Covers indexes 1 to 3. The 0 is skipped, 0x10 equals its key byte and is skipped, and 1
    // becomes 1 ^ 0x20 = 0x21. Index 3 takes the second key byte because the phase follows the
    // buffer index; counted from the start of the range it would take the first. Both skips are
    // needed: a key byte turned into 0 would be skipped when decoding and never come back.
    Crypt::EncryptXor(Bytes{0x10, 0x20}, buffer, 1, 3);
    EXPECT_THAT(buffer, ElementsAre(1, 0, 0x10, 0x21, 1));
    // An empty key changes nothing, otherwise the decoding after it would not restore the buffer.
    Crypt::DecryptXor({}, buffer);
    Crypt::DecryptXor(Bytes{0x10, 0x20}, buffer, 1, 3);
    EXPECT_THAT(buffer, ElementsAre(1, 0, 0x10, 1, 1));
}

TEST(FilePaths, AreJoinedAndTakenApart) {
    using namespace FilePathUtil;
    EXPECT_EQ(Combine({"/data", "", "GameFile/", "a\\b"}), "/data/GameFile/a/b");
    // A later part that is absolute discards what came before it.
    EXPECT_EQ(Combine({"data", "/root"}), "/root");
    EXPECT_EQ(GetDirectoryNameOnly("a\\b\\c.txt"), "b");
    // Looks at the extension beneath the outer one and ignores case.
    EXPECT_TRUE(CheckExtentionWithOutDouble("a/voice.OGG.packed", ".ogg", ".packed"));
    EXPECT_EQ(RemoveDirectory("a/b/c", "a"), "b/c");
    // Whole folder names are compared, so sharing the first letter is not enough.
    EXPECT_FALSE(IsUnderDirectory("ab/c", "a"));
    // Slashes are kept, and the accented letter is escaped as its two UTF-8 bytes.
    EXPECT_EQ(EncodeUrl(ToStreamingAssetsUrl("/a b/é")), "file:///a%20b/%C3%A9");
}

class FileKeyTest : public Testing::WorldTest {};

// The scene gives the component no key, yet the bytes equal those expected in game_data_test.cpp,
// where the scene supplies one.
TEST_F(FileKeyTest, AManagerPlacedWithoutAKeyCiphersWithTheGamesOwn) {
    LoadScene("- {name: Files, components: {FileIOManager: {}}}");
    EXPECT_THAT(Engine::Scenes::Find<FileIOManager>()->Encode(Letters("abc")),
                ElementsAre(3 ^ 'V', 0, 0, 0, 2 ^ 'e', 'a' ^ 'L', 'b' ^ 'i', 'c' ^ 'm'));
}

class RecordTest : public Testing::WorldTest {
protected:
    // Lowest byte first, as the records store numbers. Negative values keep their sign bits
    // through the shift.
    static Bytes Int(std::int64_t value, size_t size = 4) {
        Bytes bytes;
        for (size_t i = 0; i < size; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
        return bytes;
    }
    static Bytes Long(Ticks value) { return Int(value.count(), 8); }
    // The start of every record: four letters, the game version and the file version, 12 bytes in
    // all. The file version comes first in the arguments but last in the bytes.
    static Bytes Envelope(int fileVersion, int gameVersion = 0) {
        return Joined({Letters("Save"), Int(gameVersion), Int(fileVersion)});
    }
    static void Load(BaseSave& record, const Bytes& plain) {
        BinaryReader reader(plain);
        record.Load(reader);
    }
    static Bytes Saved(BaseSave& record) {
        BinaryWriter writer;
        record.Save(writer);
        return writer.Take();
    }

    /// Every option differs from its default, but for one of each pair of neighbouring switches.
    const Bytes CONFIG = Joined({Envelope(2),
                                 Int(0x3F000000),
                                 Int(0x3E800000),
                                 Int(0x3E000000),
                                 Int(1),
                                 Int(2),
                                 Int(3),
                                 Int(4),
                                 Int(0),
                                 {0, 1},
                                 Int(5),
                                 {0},
                                 Int(-6),
                                 {1, 0},
                                 Int(0x3F400000),
                                 {0, 1}});

    GameFileSave m_slot;
    SystemSave m_system;
    ConfigSave m_config;
};

TEST_F(RecordTest, TheOptionsKeepTheirPlacesInTheFile) {
    Load(m_config, CONFIG);
    const ConfigSave& c = m_config;
    // The integers in CONFIG are the bit patterns of these floats, for instance 0x3F000000 for
    // 0.5. The master volume is stored apart from the other three, near the end.
    EXPECT_THAT((std::array{c.BgmVolume.Value(), c.SeVolume.Value(), c.VoiceVolume.Value(), c.MasterVolume.Value()}),
                ElementsAre(0.5, 0.25, 0.125, 0.75));
    EXPECT_THAT((std::array{c.PlayerHeight.Value(), c.MessageHeight.Value(), c.MessageLength.Value(),
                            c.MessageSpeed.Value(), c.CameraMoveSpeed.Value()}),
                ElementsAre(1, 2, 3, 4, -6));
    EXPECT_THAT((std::array{c.IsMessageFollowVertical.Value(), c.DisableVibrate.Value(), c.EnableUI.Value(),
                            c.CameraHorizontalReverse.Value(), c.CameraVerticalReverse.Value(),
                            c.DisplaySubTitle.Value(), c.DisplayGuide.Value()}),
                ElementsAre(false, true, false, true, false, false, true));
    EXPECT_EQ(c.Language.Value(), Languages::TraditionalChinese);
    EXPECT_EQ(c.PrefferedHand.Value(), VRDeviceDefine::HandType::Left);
    EXPECT_EQ(Saved(m_config), CONFIG);
    // Options are found by position alone, so inserting or reordering one shifts everything after
    // it.
    EXPECT_EQ(CONFIG.size(), 63u);
}

TEST_F(RecordTest, AConfigThatEndsEarlyKeepsTheDefaultsForTheRest) {
    Load(m_config, CONFIG);
    std::vector<float> heard;
    m_config.BgmVolume.Subscribe(m_owner, [&](float volume) { heard.push_back(volume); });
    // Fifty bytes end right after the language, so EnableUI is the first option that is missing.
    Load(m_config, Bytes(CONFIG.begin(), CONFIG.begin() + 50));
    // Subscribing reports the current 0.5, then loading first resets the option to its default of
    // 1 and reads 0.5 again. That reset is what gives the missing options their defaults instead
    // of the values loaded before.
    EXPECT_THAT(heard, ElementsAre(0.5, 1, 0.5));
    EXPECT_EQ(m_config.Language.Value(), Languages::TraditionalChinese);
    EXPECT_TRUE(m_config.EnableUI.Value());
    EXPECT_TRUE(m_log.Has("ConfigSave: Load interrupted due to EoS."));
}

TEST_F(RecordTest, ALanguageThatIsNotOfferedIsReadAsEnglish) {
    // The envelope takes 12 bytes, the three volumes 12, the five integers 20 and the two switches
    // 2.
    constexpr size_t LANGUAGE_OFFSET = 46;
    const struct {
        int stored;
        Languages read;
    } cases[] = {{0, Languages::Japanese},          {1, Languages::English},
                 {4, Languages::SimplifiedChinese}, {5, Languages::TraditionalChinese},
                 {2, Languages::English},           {3, Languages::English},
                 {6, Languages::English},           {-1, Languages::English},
                 {99, Languages::English}};
    for (const auto& [stored, read] : cases) {
        Bytes config = CONFIG;
        const Bytes language = Int(stored);
        std::ranges::copy(language, config.begin() + LANGUAGE_OFFSET);
        Load(m_config, config);
        EXPECT_EQ(m_config.Language.Value(), read) << stored;
        EXPECT_FALSE(m_config.EnableUI.Value()) << "the options after the language are read on";
    }
    EXPECT_TRUE(m_log.Has("ConfigSave: Language '99' is not offered, so English is shown."));
}

TEST_F(RecordTest, OnlyTheSystemRecordReadsAnOlderVersion) {
    // The current file versions are 1 for a slot, 2 for the config and 3 for the system record.
    // Slots and configs refuse an older version, and the system record refuses a newer file or
    // game version.
    EXPECT_THROW(Load(m_slot, Envelope(0)), BaseSave::LoadingFileVersionErrorException);
    EXPECT_THROW(Load(m_config, Envelope(1)), BaseSave::LoadingFileVersionErrorException);
    EXPECT_THROW(Load(m_system, Envelope(4)), BaseSave::LoadingFileVersionErrorException);
    EXPECT_THROW(Load(m_system, Envelope(3, 1)), BaseSave::LoadingGameVersionErrorException);
    EXPECT_THROW(Load(m_system, Letters("Evas")), BaseSave::LoadingErrorException);
    EXPECT_THROW(Load(m_system, Letters("Save")), EndOfStreamException);
    // Version 1 may end after its flags, with no list of read scenarios and no play time. Any byte
    // other than zero counts as a set flag, here the 9.
    Load(m_system, Joined({Envelope(1, -1), Int(2), {0, 9}}));
    EXPECT_TRUE(m_system.GetFlag(1));
}

TEST_F(RecordTest, AnOlderVersionIsLoggedWithTheOneThatIsCurrent) {
    Load(m_system, Joined({Envelope(1, -1), Int(2), {0, 9}}));
    EXPECT_TRUE(m_log.Has("Old Game version loaded (current = '0', got '-1'.)"));
    EXPECT_TRUE(m_log.Has("Old File version loaded (current = '3', got '1'.)"));
}

TEST_F(RecordTest, ASlotHoldsAValidLocalTime) {
    // Ticks are steps of 100 nanoseconds counted from the start of year 1.
    const Ticks noon(630'823'248'000'000'000); // 2000-01-01 12:00
    // The stored time is already local, so the offset of nine hours is kept beside it and not
    // added: the header reads 12:34.
    Load(m_slot, Joined({Envelope(1), Int(11000), Long(noon + 34min), Long(9h)}));
    const DateTimeOffset time = m_slot.CreateHeader(3).SavedTime;
    EXPECT_THAT((std::array{time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute()}),
                ElementsAre(2000, 1, 1, 12, 34));
    const DateTimeOffset now = DateTimeOffset::Now();
    // Saving stamps the slot with the present time and not with the one that was loaded.
    EXPECT_EQ(Saved(m_slot), Joined({Envelope(1), Int(11000), Long(now.LocalTicks()), Long(now.Offset())}));

    // In order: an offset beyond 14 hours, one that is not in whole minutes, a time before year 1,
    // one beyond year 9999, and a local time whose offset moves it before year 1 in UTC.
    const std::pair<Ticks, Ticks> INVALID[] = {{noon, 15h}, {noon, 30s}, {-1s, 0s}, {Ticks::max(), 0s}, {0s, 1h}};
    for (const auto& [local, offset] : INVALID) {
        EXPECT_THROW(Load(m_slot, Joined({Envelope(1), Int(1), Long(local), Long(offset)})), SaveDataException);
    }
}

TEST_F(RecordTest, TheSystemRecordCarriesItsPlayTimeForward) {
    // Of 64 flags only the last, number 63, is set. Scenario 7 is listed twice, and saving has to
    // write both entries back.
    const Bytes head = Joined({Envelope(3), Int(64), Bytes(63), {1}, Int(2), Int(7), Int(7)});
    Load(m_system, Joined({head, Long(100h + 5min + 7s), Int(4)}));
    EXPECT_TRUE(m_system.GetFlag(GameFlags::GalleryUulockNotify));
    EXPECT_FALSE(m_system.AddReadFlag(7));
    EXPECT_EQ(Saved(m_system), Joined({head, Long(100h + 5min + 7s), Int(4)}));

    m_world.Step(2);
    // The argument decides whether time since loading is included, so only the second string shows
    // the two seconds just stepped. Hours run on past 24.
    EXPECT_EQ(m_system.GetTotalPlayTimeString(false), "100:05:07");
    EXPECT_EQ(m_system.GetTotalPlayTimeString(true), "100:05:09");
    EXPECT_EQ(m_system.PlayTimeMin(), 6005);
}

TEST_F(RecordTest, CountsAndFlagNumbersAreChecked) {
    // A hundred bytes follow, more than the 65 announced, so it is the count that is refused and
    // not a lack of data.
    EXPECT_THROW(Load(m_system, Joined({Envelope(3), Int(65), Bytes(100)})), SaveDataException);
    // A count of read scenarios far beyond the data is tolerated: the list ends with the file, and
    // the entry that was there is kept.
    Load(m_system, Joined({Envelope(3), Int(0), Int(INT32_MAX), Int(42)}));
    EXPECT_TRUE(m_system.IsScenarioReaded(42));
    EXPECT_THROW(m_system.GetFlag(-1), std::out_of_range);
    // Max is one past the last flag, so it is refused like a negative number.
    EXPECT_THROW(m_system.SetFlag(GameFlags::Max, true), std::out_of_range);
}

} // namespace
} // namespace Halvern
