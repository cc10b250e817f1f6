/*
 * Checks how game tables get from stored bytes into RawDataManager, and how a single row is
 * encoded. Tests encode small tables, put them in the shipped or data folder, run one of the load
 * calls and read the result back by its first English text. The manager is one shared instance, so
 * the order of writes and loads within a test decides which copy is seen, and the fixture resets
 * process state afterwards.
 */
#include <gmock/gmock.h>

#include "base/codec/Codec.h"
#include "data/raw/RawDataManager.h"
#include "data/raw/StringRows.h"
#include "support/TestServices.h"

namespace {

constexpr eSheetType Winter = eSheetType::EVENT_112_SHEET;

/// A table of any kind that has strings, told apart by its only one.
template <class Container>
Bytes TableSaying(const std::string& text) {
    Container table;
    table.listStringTable.push_back({.id = 1, .English = text});
    return Codec::Encode(table);
}

// An empty table and a first row without English both give "", so the tests compare against
// non-empty texts. The pointer must not be null.
template <class Container>
std::string TextOf(const std::shared_ptr<const Container>& table) {
    return table->listStringTable.empty() ? "" : OrEmpty(table->listStringTable.front().English);
}

class RawDataManagerTest : public testing::Test {
protected:
    RawDataManagerTest() { services.folders.content = "/shipped"; }
    ~RawDataManagerTest() override { ProcessState::Reset(); }

    // Declared before the manager, so the services exist when Instance() is first called here, and
    // they outlive the Reset() in the destructor body.
    TestServices services;
    RawDataManager& tables = RawDataManager::Instance();
};

TEST_F(RawDataManagerTest, MissingTablesAreLoggedAndEmpty) {
    EXPECT_FALSE(tables.IsReady());
    tables.Initialize();
    EXPECT_TRUE(tables.IsReady());
    EXPECT_EQ(services.log.Count(" is null"), 6);
    EXPECT_EQ(RawDataManager::RawSubCCDataContainer()->FileName(), "raw_CreatureSubData");
    // A missing main table still gives a container, while an event that was not loaded gives null,
    // and its object rows an empty list.
    EXPECT_EQ(tables.GetEventRaws(Winter), nullptr);
    EXPECT_TRUE(tables.GetCurrentEventObjectRaws(Winter).empty());
}

TEST_F(RawDataManagerTest, TheDataFolderWinsUnlessItsCopyIsDamaged) {
    Files::Write("/shipped/RawDatas/raw_StringData.bytes", TableSaying<RawStringDataContainer>("shipped"));
    ASSERT_TRUE(tables.Serialize("raw_StringData",
                                 Codec::Decode<RawStringDataContainer>(TableSaying<RawStringDataContainer>("own"))));
    tables.Initialize();
    EXPECT_EQ(TextOf(RawDataManager::RawStringData()), "own");

    Files::WriteText("/data/raw_StringData.bytes", "damaged");
    // This reload meets the damaged copy and keeps the table already in memory. The full
    // Initialize() below lets go of it and falls back to the shipped one.
    tables.InitializeMainDataAddressable();
    EXPECT_EQ(TextOf(RawDataManager::RawStringData()), "own");
    tables.Initialize();
    EXPECT_EQ(TextOf(RawDataManager::RawStringData()), "shipped");
    EXPECT_EQ(services.log.Count("raw_StringData cannot be read"), 2);
}

TEST_F(RawDataManagerTest, AnEventTableReplacesItsPlaceholderAndThenStays) {
    tables.InitializeEventDataAddressable();
    EXPECT_EQ(tables.GetAllEventRaws().size(), 24u);
    EXPECT_THAT(services.log.Errors(), testing::IsEmpty());

    // The first round replaces the placeholder. The second finds a real table loaded, so the newer
    // file changes nothing.
    for (const char* text : {"first", "second"}) {
        Files::Write("/data/raw_EventData_112.bytes", TableSaying<RawEventDataContainer>(text));
        tables.InitializeEventDataAddressable();
        EXPECT_EQ(TextOf(tables.GetEventRaws(Winter)), "first");
    }
}

TEST_F(RawDataManagerTest, TheWinterReplacementOutlastsDownloadsAndMissingFiles) {
    Files::Write("/data/raw_EventData_112.bytes", TableSaying<RawEventDataContainer>("usual"));
    Files::Write("/shipped/RawDatas/raw_winterEventData_82.bytes", TableSaying<RawEventDataContainer>("mended"));
    tables.InitializeEventDataAddressable();
    tables.OverrideDataError("raw_winterEventData_82");
    // No such file was written, so this call must leave the table from the one before in place.
    tables.OverrideDataError("raw_winterEventData_84");
    tables.InitializeEventDataAddressable();
    EXPECT_EQ(TextOf(tables.GetEventRaws(Winter)), "mended");
    // The replacement's rows are served under the event's usual file name.
    EXPECT_EQ(tables.GetEventRaws(Winter)->FileName(), "raw_EventData_112");
}

TEST_F(RawDataManagerTest, ContainersAreKnownByTheirUnionKeyAndKeepThePassQuestsThird) {
    // [4, [nil, [], [[9], nil]]]
    const Bytes stored{0x92, 4, 0x93, 0xc0, 0x90, 0x92, 0x91, 9, 0xc0};
    // 4 is the union key that selects the container type. The third slot holds two entries, but
    // the nil one yields no row, hence a size of 1.
    const auto table = Codec::Decode<std::shared_ptr<BaseDataContainer>>(stored);
    const auto& pass = dynamic_cast<const RawDiamondPassDataContainer&>(*table);
    ASSERT_EQ(pass.listSeasonQuestSpec.size(), 1u);
    EXPECT_EQ(pass.listSeasonQuestSpec.front().sqID, 9);
    EXPECT_THAT(table->TryGetJsonString().value(), testing::HasSubstr("\"sqID\": 9"));
}

TEST(DesignRowFormTest, NoTextIsNilAndAnEmptyTextStaysEmpty) {
    const Raw_StringTable english{.id = 7, .English = "Hi"};
    const Bytes written = Codec::Encode(english);
    // [7, "Hi", then nine languages without a text]
    const Bytes expected{0x9b, 0x07, 0xa2, 'H', 'i', 0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0};
    EXPECT_EQ(written, expected);

    // [7, "Hi", "", nil]
    const Bytes stored{0x94, 0x07, 0xa2, 'H', 'i', 0xa0, 0xc0};
    // Only four of the eleven values are stored, so the columns past the end, such as Chinese_CN,
    // read as no text, just like the nil for French.
    const auto read = Codec::Decode<Raw_StringTable>(stored);
    EXPECT_EQ(read.English, std::optional<std::string>("Hi"));
    EXPECT_EQ(read.Korean, std::optional<std::string>(""));
    EXPECT_EQ(read.French, std::optional<std::string>());
    EXPECT_EQ(read.Chinese_CN, std::optional<std::string>());
}

}  // namespace
