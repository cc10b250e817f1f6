/*
 * Builds camp layouts from hand-written land, unlock and setting rows and checks the areas,
 * islands and event records that come out. Each test fills `rows`, calls `LoadDesignData`, and
 * then reads through `Specs()`. Event layouts need two further steps in order: `SetCurrentEvent`
 * chooses the event and skin, and `ReInitEventData` builds from that choice. Specs are fetched
 * again after a rebuild, so that the assertions see the new build.
 */
#include "core/board/CampType.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/events/EventInfo.h"
#include "save/DataManager.h"
#include "save/player/MPUserBehaviour.h"
#include "support/DesignDataTest.h"

namespace {

class CampLayoutTest : public DesignDataTest {
protected:
    template <typename Row>
    static void AddLand(std::vector<Row>& land, int area, std::initializer_list<Vec2Int> cells) {
        for (const Vec2Int cell : cells) land.push_back({.coordX = cell.x, .coordY = cell.y, .areaSeq = area});
    }
};

TEST_F(CampLayoutTest, TheMainCampSortsItsCellsByAreaNumber) {
    auto& land = rows.mainCamp.listLand;
    AddLand(land, 1, {{0, 0}, {2, 0}, {1, 1}});
    AddLand(land, 2, {{4, 0}, {6, 0}});
    AddLand(land, 9000, {{9, 14}, {7, 12}, {8, 12}});
    AddLand(land, 9999, {{39, 59}});
    AddLand(land, 10002, {{3, 3}});
    AddLand(land, 11112, {{21, 20}, {20, 21}});
    rows.mainCamp.listLandUnlock = {{.areaSeq = 1, .requiredPower = 5}, {.areaSeq = 1, .requiredPower = 8}};
    LoadDesignData();

    const auto camp = Specs().CampSpec();
    // The size is the highest coordinate plus one: the lone cell at (39, 59) makes a camp of 40 by
    // 60.
    EXPECT_EQ(Vec2Int(camp->CampWidth, camp->CampHeight), Vec2Int(40, 60));
    EXPECT_EQ(CampEngineConfig::MissionIslandOrigin(), Vec2Int(7, 12));
    // An island's corner takes the lowest x and the lowest y separately. Cells (21, 20) and (20,
    // 21) therefore give (20, 20), which is not itself a cell of the area.
    EXPECT_EQ(camp->GetInventoryIslandAreaCoord(), Vec2Int(20, 20));
    EXPECT_EQ(camp->GetTreasureIslandAreaCoord(), CampSpec::NoIsland);
    EXPECT_TRUE(camp->IsPremiumArea(3, 3));
    EXPECT_FALSE(camp->IsPremiumArea(1, 1));
    // Area 1 has two unlock rows, with powers 5 and 8, and the count from the second is the one
    // expected.
    EXPECT_EQ(camp->GetAreaData(1)->GetOpenConditionCount(), 8);
    EXPECT_EQ(camp->GetAreaData(1)->GetPositionCellForUI().Coodinate, Vec2Int(1, 1));
    // Cells (4, 0) and (6, 0) are equally far from their middle at (5, 0), which is not a cell;
    // the first listed is expected.
    EXPECT_EQ(camp->GetAreaData(2)->GetPositionCellForUI().Coodinate, Vec2Int(4, 0));
    EXPECT_EQ(camp->GetAreaData(11112)->Cells.size(), 2u);
    EXPECT_EQ(Specs().GetAreaData(eCampType::MAIN, 77), camp->GetAreaData(77));
    EXPECT_FALSE(camp->GetPremiumAreaData(10002)->IsThisPremiumLand(10002));

    Global::DataMgr().SetUserBehaviourData(std::make_shared<MPUserBehaviour>());
    Global::DataMgr().UserBehaviourData()->InventoryIsland->CheckTutorial = true;
    // The tutorial flag lives in the save data, so the layout has to be built again before the
    // fetch cells and areas can reflect it.
    LoadDesignData();
    EXPECT_EQ(Specs().CampSpec()->FetchCells.size(), 2u);
    EXPECT_EQ(Specs().CampSpec()->Areas.size(), 2u);
}

TEST_F(CampLayoutTest, AnEventKeepsItsLayoutUnderASkin) {
    RawEventDataContainer& event = rows.events[eSheetType::EVENT_101_SHEET];
    event.listLand = {
        {.areaSeq = 3, .objectID = 310170101}, {.areaSeq = 1001, .objectID = 310270101}, {.areaSeq = 9999}};
    event.listLandUnlock = {{1, 3, "A", 1}, {2, 3, "B", 2}};
    event.listEventSettingSpec = {{"EVENT_UNIQUE_ID", "42"},
                                  {"EVENT_UNIQUE_ID", "43"},
                                  {"EGG_HOLDER_1", "1"},
                                  {"EVENT_LURE_OBJECT_ID", "abc"},
                                  {"EVENT_CAMERA_BOUND_MIN_X", "7"}};
    event.listRewardSpec = {{.tier = 1, .pt = 10, .rwd = 100}};
    event.listEventOnetimeOfferSpec = {{.iid = 5, .price = "1.99", .pid_aos = "five"}, {.iid = 5}, {.iid = 7}};
    RawEventDataContainer& skin = rows.events[eSheetType::EVENT_102_SHEET];
    skin.listEventSettingSpec = {{"EVENT_UNIQUE_ID", "9"}, {"EGG_HOLDER_1", "2"}, {"EGG_HOLDER_2", "3"}};
    skin.listRewardSpec = {{.tier = 1, .pt = 99, .rwd = 200}, {.tier = 4}};
    skin.listEventOnetimeOfferSpec = {{.iid = 5, .bonusCount_1 = 1, .bonusID_2 = 300, .bonusCount_2 = 3}};
    LoadDesignData();
    // The skin may change what the event's cells and rewards hold, but areas, points and settings
    // must still come from sheet 101.
    Specs().SetCurrentEvent({.id = 101, .skin_id = 102});
    Specs().ReInitEventData();

    const auto camp = Specs().GetEventCampSpec();
    EXPECT_TRUE(camp->IsGoalArea(1001));
    // Both unlock rows name area 3: the image stays that of the first row, "A", while the category
    // is that of the second, 2.
    EXPECT_EQ(camp->GetTileImageID(3), "A");
    EXPECT_EQ(camp->GetAreaData(3)->AreaCategory, 2);
    // The event's own EGG_HOLDER_1 is 1 and the skin's is 2; the cell placed as 310170101 ends up
    // holding the skin's 2. The goal cell below keeps its object id as written.
    EXPECT_EQ(camp->GetAreaData(3)->Cells.at(0).ObjectID, 2);
    EXPECT_EQ(camp->GetGoalAreaData(1001)->Cells.at(0).ObjectID, 310270101);

    // The first of the two EVENT_UNIQUE_ID rows counts, and the skin's 9 does not replace it.
    EXPECT_EQ(camp->EventSetting->EventUID(), 42);
    // The skin's second egg holder does not reach the event's own settings, and the lure "abc",
    // not being a number, reads as 0.
    EXPECT_EQ(camp->EventSetting->EventEggHolder_2(), 0);
    EXPECT_EQ(camp->EventSetting->EventLureObjectID(), 0);
    EXPECT_EQ(camp->EventSetting->EventCameraMinSize(), Vec2Int(-2600, 0));

    // Tiers are the event's, so the skin's tier 4 adds nothing. For tier 1 the points stay 10 and
    // only the reward changes, from 100 to the skin's 200.
    ASSERT_EQ(camp->tierRewardSpec.TierRewards.size(), 1u);
    EXPECT_EQ(camp->tierRewardSpec.TierRewards[0]->Point, 10);
    EXPECT_EQ(camp->tierRewardSpec.TierRewards[0]->RewardID, 200);
    EXPECT_EQ(Specs().TryGetEventOnetimeOfferSpecs().size(), 1u) << "reading stops at a repeated id";
    // The skin's row for offer 5 has a count but no id in its first bonus slot, so that slot
    // yields no item and the second slot's object 300 comes first.
    EXPECT_EQ(Specs().TryGetventOnetimeOfferSpecByPID("five")->Items.at(0).ObjectID, 300);
    EXPECT_EQ(Specs().TryGetIAPPrice("five"), "1.99");
    EXPECT_TRUE(Specs().IsReady());
}

TEST_F(CampLayoutTest, TheEventShopStopsReadingAtARepeatedId) {
    EXPECT_TRUE(Specs().TryGetEventShopList().empty());
    EXPECT_EQ(Specs().TryGetEventShopSpec(5), nullptr);
    RawEventDataContainer& event = rows.events[eSheetType::EVENT_101_SHEET];
    event.listEventStore = {{.iid = 5, .oid = 50}, {.iid = 6}, {.iid = 5, .oid = 51}, {.iid = 7}};
    event.listEventOnetimeOfferSpec = {{.iid = 1, .pid_aos = "same"}, {.iid = 2, .pid_aos = "same"}};
    LoadDesignData();
    Specs().SetCurrentEvent({.id = 101});
    Specs().ReInitEventData();

    const auto shop = Specs().TryGetEventShopList();
    // Reading ends at the second row with id 5, so the shop holds 5 and 6, and the otherwise valid
    // row 7 is never reached.
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[0]->objectID, 50);
    EXPECT_EQ(shop[1]->id, 6);
    EXPECT_EQ(Specs().TryGetEventShopSpec(7), nullptr);
    EXPECT_TRUE(services.log.Contains("ObjectShopSpec 중복된 ID가 존재합니다. [ID:5]"));
    // Two offers share one product id, and the lookup keeps the earlier.
    EXPECT_EQ(Specs().TryGetventOnetimeOfferSpecByPID("same")->IID, 1);
}

TEST_F(CampLayoutTest, TheCreatureCampFindsItsDioramasAndKeepsItsRecordsThroughARebuild) {
    RawSubCCDataContainer& table = rows.creatureCamp;
    AddLand(table.CCLands, 1, {{2, 1}, {5, 5}, {1, 1}});
    AddLand(table.CCLands, 2, {{0, 0}, {3, 1}});
    AddLand(table.CCLands, 10101, {{9, 9}});
    table.CCLandUnlocks = {{.areaSeq = 1, .areaCategory = 100}};
    table.CCDioramaSpecs = {{0, "2", ""}, {4, "1,x,3", "7,7"}};
    table.CreatureObjSpecs = {{.objID = 1, .dyeColor = "ff0000"}, {.objID = 2, .dyeColor = "a,b,c"}};
    LoadDesignData();
    // The changed colour must not show up after the second build: a creature object's record, once
    // made, is kept as it was.
    table.CreatureObjSpecs[0].dyeColor = "00ff00";
    LoadDesignData();

    const auto camp = Specs().CreatureCampSpec();
    EXPECT_EQ(camp->GetAreaData(10101), nullptr);
    // The centre is the middle of the bounding box: x and y both run from 1 to 5 in area 1, giving
    // (3, 3). Area 10101 has no area data, and its cell (9, 9) must not stretch the box.
    EXPECT_EQ(camp->GetDioramaCenter({1, 10101}), Vec2Int(3, 3));
    EXPECT_EQ(camp->GetDioramaCenter({2}), Vec2Int(3, 1));
    // Area 1 counts as a diorama through its unlock row of category 100; area 2 has no such row.
    EXPECT_TRUE(camp->IsDioramaArea(5, 5));
    EXPECT_FALSE(camp->IsDioramaArea(3, 1));
    EXPECT_EQ(Specs().TryGetDioramaSpec(2), nullptr);
    EXPECT_EQ(Specs().TryGetDioramaAreaCount(4), 2);
    EXPECT_EQ(Specs().TryGetCreatureObjectSpec(1)->DyeColor_1, "ff0000");
    // Three colours are not a usable value, so the default colour is expected instead of "a".
    EXPECT_EQ(Specs().TryGetCreatureObjectSpec(2)->DyeColor_0, "fff8e2");
}

}  // namespace
