/*
 * Checks how temple objects are tallied by level when they come in directly, from floating bubbles
 * or from inventory cells. The fixture puts a temple chain of seven levels beside a foreign chain
 * of two and loads both before a test body runs, so ids made from either can be told apart. Each
 * test starts with an empty tally.
 */
#include "analytics/sources/AncientTempleEventEndData.h"
#include "save/objects/SFloatingData.h"
#include "support/DesignDataTest.h"
#include "support/DesignRows.h"

namespace {

class AncientTempleEventEndDataTest : public DesignDataTest {
protected:
    AncientTempleEventEndDataTest() {
        AddChain(rows.base, AncientTempleEventEndData::TempleChainID, 7);
        AddChain(rows.base, 3005, 2);
        LoadDesignData();
    }

    static int Temple(int level) { return Utils::MakeObjectID(AncientTempleEventEndData::TempleChainID, level, true); }

    static std::shared_ptr<SCampObjectData> Object(int objectID) {
        auto object = std::make_shared<SCampObjectData>();
        object->ObjectID = objectID;
        return object;
    }

    AncientTempleEventEndData end;
};

TEST_F(AncientTempleEventEndDataTest, LevelsBeyondSixRaiseOnlyTheHighest) {
    end.SetObject(2, 4);
    end.SetObject(7);
    end.SetObject(1);
    EXPECT_EQ(end.Lv2Count, 4);
    EXPECT_EQ(end.Lv1Count, 1);
    EXPECT_EQ(end.Lv6Count, 0);
    EXPECT_EQ(end.MaxLevel, 7);
}

TEST_F(AncientTempleEventEndDataTest, OverlappingObjectsCountUpToTheFirstForeignOne) {
    auto bubble = std::make_shared<SFloatingData>();
    const int foreign = Utils::MakeObjectID(3005, 1, true);
    bubble->ObjectDatas = {Object(Temple(1)), Object(foreign), Object(Temple(3))};
    // The main list passes over the foreign object and goes on, so levels 1 and 3 both count. The
    // overlapping list stops at it, so just the first of its two level 2 objects does.
    bubble->OverlappingData = {Object(Temple(2)), Object(foreign), Object(Temple(2))};
    end.SetObjectFromFloatingData({bubble, nullptr});
    EXPECT_EQ(end.Lv1Count, 1);
    EXPECT_EQ(end.Lv3Count, 1);
    EXPECT_EQ(end.Lv2Count, 1);
    EXPECT_EQ(end.MaxLevel, 3);
}

TEST_F(AncientTempleEventEndDataTest, InventoryCellsCountEachStoredObject) {
    OrderedMap<int, RecordList<SCampObjectData>> inventory;
    inventory[Temple(2)] = {Object(Temple(2)), Object(Temple(2)), Object(Temple(2)), Object(Temple(2))};
    inventory[Utils::MakeObjectID(3005, 2, true)] = {Object(Utils::MakeObjectID(3005, 2, true))};
    inventory[9999999] = {Object(9999999)};
    // The foreign cell and the cell in neither chain must leave MaxLevel at 2.
    end.SetObjectFromInventory(inventory);
    EXPECT_EQ(end.Lv2Count, 4);
    EXPECT_EQ(end.MaxLevel, 2);
}

}  // namespace
