/*
 * Drives the subscription popups against the test server: claiming the daily diamonds of paid
 * weeks, and the purchase popups that no longer sell. A claim goes from the button to the server,
 * and only an accepted answer adds diamonds, saves them and lowers the count on show. Server and
 * client each hold a paid and a claimed count, so a test plants both sides and can then make them
 * disagree. The rewards left are seven for each paid week less those claimed. Steps after a tap
 * give the answer time to arrive.
 */
#include "core/language/LocalizationManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "save/player/SUserData.h"
#include "save/server/ServerInfo.h"
#include "shop/popups/PopupSubscriptionPurchase.h"
#include "shop/popups/PopupSubscriptionRewardClaim.h"
#include "support/ServerTest.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr char Weekly[] = "quillmara_subscribe_1w_usd_0.99_01";
constexpr char Period[] = "quillmara_limitedperiod_30d";
constexpr char SubscribePath[] = "/v1/user/subscribe";

/// A logged-in player whose weekly subscription has paid weeks at the server.
class SubscriptionPopupsTest : public ServerTest {
protected:
    // The login comes first because the planted rows need the player's Uid. A failed assertion in
    // SetUp makes the test framework skip the test's body.
    void SetUp() override { ASSERT_EQ(LogIn(), "ok"); }

    static std::string TextOf(const AbstractPopup& popup, std::string_view part) {
        return popup.Object().FindDescendant(part)->GetComponent<Label>()->Text();
    }

    /// Plants the record at the server and gives the client the same, as a login would.
    void Subscribe(int paidWeeks, int claimed) {
        backend.Db().Execute("REPLACE INTO subscriptions (uid, product_id, pay_cnt, reward_cnt) VALUES (?, ?, ?, ?)",
                             {Uid(), Weekly, paidWeeks, claimed});
        // The client counts the rewards left from this copy and does not see a later change of the
        // server's row, which the test of the refused claim makes use of.
        SubscriptionServerInfo info;
        info.product_id = Weekly;
        info.pay_cnt = paidWeeks;
        info.reward_cnt = claimed;
        Data().RefreshSubscriptionInfo(info);
    }

    Handle<PopupSubscriptionRewardClaim> ShowClaim() {
        SubscriptionProduct product;
        product.SetSpec(Weekly);
        const auto popup =
            PopupManager::Instance().Show<PopupSubscriptionRewardClaim>(E_Resource::PopupSubscriptionRewardClaim);
        popup->SetSpec(Global::SpecMgr().TryGetDiamonShopSpecByPID(Weekly), product);
        // The labels are read only after a few frames, once the spec has been set and the popup
        // has had time to fill them.
        Step(3);
        return popup;
    }
};

TEST_F(SubscriptionPopupsTest, EachClaimGivesOneDaysDiamondsUntilNoneIsLeftAndADoubleTapSendsOneClaim) {
    const int daily = Global::SpecMgr().TryGetDiamonShopSpecByPID(Weekly)->DiamondCount;
    const int before = Data().CurUserData()->Diamond;
    // One paid week gives 7 rewards, and 4 are claimed, so 3 are left to show.
    Subscribe(1, 4);
    const auto popup = ShowClaim();
    EXPECT_EQ(TextOf(*popup, "textRewardCount"), "3");
    EXPECT_EQ(TextOf(*popup, "textDailyDiamond"), std::to_string(daily));

    auto button = popup->Object().FindDescendant("buttonClaim")->GetComponent<Button>();
    for (const std::string left : {"2", "1", "0"}) {
        button->Click();
        // The second click comes before any step, while the first claim is still waiting for its
        // answer, and must be swallowed. Otherwise one round would send two requests and take two
        // days at once.
        button->Click();
        Step(30);
        EXPECT_EQ(TextOf(*popup, "textRewardCount"), left);
    }
    // Six clicks, three requests. The diamonds below confirm it from the other side: three times
    // the daily amount and no more.
    EXPECT_EQ(RequestsTo(SubscribePath).size(), 3U);
    EXPECT_EQ(Data().CurUserData()->Diamond, before + 3 * daily);
    // The claim that brings the count to 0 also closes the popup, without a tap on anything else.
    EXPECT_TRUE(popup->IsHide());
}

// The server has spent the claim once it answers, so the diamonds are on disk before anything else can happen.
TEST_F(SubscriptionPopupsTest, TheDiamondsOfAClaimAreSavedAtOnce) {
    const int before = Data().CurUserData()->Diamond;
    Subscribe(1, 0);
    ShowClaim()->OnButtonClaim();
    Step(30);
    const int after = Data().CurUserData()->Diamond;
    // Without a real gain here, the comparison after the relaunch would hold even if nothing had
    // been saved.
    ASSERT_GT(after, before);

    // The relaunch and the load replace what is in memory with what was written to disk, so the
    // diamonds count only if the claim itself saved them.
    services.Relaunch();
    LoadSavedState();
    EXPECT_EQ(Data().CurUserData()->Diamond, after);
}

TEST_F(SubscriptionPopupsTest, ARefusedClaimGivesNothingAndClosesOnlyWhenNothingIsLeft) {
    const int before = Data().CurUserData()->Diamond;
    // The client sees 7 - 6 = 1 reward left. The update below raises the server's claimed count to
    // 7, so the same claim finds nothing there.
    Subscribe(1, 6);
    const auto popup = ShowClaim();
    // The server knows of no reward left, though the client still counts one.
    backend.Db().Execute("UPDATE subscriptions SET reward_cnt = 7 WHERE uid = ?", {Uid()});
    popup->OnButtonClaim();
    Step(30);
    EXPECT_EQ(Data().CurUserData()->Diamond, before);
    // By the client's count a reward is still left, so the refusal leaves the popup open, and the
    // button has to come back to life for another try.
    EXPECT_FALSE(popup->IsHide());
    EXPECT_TRUE(popup->Object().FindDescendant("buttonClaim")->GetComponent<Button>()->IsInteractable());
}

// Both offers are closed to new buyers: the purchase button only closes the popup.
TEST_F(SubscriptionPopupsTest, ThePurchasePopupsShowTheirTotalsAndBuyNothing) {
    const struct {
        E_Resource resource;
        const char* productId;
        int days;
    } offers[] = {{E_Resource::PopupSubscriptionPurchase, Weekly, 7},
                  {E_Resource::PopupSubscriptionPurchase_IOS, Period, 30}};
    for (const auto& offer : offers) {
        const auto spec = Global::SpecMgr().TryGetDiamonShopSpecByPID(offer.productId);
        ASSERT_TRUE(spec) << offer.productId;
        // Both callbacks raise the same counter, so a zero at the end rules out either kind of
        // answer.
        int replies = 0;
        Owner caller;
        const auto popup = PopupManager::Instance().Show<PopupSubscriptionPurchase>(offer.resource);
        popup->SetSpec(spec, nullptr, {caller, [&](const std::string&) { ++replies; }},
                       {caller, [&](const std::string&) { ++replies; }});
        Step(3);
        // The total covers the whole term: a spec of 10 diamonds a day would show 70 for the
        // weekly offer and 300 for the 30 days.
        EXPECT_EQ(TextOf(*popup, "textTotalDiamond"), std::to_string(spec->DiamondCount * offer.days));
        EXPECT_EQ(TextOf(*popup, "textDailyDiamond"), std::to_string(spec->DiamondCount) + " every day");
        // The note on show does not depend on the popup's resource: the one opened from the _IOS
        // resource has the Google text here too.
        EXPECT_TRUE(popup->Object().FindDescendant("txtDiscGoogle")->IsActive());
        EXPECT_FALSE(popup->Object().FindDescendant("txtDisciOS")->IsActive());
        popup->OnButtonPurchase();
        Step(30);
        EXPECT_TRUE(popup->IsHide()) << offer.productId;
        EXPECT_EQ(replies, 0) << offer.productId;
    }
}

// A count and its word come from one text, so that each language puts the count where its sentence wants it.
TEST_F(SubscriptionPopupsTest, TheDailyCountReadsInTheOrderOfTheLanguage) {
    const auto spec = Global::SpecMgr().TryGetDiamonShopSpecByPID(Weekly);
    ASSERT_TRUE(spec);
    const std::string count = std::to_string(spec->DiamondCount);
    const struct {
        SystemLanguage language;
        std::string text;
    } cases[] = {{SystemLanguage::Japanese, "毎日" + count + "個"},
                 {SystemLanguage::Korean, "매일 " + count + "개"},
                 {SystemLanguage::German, count + " jeden Tag"}};
    for (const auto& [language, text] : cases) {
        // The language is switched before the popup opens, so its texts are made in the new
        // language from the start.
        Global::LocalizationMgr().SetCurrentLanuage(language);
        const auto popup =
            PopupManager::Instance().Show<PopupSubscriptionPurchase>(E_Resource::PopupSubscriptionPurchase);
        popup->SetSpec(spec, nullptr, {}, {});
        Step(3);
        EXPECT_EQ(TextOf(*popup, "textDailyDiamond"), text);
        // Each round closes its popup and gives it time to go, so that the next language is read
        // from a newly shown one.
        popup->Hide();
        Step(30);
    }
    // The language is global and would otherwise stay German for whatever runs next.
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

}  // namespace
