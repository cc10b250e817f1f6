#include <functional>

#include <gtest/gtest.h>

#include "base/text/Text.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "engine/animation/Animator.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/player/SUserData.h"
#include "scenes/Lobby.h"
#include "shop/SubscriptionProductManager.h"
#include "support/GameTest.h"
#include "support/NewPlayerTest.h"
#include "support/PlayTest.h"
#include "support/WorldTest.h"
#include "ui/hud/FeatureButtons.h"
#include "ui/hud/HudShop.h"
#include "ui/hud/UICurrencyBar.h"
#include "ui/hud/UIEventToggle.h"
#include "ui/hud/UIHudGroup.h"
#include "ui/hud/UIMainShopButton.h"
#include "ui/hud/UITopBars.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr auto Hide = SimpleEventType::DEFAULT_LOBBY_SIDEBUTTONS_HIDE_REQUESTED;
constexpr auto Show = SimpleEventType::DEFAULT_LOBBY_SIDEBUTTONS_SHOW_REQUESTED;

using VisibilityHudTest = WorldTest;

TEST_F(VisibilityHudTest, AGroupShowsExactlyWhileNoHideRequestIsOutstanding) {
    const struct {
        std::vector<SimpleEventType> requests;
        int count;
    } cases[] = {
        {{Hide, Show}, 0},
        {{Hide, Hide, Show}, 1},
        {{Hide, Hide, Show, Show}, 0},
        // Unclamped: a show request without its hide request hides the group until the next hide request.
        {{Show}, -1},
        {{Show, Hide}, 0},
    };
    for (const auto& c : cases) {
        SceneObject& object = SceneObject::Create();
        UILobbyCommons& group = object.AddComponent<UILobbyCommons>();
        group.Init();
        for (const SimpleEventType request : c.requests) EventManager::TriggerSimpleEvent(request);
        EXPECT_EQ(group.HideRequestedCount(), c.count);
        EXPECT_EQ(object.IsActiveSelf(), c.count == 0);
        // Once released, it no longer counts.
        group.Release();
        EventManager::TriggerSimpleEvent(Hide);
        EXPECT_EQ(group.HideRequestedCount(), c.count);
        object.Destroy();
    }
}

class CurrencyBarHudTest : public NewPlayerTest {
protected:
    CurrencyBarHudTest() : bars(Template::Get("MainTopBars").Instantiate(SceneObject::Create())) {}

    template <typename Bar>
    Bar& Get(std::string_view name) {
        return *bars.FindDescendant(name)->GetComponent<Bar>();
    }
    SceneObject& Part(std::string_view bar, std::string_view part) {
        return *bars.FindDescendant(bar)->FindDescendant(part);
    }
    std::string Shown(std::string_view bar) { return Part(bar, "textCount").GetComponent<Label>()->Text(); }
    float Fill(std::string_view bar) { return Part(bar, "gaugebar").LocalScale().x; }
    bool Sparkles(std::string_view bar) { return Part(bar, "particleEffect").IsActiveSelf(); }

    SceneObject& bars;
};

TEST_F(CurrencyBarHudTest, AGainCountsUpWithASparkleAndRaisesTheRecordOnceItEnds) {
    SUserData& user = *Data().CurUserData();
    user.SetCoin(0);
    user.SetMaxcoin(0);
    UICoinBar& coins = Get<UICoinBar>("coinBar");
    coins.Init();
    EXPECT_EQ(Shown("coinBar"), "0");
    user.SetCoin(50);
    Play(1.1);
    EXPECT_FLOAT_EQ(Fill("coinBar"), 1);  // the first count ended and set the record
    EXPECT_EQ(user.Maxcoin, 50);
    user.SetMaxcoin(100);

    user.SetCoin(1000);
    Play(0.5);
    EXPECT_TRUE(Sparkles("coinBar"));
    EXPECT_GT(coins.ShowingCount(), 0);
    EXPECT_LT(coins.ShowingCount(), 1000);
    EXPECT_EQ(user.Maxcoin, 100);
    EXPECT_FLOAT_EQ(Fill("coinBar"), 1);  // above the old record until the count ends

    // A second gain mid-count goes on from the number on screen.
    user.SetCoin(1234567);
    Play(1.1);
    EXPECT_EQ(Shown("coinBar"), "1,234,567");
    EXPECT_EQ(user.Maxcoin, 1234567);
    EXPECT_FALSE(Sparkles("coinBar"));

    // A spend counts down without a sparkle and leaves the record.
    user.SetCoin(617283);
    Play(0.3);
    EXPECT_FALSE(Sparkles("coinBar"));
    Play(1);
    EXPECT_EQ(Shown("coinBar"), "617,283");
    EXPECT_EQ(user.Maxcoin, 1234567);
    EXPECT_NEAR(Fill("coinBar"), 0.5f, 1e-4f);
    coins.Release();
}

TEST_F(CurrencyBarHudTest, NewsOfAnUnchangedBalanceStartsNoCount) {
    UIPearlBar& pearls = Get<UIPearlBar>("pearlBar");
    pearls.Init();
    const std::string before = Shown("pearlBar");
    EventManager::TriggerSimpleEvent(SimpleEventType::PEARLCHANGED);
    Play(0.2);
    EXPECT_EQ(Shown("pearlBar"), before);
    EXPECT_FALSE(Sparkles("pearlBar"));
    pearls.Release();
}

/// A shop with fresh daily goods and the fever item still for sale.
class FreshShop final : public HudShop {
public:
    bool IsSubscriptionLoaded() const override { return true; }
    Signal<>& SubscriptionLoaded() override { return _loaded; }
    int GetTotalDailyRewardCount() const override { return 0; }
    bool ShowDailyRewardClaim() override { return false; }
    void ShowDiamondShop(bool) override {}
    int GetBuyableEggCount() const override { return 0; }
    bool IsDailyStoreRefreshed() const override { return isRefreshed; }
    void CheckDailyStoreRefreshed() override { isRefreshed = false; }
    bool IsEventShopItemOnSale(int) const override { return true; }
    void ShowMainShop(bool) override {}
    Signal<eTutorialType>& TutorialFinished() override { return _finished; }
    bool IsTutorialDone(eTutorialType) const override { return true; }

    bool isRefreshed = false;

private:
    Signal<> _loaded;
    Signal<eTutorialType> _finished;
};

/// The shop button in a panel of the HUD that can be hidden, as a camp's panel or a folded column is.
class ShopButtonHudTest : public GameTest {
protected:
    ShopButtonHudTest()
        : panel(SceneObject::Create("panel")),
          button(Template::Get("ShopSideButton").Instantiate<UIMainShopButton>(panel)) {}

    // The process's shop serves the slot for good; it serves the later tests again.
    ~ShopButtonHudTest() override {
        binding = {};
        static ServiceSlot<HudShop>::Binding restored;
        if (processShop) restored = ServiceSlot<HudShop>::Binding(*processShop);
    }

    bool Shows(std::string_view notice) { return button.Object().FindDescendant(notice)->IsActiveSelf(); }

    HudShop* const processShop = ServiceSlot<HudShop>::Get();
    FreshShop shop;
    ServiceSlot<HudShop>::Binding binding{shop};
    SceneObject& panel;
    UIMainShopButton& button;
};

// A notice that comes while its button is out of sight, or that is showing when the button leaves it, counts its time
// once the button shows again, and then goes: it neither stays for good nor runs out unseen.
TEST_F(ShopButtonHudTest, ATimedNoticeCountsItsTimeOnlyWhileTheButtonIsInSight) {
    panel.SetActive(false);
    button.Init();
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_FEVERTIME_EXPIRED);
    EXPECT_TRUE(Shows("containerEventFever"));
    Play(200);
    EXPECT_TRUE(button.IsFeverNoticeShowing());

    panel.SetActive(true);
    Play(100);
    EXPECT_TRUE(Shows("containerEventFever"));
    panel.SetActive(false);
    Play(200);
    panel.SetActive(true);
    Play(19);
    EXPECT_TRUE(Shows("containerEventFever"));
    Play(2);
    EXPECT_FALSE(Shows("containerEventFever"));
    EXPECT_FALSE(button.IsFeverNoticeShowing());

    // The daily store's notice, which a tap in its time answers with the daily tab, likewise.
    shop.isRefreshed = true;
    panel.SetActive(false);
    EventManager::TriggerSimpleEvent(SimpleEventType::DAILYSHOP_REFRESHED);
    EXPECT_FALSE(shop.isRefreshed);
    Play(10);
    EXPECT_TRUE(button.IsDailyNoticeShowing());
    panel.SetActive(true);
    Play(4.8);
    EXPECT_TRUE(Shows("containerToday"));
    Play(0.4);
    EXPECT_FALSE(Shows("containerToday"));
    EXPECT_FALSE(button.IsDailyNoticeShowing());
    button.Release();
}

using HudTest = PlayTest;

/// A part of the HUD, as "group/part" with the part at any depth of its group.
SceneObject& HudPart(std::string_view path) {
    Handle<SceneObject> part(Lobby::Registered()->Object());
    for (const std::string_view name : Text::SplitViews(path, "/")) part = part->FindDescendant(name);
    return *part;
}

TEST_F(HudTest, TheBoardsShowcaseHidesAndRestoresEveryGroupOfTheMainCamp) {
    Drive("lobby");
    const char* groups[] = {"mainTopBars", "rightSideButtons", "lobbyCommons"};
    for (const char* group : groups) EXPECT_TRUE(HudPart(group).IsActiveSelf()) << group;
    CampEngine::DispatchUIEnableEvent(false);
    CampEngine::DispatchUIEnableEvent(false);
    CampEngine::DispatchUIEnableEvent(true);
    for (const char* group : groups) EXPECT_FALSE(HudPart(group).IsActiveSelf()) << group;
    CampEngine::DispatchUIEnableEvent(true);
    for (const char* group : groups) EXPECT_TRUE(HudPart(group).IsActiveSelf()) << group;
    // The creature camp's top bar counts too, off screen.
    EXPECT_EQ(HudPart("ccTopBars").GetComponent<CCUITopbars>()->HideRequestedCount(), 0);
    EXPECT_EQ(State("errors"), Json(0));
}

TEST_F(HudTest, ANewPlayerMeetsTheCurrenciesWithTheFirstMerge) {
    Drive("lobby");
    EXPECT_FALSE(HudPart("mainTopBars/coinBar").IsActiveSelf());
    EventManager::TriggerEvent(QuestEvent(QuestType::MERGE_EGG));
    EXPECT_FALSE(HudPart("mainTopBars/coinBar").IsActiveSelf());
    EventManager::TriggerEvent(QuestEvent(QuestType::MERGE));
    for (const char* bar : {"coinBar", "pearlBar", "diamondBar"}) {
        EXPECT_TRUE(HudPart(std::string("mainTopBars/") + bar).IsActiveSelf()) << bar;
    }
    EXPECT_TRUE(HudPart("mainTopBars/btnCloudData").IsActiveSelf());
}

TEST_F(HudTest, TheWayHomeAndTheDiamondCounterAnswerOneTapOnce) {
    Drive("lobby");
    auto& home = *HudPart("ccTopBars/btnReturnCamp").GetComponent<UIExitEventButton>();
    home.Init();
    home.Init();
    EXPECT_EQ(HudPart("ccTopBars/btnReturnCamp/btnSelf").GetComponent<Button>()->OnClick.Count(), 1);
    auto& diamonds = *HudPart("mainTopBars/diamondBar").GetComponent<UIDiamondBar>();
    diamonds.InitButtons();
    EXPECT_EQ(HudPart("mainTopBars/diamondBar/btnSelf").GetComponent<Button>()->OnClick.Count(), 1);
    EXPECT_EQ(HudPart("mainTopBars/diamondBar/plus").GetComponent<Button>()->OnClick.Count(), 1);
}

TEST_F(HudTest, TheTopBarListensOnceHoweverOftenItIsSetUp) {
    Drive("lobby");
    auto& bars = *HudPart("mainTopBars").GetComponent<MainUITopBars>();
    const int before = EventManager::Listeners(SimpleEventType::CHANGE_LANGUAGE).Count();
    const int onPass = CampEngine::Mod_DiamondPassMgr().ListenerCount();
    bars.Init();
    bars.Init();
    EXPECT_EQ(EventManager::Listeners(SimpleEventType::CHANGE_LANGUAGE).Count(), before);
    EXPECT_EQ(CampEngine::Mod_DiamondPassMgr().ListenerCount(), onPass);
}

// A cleared milestone puts up the claim notice on the pass's panel in the top bar. The rewards may be claimed in the
// pass's screen opened some other way than by the panel: the notice stays while a reward is still to be claimed, and
// gives way to the next quest once none is.
TEST_F(HudTest, ThePassPanelsClaimNoticeGoesOnceThePassesRewardsAreAllClaimed) {
    Drive("lobby\nskip-lessons");
    auto& pass = CampEngine::Mod_DiamondPassMgr();
    ASSERT_TRUE(pass.IsDiamondPassRunning());
    SceneObject& panel = HudPart("mainTopBars/diamondPassPanel");
    panel.SetActive(true);
    const auto noticeUp = [&] {
        return panel.FindDescendant("checkButton")->IsActiveSelf() && !panel.FindDescendant("gauge")->IsActiveSelf();
    };
    pass.TestClearQuest();
    pass.TestClearQuest();
    Drive("wait 0.2");
    ASSERT_TRUE(noticeUp());
    ASSERT_EQ(pass.GetRemainedRewardCount(), 2);
    ASSERT_TRUE(pass.ClaimBasicReward(0));
    Drive("wait 0.2");
    EXPECT_TRUE(noticeUp()) << "one reward is still to be claimed";
    ASSERT_TRUE(pass.ClaimBasicReward(1));
    Drive("wait 0.2");
    EXPECT_FALSE(noticeUp()) << "nothing is left to claim";
    // With the premium pass the rows' premium gifts are due as well: the notice waits for the last of them, not for
    // the free gift of the row just cleared.
    ASSERT_TRUE(pass.PurchasePremiumPassForMail());
    pass.TestClearQuest();
    Drive("wait 0.2");
    ASSERT_TRUE(noticeUp());
    ASSERT_TRUE(pass.ClaimBasicReward(2));
    Drive("wait 0.2");
    EXPECT_TRUE(noticeUp()) << "the premium gifts are still to be claimed";
    for (const int row : {2, 0}) {
        ASSERT_TRUE(pass.ClaimPremiumReward(row));
        Drive("wait 0.2");
        EXPECT_TRUE(noticeUp()) << "premium gifts are still to be claimed after row " << row;
    }
    ASSERT_TRUE(pass.ClaimPremiumReward(1));
    Drive("wait 0.2");
    EXPECT_FALSE(noticeUp()) << "every gift of both tracks is claimed";
}

TEST_F(HudTest, TheCreatureCampsSwitchesExcludeEachOtherAndACampChangeFreesTheView) {
    // The lessons on the lock and on the creature camp would cover the switches.
    Drive("lobby\nskip-lessons");
    const Handle<Lobby> lobby = Lobby::Registered();
    lobby->OnNavigateLock();
    ASSERT_TRUE(lobby->IsNavigateLocked());
    EXPECT_TRUE(HudPart("lockOverlay").IsActiveSelf());

    // The creature camp's welcome and the notices queued behind it would cover its buttons.
    Drive("camp SUB_CREATURE\nwait 2");
    for (int i = 0; i < 3; ++i) {
        PopupManager::Instance().HideAll();
        Drive("wait 1");
    }
    EXPECT_FALSE(lobby->IsNavigateLocked());
    EXPECT_FALSE(HudPart("lockOverlay").IsActiveSelf());
    auto& camps = CampEngine::Mod_CampMgr();
    EXPECT_FALSE(camps.IsCCBubblingMode());
    EXPECT_FALSE(lobby->IsCCMagnetOn());

    lobby->OnCreatureCampMagnet();
    EXPECT_TRUE(lobby->IsCCMagnetOn());
    Drive("click bubbling/btnOff");
    EXPECT_TRUE(camps.IsCCBubblingMode());
    EXPECT_FALSE(lobby->IsCCMagnetOn());
    EXPECT_TRUE(HudPart("goBubbling").IsActiveSelf());

    // The magnet while bubbling ends the bubbling first.
    Drive("click ccMagnet/btnOff");
    EXPECT_FALSE(camps.IsCCBubblingMode());
    EXPECT_TRUE(lobby->IsCCMagnetOn());
    EXPECT_TRUE(HudPart("ccMagnet/btnOn").IsActiveSelf());
    EXPECT_EQ(State("errors"), Json(0));
}

TEST_F(HudTest, TheEventMenuStaysShutWithNoEventToShowAndSaysSo) {
    Drive("lobby");
    auto& toggle = *HudPart("eventToggle").GetComponent<UIEventToggle>();
    int notified = 0;
    toggle.ToggleChanged.Add(&toggle, [&](bool) { ++notified; });
    toggle.SetIsOn(true, true);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(toggle.IsSpeechBubbleShown());
    Drive("wait 3.5");
    EXPECT_TRUE(toggle.IsSpeechBubbleShown());
    Drive("wait 1");
    EXPECT_FALSE(toggle.IsSpeechBubbleShown());
}

// Found! shows while a find waits for its chain to be looked at and opens that chain; with none waiting it has nothing
// to open, and says so rather than seem dead.
TEST_F(HudTest, FoundWithNoFindWaitingSaysSoAndOpensNothing) {
    Drive("lobby\nskip-lessons\nwait 1");
    SceneObject& found = HudPart("btnDiscovery");
    ASSERT_TRUE(found.GetComponent<UIDiscoveryAlertButton>()->TargetObjectIds().empty());
    found.SetActive(true);
    Drive("wait 0.2\nclick btnDiscovery\nwait 0.1");
    EXPECT_TRUE(State("popup").AsString().empty()) << State("popup").AsString();
    Drive("expect-text screenToastMessage No new finds to look at yet: merge to discover more.");
}

TEST_F(HudTest, WithNoStatueInReachTheQuestButtonShakesItsGreyFace) {
    Drive("lobby");
    EXPECT_TRUE(HudPart("questButton/btn_inactive").IsActiveSelf());
    EXPECT_FALSE(HudPart("questButton/btn_active").IsActiveSelf());
    EXPECT_EQ(HudPart("questButton/text_questCount").GetComponent<Label>()->Text(), "0");
    Drive("click questButton/btnSelf");
    const auto animator = HudPart("questButton/btn_inactive").GetComponent<Animator>();
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_EQ(animator->StateName(), "Quest_Off");
}

// While a look of the game's holds the board the button does nothing, for the view is on its way elsewhere; it says
// so, or the tap would seem lost. Once the look has ended it goes to the statue.
TEST_F(HudTest, AQuestTapWhileALookHoldsTheBoardSaysTheViewMoved) {
    Drive("lobby\nskip-lessons\nwait 3\nput 16 15 1102003\nwait 0.5");
    const Vec3 away = CampEngine::CellPositionToWorldPosition(Vec2Int(19, 13));
    CampEngine::SetCameraFocusOnPoint(0.6f, 0.3f, away.x, away.y, CampEngine::KeepZoom, {});
    Drive("wait 0.1");
    ASSERT_EQ(CampEngine::EngineState(), eEngineState::SUSPEND);
    Drive("click questButton/btnSelf\nwait 0.1");
    EXPECT_NE(State("toast"), Json()) << "the tap said nothing";
    EXPECT_FALSE(CampEngine::SelectedObject());
    Drive("wait 2\nclick questButton/btnSelf\nwait 0.1");
    ASSERT_TRUE(CampEngine::SelectedObject());
    EXPECT_EQ(CampEngine::SelectedObject()->Campcell()->Pos(), Vec2Int(16, 15));
    EXPECT_EQ(State("errors"), Json(0));
}

// A statue picked out by Quests shows its quest in the bar, and a tap on open land then moves it there. A press on the
// HUD closes that bar: the statue is let go with it, so a later tap on open land moves nothing unseen.
TEST_F(HudTest, AHudPressThatClosesAStatuesQuestLetsTheStatueGoSoNoLaterTapMovesIt) {
    Drive("lobby\nskip-lessons\nwait 3\nput 16 15 1102003\nwait 0.5\nclick questButton/btnSelf\nwait 1");
    ASSERT_TRUE(CampEngine::SelectedObject());
    Drive("click mainTopBars/menu/toggle\nwait 0.5\nclick mainTopBars/menu/toggle\nwait 0.5");
    EXPECT_FALSE(CampEngine::SelectedObject());
    Drive("tap-cell 17 16\nwait 1\nexpect-cell 16 15 1102003\nexpect-cell 17 16 0");

    Drive("click questButton/btnSelf\nwait 1\ntap-cell 17 16\nwait 1\nexpect-cell 17 16 1102003\nexpect-cell 16 15 0");
    EXPECT_EQ(State("errors"), Json(0));
}

// The statue's quest bar offers, past the first play, to swap the quest: a press on that button is for the quest the
// bar tells of, and neither closes the bar nor lets the statue go before the button can act.
TEST_F(HudTest, TheSwapQuestButtonOnAStatuesBarOpensItsOfferAndKeepsTheStatuePicked) {
    Drive("lobby\nskip-lessons\nwait 3\nput 16 15 1102003\nwait 1\nrelaunch\nlobby\nwait 3\nlook-at-cell 16 15 500");
    Drive("wait 1\ntap-cell 16 15\nwait 0.5\nexpect selected == 1102003\nclick btnShowChagneQuest\nwait 1");
    EXPECT_EQ(State("popup"), Json("Popup_Ads_ChangeQuest"));
    EXPECT_EQ(State("selected"), Json(1102003));
    EXPECT_EQ(State("errors"), Json(0));
}

// The event's own art is laid beside the button's event icons, not inside them: coming home must take it down too.
TEST_F(HudTest, BackHomeTheQuestButtonDropsTheEventCampsArt) {
    // With no statue in reach the grey face is the one on screen.
    Drive("lobby");
    const auto shownArt = [] {
        int count = 0;
        for (const SceneObject* part : HudPart("questButton/eventPrefPanel_OFF").Children()) count += part->IsActive();
        return count;
    };
    EventManager::TriggerEvent(CampChangeEvent(eCampType::EVENT));
    EXPECT_GT(shownArt(), 0);
    for (const eCampType home : {eCampType::MAIN, eCampType::SUB_CREATURE}) {
        EventManager::TriggerEvent(CampChangeEvent(home));
        EXPECT_EQ(shownArt(), 0);
        EXPECT_TRUE(HudPart("questButton/obj_MainIcon_off").IsActive());
        EventManager::TriggerEvent(CampChangeEvent(eCampType::EVENT));
        EXPECT_GT(shownArt(), 0);
        EXPECT_FALSE(HudPart("questButton/obj_MainIcon_off").IsActive());
    }
}

// The statues in reach are counted when the quests say that their number may have changed. A rising island's last
// cells open after the island's own notice, and a lifted cloud's cell once the cloud has faded: the count follows.
TEST_F(HudTest, TheQuestBadgeCountsAStatueWhoseCellOpensAfterTheQuestsWereTold) {
    Drive("lobby\nskip-lessons\nwait 3\nput 16 15 1102003\nwait 0.5");
    const Label& badge = *HudPart("questButton/text_questCount").GetComponent<Label>();
    ASSERT_EQ(badge.Text(), "1");
    CampCell& cell = *CampEngine::GetCamp()->GetCell(16, 15);
    auto& quests = CampEngine::Mod_QuestMgr();
    const struct {
        const char* opening;
        std::function<void()> close;
        std::function<void()> open;
    } cases[] = {
        // Raised among the last of its island's cells: it shows its object 1.7 s after its turn, past the island's 3 s.
        {"risen with its island", [&] { cell.RaiseToTop(false, 1.8f, false); }, [&] { Drive("wait 3"); }},
        {"uncovered by its cloud",
         [&] {
             cell.Celldata()->SetCloudUnlockSequence(1);
             cell.ApplyData();
             cell.TrySetMissionCloud();
         },
         [&] { cell.TryReleaseMissionCloud(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening);
        c.close();
        c.open();
        quests.OnInitMissionComplete();
        Drive("wait 0.1");
        EXPECT_EQ(badge.Text(), "0");
        Drive("wait 2");
        EXPECT_FALSE(cell.Isclosed());
        EXPECT_EQ(badge.Text(), "1");
    }
    EXPECT_EQ(State("errors"), Json(0));
}

TEST_F(HudTest, TheCloudButtonWaitsOutASuspendedSaveAndTellsOfNoNetwork) {
    Drive("lobby");
    auto& bars = *HudPart("mainTopBars").GetComponent<MainUITopBars>();
    Global::DataMgr().SaveSuspend(true);
    bars.CheckAppVersion();
    Drive("wait 0.5");
    EXPECT_EQ(State("popup"), Json(""));
    Global::DataMgr().SaveSuspend(false);
    Drive("network off");
    bars.CheckAppVersion();
    Drive("wait 0.5");
    EXPECT_EQ(State("popup"), Json("PopupCloud_3"));
    EXPECT_TRUE(
        PopupManager::Instance().Get(E_Resource::PopupCloud_3)->Object().FindDescendant("UPLOAD_FAIL")->IsActive());
}

TEST_F(HudTest, AfterARestartOnlyTheNewHudListens) {
    const SimpleEventType news[] = {
        SimpleEventType::CREATUREPOWER_CHANGED,
        SimpleEventType::SUBSCRIPTION_REWARD_READY,
        SimpleEventType::SUBSCRIPTION_REWARD_CHANGED,
        SimpleEventType::MAIN_SHOP_CLOSED,
        SimpleEventType::CREATURE_CAMP_OPEN_STATUS,
        SimpleEventType::EVENT_CHECK,
        SimpleEventType::MISSIONCLEARD,
        SimpleEventType::DEFAULT_TOPBAR_HIDE_REQUESTED,
        SimpleEventType::COINCHANGED,
    };
    const auto count = [&] {
        std::vector<int> counts;
        for (const auto type : news) counts.push_back(EventManager::Listeners(type).Count());
        counts.push_back(SubscriptionProductManager::Instance().NotificationLoaded.Count());
        return counts;
    };
    Drive("lobby");
    const auto first = count();
    Drive("restart\nlobby");
    EXPECT_EQ(count(), first);
    for (const auto type : news) EventManager::TriggerSimpleEvent(type);
    EventManager::TriggerSimpleEvent(SimpleEventType::DEFAULT_TOPBAR_SHOW_REQUESTED);
    Drive("wait 1");
    EXPECT_EQ(State("errors"), Json(0));
}

}  // namespace
