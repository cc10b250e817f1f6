#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/language/LocalizationManager.h"
#include "core/toasts/ToastMessage.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "shop/ShopUtils.h"
#include "shop/cells/ShopSoftCurrencySlots.h"
#include "support/MainCampCells.h"
#include "support/MainCampTest.h"

namespace {

/// A decoration of the shipped tables, and the object that its discovery lock waits for.
constexpr int RagBunny = 390120102;
constexpr int Lantern = 390100101;
constexpr int LanternUnlock = 390100102;
constexpr int MagicWand = 1220101;
/// An egg of the shipped tables.
constexpr int BambooEgg = 1502901;

class ShopCellsTest : public MainCampTest {
protected:
    static SUserData& User() { return *Global::DataMgr().CurUserData(); }

    static std::shared_ptr<CreatureCampShopSpec> Deco(int object, int limit, int missions = 0, int discovery = 0) {
        auto spec = std::make_shared<CreatureCampShopSpec>();
        spec->ID = 9001;
        spec->ObjectID = object;
        spec->Limit = limit;
        spec->CurrencyType = eCurrencyType::COIN;
        spec->Initialprice = 40;
        spec->Maxprice = 40;
        spec->Middleprice = 40;
        spec->Unlockmissioncount = missions;
        spec->Unlockobjcreatureid = discovery;
        return spec;
    }

    template <typename Slot>
    Handle<Slot> Make(const char* name) {
        return Template::Get(name).Instantiate<Slot>();
    }

    Handle<ShopDecorationSlot> Bind(std::shared_ptr<CreatureCampShopSpec> spec) {
        auto slot = Make<ShopDecorationSlot>("ShopDecorationSlot");
        slot->SetData(std::move(spec),
                      [this](auto&, const auto& bought, const auto&, Vec3) { _bought.push_back(bought.ObjectID); });
        return slot;
    }

    /// What the toast over the window says now.
    static std::string ToastText() {
        return ToastMessage::Instance()
            ->Object()
            .FindDescendant("screenToastMessage/plate/label")
            ->GetComponent<Label>()
            ->Text();
    }

    std::vector<int> _bought;
};

TEST_F(ShopCellsTest, ADecorationSellsUpToItsLimitAndSpendsThePriceShown) {
    User().Coin = 1000;
    const auto slot = Bind(Deco(RagBunny, 3));
    ASSERT_TRUE(slot->IsUnlocked());
    EXPECT_EQ(slot->LimitedCount(), 3);
    slot->OnBtn();
    slot->OnBtn();
    EXPECT_EQ(slot->LimitedCount(), 1);
    EXPECT_EQ(User().Coin, 920);

    // The balance changes elsewhere; the cell still spends what it shows.
    slot->OnBtn();
    EXPECT_EQ(slot->LimitedCount(), 0);
    EXPECT_EQ(User().Coin, 880);

    // Sold out, but still listed until the tab is built again: the cell sells no more.
    slot->OnBtn();
    EXPECT_EQ(User().Coin, 880);
    EXPECT_EQ(_bought.size(), 3u);
    EXPECT_EQ(slot->LimitedCount(), 0) << "the badge went below nothing";
}

// A tap buys at once and may raise the price, so each buy says what was paid and what the next costs; the last of a
// limited offer says that none is left rather than quote a price nobody can pay.
TEST_F(ShopCellsTest, EachBuyWithATapSaysWhatWasPaidAndWhatTheNextOneCosts) {
    User().Coin = 1000;
    const auto spec = Deco(RagBunny, 2);
    spec->Initialprice = 30;
    spec->Initialprice_increment = 10;
    spec->Middleprice = 50;
    spec->Maxprice = 50;
    const auto slot = Bind(spec);
    Template::Get("Overlays").Instantiate();
    const auto toast = [] {
        return ToastMessage::Instance()
            ->Object()
            .FindDescendant("screenToastMessage/plate/label")
            ->GetComponent<Label>()
            ->Text();
    };
    const std::string name =
        Global::SpecMgr().GetLocalString(Global::SpecMgr().TryGetObjectSpec(RagBunny)->StrIdObjName);

    slot->OnBtn();
    EXPECT_EQ(toast(), name + " is yours for 30. The next one costs 40.");
    slot->Refresh();
    slot->OnBtn();
    EXPECT_EQ(toast(), name + " is yours for 40. That was the last one.");
    EXPECT_EQ(User().Coin, 930);
}

TEST_F(ShopCellsTest, LocksHoldTheOfferBackUntilMetAndTapped) {
    User().Coin = 1000;
    User().Missionlevel = 10;
    // No condition: open at once, whatever the stored flag.
    EXPECT_TRUE(Bind(Deco(RagBunny, 0))->IsUnlocked());

    const auto spec = Deco(Lantern, 0, 3, LanternUnlock);
    auto slot = Bind(spec);
    EXPECT_FALSE(slot->IsReady());
    EXPECT_TRUE(slot->UnlockConditionText().starts_with("Discover ")) << slot->UnlockConditionText();
    slot->OnBtn();
    slot->OnLockCoverBtn();
    EXPECT_EQ(User().Coin, 1000);
    EXPECT_FALSE(ShopUtils::GetDecorationUnlockStatus(*spec));

    Global::DataMgr().UserExperienceData()->AddNewDiscovered(LanternUnlock);
    slot = Bind(spec);
    EXPECT_TRUE(slot->IsReady());
    EXPECT_FALSE(slot->IsUnlocked());
    slot->OnBtn();
    EXPECT_TRUE(_bought.empty()) << "a closed cell sold";
    slot->OnLockCoverBtn();
    EXPECT_TRUE(slot->IsUnlocked());
    EXPECT_TRUE(ShopUtils::GetDecorationUnlockStatus(*spec));
    slot->OnBtn();
    EXPECT_EQ(_bought, std::vector{Lantern});
}

TEST_F(ShopCellsTest, ARowWithoutItsObjectShowsNothingAndSellsNothingAfterARecycle) {
    User().Coin = 1000;
    const auto slot = Bind(Deco(RagBunny, 0));
    slot->SetData(Deco(404, 0), [this](auto&, const auto&, const auto&, Vec3) { _bought.push_back(-1); });
    EXPECT_FALSE(slot->HasOffer());
    EXPECT_FALSE(slot->Object().IsActiveSelf());
    slot->OnBtn();
    EXPECT_TRUE(_bought.empty()) << "the recycled cell sold under its old picture";
    EXPECT_EQ(User().Coin, 1000);
}

TEST_F(ShopCellsTest, AMagicWandEggIsPaidOnlyByAWandStillOnTheBoard) {
    const auto egg = Global::SpecMgr().TryGetObjectSpec(1500201);
    ASSERT_TRUE(egg);
    auto slot = Make<ShopMagicWandEggSlot>("ShopMagicWandEggSlot");
    int made = 0;
    const auto bind = [&](Handle<CampObjectBase> wand) {
        slot->SetData(egg, [&](const ObjectSpec&, Vec3) { ++made; }, std::move(wand));
    };
    MainCampCells::OpenDeadLand(2);
    CampCell* const place = CampEngine::GetCamp()->FindAllEmptyCells().front();
    const auto wand =
        CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(place, MagicWand, eAttachType::TEST);
    ASSERT_TRUE(wand);
    bind(wand);
    EXPECT_TRUE(slot->CheckAndSpendCurrency()) << "the opening wand pays";

    // That wand is gone, and no other stands on the board: nothing is free.
    wand->DespawnByConsume();
    Step();
    bind(wand);
    slot->OnBtn();
    EXPECT_EQ(made, 0);

    // Another wand on the board pays instead, and is used up.
    const auto other =
        CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(place, MagicWand, eAttachType::TEST);
    ASSERT_TRUE(other);
    slot->OnBtn();
    EXPECT_EQ(made, 1);
    Step();
    EXPECT_FALSE(ShopMagicWandEggSlot::IsLiveWand(other));
}

TEST_F(ShopCellsTest, ALockedEggSaysItsMissionsToGoInTheCountsPluralForm) {
    auto spec = std::make_shared<EggShopSpec>();
    spec->ObjectID = BambooEgg;
    spec->CurrencyType = eCurrencyType::COIN;
    spec->UnlockMissionCount = 30;  // open once mission 32 is reached
    auto slot = Make<ShopEggSlot>("ShopEggSlot");
    struct Case {
        SystemLanguage language;
        int missionsLeft;
        const char* words;
    };
    for (const Case& c : {Case{SystemLanguage::English, 1, "more island to heal"},
                          Case{SystemLanguage::English, 2, "more islands to heal"},
                          Case{SystemLanguage::French, 1, "île de plus à guérir"},
                          Case{SystemLanguage::German, 6, "weitere Inseln zu heilen"},
                          Case{SystemLanguage::Russian, 1, "остров до открытия"},
                          Case{SystemLanguage::Russian, 3, "острова до открытия"},
                          Case{SystemLanguage::Russian, 5, "островов до открытия"},
                          Case{SystemLanguage::Russian, 21, "остров до открытия"}}) {
        Global::LocalizationMgr().SetCurrentLanuage(c.language);
        User().Missionlevel = 32 - c.missionsLeft;
        User().BonusMissionLevel = 0;
        slot->SetData(spec, [](auto&, auto&, Vec3) {});
        ASSERT_TRUE(slot->IsLocked());
        EXPECT_EQ(slot->UnlockWordsText(), c.words)
            << c.missionsLeft << " in language " << static_cast<int>(c.language);
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

TEST_F(ShopCellsTest, ADiscoveryLockSaysItselfWithoutMissionWords) {
    User().Missionlevel = 10;
    const auto slot = Bind(Deco(Lantern, 0, 3, LanternUnlock));
    ASSERT_FALSE(slot->IsReady());
    EXPECT_EQ(slot->UnlockWordsText(), "");
    EXPECT_EQ(Bind(Deco(Lantern, 0, 20))->UnlockWordsText(), "more islands to heal");
}

// A card that sells nothing still answers a tap, in words: what holds it back, or that none is left.
TEST_F(ShopCellsTest, ACardThatSellsNothingSaysWhy) {
    User().Coin = 1000;
    User().Missionlevel = 10;
    Template::Get("Overlays").Instantiate();
    const auto discovery = Bind(Deco(Lantern, 0, 3, LanternUnlock));
    discovery->OnBtn();
    EXPECT_EQ(ToastText(), discovery->UnlockConditionText());
    EXPECT_TRUE(ToastText().starts_with("Discover ")) << ToastText();

    // A count of 12 opens at mission 14: four to go from mission 10, then the last one in the singular; the lock
    // cover answers as the card does.
    User().BonusMissionLevel = 0;
    Bind(Deco(Lantern, 0, 12))->OnBtn();
    EXPECT_EQ(ToastText(), "Heal 4 more islands to open this: a healed island counts once the angel sends it home.");
    User().Missionlevel = 13;
    Bind(Deco(Lantern, 0, 12))->OnLockCoverBtn();
    EXPECT_EQ(ToastText(), "Heal 1 more island to open this: a healed island counts once the angel sends it home.");

    const auto soldOut = Bind(Deco(RagBunny, 1));
    soldOut->OnBtn();
    soldOut->OnBtn();
    EXPECT_EQ(ToastText(), "None of these are left: this one is sold out.");
    EXPECT_EQ(_bought, std::vector{RagBunny});
    EXPECT_EQ(User().Coin, 960);
}

}  // namespace
