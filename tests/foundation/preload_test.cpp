/*
 * Writes tables and prefabs into test content and checks which of them are available after
 * loading. The preload tests list addresses in a file, run Preload and then ask for assets
 * synchronously, so content and list must be written before Preload. The loader tests drive a
 * ResourceDataLoader through a small subclass and compare the IDs it still holds.
 */
#include "data/tables/scenario_tables.h"
#include "foundation/assets/resource_data_loader.h"
#include "foundation/components/scene_components.h"
#include "support/data_test.h"

namespace Halvern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string COMMANDS = "Version,7,,,\nCommandType,DataInt,DataFloat,DataString,Note\n";

class PreloadTest : public Testing::DataTest {
protected:
    void List(const std::string& paths) {
        m_content.Write("Preload.yaml", "{type: AddressablePreloadData, paths: [" + paths + "]}");
    }
};

TEST_F(PreloadTest, TheBundledContentLoadsWithoutAFault) {
    StartManagers();
    EXPECT_TRUE(AddressablePreparer::IsCompleted());
}

TEST_F(PreloadTest, OnlyListedAssetsOfTheRightTypeAreAvailableAndOnlyAfterwards) {
    m_content.Write("Own/SequenceData1.csv", COMMANDS);
    m_content.Write("Own/SequenceData2.csv", COMMANDS);
    List("Own/SequenceData1");
    EXPECT_FALSE(AddressableUtil::LoadSync<SequenceData>("Own/SequenceData1"));
    Preload();
    EXPECT_TRUE(AddressableUtil::LoadSync<SequenceData>("Own/SequenceData1"));
    EXPECT_FALSE(AddressableUtil::LoadSync<ScenarioTableData>("Own/SequenceData1"));
    EXPECT_FALSE(AddressableUtil::LoadSync<SequenceData>("Own/SequenceData2"));
}

TEST_F(PreloadTest, AFaultyTableOfAFolderIsLoggedAndLeftOut) {
    m_content.Write("Own/SequenceData1.csv", COMMANDS + "Dance,,,,\n");
    m_content.Write("Own/SequenceData2.csv", COMMANDS);
    List("Own/*");
    Preload();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("SequenceData1.csv:3: expected a valid CommandType")));
    EXPECT_TRUE(AddressableUtil::LoadSync<SequenceData>("Own/SequenceData2"));
}

TEST_F(PreloadTest, AnAddressListedTwiceFailsEverything) {
    m_content.Write("Own/SequenceData1.csv", COMMANDS);
    // The folder pattern also matches the file named before it, and this one clash leaves the
    // whole preload incomplete.
    List("Own/SequenceData1, Own/*");
    Preload();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("'Own/SequenceData1' is listed twice")));
    EXPECT_FALSE(AddressablePreparer::IsCompleted());
    EXPECT_FALSE(AddressableUtil::LoadSync<SequenceData>("Own/SequenceData1"));
}

class Shelf : public ResourceDataLoader<DisableOnStart> {
public:
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Data& data : DataList()) {
            ids.push_back(data.ID);
        }
        return ids;
    }

private:
    std::string CreateFilePath(int id) const override { return Format("Shelf/{0}", id); }
};

class LoaderTest : public Testing::WorldTest {
protected:
    LoaderTest() {
        for (const int id : {1, 2, 3}) {
            m_content.Write(Format("Shelf/{0}.yaml", id), "components: {DisableOnStart: {}}");
        }
    }

    std::vector<int> Load(std::vector<int> ids) {
        m_shelf.Load(std::move(ids));
        while (m_shelf.IsLoading()) {
            Step();
        }
        return m_shelf.Ids();
    }

    Shelf m_shelf;
};

TEST_F(LoaderTest, ReleasesTheUnwantedOnlyUntilItHasFoundAllTheWanted) {
    EXPECT_THAT(Load({1, 2}), ElementsAre(1, 2));
    EXPECT_THAT(Load({2, 3}), ElementsAre(2, 3));
    // The loader stops releasing once the wanted IDs are found. With 2 and 3 held, a request for 2
    // is met at the first entry, so 3 is kept; an empty request is met from the outset, so nothing
    // goes.
    EXPECT_THAT(Load({2}), ElementsAre(2, 3));
    EXPECT_THAT(Load({}), ElementsAre(2, 3));
}

TEST_F(LoaderTest, APrefabWithoutTheComponentAndALoadPendingAtClearLeaveNoEntry) {
    m_content.Write("Shelf/4.yaml", "name: Bare");
    EXPECT_THAT(Load({4}), ElementsAre());
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("failed to Load!! index = 0")));

    m_shelf.Load({1});
    m_shelf.Clear();
    // These frames give the load that was pending at Clear time to finish, and its late result
    // must not be added.
    Step(30);
    EXPECT_THAT(m_shelf.Ids(), ElementsAre());
}

} // namespace
} // namespace Halvern
