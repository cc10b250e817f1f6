/*
 * Checks shop offers, prices and timed passes against hand-written rows, a settable clock and the
 * player's save data. The fixture hands its save objects to the data manager and keeps the shared
 * pointers, so a test can change the player's state after the build and see the next lookup follow
 * it. Offers are fixed by `LoadDesignData`, whereas the passes and random boxes also depend on the
 * time or purchase tier at the moment they are asked for.
 */
#include <set>

#include "base/time/Clock.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/passes/WeeklyPassSpec.h"
#include "data/specs/seasons/LumoraCollectionSpecs.h"
#include "data/specs/shops/DailyStoreSpecs.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/MPInAppPurchaseData.h"
#include "save/player/MPUserExperienceData.h"
#include "support/DesignDataTest.h"

namespace {

class ShopsAndPassesTest : public DesignDataTest {
protected:
    ShopsAndPassesTest() {
        Global::DataMgr().SetSystemContentsUserData(contents);
        Global::DataMgr().SetInappPurchaseData(purchases);
        Global::DataMgr().SetUserExperienceData(std::make_shared<MPUserExperienceData>());
    }

    std::shared_ptr<MPSystemContentsData> contents = std::make_shared<MPSystemContentsData>();
    std::shared_ptr<MPInAppPurchaseData> purchases = std::make_shared<MPInAppPurchaseData>();
};

TEST_F(ShopsAndPassesTest, TheFirstPriceStaysExceptAgainstAPack) {
    // The second row repeats item id 1 and is left out whole, so its product id "dropped" never
    // gets a price.
    rows.iap.listDiamondStore = {{.iid = 1, .price = "1", .pid_aos = "shared"},
                                 {.iid = 1, .price = "2", .pid_aos = "dropped"},
                                 {.iid = 2, .category = 3, .price = "3", .pid_aos = "quillmara_diamondpass_usd_10"}};
    rows.iap.ListStarterPackShops = {{{.iid = 9, .price = "4", .pid_aos = "old"}},
                                     {{.iid = 9, .price = "5", .pid_aos = "shared"}}};
    LoadDesignData();

    // The diamond shop set this price to "1" first, but a starter pack with the same product id
    // overrides it with "5".
    EXPECT_EQ(Specs().TryGetIAPPrice("shared"), "5");
    EXPECT_EQ(Specs().TryGetIAPPrice("dropped"), std::nullopt);
    EXPECT_EQ(Specs().TryGetIAPPrice("quillmara_diamondpass_usd_10"), "3");
    // Both pack sheets hold item 9, and the later sheet's product id is the one kept.
    EXPECT_EQ(Specs().GetStarterPackPid(9), "shared");
    // Category 3 puts the pass into the subscription list, which leaves one row for the normal
    // list.
    EXPECT_EQ(Specs().TryGetNormalDiamondShopList().size(), 1u);
    EXPECT_EQ(Specs().TryGetSubscriptionDiamondShopList_IOS().size(), 1u);
}

TEST_F(ShopsAndPassesTest, OffersGoByTheirItemIdAndTheFirstRowStays) {
    rows.iap.listObjectStoreSpec = {{.id = 7, .iid = 1001, .oid = 5}, {.id = 8, .iid = 1001, .oid = 6}};
    rows.iap.listEggStore = {{.id = 1, .iid = 2500101, .seq = 1}, {.id = 2, .iid = 2500101, .seq = 2}};
    rows.iap.listPremiumLand = {{.iid = 40, .price = "1.99", .pid_aos = "land"},
                                {.iid = 40, .price = "2.99", .pid_aos = "land_again"}};
    rows.creatureCamp.CCDecoStores = {{{.id = 1, .iid = 31, .oid = 100}}};
    LoadDesignData();

    EXPECT_EQ(Specs().TryGetObjectShopSpec(1001)->objectID, 5);
    // The number 7 is only the row's own id; offers are keyed by `iid`, so it finds nothing.
    EXPECT_EQ(Specs().TryGetObjectShopSpec(7), nullptr);
    EXPECT_EQ(Specs().TryGetEggShopSpec(2500101)->ID, 1);
    EXPECT_EQ(Specs().TryGetIAPPrice("land"), "1.99");
    EXPECT_EQ(Specs().TryGetIAPPrice("land_again"), std::nullopt);

    // A rebuild keeps the creature camp's offers and adds only the new ones.
    rows.creatureCamp.CCDecoStores = {{{.id = 1, .iid = 31, .oid = 200}}, {{.id = 2, .iid = 32, .oid = 300}}};
    LoadDesignData();
    EXPECT_EQ(Specs().TryGetDecoShopSpec(31)->ObjectID, 100);
    EXPECT_EQ(Specs().TryGetDecoShopSpec(32)->ObjectID, 300);
}

TEST_F(ShopsAndPassesTest, TheDailyStoreOffersOnlyWhatThePlayerMaySee) {
    rows.iap.listDailyStoreItem = {
        {.itemID = 1, .objectID = 10}, {.itemID = 1, .objectID = 20}, {.itemID = 2, .showlimitObjectID = 1100101}};
    rows.iap.listDailyStoreSlotSpec = {{1, 1, 99, 1000}, {2, 2, 2, 1}, {3, 1, 1, 1}};
    LoadDesignData();

    EXPECT_EQ(Specs().TryGetDailyStoreItem(1)->ObjectID, 10);
    // Item 99 has no row, for all its weight of 1000, and item 2 is withheld by its show limit, as
    // this player's experience data is empty. Only item 1 is left, in slot 1.
    EXPECT_EQ(Specs().TryGetNewItemList(), (OrderedMap<int, int>{{1, 1}}));
}

TEST_F(ShopsAndPassesTest, FireflyBoxesFollowThePurchaseTier) {
    for (const int id : {2001, 2002, 2005}) rows.iap.listFireflyMagicBox.push_back({.iid = id, .isAvailable = 1});
    rows.iap.listFireflyMagicBox.push_back({.iid = 2010});
    LoadDesignData();
    const auto boxesDrawnAt = [this](int tier) {
        // The tier is read at draw time, so no rebuild is needed between the two groups. Repeating
        // the draw collects the full set of boxes a tier can give.
        purchases->tier = tier;
        std::set<int> ids;
        for (int i = 0; i < 100; ++i) ids.insert(Specs().TryGetRandomFireflyMagicBoxSpec()->IID);
        return ids;
    };

    // Box 2005 must not appear at tier 0, and box 2010, which is not marked available, must not
    // appear at either tier.
    EXPECT_EQ(boxesDrawnAt(0), (std::set{2001, 2002}));
    EXPECT_EQ(boxesDrawnAt(4), (std::set{2001, 2002, 2005})) << "a box that is not on sale gives way to any other";
}

TEST_F(ShopsAndPassesTest, TheDiamondPassFollowsTheCalendar) {
    rows.diamondPass.listSeasonMilestoneSpec12 = {{.id = 2, .sqID = 20}, {.id = 1, .sqID = 10}};
    // The January rows straddle the change of schedule at midnight on the 15th, where the season
    // number goes from 60 to 61 with the same start. On 13 April the March season has ended, on
    // the 12th at 11:00, so season 64 is already shown as waiting for the 15th. The March row must
    // stay last, because the checks after the loop use the clock and build it leaves behind.
    const struct {
        DateTime now;
        int uid;
        DateTime start;
        DiamondPassSpec::DIAMOND_PASS_STATUS status;
    } cases[] = {
        {{2021, 6, 20}, 4, {2021, 6, 15, 12}, DiamondPassSpec::DIAMOND_PASS_ING},
        {{2026, 1, 14}, 60, {2026, 1, 15, 12}, DiamondPassSpec::DIAMOND_PASS_WAIT},
        {{2026, 1, 15}, 61, {2026, 1, 15, 12}, DiamondPassSpec::DIAMOND_PASS_WAIT},
        {{2026, 4, 13}, 64, {2026, 4, 15, 12}, DiamondPassSpec::DIAMOND_PASS_WAIT},
        {{2026, 3, 20}, 63, {2026, 3, 15, 12}, DiamondPassSpec::DIAMOND_PASS_ING},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.now.ToString());
        // The clock has to be set before the build, so that the seasons are laid out for the date
        // under test.
        services.clock.SetUtcNow(expected.now);
        LoadDesignData();
        const auto season = Specs().TryGetScheduledDiamondPassSpec();
        EXPECT_EQ(season->uid, expected.uid);
        EXPECT_EQ(season->CurrentTime.dateStart, expected.start);
        EXPECT_EQ(season->Status, expected.status);
    }

    contents->diamondPass->uid = 75;
    // A saved season number of 75, ahead of the calendar's 63, blocks the normal lookup; the
    // variant without the check still finds the March season.
    EXPECT_EQ(Specs().TryGetScheduledDiamondPassSpec(), nullptr);
    const auto march = Specs().TryGetScheduledDiamondPassSpec_WithoutCheckUID();
    EXPECT_EQ(march->CurrentTime.dateEnd, DateTime(2026, 4, 12, 11));
    // Milestones are ordered by id, not by row: id 1 stands second in the table but comes first
    // here with its quest 10.
    EXPECT_EQ(march->listMilestones.at(0)->qid, 10);
}

TEST_F(ShopsAndPassesTest, TheWeeklyPassMovesOnOneTickAfterItsEnd) {
    LoadDesignData();
    services.clock.SetUtcNow({2026, 4, 22});
    const auto first = Specs().TryGetScheduledWeeklyPassSpec();
    EXPECT_NE(first->TryGetQuestSpec(first->Milestones.at(9)->qid), nullptr);

    const DateTime end(2026, 4, 24, 12);
    services.clock.SetUtcNow(end);
    // The end moment itself still belongs to the running pass. The next pass takes over one tick
    // later, and once the schedule has run out the lookup returns null.
    EXPECT_EQ(first->GetStatus(), WeeklyPassSpec::StatusType::Running);
    services.clock.SetUtcNow(end.AddTicks(1));
    EXPECT_EQ(Specs().TryGetScheduledWeeklyPassSpec()->uid, 1);
    services.clock.SetUtcNow({2026, 5, 2});
    EXPECT_EQ(Specs().TryGetScheduledWeeklyPassSpec(), nullptr);
}

TEST_F(ShopsAndPassesTest, ACollectionSeasonLastsUntilItsReset) {
    // The number reads as year, month, day, hour and minute, here 28 June 2026 at 12:00.
    const LumoraCollectionSeasonSpec season{.ResetAtUTC = LumoraCollectionSeasonSpec::ParseCsvDate(202606281200)};
    services.clock.SetUtcNow({2026, 6, 25, 12});
    // Exactly three days remain, which is still enough for a new user; one second later it is not.
    EXPECT_TRUE(season.HasEnoughTimeLeftForNewUser());
    services.clock.SetUtcNow({2026, 6, 25, 12, 0, 1});
    EXPECT_FALSE(season.HasEnoughTimeLeftForNewUser());
    services.clock.SetUtcNow({2026, 6, 28, 12});
    EXPECT_FALSE(season.IsActive());
    // The digits give month 13, which must be rejected instead of rolling over into the next year.
    EXPECT_THROW(LumoraCollectionSeasonSpec::ParseCsvDate(202613011200), std::out_of_range);
}

}  // namespace
