/*
 * Drives the event's popups, its HUD and its lobby buttons as a player would, with scripted key
 * presses, clicks and waits, and checks what is shown and how often callbacks run. The first group
 * needs just the popup manager; the lobby group starts in the lobby with the board, so it can also
 * follow the change between the main and the event camp. Popups, listeners, the language and the
 * player's data are shared through global managers, so many tests clear popups first or compare
 * counts with an earlier reading. Waits between the steps give the game time to act, and checks
 * made without one would see the state before.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationManager.h"
#include "core/language/LocalizationText.h"
#include "core/language/WrittenLanguages.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventTierRewardSpec.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/EventCampManager.h"
#include "events/eventcamp/hud/EventHud.h"
#include "events/eventcamp/popups/EventRewardItems.h"
#include "events/eventcamp/popups/Event_PopupClose.h"
#include "events/eventcamp/popups/Event_PopupGetReward.h"
#include "events/eventcamp/popups/Event_PopupProgress.h"
#include "events/eventcamp/popups/Event_PopupReward.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/MPRewardData.h"
#include "save/player/SUserData.h"
#include "scenes/Lobby.h"
#include "support/CapturedLog.h"
#include "support/EventSchedule.h"
#include "support/PopupTest.h"
#include "ui/hud/UIEventToggle.h"
#include "ui/hud/UIRightSideButtons.h"

namespace {

using EventCampPopupsTest = PopupTest;

// Reads the part's own switch, not that of its parents, so the answer also holds for a popup still
// waiting in the queue. A name that is not found counts as not shown.
bool IsShown(const AbstractPopup& popup, std::string_view part) {
    const auto found = popup.Object().FindDescendant(part);
    return found && found->IsActiveSelf();
}

// The notice is on screen first, so the reward list has to wait behind it. It is filled while
// waiting, and the slots must still be right when escape closes the notice and the list comes up.
TEST_F(EventCampPopupsTest, AQueuedRewardListComesUpWithTheSlotsItWasFilledWith) {
    Popups().Show(E_Resource::Event_PopupNotice);
    const auto rewards = Popups().Show<Event_PopupReward2>(E_Resource::Event_PopupReward2);
    ASSERT_TRUE(rewards);
    const size_t queued = Global::DataMgr().RewardData()->Datas.size();
    int closed = 0;
    rewards->SetInfo({{1300102, 1}, {1601001, 2}}, {rewards.Get(), [&] { ++closed; }});
    // The rewards are entered by SetInfo itself and not by the OK button, so a player who leaves
    // before tapping does not lose them.
    EXPECT_EQ(Global::DataMgr().RewardData()->Datas.size(), queued + 2) << "granted before any tap";

    Drive("wait 0.5\nkey escape\nwait 0.5");
    ASSERT_EQ(TopPopup(), "Event_PopupReward2");
    EXPECT_TRUE(IsShown(*rewards, "slot0"));
    EXPECT_TRUE(IsShown(*rewards, "slot1"));
    EXPECT_FALSE(IsShown(*rewards, "slot2"));
    Drive("click btnOk\nwait 0.5");
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(closed, 1);

    // More than it can show: every reward is still the player's.
    const auto again = Popups().Show<Event_PopupReward2>(E_Resource::Event_PopupReward2);
    again->SetInfo({{1300102, 1}, {1300102, 1}, {1300102, 1}, {1300102, 1}}, {});
    // Two from the first list and four from this one make six, although the popup has fewer slots
    // than that.
    EXPECT_EQ(Global::DataMgr().RewardData()->Datas.size(), queued + 6);
}

// The slot is first filled with a known reward so there is something to keep. The id 999 has no
// spec, and the call must return without touching the count: x3 stays and x5 never appears.
TEST_F(EventCampPopupsTest, ARewardWithoutASpecLeavesItsSlotAsItWas) {
    const auto popup = Popups().Show<Event_PopupReward>(E_Resource::Event_PopupReward);
    ASSERT_TRUE(popup);
    const auto slot = popup->Object().FindDescendant("slot");
    const auto count = slot->FindDescendant("count")->GetComponent<Label>();
    EventRewardItems::FillSlot(*slot, 1300102, 3);
    EXPECT_EQ(count->Text(), "x3");
    EventRewardItems::FillSlot(*slot, 999, 5);
    EXPECT_EQ(count->Text(), "x3");
}

// The reward's name under its picture and the line below it stand apart in every language: the taller letters of
// some scripts would otherwise run into each other.
TEST_F(EventCampPopupsTest, ARewardsNameKeepsClearOfTheLineBelowItInEveryLanguage) {
    const auto popup = Popups().Show<Event_PopupReward>(E_Resource::Event_PopupReward);
    ASSERT_TRUE(popup);
    popup->SetInfo({1352102, 1}, {}, false);
    // The two labels have different parents, so their rectangles are turned into world bounds
    // before they are compared. ShownRect is used so that the check concerns the letters as drawn.
    const auto shown = [](const Label& label) { return label.Object().LocalToWorld().Bounds(label.ShownRect()); };
    for (const auto& [language, column, button] : WrittenLanguages) {
        Global::LocalizationMgr().SetCurrentLanuage(language);
        Drive("wait 0.5");
        const Label& name = *popup->Object().FindDescendant("slot/label")->GetComponent<Label>();
        const auto texts = popup->Object().GetComponentsInChildren<LocalizationText>();
        // The line is found by its string id and not by its words, since the words differ in every
        // round of the loop.
        const auto line = std::ranges::find(texts, 634201, &LocalizationText::StringID);
        ASSERT_NE(line, texts.end());
        EXPECT_FALSE(shown(name).Overlaps(shown(**line))) << column << ": " << name.Text() << " / " << (*line)->Text();
    }
    // The language is global. Left on the last one of the list, it would break later tests that
    // compare English words.
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// The callback stands for spending the object on the board that gave the reward. Run twice it
// would spend too much, and not run at all it would leave the object there to be used again, so
// the count must be exactly one for either way out.
TEST_F(EventCampPopupsTest, EveryWayOutOfAGoalAreasRewardSpendsItsObjectOnce) {
    EventTierReward row;
    row.Tier = 7;
    row.RewardID = 1300102;
    for (const char* way : {"key escape", "wait 1.5\nclick close"}) {
        int spent = 0;
        const auto popup = Popups().Show<Event_PopupGetReward>(E_Resource::Event_PopupGetReward);
        ASSERT_TRUE(popup);
        popup->SetInfo(row, 1300102, false, {popup.Get(), [&] { ++spent; }});
        Drive("wait 0.5");
        Drive(way);
        Drive("wait 0.5");
        EXPECT_EQ(TopPopup(), "") << way;
        EXPECT_EQ(spent, 1) << way;
    }

    // A second reward before the first one closes: both objects are spent, each once.
    std::vector<int> spent;
    for (const int n : {1, 2}) {
        const auto popup = Popups().Show<Event_PopupGetReward>(E_Resource::Event_PopupGetReward);
        ASSERT_TRUE(popup);
        // Takes n by value, because the loop variable is gone by the time the popup closes.
        popup->SetInfo(row, 1300102, false, {popup.Get(), [&spent, n] { spent.push_back(n); }});
    }
    // One escape is sent for two rewards, so the first callback must not be lost when the second
    // SetInfo arrives. The order 1, 2 is part of the check.
    Drive("wait 0.5\nkey escape\nwait 0.5");
    EXPECT_EQ(spent, (std::vector{1, 2}));
}

// The figure needs the board's resources, so the board is staged before the popup is shown. The
// test asks only that something was placed under the pivot, not what it looks like.
TEST_F(EventCampPopupsTest, AGoalAreasRewardShowsItsFigureInTheFrame) {
    Gallery::StageBoard();
    EventTierReward row;
    row.RewardID = 1300102;
    const auto popup = Popups().Show<Event_PopupGetReward>(E_Resource::Event_PopupGetReward);
    ASSERT_TRUE(popup);
    popup->SetInfo(row, 1300102, false, {});
    const auto pivot = popup->Object().FindDescendant("frame/RewardArea/Pivot");
    ASSERT_TRUE(pivot);
    EXPECT_GT(pivot->ChildCount(), 0);
}

// No event is scheduled, so there is no event text to take and the line has to fall back on the
// default string. The search looks for a part of the text, which leaves room for other words
// around it.
TEST_F(EventCampPopupsTest, TheRewardLineNamesTheDefaultStringWithoutAnEvent) {
    EventTierReward row;
    row.RewardID = 1300102;
    const auto popup = Popups().Show<Event_PopupGetReward>(E_Resource::Event_PopupGetReward);
    popup->SetInfo(row, 1300102, false, {});
    EXPECT_NE(popup->RewardText().find("An event prize!"), std::string::npos) << popup->RewardText();
}

// The close button and OK could each run the callback and then run it again through the general
// closing path. Counting per way catches both a double call and a missing one.
TEST_F(EventCampPopupsTest, TheCloseCallbackRunsOnceWhicheverWayTheEndPopupCloses) {
    for (const char* way : {"key escape", "click close", "click btnOk"}) {
        int called = 0;
        const auto popup = Popups().Show<Event_PopupClose>(E_Resource::Event_PopupClose);
        ASSERT_TRUE(popup);
        popup->SetInfo({popup.Get(), [&] { ++called; }});
        Drive("wait 0.5");
        Drive(way);
        Drive("wait 0.5");
        EXPECT_EQ(TopPopup(), "") << way;
        EXPECT_EQ(called, 1) << way;
    }
}

// A slot is filled again whenever its popup refreshes. If SetInfo added its handler without
// dropping the former one, three fillings would turn one tap into three.
TEST_F(EventCampPopupsTest, ASlotFilledAgainAndAgainAnswersATapOnce) {
    const auto popup = Popups().Show<Event_PopupProgress2>(E_Resource::Event_PopupProgress2);
    ASSERT_TRUE(popup);
    const auto slot = popup->Object().FindDescendant("slot0")->GetComponent<EventRewardSlot>();
    ASSERT_TRUE(slot);
    int taps = 0;
    for (int i = 0; i < 3; ++i) slot->SetInfo(1300102, false, 0, [&](int, int) { ++taps; });
    slot->Object().FindDescendant("btnSelect")->GetComponent<Button>()->OnClick.Emit();
    EXPECT_EQ(taps, 1);
}

/// In the lobby, with the board.
class EventCampLobbyTest : public PlayTest {
protected:
    void SetUp() override { Drive("lobby"); }
};

// The popup is opened for an event that is not running, as if it had been left open past the end.
// OK must then close it without marking the event as started or changing the camp, and the last
// two checks cover those side effects.
TEST_F(EventCampLobbyTest, AProgressPopupLeftOpenPastTheEndOnlyCloses) {
    ScheduleEvent(false);
    const auto record = Global::DataMgr().CurUserEventData();
    ASSERT_TRUE(record);
    const auto popup = PopupManager::Instance().Show<Event_PopupProgress2>(E_Resource::Event_PopupProgress2);
    popup->SetInfo(EventProgressPopupBase::E_FROM::MAIN_CAMP, E_EVENTENTER_FROM::EVENT_ICON, {});
    Drive("wait 0.5\nclick btnOk\nwait 2");
    EXPECT_EQ(State("popup"), Json(""));
    EXPECT_FALSE(record->EventStarted);
    EXPECT_EQ(CampEngine::CurrentCampType(), eCampType::MAIN);
}

// The final prize's number is the creature's power, not points of the track: the well says so beside it.
TEST_F(EventCampLobbyTest, TheFinalPrizesPowerIsNamedBesideItsNumber) {
    ScheduleEvent(true);
    for (const E_Resource kind : {E_Resource::Event_PopupProgress, E_Resource::Event_PopupProgress2}) {
        const auto popup = PopupManager::Instance().Show<EventProgressPopupBase>(kind);
        ASSERT_TRUE(popup);
        popup->SetInfo(EventProgressPopupBase::E_FROM::MAIN_CAMP, E_EVENTENTER_FROM::EVENT_ICON, {});
        Drive("wait 0.5");
        // Gives an empty handle when the part is missing or hidden, also when a parent is hidden,
        // so the assertions below fail cleanly instead of reading a label nobody can see.
        const auto label = [&](std::string_view part) {
            const auto found = popup->Object().FindDescendant(part);
            return found && found->IsActive() ? found->GetComponent<Label>() : Handle<Label>();
        };
        const Handle<Label> power = label("last/power");
        ASSERT_TRUE(power) << "the last prize of this event is a creature";
        ASSERT_FALSE(power->Text().empty());
        const Handle<Label> caption = label("last/powerCaption");
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->Text(), "Power");
        EXPECT_FALSE(caption->Overflows());
        // The caption's right edge must not pass the number's left edge: they stand side by side
        // with the caption first.
        EXPECT_LE(Widget::Of(caption->Object()).WorldRect().max.x, Widget::Of(power->Object()).WorldRect().min.x);
        // Hidden before the next kind is shown, so that the second popup does not have to wait
        // behind the first.
        popup->Hide();
        Drive("wait 0.5");
    }
}

// The suspend count is a balance: showing the popup adds one and closing takes it back. The second
// round would read before + 2 if the first had left its share behind, and a board in that state
// would stay paused.
TEST_F(EventCampLobbyTest, TheEndPopupInTheMainCampLeavesTheBoardAsItWas) {
    const int before = CampEngine::SuspendCount();
    for (int i = 0; i < 2; ++i) {
        PopupManager::Instance().Show(E_Resource::Event_PopupClose);
        Drive("wait 0.5");
        EXPECT_EQ(CampEngine::SuspendCount(), before + 1) << "only its own showing";
        Drive("click close\nwait 0.5");
    }
    EXPECT_EQ(CampEngine::SuspendCount(), before);
}

TEST_F(EventCampLobbyTest, TheEventEndingInItsCampTakesThePlayerHomeAndKeepsTheClaims) {
    ScheduleEvent(true);
    const auto record = Global::DataMgr().CurUserEventData();
    ASSERT_TRUE(record);
    // Claimed before the player joins, so the check at the end shows that leaving the camp clears
    // the started mark but not the claims.
    record->AddClaimedTier(1);
    Global::EventCampMgr().JoinEvent(E_EVENTENTER_FROM::ETC);
    Drive("wait 3");
    ASSERT_EQ(CampEngine::CurrentCampType(), eCampType::EVENT);

    int closed = 0;
    Owner owner;
    // The callback is tied to a local owner that outlives the whole sequence, and it is expected
    // once, after the popup has closed and the player is home.
    Global::EventCampMgr().EventEnd({&owner, [&] { ++closed; }});
    Drive("wait 0.5");
    EXPECT_EQ(State("popup"), Json("Event_PopupClose"));
    EXPECT_GE(CampEngine::SuspendCount(), 2) << "the popup's own, and the end's";
    Drive("key escape\nwait 3");
    EXPECT_EQ(CampEngine::CurrentCampType(), eCampType::MAIN);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(record->EventStarted);
    EXPECT_EQ(record->ClaimedTier, std::vector{1});
    EXPECT_EQ(State("errors"), Json(0));
}

// Nothing is triggered between the steps. The button has to notice the new mission level by itself
// within 0.2 seconds, first to hide at 13 and then to return at 14.
TEST_F(EventCampLobbyTest, TheOneTimeOfferButtonComesBackByItselfOnceItCanBeBought) {
    ScheduleEvent(true);
    // A reference into the live user data, so the assignments below change what the game reads and
    // not a copy.
    int& missions = Global::DataMgr().CurUserData()->Missionlevel;
    missions = 14;
    Global::EventCampMgr().JoinEvent(E_EVENTENTER_FROM::ETC);
    Drive("wait 3");
    ASSERT_EQ(CampEngine::CurrentCampType(), eCampType::EVENT);
    const auto parts =
        Lobby::Registered()->Object().FindDescendant("eventRightSideButtons")->FindDescendant("oneTimeOffer/parts");
    ASSERT_TRUE(parts);
    EXPECT_TRUE(parts->IsActiveSelf());
    missions = 13;
    Drive("wait 0.2");
    EXPECT_FALSE(parts->IsActiveSelf());
    missions = 14;
    Drive("wait 0.2");
    EXPECT_TRUE(parts->IsActiveSelf());
    // Only the inner parts are switched. The button object around them must stay active, because
    // its own watch is what brings the parts back.
    EXPECT_TRUE(parts->Parent()->IsActiveSelf());
}

TEST_F(EventCampLobbyTest, AtHomeTheOneTimeOfferComesWhenTheEventStartsAndItsTapOpensTheOffer) {
    Drive("network on");
    Global::DataMgr().CurUserData()->Missionlevel = 14;
    // The start lies two seconds ahead, so the first look after 0.2 seconds falls before it and
    // the look after a further three falls behind it.
    const DateTime start = DateTime::UtcNow().AddSeconds(2);
    Global::DataMgr().SetEventInfo(
        {.seq = 9, .id = 106, .start_time = start.ToUnixSeconds(), .end_time = start.AddDays(3).ToUnixSeconds()});
    Global::SpecMgr().ReInitEventData();
    Global::EventCampMgr().CheckUserEventData();
    // Sent once, before the start, so the column takes in the new event. No second one follows at
    // the start, which leaves the reappearance to the button.
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_CHECK);
    Drive("wait 0.2");
    ASSERT_EQ(CampEngine::CurrentCampType(), eCampType::MAIN);
    const auto offer = Lobby::Registered()->Object().FindDescendant("rightSideButtons")->FindDescendant("oneTimeOffer");
    ASSERT_TRUE(offer);
    const auto parts = offer->FindDescendant("parts");
    EXPECT_FALSE(parts->IsActiveSelf()) << "not before the start";

    Drive("wait 3");
    EXPECT_TRUE(offer->IsActiveSelf());
    EXPECT_TRUE(parts->IsActiveSelf()) << "nothing is told at the start: the button's own watch brings it";

    // Clears popups that came up in the meantime, since one of them could keep the offer waiting
    // in the queue.
    PopupManager::Instance().HideAll();
    parts->FindDescendant("btnSelf")->GetComponent<Button>()->OnClick.Emit();
    Drive("wait 0.5");
    EXPECT_TRUE(PopupManager::Instance().IsShow(E_Resource::Event_Onetimeoffer));

    // Offline the column takes the whole button away, and the watch does not bring it back.
    PopupManager::Instance().HideAll();
    Drive("network off\nwait 1");
    ASSERT_FALSE(Global::DataMgr().AbleEvent());
    // Tells the column to look again now that the event can't be played. It switches off the
    // button object itself, not just its parts as before the start.
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_CHECK);
    Drive("wait 0.5");
    EXPECT_FALSE(offer->IsActiveSelf());
}

// Points for two tiers at once: the second is claimed when the first one's popup closes, not over it.
TEST_F(EventCampLobbyTest, TiersReachedTogetherAreShownOneAfterTheOther) {
    // The event began a day ago and has two days left, so it is running whatever the time of day.
    const DateTime start = DateTime::UtcNow().AddDays(-1);
    Global::DataMgr().SetEventInfo(
        {.seq = 9, .id = 102, .start_time = start.ToUnixSeconds(), .end_time = start.AddDays(3).ToUnixSeconds()});
    Global::SpecMgr().ReInitEventData();
    Global::EventCampMgr().CheckUserEventData();
    const auto record = Global::DataMgr().CurUserEventData();
    ASSERT_TRUE(record);
    // The lobby may have opened popups of its own. With those gone, the popup found below is the
    // tier's reward.
    PopupManager::Instance().HideAll();
    Drive("wait 0.5");
    // Gives enough points for the first two tiers at once, so the second CheckReward does have
    // something it could claim and is held back by the open popup alone.
    record->EarnCurrency(1000);
    Global::EventCampMgr().CheckReward();
    Drive("wait 0.5");
    Global::EventCampMgr().CheckReward();
    Drive("wait 0.5");
    EXPECT_EQ(record->ClaimedTier, std::vector{1}) << "the second waits for the first popup";
    ASSERT_EQ(State("popup"), Json("Event_PopupReward"));
    // No CheckReward is called after this tap. Closing the first popup leads to the next claim,
    // which is why its popup is already up.
    Drive("click btnOk\nwait 1");
    EXPECT_EQ(record->ClaimedTier, (std::vector{1, 2}));
    EXPECT_EQ(State("popup"), Json("Event_PopupReward"));
}

// Counts the listeners after entering the event camp, restarts, enters again and compares. A HUD
// that stayed registered across the restart would make the second count higher.
TEST_F(EventCampLobbyTest, AfterARestartOnlyTheNewEventHudListens) {
    const SimpleEventType news[] = {
        SimpleEventType::EVENT_CURRENCY_CHANGED,
        SimpleEventType::EVENT_TIER_REWARD_CLAIMED,
        SimpleEventType::OTO_PURCHASED,
    };
    const auto count = [&] {
        std::vector<int> counts;
        for (const auto type : news) counts.push_back(EventManager::Listeners(type).Count());
        return counts;
    };
    // An ASSERT inside a lambda ends the lambda and not the test, so the checks that follow still
    // run after a failed entry.
    const auto enter = [this] {
        ScheduleEvent(true);
        Global::DataMgr().CurUserData()->Missionlevel = 14;
        Global::EventCampMgr().JoinEvent(E_EVENTENTER_FROM::ETC);
        Drive("wait 3");
        ASSERT_EQ(CampEngine::CurrentCampType(), eCampType::EVENT);
    };
    enter();
    const auto first = count();
    Drive("restart\nlobby");
    enter();
    EXPECT_EQ(count(), first);
    // Sends the news to whoever is listening. A listener left from the destroyed HUD would show up
    // here as an error even if the counts happened to agree.
    for (const auto type : news) EventManager::TriggerSimpleEvent(type);
    Drive("wait 1");
    EXPECT_EQ(State("errors"), Json(0));
}

// The column sets up its event buttons before it looks at the event: a start with an event running builds the
// event's records once, and does not build them again over the join button's unfinished set-up.
TEST_F(EventCampLobbyTest, AStartWithAnEventRunningBuildsTheEventOnce) {
    Drive("network on");
    Global::DataMgr().CurUserData()->Missionlevel = 14;
    const Handle<UIRightSideButtons> column =
        Lobby::Registered()->Object().FindDescendant("rightSideButtons")->GetComponent<UIRightSideButtons>();
    ASSERT_TRUE(column);
    // The last start had no event, so the join button was left unfinished.
    Global::SpecMgr().SetCurrentEvent({});
    column->Release();
    column->Init();

    ScheduleEvent(true);
    Drive("wait 1");
    // Kept to compare after the next set-up: an equal spec means the column used the one already
    // built.
    const auto built = Global::SpecMgr().GetEventCampSpec();
    // Installed only now, so the price entry made while the event was first built is not counted.
    // It catches log lines as long as it is in scope.
    const Installed<LogSink, CapturedLog> log;
    column->Release();
    column->Init();
    EXPECT_EQ(Global::SpecMgr().GetEventCampSpec(), built);
    EXPECT_EQ(log.Count("AddIAPPrice"), 0) << "the offer's price entered once";
    EXPECT_TRUE(column->Object().FindDescendant("btnJoinEvent")->IsActiveSelf());
}

// The event HUD is set up again when the event's data changes: its bar still hears each change once and answers a
// tap once, so a tap opens one popup, not several.
TEST_F(EventCampLobbyTest, TheEventHudSetUpAgainAnswersATapOnce) {
    ScheduleEvent(true);
    Global::DataMgr().CurUserData()->Missionlevel = 14;
    Global::EventCampMgr().JoinEvent(E_EVENTENTER_FROM::ETC);
    Drive("wait 3");
    ASSERT_EQ(CampEngine::CurrentCampType(), eCampType::EVENT);
    Lobby* const lobby = Lobby::Registered().Get();
    ASSERT_TRUE(lobby);
    const auto bars = lobby->Object().GetComponentsInChildren<UITopProgressBar>(Search::All);
    ASSERT_FALSE(bars.empty());
    // Taken after the HUD's first set-up. Two more set-ups follow, so a listener added without
    // removing the old one would raise the count by two or more.
    const int heard = EventManager::Listeners(SimpleEventType::EVENT_CURRENCY_CHANGED).Count();
    lobby->ReinitEventUI();
    lobby->ReinitEventUI();
    EXPECT_EQ(EventManager::Listeners(SimpleEventType::EVENT_CURRENCY_CHANGED).Count(), heard);
    for (const auto& bar : bars) {
        const Handle<SceneObject> button = bar->Object().Find("btnSelf");
        // Bars without a button of their own are passed over. On the others, more than one handler
        // would mean several popups for one tap.
        if (button) EXPECT_EQ(button->GetComponent<Button>()->OnClick.Count(), 1);
    }
}

}  // namespace

// The join button's "Time left" read its words once, so after a change of language it kept the old ones.
TEST_F(EventCampLobbyTest, TheJoinButtonsTitleFollowsAChangeOfLanguage) {
    Drive("network on");
    Global::DataMgr().CurUserData()->Missionlevel = 14;
    ScheduleEvent(true);
    const Handle<UIRightSideButtons> column =
        Lobby::Registered()->Object().FindDescendant("rightSideButtons")->GetComponent<UIRightSideButtons>();
    ASSERT_TRUE(column);
    // The column was set up when the lobby started, before this event was scheduled, so it is
    // taken down and set up again to build the join button.
    column->Release();
    column->Init();
    const Handle<SceneObject> events = Lobby::Registered()->Object().FindDescendant("eventToggle");
    ASSERT_TRUE(events);
    // The join button sits under the event toggle. The toggle is made visible and switched on so
    // that the button is really active, which the assertion below requires of its parents too.
    events->SetActive(true);
    events->GetComponent<UIEventToggle>()->SetIsOn(true, false);
    Drive("wait 1");
    const Handle<SceneObject> button = column->Object().FindDescendant("btnJoinEvent");
    ASSERT_TRUE(button && button->IsActive());
    const Handle<Label> title = button->FindDescendant("title")->GetComponent<Label>();
    EXPECT_EQ(title->Text(), Utils::GetLocalString(510216));

    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::German);
    Drive("wait 0.2");
    // Read while German is still the current language, because the lookup follows whatever
    // language is set at that moment.
    const std::string german = Utils::GetLocalString(510216);
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
    // Guards the last check: if both languages had the same words, a title that never changed
    // would pass as well.
    EXPECT_NE(german, Utils::GetLocalString(510216));
    // No time passes between the switch back to English and this line, so the title still holds
    // what it took on during the wait. A wait in between would let it follow the language again
    // and the comparison would fail.
    EXPECT_EQ(title->Text(), german);
}
