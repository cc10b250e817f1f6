/*
 * Checks how a creature's information popup splits a group into cards, and how its purchase slot
 * sells eggs. Most tests set missions and coins in the current user's save, offer an egg to a slot
 * built from its template, then press buy. They judge the outcome by the coins left, the eggs the
 * slot announced and the shop's purchase count. One test asks the offer rules directly, and the
 * last follows a click on the egg's picture to the chain popup.
 */
#include <gtest/gtest.h>

#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "engine/templates/Template.h"
#include "engine/widgets/controls/Button.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "shop/ShopUtils.h"
#include "support/MainCampTest.h"
#include "support/ShippedObjects.h"
#include "ui/creatures/CreatureInfoPurchaseSlot.h"
#include "ui/creatures/PopupCreatureInfo.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/chain/PopupChainInfo.h"

namespace {

/// Sold for diamonds, once a creature is discovered.
constexpr int BambooEgg = 1502901;
// The creature whose discovery puts BambooEgg on sale.
constexpr int BambooCreature = 2502901;

TEST(CardsCreatureInfoTest, AGroupBecomesCardsOfFiveThenThreeThenOne) {
    struct Case {
        int items;
        std::vector<int> cards;
    };
    // The largest card that still fits is taken each time: 7 gives a five, and the 2 left are too
    // few for a three, so they become two ones.
    for (const Case& c : {Case{0, {}}, Case{2, {1, 1}}, Case{4, {3, 1}}, Case{5, {5}}, Case{7, {5, 1, 1}},
                          Case{8, {5, 3}}, Case{13, {5, 5, 3}}}) {
        EXPECT_EQ(PopupCreatureInfo::SplitIntoCards(c.items), c.cards) << c.items;
    }
}

class PurchaseSlotCreatureInfoTest : public MainCampTest {
protected:
    PurchaseSlotCreatureInfoTest() {
        _slot = Template::Get("CreatureInfoPurchaseSlot").Instantiate<CreatureInfoPurchaseSlot>();
        _slot->Init();
        _slot->BUY_REQUESTED.Add(Lifetime::Forever(),
                                 [this](std::shared_ptr<ObjectSpec> egg) { _bought.push_back(egg->ObjectID); });
    }

    // A reference into the live save, so what a test assigns here is what the slot charges.
    static SUserData& User() { return *Global::DataMgr().CurUserData(); }
    static std::shared_ptr<ObjectSpec> Egg(int id) { return Global::SpecMgr().TryGetObjectSpec(id); }

    void Offer(int egg) { _slot->SetBuyable(Egg(egg), CreatureInfoPurchaseSlot::FindOffer(egg)); }

    Handle<CreatureInfoPurchaseSlot> _slot;
    std::vector<int> _bought;
};

TEST_F(PurchaseSlotCreatureInfoTest, BuyingChargesThePriceAndCountsLikeTheEggShop) {
    User().Missionlevel = 10;
    // Enough for the first price of 40 but not for the next one of 50, so the second press must be
    // refused with 5 coins left.
    User().Coin = 45;
    Offer(EmberkitEgg);
    ASSERT_FALSE(_slot->IsLocked());
    EXPECT_EQ(_slot->RealCost(), 40);

    _slot->OnBtnBuy();
    EXPECT_EQ(User().Coin, 5);
    EXPECT_EQ(_bought, std::vector{EmberkitEgg});
    EXPECT_EQ(ShopUtils::GetEggPurchaseCount(*CreatureInfoPurchaseSlot::FindOffer(EmberkitEgg)), 1);
    EXPECT_EQ(_slot->RealCost(), 50);

    // Too poor now: nothing is taken, sold or counted.
    _slot->OnBtnBuy();
    EXPECT_EQ(User().Coin, 5);
    EXPECT_EQ(_bought.size(), 1u);
    EXPECT_EQ(ShopUtils::GetEggPurchaseCount(*CreatureInfoPurchaseSlot::FindOffer(EmberkitEgg)), 1);
}

TEST_F(PurchaseSlotCreatureInfoTest, ALockedEggShowsTheMissionsToGoAndSellsNothing) {
    User().Missionlevel = 3;
    User().BonusMissionLevel = 0;
    // Far more than the egg's price, so only the lock can stop the sale.
    User().Coin = 1000;
    Offer(EmberkitEgg);  // unlocked after 5 missions
    EXPECT_TRUE(_slot->IsLocked());
    _slot->OnBtnBuy();
    EXPECT_EQ(User().Coin, 1000);
    EXPECT_TRUE(_bought.empty());

    User().Missionlevel = 7;
    // The missions changed after the egg was offered, so the slot is told to work out its lock
    // again.
    _slot->RefreshLock();
    EXPECT_FALSE(_slot->IsLocked());
}

TEST_F(PurchaseSlotCreatureInfoTest, AnEggThatWaitsForItsCreatureIsNotForSaleOnceItsMissionsAreDone) {
    const auto offer = CreatureInfoPurchaseSlot::FindOffer(BambooEgg);
    ASSERT_TRUE(offer);
    User().Missionlevel = 5;
    EXPECT_TRUE(CreatureInfoPurchaseSlot::IsBuyable(*offer));  // shown, under its lock
    User().Missionlevel = 30;
    EXPECT_FALSE(CreatureInfoPurchaseSlot::IsBuyable(*offer));
    // Discovery is recorded under the creature's ID, not the egg's; the missions stay at 30, so
    // this alone changes the answer.
    Global::DataMgr().UserExperienceData()->AddNewDiscovered(BambooCreature);
    EXPECT_TRUE(CreatureInfoPurchaseSlot::IsBuyable(*offer));
}

TEST_F(PurchaseSlotCreatureInfoTest, AnOfferWithoutItsRecordsIsRefused) {
    User().Coin = 1000;
    _slot->SetBuyable(Egg(EmberkitEgg), nullptr);
    _slot->OnBtnBuy();
    EXPECT_EQ(User().Coin, 1000);
    EXPECT_TRUE(_bought.empty());
    EXPECT_FALSE(_slot->IsBuyableShown());
}

TEST_F(PurchaseSlotCreatureInfoTest, TheEggsPictureOpensItsChainOverWhatShows) {
    PopupManager& popups = PopupManager::Instance();
    // Another popup is already open, so the chain must come up in front of it as the current one.
    popups.Show(E_Resource::PopupNotice);
    Offer(EmberkitEgg);
    ASSERT_TRUE(Egg(EmberkitEgg)->IsShowChainList);
    _slot->Object().FindDescendant("btnIcon")->GetComponent<Button>()->Click();
    Step();
    const auto chain = popups.Get<PopupChainInfo>(E_Resource::PopupChainInfo);
    EXPECT_EQ(popups.CurrentPopup().Get(), chain.Get());
    EXPECT_EQ(chain->ChainId(), Egg(EmberkitEgg)->ChainID);
}

}  // namespace
