#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/language/LocalizationManager.h"
#include "core/language/WrittenLanguages.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/RecyclingList.h"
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

class DiamondPassPopupTest : public PlayTest {
protected:
    /// A game at mission 14 with both passes running and one pass's window open alone; the later games of a test
    /// start afresh.
    void OpenThePassAfresh(E_Resource popup, bool isFirst) {
        Drive(
            fmt::format("clock 2026-04-21T12:00:00Z\n{}lobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\n"
                        "pass diamond strong 30\nwait 2",
                        isFirst ? "" : "restart\n"));
        PopupManager::Instance().HideAll();
        ASSERT_TRUE(PopupManager::Instance().Show(popup));
    }
};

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

// A popup over the pass, such as what a claim paid or the offer of the premium pass, is the one that the player reads
// and closes: the pass under it shows neither its close button beside the top one's, nor its title ribbon peeking
// over the top one's.
TEST_F(DiamondPassPopupTest, APopupOverThePassShowsTheOnlyCloseButtonAndTitle) {
    Drive(
        "clock 2026-12-20T12:00:00Z\nlobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\nwait 1\n"
        "pass diamond strong 30\nwait 1");
    PopupManager::Instance().HideAll();
    Drive("click diamondPassPanel/btnSelf\nuntil popup == \"DiamondPass_Main\" within 5\npass diamond clear 1\nwait 1");
    const auto pass = PopupManager::Instance().CurrentPopup();
    ASSERT_TRUE(pass);
    const auto shows = [](const Handle<AbstractPopup>& popup, const char* part) {
        const Handle<SceneObject> found = popup->Object().FindDescendant(part);
        return found && WidgetSearch::IsVisible(Widget::Of(*found));
    };
    ASSERT_TRUE(shows(pass, "close") && shows(pass, "ribbon"));
    for (const char* over : {"normalRewardSlot/claim", "premiumRewardSlot/claim"}) {
        SCOPED_TRACE(over);
        Drive(fmt::format("click {}\nwait 1", over));
        const auto top = PopupManager::Instance().CurrentPopup();
        ASSERT_TRUE(top && top != pass);
        EXPECT_TRUE(shows(top, "close"));
        EXPECT_TRUE(shows(top, "ribbon"));
        EXPECT_FALSE(shows(pass, "close")) << "two close buttons show";
        EXPECT_FALSE(shows(pass, "ribbon")) << "the pass's title peeks over the top one's";
        Drive("key Escape\nwait 1");
        ASSERT_EQ(PopupManager::Instance().CurrentPopup(), pass);
        EXPECT_TRUE(shows(pass, "close") && shows(pass, "ribbon")) << "back on top, the pass shows them again";
    }
}

// The present milestone's quest card stands over its cell in the list. Scrolled part way out at either end of the
// list, the card rode over the popup's frame beside its close button, or hung below it: it is cut at the list's edge
// with its cell, and nothing of it shows outside the list.
TEST_F(DiamondPassPopupTest, TheQuestCardIsCutAtTheListsEdgeWithItsCell) {
    Drive(
        "clock 2026-12-20T12:00:00Z\nlobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\nwait 1\n"
        "pass diamond strong 30\nwait 1");
    PopupManager::Instance().HideAll();
    const auto popup = PopupManager::Instance().Show(E_Resource::DiamondPass_Main);
    ASSERT_TRUE(popup);
    Drive("pass diamond clear 3\nwait 1");
    const Handle<RecyclingList> list = popup->Object().FindDescendant("list")->GetComponent<RecyclingList>();
    const Handle<SceneObject> card = popup->Object().FindDescendant("questPanel");
    ASSERT_TRUE(list && card);
    const Rect window = list->GetWidget().WorldRect();
    ASSERT_TRUE(window.Contains(Widget::Of(*card).WorldRect().Centre())) << "the card opens over its cell";
    const float cell = Widget::Of(*card).WorldRect().Size().y;
    int cut = 0;
    for (float position = 0; position <= list->MaxScrollPosition(); position += cell / 4) {
        list->SetScrollPosition(position);
        Drive("wait 0.1");
        if (!card->IsActive()) continue;
        const Rect shown = Widget::Of(*card).WorldRect();
        if (!window.Contains(shown.min) || !window.Contains(shown.max)) ++cut;
        for (const Handle<Widget>& part : card->GetComponentsInChildren<Widget>()) {
            if (!WidgetSearch::IsVisible(*part)) continue;
            EXPECT_TRUE(window.Contains(part->WorldRect().Centre()))
                << "at " << position << ", " << part->Object().Path() << " shows outside the list";
        }
    }
    EXPECT_GT(cut, 0) << "the card never stood part way out of the list";
}

/// Where the label's letters are drawn, in the world.
Rect WordsOf(const Label& label) {
    return label.Object().LocalToWorld().Bounds(label.ShownRect());
}

bool Cover(const Rect& a, const Rect& b) {
    const Vec2 common = a.Intersection(b).Size();
    return common.x > 1 && common.y > 1;
}

// Long words of some languages ran into what stands beside them: in German the top card's quest ran under its red
// "!", and a reward's name wrapped up into its count and down onto its claim button. In every language, for each
// milestone of the season, the quest on the card keeps clear of the badge, and each reward's name of its count and
// its button, all within their boxes.
TEST_F(DiamondPassPopupTest, ThePassesWordsKeepClearOfTheBadgeCountsAndButtonsInEveryLanguage) {
    Drive(
        "clock 2026-12-20T12:00:00Z\nlobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\nwait 1\n"
        "pass diamond strong 30\nwait 1");
    PopupManager::Instance().HideAll();
    SceneObject& card =
        *Lobby::Registered()->Object().FindDescendant("mainTopBars")->FindDescendant("diamondPassPanel");
    ASSERT_TRUE(card.IsActive());
    const Handle<Label> quest = card.FindDescendant("btnSelf")->FindDescendant("description")->GetComponent<Label>();
    const Handle<SceneObject> badge = card.FindDescendant("endSeason");
    ASSERT_TRUE(quest && badge);
    constexpr int Milestones = 6;
    for (int milestone = 0; milestone < Milestones; ++milestone) {
        if (milestone > 0) Drive("pass diamond clear 1\nwait 0.5");
        for (const auto& [language, column, button] : WrittenLanguages) {
            SCOPED_TRACE(fmt::format("{}, milestone {}", column, milestone));
            Global::LocalizationMgr().SetCurrentLanuage(language);
            badge->SetActive(true);
            Drive("wait 0.2");
            EXPECT_FALSE(Cover(WordsOf(*quest), Widget::Of(*badge).WorldRect())) << quest->Text();
            EXPECT_FALSE(quest->Overflows()) << quest->Text();

            const auto popup = PopupManager::Instance().Show(E_Resource::DiamondPass_Main);
            ASSERT_TRUE(popup);
            Drive("wait 0.5");
            for (const Handle<Label>& title : popup->Object().GetComponentsInChildren<Label>()) {
                if (title->Object().Name() != "rewardTitle" || !WidgetSearch::IsVisible(title->GetWidget())) continue;
                const SceneObject& slot = *title->Object().Parent();
                const Rect words = WordsOf(*title);
                const Handle<Label> count = slot.FindDescendant("rewardCount")->GetComponent<Label>();
                if (count->Object().IsActive()) EXPECT_FALSE(Cover(words, WordsOf(*count))) << title->Text();
                const Handle<SceneObject> claim = slot.FindDescendant("claim");
                if (claim->IsActive()) EXPECT_FALSE(Cover(words, Widget::Of(*claim).WorldRect())) << title->Text();
                EXPECT_FALSE(title->Overflows()) << title->Text();
            }
            PopupManager::Instance().HideImmediately(E_Resource::DiamondPass_Main);
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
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

// The two passes that sell a premium part, with what buys it and what the pass says once it is bought.
struct PassPurchase {
    const char* pass;
    E_Resource popup;
    const char* quest;
    const char* buy;
    const char* bought;
};

constexpr PassPurchase PassPurchases[] = {
    {"weekly", E_Resource::WeeklyPass_Main, "Harvest from Trees of Life (0/50).",
     "click activatePremiumPass\nuntil wpPremium == true within 10",
     "The premium Weekly Pass is yours. You got: Moon Roost x1, Nightjar x1"},
    {"diamond", E_Resource::DiamondPass_Main, "Make 40 things by merging (0/40).",
     "click activatePremiumPass\nuntil popup == \"DiamondPass_PopupNotice\" within 5\nclick purchase\n"
     "until dpPremium == true within 10",
     "The premium pass is yours!"},
};

// A tap on a gift that its row's quest still holds says what opens it, and for a premium gift without the pass that
// the pass is needed too. Buying the premium pass then says that it is the player's, and what came or what it gives.
TEST_F(DiamondPassPopupTest, ALockedGiftSaysWhatOpensItAndTheBoughtPassSaysWhatCame) {
    for (const PassPurchase& row : PassPurchases) {
        SCOPED_TRACE(row.pass);
        OpenThePassAfresh(row.popup, &row == PassPurchases);
        Drive("wait 1");
        Drive(
            fmt::format("click normalRewardSlot/gift\nwait 0.3\nexpect-text screenToastMessage Finish this row's quest "
                        "to unlock its gifts: {}",
                        row.quest));
        Drive(
            fmt::format("wait 3\nclick premiumRewardSlot/gift\nwait 0.3\nexpect-text screenToastMessage Finish this "
                        "row's quest to unlock its gifts: {} The premium gift also needs the premium pass.",
                        row.quest));
        // The words come once the purchase effect has played, and stay until they are read, off the window's title.
        Drive(
            fmt::format("wait 3\nstore success\n{}\nwait 3\nexpect-text screenToastMessage {}\n"
                        "expect toastOverKeptInSight == 0\nexpect errors == 0",
                        row.buy, row.bought));
    }
}

// A pass closed while its purchase effect plays has still been bought: it says so as it closes, not never.
TEST_F(DiamondPassPopupTest, APassClosedDuringItsPurchaseEffectStillSaysWhatWasBought) {
    for (const PassPurchase& row : PassPurchases) {
        SCOPED_TRACE(row.pass);
        OpenThePassAfresh(row.popup, &row == PassPurchases);
        // The effect runs for 1.6 s on the premium pass, 0.8 s on the weekly one: the close comes well within it.
        Drive(fmt::format("wait 1\nstore success\n{}\nclick close", row.buy));
        ASSERT_FALSE(PopupManager::Instance().IsShow(row.popup));
        Drive(fmt::format("wait 1\nexpect-text screenToastMessage {}\nexpect errors == 0", row.bought));
    }
}

}  // namespace
