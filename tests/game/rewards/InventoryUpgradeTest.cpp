#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "game/events/passes/LiveEventTest.h"
#include "rewards/inventory/ModuleInventory.h"
#include "rewards/inventory/popups/PopupInventory.h"
#include "rewards/inventory/popups/PopupInventoryPanels.h"
#include "save/player/MPUserBehaviour.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The expansion popup of a player online, with the main camp on the board.
class InventoryUpgradeTest : public LiveEventTest {
protected:
    void SetUp() override { Start({}); }

    static InventoryIslandData& Island() { return *Global::DataMgr().UserBehaviourData()->InventoryIsland; }
};

// The offer is read when the popup opens; should the island's level have moved on since, the tap buys no level, and
// is charged nothing.
TEST_F(InventoryUpgradeTest, AnUpgradeIsChargedOnlyForALevelThatCame) {
    const auto popup = PopupManager::Instance().Show<PopupInventory>(E_Resource::Popup_Inventory);
    ASSERT_TRUE(popup);
    Step();
    SUserData& user = *Global::DataMgr().CurUserData();
    for (const bool isLevelStill : {false, true}) {
        Island().Level = 2;
        user.Coin = 500;
        popup->Expend().Show(false);
        if (!isLevelStill) Island().Level = ModuleInventory::MaxLevel;
        popup->Expend().OnClickUpgrade();
        Step();
        EXPECT_EQ(user.Coin, isLevelStill ? 400 : 500) << isLevelStill;
        EXPECT_EQ(Island().Level, isLevelStill ? 3 : ModuleInventory::MaxLevel) << isLevelStill;
    }
}

}  // namespace
