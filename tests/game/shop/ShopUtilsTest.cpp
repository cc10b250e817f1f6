/*
 * Checks how the shop works out prices, purchase counts, unlock flags, mission locks and the
 * number of eggs a player can buy now. ShopUtils takes a spec, while its progress lives in the
 * player's data: counts and flags as text in the key-value store, missions and money in the user
 * data. The tests write that data through the fixture, call ShopUtils, then look at the answer and
 * often at the stored text too, because a read can rewrite it.
 */
#include <gtest/gtest.h>

#include "data/specs/shops/DailyStoreSpecs.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "shop/ShopUtils.h"
#include "support/NewPlayerTest.h"

namespace {

class ShopUtilsTest : public NewPlayerTest {
protected:
    MPKeyValuePair& Store() { return *Data().KeyValuePair(); }
    SUserData& User() { return *Data().CurUserData(); }

    // Each spec made here has the same ObjectID, and the store's keys are built from it, so all of
    // them share one purchase count and one unlock flag within a test.
    static EggShopSpec Egg(int initial, int step, int middle, int middleStep, int max) {
        EggShopSpec spec;
        spec.ObjectID = 1500201;
        spec.CurrencyType = eCurrencyType::GEM_STONE;
        spec.InitialPrice = initial;
        spec.InitialPrice_Increment = step;
        spec.MiddlePrice = middle;
        spec.MiddlePrice_Increment = middleStep;
        spec.MaxPrice = max;
        return spec;
    }

    void SetMissions(int level, int bonus) {
        User().Missionlevel = level;
        User().BonusMissionLevel = bonus;
    }
};

TEST_F(ShopUtilsTest, TieredPriceClimbsByItsStepsUpToTheCap) {
    const EggShopSpec egg = Egg(10, 5, 20, 10, 45);
    std::vector<int> prices;
    for (int purchase = 0; purchase < 7; ++purchase) {
        // The price is read before the count goes up, so entry n is the price after n purchases.
        // It climbs by 5 from 10 until it reaches the middle price of 20, then by 10; after 40 the
        // next step would give 50, which the cap turns into 45.
        prices.push_back(ShopUtils::GetEggCost(egg));
        ShopUtils::SetIncrementEggPurchaseCount(egg);
    }
    EXPECT_EQ(prices, (std::vector<int>{10, 15, 20, 30, 40, 45, 45}));
    EXPECT_EQ(Store().TryGetValue("eggboughtcount1500201"), "7");

    // A start above the cap is capped from the first purchase on.
    const EggShopSpec dear = Egg(60, 5, 20, 10, 45);
    EXPECT_EQ(ShopUtils::GetEggCost(dear), 45);
}

TEST_F(ShopUtilsTest, DailyStorePriceRisesByOneStepUpToTheMaximum) {
    DailyStoreItem item;
    item.ObjectID = 1100101;
    item.InitialPrice = 10;
    item.IncreasePrice = 7;
    item.MaxPrice = 30;
    std::vector<int> prices;
    for (int purchase = 0; purchase < 5; ++purchase) {
        prices.push_back(ShopUtils::GetDailyStoreCost(item));
        ShopUtils::SetIncrementDailyStorePurchaseCount(item);
    }
    // The fourth price would be 10 + 3 * 7 = 31, and the maximum holds it at 30.
    EXPECT_EQ(prices, (std::vector<int>{10, 17, 24, 30, 30}));
}

TEST_F(ShopUtilsTest, UnreadableValuesAreRepairedAndFlagsReadOnlyOne) {
    const EggShopSpec egg = Egg(10, 5, 20, 10, 45);
    struct Case {
        const char* stored;
        int read;
        const char* afterRead;
        const char* afterIncrement;
    };
    for (const Case& c : {Case{"abc", 0, "0", "1"}, Case{"4", 4, "4", "5"}, Case{"", 0, "0", "1"}}) {
        Store().SetValue("eggboughtcount1500201", c.stored);
        EXPECT_EQ(ShopUtils::GetEggPurchaseCount(egg), c.read) << c.stored;
        EXPECT_EQ(Store().GetPair("eggboughtcount1500201")->value, c.afterRead) << c.stored;
        // The read above may have repaired the stored text, so the raw value is planted again: the
        // increment has to cope with it by itself. For "abc" it counts from 0 and stores "1".
        Store().SetValue("eggboughtcount1500201", c.stored);
        ShopUtils::SetIncrementEggPurchaseCount(egg);
        EXPECT_EQ(Store().GetPair("eggboughtcount1500201")->value, c.afterIncrement) << c.stored;
    }
    // With no key at all the increment creates it and counts the first purchase.
    Store().RemoveKey("eggboughtcount1500201");
    ShopUtils::SetIncrementEggPurchaseCount(egg);
    EXPECT_EQ(Store().TryGetValue("eggboughtcount1500201"), "1");

    // Only "1" means unlocked. Another number reads as locked and, unlike an unreadable count,
    // stays in the store as it was.
    Store().SetValue("eggunlock1500201", "2");
    EXPECT_FALSE(ShopUtils::GetEggUnlockStatus(egg));
    EXPECT_EQ(Store().TryGetValue("eggunlock1500201"), "2");
    EXPECT_FALSE(ShopUtils::IsPurchasedOneTimeItem("pack_1"));
    EXPECT_EQ(Store().TryGetValue("ONETIME_pack_1"), "0");
    ShopUtils::SetEggUnlockStatus(egg);
    EXPECT_TRUE(ShopUtils::GetEggUnlockStatus(egg));
}

TEST_F(ShopUtilsTest, MissionLockCountsTheBonusMissionsToo) {
    EggShopSpec egg = Egg(10, 5, 20, 10, 45);
    egg.UnlockMissionCount = 5;
    SetMissions(4, 2);
    EXPECT_EQ(ShopUtils::GetRemainingMissionCount(5), 1);
    EXPECT_TRUE(ShopUtils::GetEggLockConditionStatus(egg));
    SetMissions(5, 2);
    EXPECT_FALSE(ShopUtils::GetEggLockConditionStatus(egg));
    // A spec that asks for no missions is open even to a player at level 0 of both kinds.
    egg.UnlockMissionCount = 0;
    SetMissions(0, 0);
    EXPECT_FALSE(ShopUtils::GetEggLockConditionStatus(egg));

    DecoShopSpec deco;
    deco.ID = 3;
    deco.Unlockobjcreatureid = 2502901;
    EXPECT_TRUE(ShopUtils::GetDecorationLockConditionStatus(deco));
    User().Missionlevel = 5;
    Data().UserExperienceData()->AddNewDiscovered(2502901);
    EXPECT_FALSE(ShopUtils::GetDecorationLockConditionStatus(deco));
}

TEST_F(ShopUtilsTest, BuyableEggsNeedTheMoneyAndLeaveOutEggsTheShopDoesNotList) {
    // Far enough for every mission lock; the last three shipped eggs wait for their creatures.
    SetMissions(40, 1);
    User().Coin = 0;
    User().Diamond = 0;
    EXPECT_EQ(ShopUtils::GetBuyableEggCount(), 0);
    EXPECT_FALSE(ShopUtils::CheckBuyableEggExisted());

    User().Diamond = 4;
    EXPECT_EQ(ShopUtils::GetBuyableEggCount(), 0);
    // No egg could be bought with 4 diamonds and three can with 5, so each of the three costs
    // exactly 5. Each egg is weighed against the whole balance by itself, not against what the
    // others would leave. These counts rest on the shipped egg specs and change with them.
    User().Diamond = 5;
    EXPECT_EQ(ShopUtils::GetBuyableEggCount(), 3);

    User().Coin = 100000;
    User().Diamond = 100000;
    EXPECT_EQ(ShopUtils::GetBuyableEggCount(), 11);
    Data().UserExperienceData()->AddNewDiscovered(2502901);
    EXPECT_EQ(ShopUtils::GetBuyableEggCount(), 12);
    EXPECT_TRUE(ShopUtils::CheckBuyableEggExisted());
}

}  // namespace
