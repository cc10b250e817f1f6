/*
 * Selects an event and a skin and checks how the skin's tables are laid over the event's records.
 * The fixture gives events 103 and 107 matching two-level chains, 103012 and 107012, so a skin
 * record can be paired with its event record by swapping the event number inside the id. Tests add
 * further rows, call `LoadDesignData`, and then `RunEvent`. The last tests cover a skin whose
 * sheet was not loaded and the guide chains that stay known without an event.
 */
#include <gmock/gmock.h>

#include "data/specs/events/EventInfo.h"
#include "data/specs/events/EventType.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/quests/QuestSpec.h"
#include "support/DesignDataTest.h"

namespace {

using testing::ElementsAre;

class EventSelectionTest : public DesignDataTest {
protected:
    EventSelectionTest() {
        // Object ids are 3, the chain and a two-digit level, so this chain yields 310301201 and
        // 310301202.
        AddChain(magic, 103012, 2);
        AddChain(candy, 107012, 2);
    }

    // The selection must be set first, because the rebuild reads it to decide which sheets to use.
    static void RunEvent(int id, int skin) {
        Specs().SetCurrentEvent({.id = id, .skin_id = skin});
        Specs().ReInitEventData();
    }

    RawEventDataContainer& magic = rows.events[eSheetType::EVENT_103_SHEET];
    RawEventDataContainer& candy = rows.events[eSheetType::EVENT_107_SHEET];
};

TEST_F(EventSelectionTest, UnknownIdsMeanNoEventOrNoSkin) {
    // For a known event the sheet is 925 plus the id and the index is the id minus 101: event 112
    // gives 1037 and 11. An unknown or absent skin falls back on the event's own sheet, while an
    // unknown event still leaves a valid skin's sheet chosen, as with 99 and 107.
    const struct {
        int id, skin, sheet, skinSheet;
        std::optional<int> index;
    } cases[] = {{112, 0, 1037, 1037, 11},  {103, 107, 1028, 1032, 2}, {101, 125, 1026, 1026, 0},
                 {124, 24, 1049, 1049, 23}, {99, 107, 0, 1032, {}},    {24, 0, 0, 0, {}}};
    LoadDesignData();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.id);
        RunEvent(expected.id, expected.skin);
        EXPECT_EQ(Specs().GetCurrentEventSheetType(), eSheetType{expected.sheet});
        EXPECT_EQ(Specs().GetCurrentEventSkinSheetType(), eSheetType{expected.skinSheet});
        EXPECT_EQ(Specs().TryGetEventIdx(), expected.index);
        EXPECT_EQ(Specs().IsEventSpecInitialized(), expected.index.has_value());
    }
}

TEST_F(EventSelectionTest, ASkinDressesTheEventsRecordsInPlace) {
    candy.listObjChain[0].commonSkin = true;
    magic.listStringTable = {{.id = 103000001, .English = "Wand"}};
    candy.listStringTable = {{.id = 107000001, .English = "Lolly"}, {.id = 55, .English = "Task"}, {.id = 56}};
    magic.listQuest = {{.qid = 10300001, .qType = 1, .targetID = 103012, .goalCount = 4},
                       {.qid = 10300002, .qType = 1, .targetID = 103012},
                       {.qid = 10300003, .qType = 2, .targetID = 103012}};
    candy.listQuest = {{.qid = 10700009, .qType = 1, .targetID = 107012, .imageID = 8, .strIdName = 55}};
    magic.listObjCreation = {{.objectID = 310301201, .result = "1,1"}, {.objectID = 310301202, .result = "1,2"}};
    candy.listObjCreation = {{.objectID = 310701201, .result = "2,310701205/1,1100101"},
                             {.objectID = 310701202, .result = "1,x"}};
    LoadDesignData();
    RunEvent(103, 0);
    // This pointer is held across the next `RunEvent` so the test can see the skin change the
    // existing record rather than put a new one in its place.
    const auto object = Specs().TryGetObjectSpec(310301202);
    EXPECT_EQ(object->SkinName, "chain103012");

    RunEvent(103, 107);
    EXPECT_EQ(object->SkinName, "chain107012");
    EXPECT_FALSE(object->IsUsingCommonRss);
    EXPECT_TRUE(Specs().TryGetChainSpec(103012)->CommonSkin);
    // The skin's objects lend their looks only; they do not become objects of the running event.
    EXPECT_FALSE(Specs().TryGetObjectSpec(310701201));

    // The event's text id 103000001 answers with the skin's text 107000001, which stays reachable
    // by its own id as well.
    EXPECT_EQ(Specs().GetLocalString(103000001), "Lolly");
    EXPECT_EQ(Specs().GetLocalString(107000001), "Lolly");
    EXPECT_EQ(Specs().GetLocalString(55), "Task");
    EXPECT_EQ(Specs().GetLocalString(56), "UNKNOWN - 56");

    EXPECT_EQ(Specs().TryGetQuestSpec(10300001)->GoalCount, 4);
    // Quests are paired by type and target, not by quest id. The skin's type 1 quest on 107012
    // therefore dresses both type 1 quests on 103012, leaves the goal count alone, and does not
    // touch the type 2 quest.
    EXPECT_EQ(Specs().TryGetQuestSpec(10300001)->ImageID, 8);
    EXPECT_EQ(Specs().TryGetQuestSpec(10300002)->ImageID, 8);
    EXPECT_EQ(Specs().TryGetQuestSpec(10300003)->ImageID, 0);

    const auto itemsOf = [](int id) { return Specs().TryGetCreationPackBehaviourSpec(id)->GetSerializedRewardIDs(); };
    // Ids inside the skin's result are turned into the event's, so 310701205 becomes 310301205,
    // twice for its rate of 2, while the ordinary id 1100101 passes unchanged.
    EXPECT_THAT(itemsOf(310301201), ElementsAre(310301205, 310301205, 1100101));
    // The skin's "1,x" cannot be read, so the event's own result "1,2" stays in force.
    EXPECT_THAT(itemsOf(310301202), ElementsAre(2));
}

TEST_F(EventSelectionTest, TheSkinBringsItsOwnLureAndTheLastBuildMakesAllReady) {
    magic.listEventSettingSpec = {{"EVENT_LURE_OBJECT_ID", "310301201"}};
    candy.listEventSettingSpec = {{"EVENT_LURE_OBJECT_ID", "310701202"}};
    LoadDesignData();
    // Loading alone is not enough: the specs become ready only once the event data has been built.
    EXPECT_FALSE(Specs().IsReady());
    RunEvent(103, 107);
    EXPECT_TRUE(Specs().IsReady());

    const auto lure = Specs().TryGetObjectSpec(310701202);
    ASSERT_TRUE(lure);
    // Of the skin's chain only the lure object is brought in, so the list for 107012 holds one
    // entry although the chain has two levels.
    EXPECT_THAT(Specs().TryGetObjectChainList(107012), ElementsAre(lure));
}

TEST_F(EventSelectionTest, AnEventWhoseSkinIsNotLoadedGoesWithout) {
    RawDataManager& tables = RawDataManager::Instance();
    RawEventDataContainer winter;
    // Only event 112 gets tables here; skin 107 has none, so the chain must keep its own name and
    // the log must name the absent sheet.
    AddChain(winter, 112001, 1);
    tables.Serialize("repair", winter);
    tables.OverrideDataError("repair");

    Specs().SetCurrentEvent({.id = 112, .skin_id = 107});
    Specs().ForceIOSUpdate();
    EXPECT_EQ(Specs().TryGetObjectSpec(311200101)->SkinName, "chain112001");
    EXPECT_TRUE(services.log.Contains("EVENT_107_SHEET"));
}

TEST_F(EventSelectionTest, TheGuidesOfOtherEventsAreKnownEvenWithNoEvent) {
    Raw_ObjectGeneralSpec& guide = AddChain(candy, 107090, 1, eChainType::NONE, eConsumeType::EVENT_GUIDE)[0];
    guide.farmable = true;
    guide.strIdDesc = 107000002;
    candy.listStringTable = {{.id = 107000002, .English = "Guide"}};
    candy.listCharge = {{.objID = 310709001, .maxChargeCount = 3}};
    candy.listSpawn = {{.objID = 310709001}};
    LoadDesignData();
    // With event 0 nothing is selected, so whatever is found below was gathered from the sheet of
    // an event that is not running.
    RunEvent(0, 0);

    EXPECT_TRUE(Specs().TryGetObjectSpec(107090, 1));
    EXPECT_TRUE(Specs().TryGetChainSpec(107090));
    EXPECT_EQ(Specs().GetEnglishString(107000002), "Guide");
    EXPECT_EQ(Specs().TryGetChargeBehaviourSpec(310709001)->MaxChargeCount, 3);
    // A guide brings its object, chain, texts and charge record, but not its spawn record; the
    // ordinary chain of the same sheet stays out altogether.
    EXPECT_FALSE(Specs().TryGetSpawnBehaviourSpec(310709001));
    EXPECT_FALSE(Specs().TryGetObjectSpec(310701201));
}

}  // namespace
