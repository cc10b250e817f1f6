/*
 * Drives the currency shortage popup through its ways out, and checks the sale's rules and
 * countdown without opening the sale's popup. The sale test feeds the clock, the player's level
 * and a purchase record to the condition controller and reads back which packages are on offer.
 * The countdown test needs no state, as the text depends on the time left alone.
 */
#include "engine/widgets/Label.h"
#include "save/features/OfferRecords.h"
#include "save/player/SUserData.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "shop/popups/PopupBlackFriday.h"
#include "shop/popups/PopupSoftCurrencyShortage.h"
#include "support/NewPlayerTest.h"
#include "ui/popups/PopupManager.h"

namespace {

using OfferPopupsTest = NewPlayerTest;

TEST_F(OfferPopupsTest, TheShortagePopupShowsTheLackingCurrencyAndEitherWayOutCallsBackOnce) {
    Template::Get("Overlays").Instantiate();
    Data().CurUserData()->SetDiamond(12345);
    for (const char* exit : {"close", "buttonConfirm", "back"}) {
        // Both are made anew on each pass, so the count belongs to this popup alone. The callback
        // holds closed by reference, and closed is declared before caller so that it outlives it.
        int closed = 0;
        Owner caller;
        PopupSoftCurrencyShortage::Open(eCurrencyType::GEM_STONE, {caller, [&] { ++closed; }});
        Step(3);
        const auto popup = PopupManager::Instance().GetShowingPopup();
        // The cast gives null when another popup is on top, and the assertion then ends the test
        // before the pointer is used.
        auto* shortage = popup ? dynamic_cast<PopupSoftCurrencyShortage*>(popup.Get()) : nullptr;
        ASSERT_NE(shortage, nullptr) << exit;
        EXPECT_EQ(shortage->Mode(), 3);
        EXPECT_EQ(shortage->Object().FindDescendant("windowDiamond/balance/amount")->GetComponent<Label>()->Text(),
                  "12,345");
        EXPECT_FALSE(shortage->Object().FindDescendant("windowCoin")->IsActive());
        if (std::string_view(exit) == "back") {
            shortage->AndroidBackButton();
        } else {
            shortage->OnButtonClose();
        }
        // The steps give the popup time to finish closing. The second close must then not call
        // back again, and as it goes through the same raw pointer, the popup object has to outlast
        // its own closing.
        Step(30);
        shortage->OnButtonClose();
        EXPECT_EQ(closed, 1) << exit;
    }
}

// The sale's rules: both ends of its time are outside it, and each package has its own levels and days.
TEST_F(OfferPopupsTest, TheSaleOffersEachPackageByItsRules) {
    // The first three rows probe the ends of the sale, noon on the 27th and noon on the 30th: one
    // second after the start already counts. The next two vary the level: 10 leaves only package
    // 3, 31 leaves only packages 1 and 2. The last two vary the days since a purchase: 20 rules
    // out package 1, and 14 rules out package 2 as well.
    const struct {
        DateTime now;
        int level;
        int days;
        bool package1, package2, package3;
    } cases[] = {
        {DateTime(2025, 11, 27, 12, 0, 0), 20, 60, false, false, false},
        {DateTime(2025, 11, 27, 12, 0, 1), 20, 60, true, true, true},
        {DateTime(2025, 11, 30, 12, 0, 0), 20, 60, false, false, false},
        {DateTime(2025, 11, 28), 10, 60, false, false, true},
        {DateTime(2025, 11, 28), 31, 60, true, true, false},
        {DateTime(2025, 11, 28), 20, 20, false, true, true},
        {DateTime(2025, 11, 28), 20, 14, false, false, true},
    };
    for (const auto& sale : cases) {
        // Each row gets its own record, so the purchase marked at the end of one row does not
        // carry over to the next.
        auto record = std::make_shared<MPBlackFridayData>();
        record->sinceLastPurchase = sale.days;
        services.clock.SetUtcNow(sale.now);
        Data().CurUserData()->SetMissionlevel(sale.level);
        BlackFridayConditionController condition;
        condition.Initialize(record);
        condition.CheckPackageCondition();
        const std::string at = sale.now.ToString() + " level " + std::to_string(sale.level);
        EXPECT_EQ(condition.Package(1), sale.package1) << at;
        EXPECT_EQ(condition.Package(2), sale.package2) << at;
        EXPECT_EQ(condition.Package(3), sale.package3) << at;
        // The controller was given this same record, so a second check without a new Initialize
        // has to see the purchase.
        record->isPurchase3 = true;
        condition.CheckPackageCondition();
        EXPECT_FALSE(condition.Package(3)) << "bought: " << at;
    }
}

// The countdown names its two largest units; within the last hour the minutes run from 60 down, never from 0.
TEST_F(OfferPopupsTest, TheSalesCountdownShowsItsTwoLargestUnits) {
    // Smaller units are dropped, not rounded: 1:00:30 reads "1h 0m". Exactly one day already
    // counts as a day, while exactly one hour still reads in minutes.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromDays(2) + TimeSpan(5, 10, 0), "2d 5h"},
        {TimeSpan::FromDays(1), "1d 0h"},
        {TimeSpan(5, 10, 0), "5h 10m"},
        {TimeSpan(1, 0, 30), "1h 0m"},
        {TimeSpan(1, 0, 0), "60m 0s"},
        {TimeSpan(0, 50, 30), "50m 30s"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(PopupBlackFriday::TimeText(left), text) << text;
}

}  // namespace
