#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/language/LocalizationManager.h"
#include "core/language/WrittenLanguages.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/Button.h"
#include "events/passes/diamond/DiamondPassArt.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "events/passes/diamond/PopupDiamondPassPurchase.h"
#include "events/passes/diamond/PopupDiamondPassRewardClaimed.h"
#include "events/passes/weekly/ModuleWeeklyPassManager.h"
#include "events/passes/weekly/PopupWeeklyPassProgress.h"
#include "scenes/Lobby.h"
#include "support/PlayTest.h"
#include "ui/popups/PopupManager.h"

namespace {

using DiamondPassPopupTest = PlayTest;

// Before the reschedule eleven backgrounds take turns, after it twelve; whatever the season, one shows.
TEST_F(DiamondPassPopupTest, TheProgressPopupShowsOneTimerBackgroundOfTheSeason) {
    struct Row {
        const char* now;
        int uid;
        int background;
    };
    const Row rows[] = {
        {"2025-08-20T12:00:00Z", 55, 11},
        {"2025-09-20T12:00:00Z", 56, 1},
        {"2026-12-20T12:00:00Z", 72, 12},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        // Each season on a game started afresh at its time; the first starts the game.
        Drive(
            fmt::format("clock {}\n{}lobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\nwait 1\n"
                        "pass diamond strong 30\nwait 1",
                        row.now, i == 0 ? "" : "restart\n"));
        ASSERT_TRUE(CampEngine::Mod_DiamondPassMgr().SpecData()) << row.now;
        ASSERT_EQ(CampEngine::Mod_DiamondPassMgr().SpecData()->uid, row.uid) << row.now;
        PopupManager::Instance().HideAll();
        const auto popup = PopupManager::Instance().Show(E_Resource::DiamondPass_Main);
        ASSERT_TRUE(popup) << row.now;
        Drive("wait 0.5");
        std::string shown;
        for (int k = 1; k <= 12; ++k) {
            const auto background = popup->Object().FindDescendant(fmt::format("timeLeft/backgrounds/season{}", k));
            ASSERT_TRUE(background) << k;
            if (background->IsActiveSelf()) shown += fmt::format("{} ", k);
        }
        EXPECT_EQ(shown, fmt::format("{} ", row.background)) << row.now;
    }
}

// The badge of a new season shows once a season, in whichever panel sees the season first.
TEST_F(DiamondPassPopupTest, TheNewSeasonBadgeShowsInThePanelThatSeesTheSeasonFirst) {
    Drive(
        "clock 2026-12-20T12:00:00Z\nlobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\nwait 1\n"
        "pass diamond strong 30\nwait 1");
    const std::string key = DiamondPassArt::NewSeasonKey(72);
    EXPECT_EQ(PlayerPrefsManager::GetInt(key), 1) << "the top bar's panel saw it at the start";
    PlayerPrefsManager::DeleteKey(key);
    PopupManager::Instance().HideAll();
    const auto popup = PopupManager::Instance().Show(E_Resource::DiamondPass_Main);
    ASSERT_TRUE(popup);
    Drive("wait 0.5");
    const auto panel = popup->Object().FindDescendant("questPanel");
    ASSERT_TRUE(panel);
    const auto badge = panel->FindDescendant("newSeason");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_EQ(PlayerPrefsManager::GetInt(key), 1);
}

// A claimed reward is shown in colour, as what the player now has, on a card that answers no tap; the premium claim's
// diamonds show as a pile in place of the card's picture.
TEST_F(DiamondPassPopupTest, TheClaimedRewardsShowInColourOnCardsThatSellNothing) {
    Drive(
        "clock 2026-12-20T12:00:00Z\nlobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\nwait 1\n"
        "pass diamond strong 30\nwait 1");
    PopupManager::Instance().HideAll();
    const auto milestone = CampEngine::Mod_DiamondPassMgr().SpecData()->GetMileStoneSpec(4);
    ASSERT_TRUE(milestone);
    const auto popup =
        PopupManager::Instance().Show<PopupDiamondPassRewardClaimed>(E_Resource::DiamondPass_PopupReward);
    ASSERT_TRUE(popup);
    popup->SetDiamondPassMileStone(*milestone, true);
    Drive("wait 0.5");
    for (const char* slot : {"premiumReward/slot0", "premiumReward/slot1"}) {
        SCOPED_TRACE(slot);
        const auto card = popup->Object().FindDescendant(slot)->FindDescendant("btnSelf");
        ASSERT_TRUE(card);
        EXPECT_EQ(WidgetTree::StyleOf(*card).grey, 0);
        EXPECT_FALSE(card->GetComponent<Button>()->IsUsable());
    }
    const auto diamonds = popup->Object().FindDescendant("premiumReward/slot1");
    EXPECT_FALSE(diamonds->FindDescendant("imgMainIcon")->IsActiveSelf());
    EXPECT_TRUE(diamonds->FindDescendant("diamondImage0")->IsActiveSelf());
}

// The season's banner carries an emblem at each end, in its outer 15 %; the pass's name keeps between them in every
// language, shrinking where it is long.
TEST_F(DiamondPassPopupTest, ThePassesNameKeepsClearOfTheSeasonsEmblemsInEveryLanguage) {
    Drive(
        "clock 2026-12-20T12:00:00Z\nlobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\nwait 1\n"
        "pass diamond strong 30\nwait 1");
    PopupManager::Instance().HideAll();
    const auto popup = PopupManager::Instance().Show(E_Resource::DiamondPass_Main);
    ASSERT_TRUE(popup);
    const auto banner = popup->Object().FindDescendant("banner");
    ASSERT_TRUE(banner);
    const auto name = banner->Parent()->GetComponentInChildren<Label>();
    ASSERT_TRUE(name);
    for (const auto& [language, column, button] : WrittenLanguages) {
        Global::LocalizationMgr().SetCurrentLanuage(language);
        Drive("wait 0.5");
        const Rect band = Widget::Of(*banner).WorldRect();
        const Rect shown = name->Object().LocalToWorld().Bounds(name->ShownRect());
        const float emblem = band.Size().x * 0.15f;
        EXPECT_GE(shown.min.x, band.min.x + emblem) << column << ": " << name->Text();
        EXPECT_LE(shown.max.x, band.max.x - emblem) << column << ": " << name->Text();
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// A pass bought with money says its store price alone: a diamond or a star beside it would read as a cost in them.
TEST_F(DiamondPassPopupTest, APassesPriceInMoneyWearsNoCurrencyIcon) {
    Drive(
        "clock 2026-12-20T12:00:00Z\nlobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\nwait 1\n"
        "pass diamond strong 30\nwait 1");
    PopupManager::Instance().HideAll();
    auto& popups = PopupManager::Instance();
    const auto diamond = popups.ForceShow<PopupDiamondPassPurchase>(E_Resource::DiamondPass_PopupNotice);
    ASSERT_TRUE(diamond);
    diamond->SetData(CampEngine::Mod_DiamondPassMgr().SpecData(), false);
    const auto weekly = popups.ForceShow<PopupWeeklyPassPurchase>(E_Resource::WeeklyPass_PopupNotice);
    ASSERT_TRUE(weekly);
    weekly->SetData(CampEngine::Mod_WeeklyPassMgr().SpecData(), false, PopupWeeklyPassPurchase::EntryPassScreen);
    Drive("wait 0.5");
    const auto expectPriceAlone = [](const auto& popup) {
        const auto row = popup->Object().FindDescendant("purchase/row");
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->FindDescendant("icon"));
        EXPECT_TRUE(row->FindDescendant("price"));
    };
    expectPriceAlone(diamond);
    expectPriceAlone(weekly);
}

// The card rides on the row of the present milestone, and reads from that row to the next one, where it goes next.
// Finishing its quest unlocks the gifts of the row it rode on, not those of the number after the arrow; the help
// beside the track says so.
TEST_F(DiamondPassPopupTest, ARowsQuestUnlocksThatRowsGiftsAndTheHelpSaysSo) {
    Drive(
        "clock 2026-12-20T12:00:00Z\nlobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\nwait 1\n"
        "pass diamond clear 1\nwait 1");
    PopupManager::Instance().HideAll();
    const auto popup = PopupManager::Instance().Show(E_Resource::DiamondPass_Main);
    ASSERT_TRUE(popup);
    Drive("wait 0.5");
    const auto card = popup->Object().FindDescendant("questPanel");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->FindDescendant("now")->GetComponent<Label>()->Text(), "1");
    EXPECT_EQ(card->FindDescendant("next")->GetComponent<Label>()->Text(), "2");
    Drive(
        "pass diamond clear 1\nwait 1\nexpect dpIndex == 2\npass diamond claim basic 1\npass diamond claim basic 2\n"
        "wait 1\nexpect dpBasicClaims == 1");
    EXPECT_EQ(popup->Object().FindDescendant("help")->GetComponent<Label>()->Text(),
              "Finish a row's quest to unlock that row's gifts. The premium pass adds a second gift and diamonds to "
              "each.");
}

}  // namespace
