#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/language/LocalizationText.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/DailyStoreSpecs.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/scene/World.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/controls/RecyclingList.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/SUserData.h"
#include "shop/cells/ShopSoftCurrencySlots.h"
#include "shop/daily/DailyShopManager.h"
#include "shop/popups/PopupItemDescription.h"
#include "shop/popups/PopupMainShop.h"
#include "support/MainCampCells.h"
#include "support/MainCampTest.h"
#include "ui/popups/PopupManager.h"

namespace {

using Tab = PopupMainShop::E_ShopType;
using From = PopupMainShop::E_From;

class PopupMainShopTest : public MainCampTest {
protected:
    static SUserData& User() { return *Global::DataMgr().CurUserData(); }

    Handle<PopupMainShop> Open(Tab tab) {
        auto shop = PopupManager::Instance().Show<PopupMainShop>(E_Resource::PopupMainShop);
        shop->SetMode(tab, From::ETC);
        Step();
        return shop;
    }

    /// The first `count` cards of the list, each checked to show whole, none cut at the edge of the list.
    static std::vector<Handle<ListCell>> WholeCards(RecyclingList& list, int count) {
        std::vector<Handle<ListCell>> cards;
        EXPECT_GE(list.NumberOfCells(), count);
        const Rect sight = list.GetWidget().WorldRect();
        for (int index = 0; index < count; ++index) {
            const Handle<ListCell> cell = list.CellAt(index);
            if (!cell) {
                ADD_FAILURE() << "no card " << index;
                continue;
            }
            const Rect card = cell->GetWidget().WorldRect();
            EXPECT_GE(card.min.x, sight.min.x - 0.5f) << index;
            EXPECT_LE(card.max.x, sight.max.x + 0.5f) << index;
            cards.push_back(cell);
        }
        return cards;
    }
};

TEST_F(PopupMainShopTest, OfflineTheDiamondTabKeepsAnOpenShopsTabAndOpensEmptyOnItsOwn) {
    // The tests run without a connection.
    auto shop = Open(Tab::EGGSHOP);
    ASSERT_EQ(shop->CurrentShopType(), Tab::EGGSHOP);
    shop->SetMode(Tab::DIAMONDSHOP, From::ETC);
    EXPECT_EQ(shop->CurrentShopType(), Tab::EGGSHOP);
    EXPECT_TRUE(shop->IsWifiOffShown());
    shop->Hide();
    Step();

    shop = Open(Tab::DIAMONDSHOP);
    EXPECT_EQ(shop->CurrentShopType(), Tab::DIAMONDSHOP);
    EXPECT_TRUE(shop->Diamonds().empty());
    EXPECT_EQ(shop->List().NumberOfCells(), 0) << "an earlier visit's list stayed buyable";
    EXPECT_TRUE(shop->IsSoldOutShown());
    EXPECT_TRUE(shop->IsWifiOffShown());
}

// A good's description over the shop is the popup that the player reads and closes: the shop under it shows neither
// its own close button beside the top one's nor its title ribbon behind the top one's, and shows both again after.
TEST_F(PopupMainShopTest, APopupOverTheShopShowsTheOnlyCloseButtonAndTitle) {
    auto shop = Open(Tab::EGGSHOP);
    const auto shows = [&](const char* part) {
        const Handle<SceneObject> found = shop->Object().FindDescendant(part);
        return found && WidgetSearch::IsVisible(Widget::Of(*found));
    };
    ASSERT_TRUE(shows("ribbon") && shows("close"));
    const auto description = PopupManager::Instance().ForceShow<PopupItemDescription>(E_Resource::PopupItemDescription);
    ASSERT_TRUE(description);
    Step();
    EXPECT_FALSE(shows("close")) << "two close buttons show";
    EXPECT_FALSE(shows("ribbon")) << "the shop's title shows behind the top one's";
    description->Hide();
    Step();
    Step();
    EXPECT_TRUE(shows("ribbon") && shows("close")) << "back on top, the shop shows them again";
}

// The window holds four whole cards side by side: none of the first four is cut at the edge of the list.
TEST_F(PopupMainShopTest, TheFirstFourCardsShowWhole) {
    auto shop = Open(Tab::CHEST);
    EXPECT_EQ(WholeCards(shop->List(), 4).size(), 4u);
}

// In a window held upright the shop grows taller and draws its cards larger, two whole ones side by side, rather than
// keep its landscape strip in the middle of the screen: the cards' descriptions read at a comfortable size, and the
// day's refresh clock moves to a row of its own below the tabs.
TEST_F(PopupMainShopTest, InAnUprightWindowTwoWholeCardsReadLargeOnATallerWindow) {
    User().Missionlevel = 6;
    DailyShopManager::Instance().Initialize();
    World::Current().SetScreenSize({720, 1280});
    Step();
    auto shop = Open(Tab::DAILY);
    const auto cards = WholeCards(shop->List(), 2);
    EXPECT_EQ(cards.size(), 2u);
    for (const Handle<ListCell>& cell : cards) {
        const Label& description = *cell->Object().FindDescendant("textDescription")->GetComponent<Label>();
        const float pixels = description.ShownFontSize() * description.GetWidget().WorldRect().Size().x /
                             description.GetWidget().Size().x;
        EXPECT_GE(pixels, 13.0f) << description.Text();
    }
    const Rect window = Widget::Of(*shop->Object().FindDescendant("window")).WorldRect();
    const Vec2 screen = World::Current().ScreenSize();
    EXPECT_GE(window.Size().y, screen.y * 0.45f) << "the window stays a strip across the middle of the screen";
    EXPECT_LE(window.Size().x, screen.x);
    const Rect sight = shop->List().GetWidget().WorldRect();
    const Rect clock = Widget::Of(*shop->Object().FindDescendant("goDailyTimer")).WorldRect();
    const Rect tabs = Widget::Of(*shop->Object().FindDescendant("tabWindow_MainShop/row")).WorldRect();
    EXPECT_FALSE(clock.Overlaps(tabs));
    EXPECT_FALSE(clock.Overlaps(sight));
}

// Offline on the Today tab the no-connection mark and the day's refresh clock both show: at every window shape each
// keeps clear of the other, of the tabs, of the cards and of the close button and title.
TEST_F(PopupMainShopTest, OfflineTheNoConnectionMarkLeavesTheRefreshClockReadable) {
    User().Missionlevel = 6;
    DailyShopManager::Instance().Initialize();
    for (const Vec2 size : {Vec2(1280, 800), Vec2(1024, 768), Vec2(720, 1280)}) {
        World::Current().SetScreenSize(size);
        Step();
        auto shop = Open(Tab::DAILY);
        ASSERT_TRUE(shop->IsWifiOffShown());
        const auto rect = [&shop](std::string_view name) {
            return Widget::Of(*shop->Object().FindDescendant(name)).WorldRect();
        };
        const Rect mark = rect("goWifiOff");
        for (const Rect other : {rect("goDailyTimer"), rect("tabWindow_MainShop/row"),
                                 shop->List().GetWidget().WorldRect(), rect("close"), rect("ribbon")}) {
            EXPECT_FALSE(mark.Overlaps(other)) << size.x << "x" << size.y;
        }
        EXPECT_FALSE(rect("goDailyTimer").Overlaps(rect("tabWindow_MainShop/row"))) << size.x << "x" << size.y;
        shop->Hide();
        Step();
    }
}

// A pack's badge reads as how many more diamonds a dollar buys in it than in the smallest pack, as "+10%" beside the
// count does: one that claimed more than its diamonds give would mislead the player who pays for it.
TEST_F(PopupMainShopTest, EveryDiamondPacksBadgeSaysHowManyMoreDiamondsADollarBuysThanInTheSmallest) {
    const auto packs = Global::SpecMgr().TryGetNormalDiamondShopList();
    const auto perDollar = [](const DiamondShopSpec& pack) { return pack.DiamondCount / std::stod(pack.Price); };
    const auto smallest = std::ranges::min(packs, {}, [](const auto& pack) { return pack->DiamondCount; });
    int badged = 0;
    for (const auto& pack : packs) {
        if (pack->StrBadge.empty()) continue;
        ++badged;
        int percent = 0;
        char sign = 0;
        char mark = 0;
        ASSERT_EQ(std::sscanf(pack->StrBadge.c_str(), "%c%d%c", &sign, &percent, &mark), 3) << pack->StrBadge;
        EXPECT_EQ(sign, '+') << pack->StrBadge;
        EXPECT_EQ(mark, '%') << pack->StrBadge;
        const double more = (perDollar(*pack) / perDollar(*smallest) - 1) * 100;
        EXPECT_NEAR(percent, more, 1) << pack->IID << " " << pack->StrBadge;
    }
    EXPECT_GE(badged, 7);
}

TEST_F(PopupMainShopTest, TheWandOfAVisitPaysForThatVisitOnly) {
    MainCampCells::OpenDeadLand(2);
    CampCell* const place = CampEngine::GetCamp()->FindAllEmptyCells().front();
    const auto wand = CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(place, 1220101, eAttachType::TEST);
    ASSERT_TRUE(wand);
    auto shop = PopupManager::Instance().Show<PopupMainShop>(E_Resource::PopupMainShop);
    shop->SetMagicWandEggItem(wand);
    shop->SetMode(Tab::MAGICWAND_EGG, From::ETC);
    Step();
    EXPECT_EQ(shop->CurrentShopType(), Tab::MAGICWAND_EGG);
    shop->Hide();
    EXPECT_FALSE(shop->magicWandEggItem) << "a later visit would get an egg for a wand already spent";
}

// Closing the shop sends the diamonds still in flight back to the pool at once, not when their flights would have
// ended.
TEST_F(PopupMainShopTest, ClosingTheShopReturnsTheFlyingDiamondsToThePool) {
    const auto pack = Global::SpecMgr().TryGetDiamonShopSpecByPID("quillmara_diamondpack_2");
    ASSERT_TRUE(pack);
    auto shop = Open(Tab::EGGSHOP);
    const auto flying = [&shop] {
        return std::ranges::count_if(shop->Object().Children(), [](const SceneObject* child) {
            return child->Name().starts_with("Eff_Get_fly_UI");
        });
    };
    shop->OnDiamondPaymentSuccess(*pack, Vec3(0));
    Step();
    ASSERT_EQ(flying(), 10);
    shop->Hide();
    EXPECT_EQ(flying(), 0);
    Play(2);
    EXPECT_EQ(flying(), 0);
}

// The effect over a bought pack of diamonds names the pack, wherever the list moves under it, and not the egg bought
// before it.
TEST_F(PopupMainShopTest, TheDiamondsEffectNamesThePackAndNotTheEggBoughtBeforeIt) {
    const auto pack = Global::SpecMgr().TryGetDiamonShopSpecByPID("quillmara_diamondpack_1");
    auto shop = Open(Tab::EGGSHOP);
    ASSERT_TRUE(pack && !shop->Eggs().empty());
    const EggShopSpec& egg = *shop->Eggs().front();
    const auto eggObject = Global::SpecMgr().TryGetObjectSpec(egg.ObjectID);
    const Handle<SceneObject> name = shop->Object().FindDescendant("textEggName");
    ASSERT_TRUE(eggObject && name);
    shop->OnEggPurchaseSuccess(egg, *eggObject, Vec3(0));
    Step();
    EXPECT_TRUE(name->IsActive());
    shop->OnDiamondPaymentSuccess(*pack, Vec3(0));
    Step();
    ASSERT_TRUE(name->IsActive());
    EXPECT_EQ(name->GetComponent<LocalizationText>()->StringID(), pack->StrIdName);
    EXPECT_NE(pack->StrIdName, 0);
}

// The effect over a bought egg or special shows the thing bought, as its name under it says.
TEST_F(PopupMainShopTest, ThePurchaseEffectShowsTheThingBought) {
    auto shop = Open(Tab::EGGSHOP);
    ASSERT_FALSE(shop->Eggs().empty());
    const Image& picture = *shop->Object().FindDescendant("atEffect/plate/effEgg")->GetComponent<Image>();
    // An egg, and the Generous Oyster of the specials.
    const int bought[] = {shop->Eggs().front()->ObjectID, 1422101};
    for (const int id : bought) {
        const auto spec = Global::SpecMgr().TryGetObjectSpec(id);
        const auto own = IconManager::Instance().TryGetObjectIconByID(id, false);
        ASSERT_TRUE(spec && own) << id;
        shop->OnEggPurchaseSuccess(*shop->Eggs().front(), *spec, Vec3(0));
        Step();
        EXPECT_EQ(picture.GetSprite().Name(), own->Name()) << id;
    }
}

TEST_F(PopupMainShopTest, BuyingTheDaysGoodsEmptiesTheTabAndTheDayStaysSoldOut) {
    User().Missionlevel = 1;
    User().Coin = 100000;
    User().Pearl = 100000;
    User().Diamond = 100000;
    DailyShopManager::Instance().Initialize();
    auto shop = Open(Tab::DAILY);
    ASSERT_EQ(shop->CurrentShopType(), Tab::DAILY);
    const std::size_t goods = shop->DailyGoods().size();
    ASSERT_GT(goods, 0u);
    ASSERT_EQ(shop->List().NumberOfCells(), static_cast<int>(goods));

    for (std::size_t bought = 0; bought < goods; ++bought) {
        const auto cells = shop->List().ActiveCells();
        ASSERT_FALSE(cells.empty());
        auto* today = dynamic_cast<ShopTodaySlot*>(cells.front().Get());
        ASSERT_NE(today, nullptr);
        today->OnBtn();
        Step();
    }
    EXPECT_TRUE(shop->DailyGoods().empty());
    EXPECT_TRUE(shop->IsSoldOutShown());
    EXPECT_TRUE(DailyShopManager::Instance().LineUp().empty());
    EXPECT_EQ(Global::DataMgr().KeyValuePair()->GetPair(DailyShopManager::KEY_ITEMLIST)->value, "");
}

// A good bought from the day's list leaves it, and the next card takes its place at once, under the flash that names
// what was bought: that card comes in as the flash fades, so that the name never reads as its own.
TEST_F(PopupMainShopTest, TheCardTakingABoughtGoodsPlaceComesInAsTheFlashOverItFades) {
    User().Missionlevel = 1;
    User().Coin = 100000;
    User().Pearl = 100000;
    User().Diamond = 100000;
    DailyShopManager::Instance().Initialize();
    auto shop = Open(Tab::DAILY);
    ASSERT_GE(shop->DailyGoods().size(), 2u);
    auto* first = dynamic_cast<ShopTodaySlot*>(shop->List().CellAt(0).Get());
    ASSERT_NE(first, nullptr);
    const Vec2 place = first->GetWidget().WorldRect().Centre();
    const std::shared_ptr<DailyStoreItem> next = shop->DailyGoods()[1].second;
    first->OnBtn();
    Step();

    auto* taking = dynamic_cast<ShopTodaySlot*>(shop->List().CellAt(0).Get());
    ASSERT_NE(taking, nullptr);
    ASSERT_EQ(taking->Data().second, next) << "the next good takes the bought one's place";
    ASSERT_TRUE(taking->GetWidget().WorldRect().Contains(place));
    const auto shows = [&] {
        const Handle<FadeGroup> fade = taking->Object().GetComponent<FadeGroup>();
        return fade ? fade->Alpha() : 1.0f;
    };
    EXPECT_EQ(shows(), 0) << "the card shows under the flash";
    Play(2.2);
    EXPECT_EQ(shows(), 1);
}

// A card cut at the list's edge read as one that did not fit: an arrow at each edge beyond which more cards lie says
// that the list goes on, and goes once the list is scrolled to that end.
TEST_F(PopupMainShopTest, AnArrowAtEachEdgeBeyondWhichMoreCardsLie) {
    auto shop = Open(Tab::CHEST);
    RecyclingList& list = shop->List();
    ASSERT_GT(list.NumberOfCells(), 4);
    const auto shows = [&](const char* mark) {
        return WidgetSearch::IsVisible(Widget::Of(*shop->Object().FindDescendant(mark)));
    };
    Step();
    EXPECT_FALSE(shows("moreBefore"));
    EXPECT_TRUE(shows("moreAfter"));
    list.SetScrollPosition(list.MaxScrollPosition() / 2);
    Step();
    EXPECT_TRUE(shows("moreBefore"));
    EXPECT_TRUE(shows("moreAfter"));
    list.SetScrollPosition(list.MaxScrollPosition());
    Step();
    EXPECT_TRUE(shows("moreBefore"));
    EXPECT_FALSE(shows("moreAfter"));
}

}  // namespace
