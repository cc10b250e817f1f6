/*
 * Runs the table compiler on a small content folder in memory, and checks the files that it writes
 * or the complaints that it returns. The fixture writes valid content to `/c` before each test; a
 * test then changes a file or two and compiles into `/out`. No lines mean success, while a refused
 * folder must leave no `/out` behind. The tests that loop over cases write the valid content anew
 * for each, so that no case sees another's change.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Ambient.h"
#include "base/codec/Codec.h"
#include "base/files/MemoryFileSystem.h"
#include "data/raw/RawContainers.h"
#include "tables/Compiler.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// These paths are relative to `/c`, which `Write` puts in front.
constexpr const char* Chains = "tables/raw_BaseData/listObjChain.csv";
constexpr const char* Objects = "tables/raw_BaseData/listObjGeneral/plants.csv";
constexpr const char* Mission = "tables/raw_MainCampData/listMission/1.grid";
constexpr const char* Settings = "tables/raw_EventData_101/listEventSettingSpec.csv";
constexpr const char* FoxArt = "art/fox.svg";
constexpr const char* Strings = "tables/raw_StringData/listStringTable/names.csv";
constexpr const char* Languages =
    "id,English,Korean,French,German,Spanish,Italian,Russian,Japaness,Chinese_TW,Chinese_CN\n";

/// A string row with the same text in the nine other languages.
std::string Row(int id, std::string_view english, std::string_view others) {
    // The quotes let a text hold commas. `Row(7, "Tree", "Arbre")` gives 7, then "Tree", then
    // "Arbre" nine times, which fills the eleven columns of `Languages`. A quote inside a text is
    // not escaped.
    std::string row = fmt::format("{},\"{}\"", id, english);
    for (int i = 0; i < 9; ++i) row += fmt::format(",\"{}\"", others);
    return row + "\n";
}

/// A small but complete content folder.
class TableCompilerTest : public testing::Test {
protected:
    // The members are built before this body runs, so the files already go to memory.
    TableCompilerTest() { WriteValidContent(); }

    static void Write(const Path& file, std::string_view text) { Files::WriteText("/c" / file, text); }

    static void WriteValidContent() {
        // Overwriting alone would not do: a case may have added a file that the valid content
        // lacks, such as `listQuest.csv`, and it would spoil the next case.
        Files::Remove("/c");
        // An object's number holds its chain and level: 1100101 is a 1, then chain 1001, then
        // level 01. The chain has two levels, so it needs both objects below and the skins
        // `Tree_1` and `Tree_2`. Its name is string 7.
        Write(Chains, "chainID,totalChainCount,strIdChainName,skinName\n1001,2,7,Tree\n");
        // The second row stops before its last column, which the first test expects to read as
        // nil.
        Write(Objects, "objID,mergeResult,mergeRandomResult\n1100101,1100102,\"1,1100102\"\n1100102,-1\n");
        Write(Strings, std::string(Languages) + Row(7, "Tree", "Arbre"));
        // The legend has a file of its own, and the cells of `1.grid` are written with its signs.
        Write("tables/raw_MainCampData/listMission/0.grid", "legend\n o\n d energy=10\n t objectID=1100101\n");
        // A dot leaves a place empty. A plus joins parts, and a later part wins: `d` brings energy
        // 10, but `+energy=-1` replaces it.
        Write(Mission, "map missionKeyMissionNumber=3 x=2 y=5\n.  o\nd+t d+t+energy=-1\n");
        // A cell may also be a bare field with its value, with no sign from a legend.
        Write("tables/raw_MainCampData/listLand.grid", "map x=4 coordY=8\n. areaSeq=1\n");
        Write(Settings, "key,value\nEVENT_SOUND_BGM,waltz\nEVENT_LURE_OBJECT_ID,1100101\n");
        // `Tree_2` lacks the class `sprite`, so it does not count as drawn. The list of undrawn
        // skins below is what lets the chain use it.
        Write("art/tree.svg", R"(<svg><g class="sprite" id="Tree_1"/><g id="Tree_2"/></svg>)");
        Write("art/undrawn.txt", "# later\nTree_2\n");
        Write("sound/music/waltz.sound", "sound waltz\n  labels BGM\n");
        Write("tables/raw_BaseData/listCrtChain.csv", "chainID,strIdChainName,skinName\n5002,7,Fox\n");
        // Two creatures make levels 1 and 2 of chain 5002, which ask for `Fox_1` and `Fox_2`.
        Write("tables/raw_BaseData/listCrtGeneral.csv",
              "creatureID,strIdName,moveSpeed,harvestSpeed,recoverySpeed\n2500201,7,1,1,1\n2500202,7,1,1,1\n");
        // Both levels need lids to blink with. Wings may be missing altogether, as on level 1, but
        // once one of the three parts is drawn the other two must be as well.
        Write(FoxArt,
              Sprites({"Fox_1", "FoxLids_1", "Fox_2", "FoxLids_2", "FoxWingBack_2", "FoxWingFront_2", "FoxUpper_2"}));
    }

    static std::string Sprites(std::initializer_list<std::string_view> names) {
        std::string sheet = "<svg>";
        for (const std::string_view name : names) sheet += fmt::format(R"(<g class="sprite" id="{}"/>)", name);
        return sheet + "</svg>";
    }

    static std::vector<std::string> Compile() { return Tables::Compile("/c", "/out").Lines(); }

    MemoryFileSystem _memory;
    // Refers to `_memory`, so it must be declared after it.
    Ambient<FileSystem>::Scope _files{_memory};
};

TEST_F(TableCompilerTest, WritesTablesThatTheGameReads) {
    ASSERT_THAT(Compile(), IsEmpty());

    const auto strings = Codec::Decode<RawStringDataContainer>(Files::Read("/out/RawDatas/raw_StringData.bytes"));
    EXPECT_EQ(strings.listStringTable.at(0).French, "Arbre");
    EXPECT_EQ(strings.listStringTable.at(0).Chinese_CN, "Arbre");

    // An empty cell holds no text, which is stored as nil.
    const auto base = Codec::Decode<RawBaseDataContainer>(Files::Read("/out/RawDatas/raw_BaseData.bytes"));
    ASSERT_EQ(base.listObjGeneral.size(), 2u);
    EXPECT_EQ(base.listObjGeneral[0].mergeRandomResult, std::optional<std::string>("1,1100102"));
    // The second row ends before this column, and the header has no `chestId` at all; both are
    // read as nil too.
    EXPECT_EQ(base.listObjGeneral[1].mergeRandomResult, std::optional<std::string>());
    EXPECT_EQ(base.listObjGeneral[1].chestId, std::optional<std::string>());

    const auto camp = Codec::Decode<RawMainCampDataContainer>(Files::Read("/out/RawDatas/raw_MainCampData.bytes"));
    // The map starts at x 2, y 5. The dot takes up x 2 without making a cell, so the first cell is
    // at (3, 5); the second row gives (2, 6) and (3, 6). The ids count the cells in reading order.
    EXPECT_THAT(camp.listMission,
                ElementsAre(FieldsAre(1, 3, 3, 5, 0, 0, 0, 0, 0), FieldsAre(2, 3, 2, 6, 10, 1100101, 0, 0, 0),
                            FieldsAre(3, 3, 3, 6, -1, 1100101, 0, 0, 0)));
    // The dot moves the only cell from x 4 to x 5.
    EXPECT_THAT(camp.listLand, ElementsAre(FieldsAre(1, 5, 8, 1, 0, 0, 0, 0, 0)));

    EXPECT_TRUE(Files::Exists("/out/remote/raw_EventData_101.bytes"));
    // The second run must also delete the output of an event whose tables are gone, since `/out`
    // still holds it from the first run.
    Files::Remove("/c/tables/raw_EventData_101");
    ASSERT_THAT(Compile(), IsEmpty());
    EXPECT_FALSE(Files::Exists("/out/remote/raw_EventData_101.bytes"));
}

TEST_F(TableCompilerTest, ACellWithItsOwnIdRenumbersNoOther) {
    // The second cell takes 9 and uses up no number, so the cells around it still count 1, 2, 3.
    Write(Mission, "map missionKeyMissionNumber=3\no  o+id=9  o\no\n");
    ASSERT_THAT(Compile(), IsEmpty());
    const auto camp = Codec::Decode<RawMainCampDataContainer>(Files::Read("/out/RawDatas/raw_MainCampData.bytes"));
    std::vector<int> ids;
    ids.reserve(camp.listMission.size());
    for (const Raw_MissionData& cell : camp.listMission) ids.push_back(cell.id);
    EXPECT_THAT(ids, ElementsAre(1, 9, 2, 3));
}

TEST_F(TableCompilerTest, RefusesWithFileLineAndReason) {
    const std::string objects = "objID,mergeResult,mergeRandomResult,strIdDesc,harvestable\n1100102,-1\n";
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {Chains, "chainID,colour\n", "listObjChain.csv:1: error: unknown column 'colour'"},
        {Chains, "chainID\n\n1oo1\n", "listObjChain.csv:3: error: chainID: '1oo1' is not a whole number"},
        {"tables/raw_BaseData/listObj.csv", "", "raw_BaseData has no list 'listObj'"},
        {Objects, objects + "1100101,0,1100102", "plants.csv:3: error: mergeRandomResult: bad dice"},
        {Objects, objects + "1100102,-1", "plants.csv:3: error: repeated key 1100102"},
        {Objects, objects + "1100101,0,\"1,1100109\"", ":3: error: mergeRandomResult: there is no object"},
        {Objects, objects + "1100101,-1,,8", ":3: error: strIdDesc: there is no string 8"},
        {Objects, objects + "1100101,1100102", ":3: error: mergeRandomResult: the merge yields nothing"},
        {Objects, objects + "1100101,-1,,,true", ":3: error: harvestable: the object has no row"},
        {Objects, objects, "listObjChain.csv:2: error: chain 1001 lacks level 1"},
        {Objects, objects + "1100201,-1", ":3: error: objID: this table has no chain 1002"},
        {"art/undrawn.txt", "", "listObjChain.csv:2: error: there is no skin 'Tree_2'"},
        {"art/undrawn.txt", "Tree_2\nTree_1", "undrawn.txt:2: error: 'Tree_1' has been drawn"},
        {Settings, "key,value\nEVENT_SOUND_BGM,polka", ":2: error: value: there is no sound 'polka'"},
        {"tables/raw_EventData_101/listStringTable.csv", Languages + Row(7, "Again", "Encore"),
         ":2: error: repeated key 7"},
        {Mission, "map\no ?", "1.grid:2: error: '?' is not in the legend"},
        {Mission, "map\no\nmap\nd", "1.grid:4: error: repeated key 0, (0, 0)"},
        {Mission, "map\no+fixedQuestID=4", "1.grid:2: error: fixedQuestID: there is no quest 4"},
        {Mission, "map\nd", "1.grid:2: error: objectID: a dead cell needs an object"},
        {Mission, "map\nd+energy=-1+objectID=1100102", "1.grid:2: error: objectID: only a merge heals this cell"},
        {Chains, "chainID,totalChainCount,strIdChainName,skinName,chainType\n1001,2,7,Tree,3\n",
         "1.grid:3: error: objectID: only a merge heals this cell, and no house can be dropped on the island"},
        {"tables/raw_BaseData/listSpawn.csv", "objID,maxTime,result\n1100101,0,\"1,1100102\"",
         "listSpawn.csv:2: error: maxTime: a spawner needs a time above 0"},
        {"tables/raw_BaseData/listQuest.csv", "qid,qType\n1,38", "listQuest.csv:2: error: qType: this kind is kept"},
        {"tables/raw_IAPData/listDiamondStore.csv", "iid,price,pid_aos\n1,4.99,quillmara_diamondpass_usd_10",
         "listDiamondStore.csv:2: error: pid_aos: the diamond pass sells this product itself"},
        {FoxArt, Sprites({"Fox_1", "Fox_2", "FoxLids_2"}),
         "listCrtChain.csv:2: error: creature 'Fox_1' has no lids to blink with; draw 'FoxLids_1'"},
        {FoxArt, Sprites({"Fox_1", "FoxLids_1", "Fox_2", "FoxLids_2", "FoxWingBack_2", "FoxUpper_2"}),
         "creature 'Fox_2' has only some of its wings; draw all of FoxWingBack_2, FoxWingFront_2, FoxUpper_2"},
    };
    for (const auto& [file, text, complaint] : cases) {
        WriteValidContent();
        Write(file, text);
        // One mistake can draw several complaints, so the others are let through.
        EXPECT_THAT(Compile(), Contains(HasSubstr(complaint)));
        // Holds for each case because no compile in this test succeeds; a successful one would
        // leave its output for the next.
        EXPECT_FALSE(Files::Exists("/out"));
    }
}

TEST_F(TableCompilerTest, ATemplateServesAsASkin) {
    // With the list of undrawn skins empty, only the template can supply `Tree_2`. It stands
    // second in a file with another name, so the template's own name must be what counts.
    Write("art/undrawn.txt", "");
    Write("templates/skins/tree.xml", R"(<Template name="Other"/><Template name="Tree_2"><Object/></Template>)");
    EXPECT_THAT(Compile(), IsEmpty());
}

TEST_F(TableCompilerTest, AnEventCannotCountOnAnotherEvent) {
    // The string exists, but in event 102, while the setting that asks for it belongs to event
    // 101. The match is exact: this must be the only complaint, so event 102's table is itself in
    // order.
    Write("tables/raw_EventData_102/listStringTable.csv", Languages + Row(102000001, "Bakery", "Boulangerie"));
    Write(Settings, "key,value\nEVENT_NAME_STRING_ID,102000001\n");
    EXPECT_THAT(Compile(), ElementsAre(HasSubstr("there is no string 102000001")));
}

TEST_F(TableCompilerTest, EveryLanguageHasEveryText) {
    const std::string header = Languages;
    const std::pair<std::string, const char*> cases[] = {
        {"id,English,Korean,French\n7,Tree,Namu,Arbre\n",
         "names.csv:1: error: the header lacks Chinese_CN, Chinese_TW, German, Italian, Japaness, Russian, Spanish"},
        {header + "# A comment.\n7,Tree,,a,a,a,a,a,a,a,a\n", "names.csv:3: error: Korean: the text is missing"},
        {header + Row(7, "{0} trees", "{0} arbres").replace(Row(7, "{0} trees", "{0} arbres").rfind("{0}"), 3, "{1}"),
         "names.csv:2: error: Chinese_CN: the placeholders are {1}, and in English {0}"},
        {header + Row(7, "{0:N0} left", "encore {0}"),
         ":2: error: Korean: the placeholders are {0}, and in English {0:N0}"},
        {header + Row(7, "<b>Tree</b>", "<b>Arbre"), "names.csv:2: error: Korean: <b> is not closed"},
        {header + Row(7, "<color=#FF0000>Tree</color>", "<color=red>Arbre</b></color>"),
         ":2: error: Korean: </b> closes no <b>"},
    };
    for (const auto& [text, complaint] : cases) {
        WriteValidContent();
        Write(Strings, text);
        EXPECT_THAT(Compile(), Contains(HasSubstr(complaint))) << text;
        EXPECT_FALSE(Files::Exists("/out"));
    }

    // No table is left out, the developer tools' own texts and the events' included.
    for (const char* file :
         {"tables/raw_StringData/listStringTable/devtools.csv", "tables/raw_EventData_101/listStringTable.csv"}) {
        // Clears the table that the round before added, so that the complaint can only come from
        // this one.
        WriteValidContent();
        Write(file, "id,English\n8,Load\n");
        EXPECT_THAT(Compile(), Contains(HasSubstr(":1: error: the header lacks"))) << file;
    }
}

}  // namespace
