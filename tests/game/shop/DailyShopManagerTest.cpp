/*
 * Checks that a day's goods are rolled once, kept as text in the key-value store and rolled again
 * only when the day or the stored text calls for it. A new DailyShopManager plays the part of a
 * restart: the store and the clock are shared through the fixture, so a second manager has to find
 * the first one's line-up and purchases there. The last tests cover the text format by itself and
 * a roll that yields no goods.
 */
#include <gtest/gtest.h>

#include "save/containers/MPKeyValuePair.h"
#include "shop/daily/DailyShopManager.h"
#include "support/NewPlayerTest.h"

namespace {

class DailyShopManagerTest : public NewPlayerTest {
protected:
    MPKeyValuePair& Store() { return *Data().KeyValuePair(); }
    // A missing key reads as "<missing>", so that it cannot pass for the empty text of a sold-out
    // day.
    std::string Stored(std::string_view key) {
        const KeyValuePair* pair = Store().GetPair(key);
        return pair ? pair->value : "<missing>";
    }
};

TEST_F(DailyShopManagerTest, ASoldOutDayStaysSoldOutThroughARestartAndTheNextDayRollsAgain) {
    DailyShopManager first;
    first.Initialize();
    ASSERT_FALSE(first.LineUp().empty());
    EXPECT_TRUE(first.IsRefreshed);
    EXPECT_EQ(Stored(DailyShopManager::KEY_ITEMLIST), DailyShopManager::FormatItemList(first.LineUp()));

    // The same day, the same goods.
    DailyShopManager again;
    again.Initialize();
    EXPECT_EQ(again.LineUp(), first.LineUp());
    EXPECT_FALSE(again.IsRefreshed);

    // The slots are copied out first, because SetPurchased takes goods out of the line-up that the
    // loop would otherwise be walking.
    std::vector<int> slots;
    for (const auto& [slot, item] : first.LineUp()) slots.push_back(slot);
    for (const int slot : slots) first.SetPurchased(slot, 0);
    EXPECT_EQ(Stored(DailyShopManager::KEY_ITEMLIST), "");

    DailyShopManager restarted;
    restarted.Initialize();
    EXPECT_TRUE(restarted.LineUp().empty()) << "a sold-out day came back with new goods";
    EXPECT_FALSE(restarted.IsRefreshed);

    // 86400 seconds are one whole day, so the date moves on whatever the hour at which the test's
    // clock stands.
    services.clock.AdvanceSeconds(86400);
    DailyShopManager tomorrow;
    tomorrow.Initialize();
    EXPECT_FALSE(tomorrow.LineUp().empty());
    EXPECT_TRUE(tomorrow.IsRefreshed);
    EXPECT_EQ(tomorrow.NextRefreshDate(), DateTime::Now().Date().AddDays(1));
}

TEST_F(DailyShopManagerTest, ARefreshKeepsTheDayAndItsMidnight) {
    DailyShopManager shop;
    shop.Initialize();
    const DateTime midnight = shop.NextRefreshDate();
    const std::string stamp = Stored(DailyShopManager::KEY_REFRESHED_TIME);
    shop.CheckRefreshed();
    // The hour's gap makes a stamp taken at the time of this refresh differ from the first one, so
    // the comparison below can tell them apart.
    services.clock.AdvanceSeconds(3600);
    shop.RefreshDailyShop();
    EXPECT_TRUE(shop.IsRefreshed);
    EXPECT_EQ(shop.NextRefreshDate(), midnight);
    EXPECT_EQ(Stored(DailyShopManager::KEY_REFRESHED_TIME), stamp);
}

TEST_F(DailyShopManagerTest, AStoredLineUpOrItsStampThatCannotBeReadIsRolledAnew) {
    for (const char* stamp : {"", "soon", "12x"}) {
        Store().SetValue(DailyShopManager::KEY_REFRESHED_TIME, stamp);
        // This text is a marker: finding it again after Initialize would mean that the old list
        // was kept.
        Store().SetValue(DailyShopManager::KEY_ITEMLIST, "1,999999");
        DailyShopManager shop;
        shop.Initialize();
        EXPECT_TRUE(shop.IsRefreshed) << stamp;
        EXPECT_NE(Stored(DailyShopManager::KEY_ITEMLIST), "1,999999") << stamp;
    }
    // A stamp of today without its line-up rolls one too.
    Store().RemoveKey(DailyShopManager::KEY_ITEMLIST);
    DailyShopManager missing;
    missing.Initialize();
    EXPECT_TRUE(missing.IsRefreshed);
    EXPECT_FALSE(missing.LineUp().empty());
}

TEST(DailyShopLineUpTest, TheStoredTextReadsBackAndBadPiecesArePassedOver) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> lineUp;
    };
    // A piece is "slot,item" and pieces are joined by "+". One with a single number, a non-number
    // or three numbers is dropped alone: "1,2,3+5,6" still gives item 6 in slot 5.
    for (const Case& c : {Case{"1,301+2,305", {{1, 301}, {2, 305}}}, Case{"4,12+7", {{4, 12}}}, Case{"", {}},
                          Case{"a,1+3,4", {{3, 4}}}, Case{"1,2,3+5,6", {{5, 6}}}}) {
        const OrderedMap<int, int> parsed = DailyShopManager::ParseItemList(c.text);
        const std::vector<std::pair<int, int>> got(parsed.begin(), parsed.end());
        EXPECT_EQ(got, c.lineUp) << c.text;
    }
    OrderedMap<int, int> lineUp;
    // Slot 2 goes in before slot 1, and the text has to keep that order and not sort by slot.
    lineUp[2] = 305;
    lineUp[1] = 301;
    EXPECT_EQ(DailyShopManager::FormatItemList(lineUp), "2,305+1,301");
}

/// A store whose only slot offers an item that the tables lack, so that every roll yields nothing.
class EmptyRollDailyShopTest : public DesignDataTest {
protected:
    EmptyRollDailyShopTest() {
        rows.iap.listDailyStoreSlotSpec.push_back({.id = 1, .slotSequence = 1, .itemID = 404, .ItemWeight = 10});
        LoadDesignData();
        LoadSavedState();
    }
};

TEST_F(EmptyRollDailyShopTest, AnEmptyRollReplacesAnEarlierDaysGoods) {
    MPKeyValuePair& store = *Data().KeyValuePair();
    // This stamp is readable but two days old, so the goods beside it have expired. The empty roll
    // must still overwrite "1,101", or the next start could take it for the current line-up.
    store.SetValue(DailyShopManager::KEY_REFRESHED_TIME, std::to_string(DateTime::Now().AddDays(-2).Ticks()));
    store.SetValue(DailyShopManager::KEY_ITEMLIST, "1,101");
    DailyShopManager shop;
    shop.Initialize();
    EXPECT_TRUE(shop.LineUp().empty());
    ASSERT_NE(store.GetPair(DailyShopManager::KEY_ITEMLIST), nullptr);
    EXPECT_EQ(store.GetPair(DailyShopManager::KEY_ITEMLIST)->value, "") << "an earlier day's goods would come back";

    DailyShopManager restarted;
    restarted.Initialize();
    EXPECT_TRUE(restarted.LineUp().empty());
}

}  // namespace
