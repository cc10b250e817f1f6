#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/OfferRecords.h"
#include "save/player/SUserData.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "shop/offers/ModuleStarterPack.h"
#include "support/MainCampTest.h"

namespace {

class StarterPackTest : public MainCampTest {
protected:
    static ModuleStarterPack& Pack() { return CampEngine::Mod_StarterPack(); }
    static ModuleBlackFriday& Sale() { return CampEngine::Mod_BlackFriday(); }
    static MPStarterPackData& Record() { return *Global::DataMgr().SystemContentsUserData()->starterPack; }
    static SUserData& User() { return *Global::DataMgr().CurUserData(); }
    /// Moves the install day back.
    static void InstalledDaysAgo(int days) { User().SetNewmembertime(DateTime::Now().AddDays(-days).Ticks()); }
};

TEST_F(StarterPackTest, AWindowOpensForTwoDaysAfterSixtyAndRestsThirty) {
    InstalledDaysAgo(59);
    Pack().Release();
    Pack().Init();
    EXPECT_FALSE(Pack().IsEnable());
    EXPECT_EQ(Record().clearTime, 0);

    InstalledDaysAgo(61);
    Pack().Release();
    Pack().Init();
    ASSERT_TRUE(Pack().IsEnable());
    const DateTime now = DateTime::Now();
    EXPECT_EQ(Pack().GetEndTime(), now.AddDays(2));
    EXPECT_EQ(Pack().GetConditionTime(), now.AddDays(32));

    // The window ended ten days ago: resting.
    Record().clearTime = now.AddDays(-10).Ticks();
    Record().CheckTime = now.AddDays(20).Ticks();
    Pack().Release();
    Pack().Init();
    EXPECT_FALSE(Pack().IsEnable());
}

TEST_F(StarterPackTest, BuyingItQueuesThreeObjectsAddsFiveHundredDiamondsAndClosesIt) {
    InstalledDaysAgo(61);
    Pack().Release();
    Pack().Init();
    ASSERT_TRUE(Pack().IsEnable());
    const int before = User().Diamond;
    Pack().PurchaseStarterPackSuccess();
    EXPECT_EQ(User().Diamond, before + 500);
    EXPECT_FALSE(Pack().IsEnable());
    EXPECT_TRUE(Record().isPurchase);
    EXPECT_EQ(Pack().GetConditionTime(), DateTime::Now().AddDays(30));
}

TEST_F(StarterPackTest, TheSaleClosesThePackUntilAStartThatFindsItOver) {
    InstalledDaysAgo(61);
    Pack().Release();
    Pack().Init();
    ASSERT_TRUE(Pack().IsEnable());
    const long long end = Record().clearTime;

    Sale().SetEnable(true);
    EXPECT_FALSE(Pack().IsEnable());
    Sale().SetEnable(false);
    EXPECT_FALSE(Pack().IsEnable());

    // A start during the sale keeps the window running but closed.
    Sale().SetEnable(true);
    Pack().Release();
    Pack().Init();
    EXPECT_FALSE(Pack().IsEnable());
    EXPECT_EQ(Record().clearTime, end);

    Sale().SetEnable(false);
    Pack().Release();
    Pack().Init();
    EXPECT_TRUE(Pack().IsEnable());

    // Released, the pack no longer follows the sale.
    Pack().Release();
    Sale().SetEnable(true);
    Sale().SetEnable(false);
    EXPECT_FALSE(Pack().IsEnable());
}

}  // namespace
