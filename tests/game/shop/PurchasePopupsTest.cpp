/*
 * Checks how the shop turns remaining seconds into countdown text, and how its cells react to
 * product records, popups and the store's readiness notice. The countdown cases call static
 * formatters and need only the loaded design data. The cell cases instantiate a template, bind a
 * record through SetData and read the cell's state, calling Step where popups or destroyed objects
 * need frames to pass. Cells listen to the one NotificationInitialize signal of Global::IAPMgr(),
 * so its listener count and the order of binding and emitting matter.
 */
#include <gtest/gtest.h>

#include "core/Global.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/templates/Template.h"
#include "shop/InAppPurchaser.h"
#include "shop/cells/ShopDiamondSlots.h"
#include "shop/cells/ShopSubscriptionSlots.h"
#include "shop/popups/PopupItemDescription.h"
#include "shop/popups/PopupPurchaseEggPieceBox.h"
#include "support/DesignDataTest.h"
#include "support/MainCampTest.h"
#include "ui/popups/PopupManager.h"

namespace {

/// Times are written with the shipped words for their units.
class PurchasePopupsTest : public DesignDataTest {
protected:
    PurchasePopupsTest() { LoadShippedDesignData(); }
};

TEST_F(PurchasePopupsTest, TheFireflyBoxCountsDownInHoursMinutesOrSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // At most two units show, the largest first: 3725 is 1 h, 2 min and 5 s, and the 5 s are
    // dropped. A time already past reads as zero, not as a negative number.
    for (const Case& c : {Case{3725, "1h 2m"}, Case{125, "2m 5s"}, Case{59, "59s"}, Case{-2, "0s"}}) {
        EXPECT_EQ(PopupPurchaseEggPieceBox::TimerText(c.seconds), c.text) << c.seconds;
    }
    EXPECT_NEAR(PopupPurchaseEggPieceBox::GaugeWidthFor(3725), 194.4f, 0.05f);
}

TEST_F(PurchasePopupsTest, ASubscriptionsCountdownDropsTheDays) {
    // 90061 is 86400 + 3600 + 60 + 1. The whole day is left out, not folded into the hours as
    // 25:01:01.
    EXPECT_EQ(ShopSubscriptionSlotBase::TimerText(90061), "01:01:01");
    EXPECT_EQ(ShopSubscriptionSlotBase::TimerText(59), "00:00:59");
}

TEST_F(PurchasePopupsTest, TheShopsFreeGiftCountsDownToUtcMidnight) {
    // The 9 seconds vanish once there are hours to show; below one hour, the seconds come back as
    // the second unit.
    EXPECT_EQ(ShopADSSlot::CooldownText(3600 + 5 * 60 + 9), "1h 5m");
    EXPECT_EQ(ShopADSSlot::CooldownText(59 * 60 + 30), "59m 30s");
}

class DiamondCellTest : public MainCampTest {};

TEST_F(DiamondCellTest, ABonusBadgeDescribesItsItemOverTheShopWithOneHandlerWhateverTheBindings) {
    auto spec = std::make_shared<DiamondShopSpec>();
    spec->IID = 1003;
    spec->Category = 1;
    spec->ImageID = 3;
    spec->DiamondCount = 600;
    spec->Price = "9.99";
    spec->PID = "quillmara_diamondpack_3";
    spec->BonusList = {{.BonusID = 1352101, .Count = 1}, {.BonusID = 1110102, .Count = 2}};
    const Handle<ShopDiamondSlot> cell = Template::Get("ShopDiamondSlot").Instantiate<ShopDiamondSlot>();
    // Binding one cell repeatedly is the point: a handler added on each pass would make the click
    // count below 3 instead of 1.
    for (int binding = 0; binding < 3; ++binding) cell->SetData(spec, {});
    EXPECT_EQ(cell->ShownBonusCount(), 2);
    EXPECT_TRUE(cell->IsPopular());
    EXPECT_EQ(cell->PriceText(), "9.99") << "the record's price stands until the store tells its own";

    PopupManager& popups = PopupManager::Instance();
    // Another popup must already be up, or the description would become current even if it merely
    // queued.
    popups.Show(E_Resource::PopupNotice);
    Step();
    // The second badge is taken because its item differs from the first, so a badge wired to the
    // wrong bonus shows up in the ItemID check.
    const auto badge = cell->BonusSlots()[1];
    const auto button = badge->Object().FindDescendant("btnSelf")->GetComponent<Button>();
    EXPECT_EQ(button->OnClick.Count(), 1);
    button->Click();
    Step();
    const auto description = popups.Get<PopupItemDescription>(E_Resource::PopupItemDescription);
    ASSERT_TRUE(description);
    EXPECT_EQ(popups.CurrentPopup().Get(), description.Get()) << "the description waited behind the shop";
    EXPECT_EQ(description->ItemID(), 1110102);
}

TEST_F(DiamondCellTest, MoreBonusesThanPlacesShowWhatFitsAndAMissingRecordSellsNothing) {
    auto spec = std::make_shared<DiamondShopSpec>();
    spec->IID = 2001;
    spec->Category = 0;
    spec->PID = "quillmara_diamondpack_1";
    // Five bonuses against the three that the cell can show: the surplus is dropped without an
    // error.
    for (int i = 0; i < 5; ++i) spec->BonusList.push_back({.BonusID = 1352101, .Count = 1});
    const Handle<ShopDiamondSlot> cell = Template::Get("ShopDiamondSlot").Instantiate<ShopDiamondSlot>();
    cell->SetData(spec, {});
    EXPECT_EQ(cell->ShownBonusCount(), 3);

    int paid = 0;
    // The callback is real although the record is null, so a zero count proves that neither the
    // press nor the success handler reached it.
    cell->SetData(nullptr, [&](const DiamondShopSpec&, Vec3) { ++paid; });
    EXPECT_FALSE(cell->Object().IsActiveSelf());
    cell->OnBtn();
    cell->OnPurchaseSuccess();
    EXPECT_EQ(paid, 0);
}

// Before the store is ready the 30-day cell says that its product is missing, and says it again when the store's notice
// leaves it missing; the weekly cell waits without a word. Both show once the notice has come.
TEST_F(DiamondCellTest, OnlyThePeriodCellTellsOfAProductTheStoreLacks) {
    auto spec = std::make_shared<DiamondShopSpec>();
    spec->IID = 4001;
    spec->Category = 3;
    spec->DiamondCount = 20;
    spec->Price = "4.99";
    spec->PID = "quillmara_limitedperiod_none";
    // The weekly cell is bound first, while the log holds no such line from the period cell. Its
    // check leaves out the product id, so a complaint about any product would fail it.
    const Handle<ShopSubscriptionSlot> weekly =
        Template::Get("ShopSubscriptionSlot").Instantiate<ShopSubscriptionSlot>();
    weekly->SetData(spec, {}, {});
    EXPECT_EQ(services.log.Count("_product is null"), 0);
    const Handle<ShopSubscriptionSlot_IOS> period =
        Template::Get("ShopSubscriptionSlot_IOS").Instantiate<ShopSubscriptionSlot_IOS>();
    period->SetData(spec, {}, {});
    EXPECT_EQ(services.log.Count("_product is null quillmara_limitedperiod_none"), 1);
    EXPECT_FALSE(period->Object().IsActiveSelf());
    // Emitted by hand, the notice brings no product, so the period cell complains again: the log
    // count is cumulative, 1 + 1 = 2.
    Global::IAPMgr().NotificationInitialize.Emit();
    EXPECT_EQ(services.log.Count("_product is null quillmara_limitedperiod_none"), 2);
    EXPECT_TRUE(weekly->Object().IsActiveSelf());
    EXPECT_TRUE(period->Object().IsActiveSelf());
}

// A cell shown before the store is ready waits for it; a cell released meanwhile is not told when it is.
TEST_F(DiamondCellTest, ACellGoneBeforeTheStoreIsReadyIsNotToldOfIt) {
    auto spec = std::make_shared<DiamondShopSpec>();
    spec->IID = 2001;
    spec->PID = "quillmara_diamondpack_1";
    Signal<>& ready = Global::IAPMgr().NotificationInitialize;
    // Others may already listen to this shared signal, so the checks are relative to this count,
    // not to zero.
    const int before = ready.Count();
    const Handle<ShopDiamondSlot> cell = Template::Get("ShopDiamondSlot").Instantiate<ShopDiamondSlot>();
    cell->SetData(spec, {});
    // Binding again before the notice must not subscribe twice.
    cell->SetData(spec, {});
    EXPECT_EQ(ready.Count(), before + 1);
    // Destroyed at once, not at a later frame, since the listener count is read on the next line
    // and the signal is emitted before any Step.
    cell->Object().DestroyImmediate();
    EXPECT_EQ(ready.Count(), before);
    ready.Emit();
    Step();
    EXPECT_EQ(CountedErrors::Count(), 0);
}

}  // namespace
