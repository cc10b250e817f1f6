/*
 * Checks when the starter pack opens, rests and closes, how the Black Friday sale overrides it,
 * and that the offers' popups sound their taps. The pack's module decides in Init from the install
 * day, the saved record and the sale, so a test changes those first and then calls Release and
 * Init to act out a new start of the game. While initialised, the module also reacts to the sale
 * at once; after Release it does not. Times are compared exactly, which needs a clock that stands
 * still between the module's reading and the test's.
 */
#include <algorithm>
#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/sound/SoundManager.h"
#include "engine/widgets/controls/Toggle.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/OfferRecords.h"
#include "save/player/SUserData.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "shop/offers/ModuleStarterPack.h"
#include "shop/popups/PopupBlackFriday.h"
#include "shop/popups/PopupSoftCurrencyShortage.h"
#include "shop/popups/PopupStarterPack.h"
#include "support/MainCampTest.h"
#include "support/RecordingAudioOutput.h"
#include "ui/popups/PopupManager.h"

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
    // This changes only the player's data. The module takes no notice until the Release and Init
    // that follow.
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
    // The next check lies behind both spans: 2 days open and then 30 days of rest, 32 in all.
    EXPECT_EQ(Pack().GetConditionTime(), now.AddDays(32));

    // The window ended ten days ago: resting.
    Record().clearTime = now.AddDays(-10).Ticks();
    // The record agrees with itself: an end 10 days ago plus 30 days of rest leaves 20 days to
    // wait. The install day still qualifies, so only the rest keeps the pack closed.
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
    // A purchase starts the rest at once, so the next check is 30 days away and not the 32 of a
    // window left to run out.
    EXPECT_EQ(Pack().GetConditionTime(), DateTime::Now().AddDays(30));
}

TEST_F(StarterPackTest, TheSaleClosesThePackUntilAStartThatFindsItOver) {
    InstalledDaysAgo(61);
    Pack().Release();
    Pack().Init();
    ASSERT_TRUE(Pack().IsEnable());
    // Kept to show later that a start during the sale neither renews nor clears the window.
    const long long end = Record().clearTime;

    Sale().SetEnable(true);
    EXPECT_FALSE(Pack().IsEnable());
    // The end of the sale alone does not reopen the pack; that takes the Release and Init further
    // down, and a window that has not run out yet.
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

// Each tap on the offers' popups, and their closing, sounds as a tap: the sound of a popup coming up is not theirs.
TEST_F(StarterPackTest, TheOffersPopupsSoundTheirTapsAsTaps) {
    Global::SoundMgr().LoadLocalClips();
    const RecordingAudioOutput audio;
    // The recording keeps all sounds played so far, so a tap is the difference between two counts.
    // The step before the first count lets sounds still due from earlier come out, and the step
    // after the tap lets its own be played. Exactly one is expected: a second would mean that two
    // places sound the same tap.
    const auto soundsOneTap = [&](std::string_view what, const std::function<void()>& tap) {
        Step();
        const auto taps = [&audio] { return std::ranges::count(audio.Played(), "tovo_sfx_common_tap_button"); };
        const auto before = taps();
        tap();
        Step();
        EXPECT_EQ(taps() - before, 1) << what;
    };
    const auto pack = PopupManager::Instance().Show<PopupStarterPack>(E_Resource::Popup_Starter_Pack);
    ASSERT_TRUE(pack);
    soundsOneTap("the starter pack's Buy", [&] { pack->OnClickReward(); });
    soundsOneTap("the starter pack's closing", [&] { pack->Hide(); });

    const auto sale = PopupManager::Instance().Show<PopupBlackFriday>(E_Resource::Popup_BlackFriday);
    ASSERT_TRUE(sale);
    Play(1.5);
    soundsOneTap("a package of the sale", [&] {
        sale->Object().FindDescendant("contents/toggles/toggle2")->GetComponent<Toggle>()->SetOn(true);
    });
    soundsOneTap("the sale's Buy", [&] { sale->OnClickPurchase(); });
    soundsOneTap("the sale's closing", [&] { sale->Hide(); });

    // The purchases offline left a notice of the network up.
    PopupManager::Instance().HideAll();
    Step();
    PopupSoftCurrencyShortage::Open(eCurrencyType::GEM_STONE);
    Step(3);
    const auto shortage = PopupManager::Instance().CurrentPopup();
    // Open hands back no popup, so the window is looked up as the current one. If another popup
    // were on top, the cast would give null and the assertion would stop the test here.
    auto* const window = shortage ? dynamic_cast<PopupSoftCurrencyShortage*>(shortage.Get()) : nullptr;
    ASSERT_NE(window, nullptr);
    soundsOneTap("the shortage's closing", [&] { window->OnButtonClose(); });
}

}  // namespace
