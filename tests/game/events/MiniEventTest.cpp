#include <gtest/gtest.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/camps/CampBase.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "core/events/EventManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/quests/QuestSpec.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/minievent/MiniEventHudPanel.h"
#include "events/eventcamp/minievent/MiniEventPopups.h"
#include "events/eventcamp/minievent/ModuleMiniEventManager.h"
#include "rewards/inventory/ModuleInventory.h"
#include "save/features/InventoryIslandData.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/MPUserBehaviour.h"
#include "save/player/SUserData.h"
#include "support/MainCampCells.h"
#include "support/MainCampTest.h"
#include "ui/popups/PopupManager.h"

namespace {

using Status = eEventCheckStatus;
constexpr int Creature = 2500201;

DateTime Utc(int year, int month, int day, int hour = 12, int minute = 0) {
    return DateTime(year, month, day, hour, minute);
}

class MiniEventTest : public MainCampTest {
protected:
    static ModuleMiniEventManager& Mini() { return CampEngine::Mod_MiniEventMgr(); }
    static MPMiniEventData& Record() { return *Mini().Userdata(); }
    static SUserData& User() { return *Global::DataMgr().CurUserData(); }

    /// A player who may take part, at a moment of the calendar, with the module started afresh.
    void Open(DateTime at, int level = 14, int power = 30) {
        services.clock.SetUtcNow(at);
        User().Missionlevel = level;
        PopupManager::Instance().HideAll();
        while (CampEngine::Mod_CreatureMgr().Totalpower() < power) {
            CampEngine::Mod_CreatureMgr().MakeCreatureByID(Creature)->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
            Step();
        }
        Reinit();
    }
    static void Reinit() {
        Mini().Release();
        Mini().Init();
    }
    static void Merge5(int levelUps) {
        CampEngine::Mod_QuestMgr().NotifyQuestEventOccured(QuestEvent(
            QuestType::MERGE_5_RESULT_COUNTED, {.targetId = 1100, .targetLevel = 2, .targetCount = levelUps}));
    }
    /// Of an object: on the board's cells, in floating objects and in the inventory.
    static int Owned(int objectID) {
        int count = static_cast<int>(std::ranges::count_if(
            CampEngine::GetCamp()->GetAllCampObjects(), [&](const auto& o) { return o && o->ObjectID() == objectID; }));
        for (const auto& floating : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
            if (!floating || !floating->Data()) continue;
            for (const auto& entry : floating->Data()->ObjectDatas) count += entry && entry->ObjectID == objectID;
            for (const auto& entry : floating->Data()->OverlappingData) count += entry && entry->ObjectID == objectID;
        }
        const auto& stored = Global::DataMgr().UserBehaviourData()->InventoryIsland->InventoryDictionary;
        if (const auto found = stored.find(objectID); found != stored.end())
            count += static_cast<int>(found->second.size());
        return count;
    }
    void Store(int objectID) {
        const auto record = std::make_shared<SCampObjectData>();
        record->ObjectID = objectID;
        Global::DataMgr().UserBehaviourData()->InventoryIsland->InventoryDictionary[objectID].push_back(record);
    }
};

// The calendar runs from its anchor in windows of three days every fourteen, the four variants in turn; the end
// instant still belongs to its window.
TEST_F(MiniEventTest, TheCalendarRecursFromItsAnchor) {
    struct Row {
        DateTime now;
        int uid, seq;
        DateTime start;
    };
    const TimeSpan tick = TimeSpan(1);
    for (const Row& row : {
             Row{Utc(2026, 1, 1), 101, 1, Utc(2026, 5, 15)},
             Row{Utc(2026, 5, 18), 101, 1, Utc(2026, 5, 15)},
             Row{Utc(2026, 5, 18) + tick, 102, 2, Utc(2026, 5, 29)},
             Row{Utc(2026, 6, 27), 104, 4, Utc(2026, 6, 26)},
             Row{Utc(2026, 7, 11), 101, 5, Utc(2026, 7, 10)},
             Row{Utc(2026, 12, 26), 101, 17, Utc(2026, 12, 25)},
             Row{Utc(2027, 1, 1), 102, 18, Utc(2027, 1, 8)},
         }) {
        services.clock.SetUtcNow(row.now);
        const MiniEventSpec spec = ModuleMiniEventManager::GetSpecData();
        EXPECT_EQ(spec.uid, row.uid) << row.now.ToIso(TimeSpan());
        EXPECT_EQ(spec.seq, row.seq) << row.now.ToIso(TimeSpan());
        EXPECT_EQ(spec.timeSpec.dateStart, row.start) << row.now.ToIso(TimeSpan());
        EXPECT_EQ(spec.timeSpec.dateEnd, row.start + TimeSpan::FromDays(3));
        EXPECT_EQ(spec.questSpec->GoalCount, 2500);
        ASSERT_EQ(spec.rewards.size(), 10U);
        ASSERT_EQ(spec.shopItems.size(), 4U);
    }
    const auto ladder = ModuleMiniEventManager::BuildRewards(103);
    EXPECT_EQ(ladder[0].id, 1550401);
    EXPECT_EQ(ladder[2].id, 1502701);
    EXPECT_EQ(ladder[9].count, 3);
    EXPECT_EQ(ModuleMiniEventManager::BuildRewards(101)[0].id, 1550201);
}

TEST_F(MiniEventTest, TheStatusFollowsLevelPowerAndTheWindow) {
    Open(Utc(2026, 12, 26), 13);
    EXPECT_EQ(Mini().CheckStatus(), Status::FAIL_MISSION_LEVEL);
    Open(Utc(2026, 12, 26));
    EXPECT_EQ(Mini().CheckStatus(), Status::PLAYABLE);
    EXPECT_EQ(Record().uid, 101);
    EXPECT_EQ(Record().seq, 17);
    Open(Utc(2027, 1, 1));
    EXPECT_EQ(Mini().CheckStatus(), Status::BEGIN_IN);
    // The record of the window before is cleared.
    EXPECT_EQ(Record().uid, 0);
}

// The window's end is seen within a second, and only a tick after its end instant.
TEST_F(MiniEventTest, TheCheckEndsTheWindowAtItsEnd) {
    const DateTime end = Utc(2026, 12, 28);
    Open(end - TimeSpan::FromSeconds(3));
    ASSERT_EQ(Mini().CheckStatus(), Status::PLAYABLE);
    std::vector<Status> heard;
    struct Ear : Owner {
        std::vector<Status>* heard;
        void On(Status status) { heard->push_back(status); }
    } ear;
    ear.heard = &heard;
    Mini().AddEventStatusChangedListner(&ear, &Ear::On);
    services.clock.SetUtcNow(end);
    EXPECT_FALSE(Mini().CheckEventStatus());
    EXPECT_EQ(Mini().CheckStatus(), Status::PLAYABLE);
    services.clock.SetUtcNow(end + TimeSpan(1));
    Step(60);
    EXPECT_EQ(Mini().CheckStatus(), Status::EVENT_END);
    EXPECT_EQ(heard, std::vector{Status::EVENT_END});
    EXPECT_FALSE(Mini().IsCheckRoutineRunning());
    EXPECT_TRUE(Record().isEventClosed);
}

// A player who reaches the power while the camp runs joins at once, and from then on the window's end is watched.
TEST_F(MiniEventTest, JoiningLaterStillEndsTheWindow) {
    Open(Utc(2026, 12, 28) - TimeSpan::FromSeconds(30), 13);
    ASSERT_EQ(Mini().CheckStatus(), Status::FAIL_MISSION_LEVEL);
    EXPECT_FALSE(Mini().IsCheckRoutineRunning());
    User().Missionlevel = 14;
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_CHECK);
    EXPECT_EQ(Mini().CheckStatus(), Status::PLAYABLE);
    EXPECT_TRUE(Mini().IsCheckRoutineRunning());
    services.clock.AdvanceSeconds(31);
    Step(60);
    EXPECT_EQ(Mini().CheckStatus(), Status::EVENT_END);
    EXPECT_TRUE(Record().isEventClosed);
}

// Merges of five earn their level-ups, up to the goal; the module's own subscription is added once whatever else
// listens, and goes with the camp.
TEST_F(MiniEventTest, MergesOfFiveEarnPointsThroughOneSubscription) {
    Owner other;
    CampEngine::Mod_QuestMgr().AddQuestEventListener(QuestType::MERGE_5_RESULT_COUNTED, &other,
                                                     [](const QuestEvent::Info&) {});
    const int before = CampEngine::Mod_QuestMgr().GetQuestEventListenerCount(QuestType::MERGE_5_RESULT_COUNTED);
    Open(Utc(2026, 12, 26));
    Reinit();
    EXPECT_EQ(CampEngine::Mod_QuestMgr().GetQuestEventListenerCount(QuestType::MERGE_5_RESULT_COUNTED), before + 1);
    std::vector<int> progress;
    Mini().AddQuestProgressListner(&other, [&](int points) { progress.push_back(points); });
    Merge5(3);
    EXPECT_EQ(Record().currentPoint, 3);
    Mini().AddPoint(0);
    Mini().AddPoint(-4);
    EXPECT_EQ(progress, (std::vector{3, 3, 3}));
    Record().currentPoint = 2499;
    Mini().AddPoint(5);
    EXPECT_EQ(Record().currentPoint, 2500);
    Mini().Release();
    EXPECT_EQ(CampEngine::Mod_QuestMgr().GetQuestEventListenerCount(QuestType::MERGE_5_RESULT_COUNTED), before);
}

TEST_F(MiniEventTest, ClaimingPaysEveryReachedTierOnce) {
    Open(Utc(2026, 12, 26));
    Record().currentPoint = 700;
    EXPECT_TRUE(Mini().IsRewardAvailable());
    const int eggs = Owned(1550201);
    EXPECT_EQ(Mini().ClaimAllRewards(), (std::vector{0, 1, 2, 3}));
    Step(3);
    EXPECT_EQ(Owned(1550201), eggs + 2);
    EXPECT_EQ(Mini().GetCurrentRewardStep(), 4);
    EXPECT_FALSE(Mini().IsRewardAvailable());
    int heard = 0;
    Owner ear;
    Mini().AddQuestProgressListner(&ear, [&](int) { ++heard; });
    EXPECT_TRUE(Mini().ClaimAllRewards().empty());
    EXPECT_EQ(heard, 0);
    Record().currentPoint = 2500;
    EXPECT_EQ(Mini().ClaimAllRewards().size(), 6U);
    EXPECT_TRUE(Mini().IsCompleteAllReward());
    EXPECT_FALSE(Mini().IsRewardAvailable());
}

TEST_F(MiniEventTest, TheShopSellsForDiamondsAndGivesOneFreeBoxEveryThreeHours) {
    Open(Utc(2026, 12, 26));
    for (int x = 17; x <= 20; ++x) MainCampCells::Open(x, 16);
    ASSERT_TRUE(Mini().BuyEventShopItem(0));
    EXPECT_FALSE(Mini().BuyEventShopItem(0));
    services.clock.AdvanceSeconds(180 * 60 - 1);
    EXPECT_FALSE(Mini().BuyEventShopItem(0));
    services.clock.AdvanceSeconds(1);
    EXPECT_TRUE(Mini().BuyEventShopItem(0));

    User().Diamond = 56;
    const int boxes = Owned(1380102);
    EXPECT_FALSE(Mini().BuyEventShopItem(1));
    EXPECT_EQ(User().Diamond, 56);
    User().Diamond = 57;
    EXPECT_TRUE(Mini().BuyEventShopItem(1));
    EXPECT_EQ(User().Diamond, 0);
    Step(3);
    EXPECT_EQ(Owned(1380102), boxes + 1);
}

// Nothing is charged or stamped for what cannot be delivered: an unknown slot, a box without an object spec, or a
// window that is no longer open.
TEST_F(MiniEventTest, TheShopChargesOnlyForABoxItCanDeliver) {
    Open(Utc(2026, 12, 26));
    User().Diamond = 1000;
    EXPECT_FALSE(Mini().BuyEventShopItem(4));
    EXPECT_FALSE(Mini().BuyEventShopItem(-1));
    Mini().Specdata()->shopItems[2].rewardId = 1389999;
    Mini().Specdata()->shopItems[0].rewardId = 1389999;
    EXPECT_FALSE(Mini().BuyEventShopItem(2));
    EXPECT_FALSE(Mini().BuyEventShopItem(0));
    EXPECT_EQ(User().Diamond, 1000);
    EXPECT_EQ(Record().latestFreeRewardClaimedTime, 0);

    services.clock.AdvanceSeconds(3 * 86400);
    Step(60);
    ASSERT_EQ(Mini().CheckStatus(), Status::EVENT_END);
    EXPECT_FALSE(Mini().BuyEventShopItem(3));
    EXPECT_EQ(User().Diamond, 1000);
}

// A box that finds no room on a full board floats in a bubble: it is bought all the same, once, and the shop knows it.
TEST_F(MiniEventTest, ABoxBoughtOntoAFullBoardIsBoughtIntoABubble) {
    Open(Utc(2026, 12, 26));
    User().Diamond = 57;
    const int boxes = Owned(1380102);
    const auto bought = Mini().BuyEventShopItem(1);
    ASSERT_TRUE(bought);
    EXPECT_FALSE(bought.box) << "no cell to show";
    EXPECT_EQ(User().Diamond, 0);
    Step(3);
    EXPECT_EQ(Owned(1380102), boxes + 1);
}

// A window that opens while the board runs is converted at its own end, not at the next window's first start.
TEST_F(MiniEventTest, AWindowThatOpensDuringPlayIsConvertedAtItsEnd) {
    const DateTime start = Utc(2027, 1, 8);
    Open(start - TimeSpan::FromSeconds(5));
    ASSERT_EQ(Mini().CheckStatus(), Status::BEGIN_IN);
    services.clock.AdvanceSeconds(6);
    Step(60);
    ASSERT_EQ(Mini().CheckStatus(), Status::PLAYABLE);
    for (int x = 17; x <= 20; ++x) MainCampCells::Open(x, 16);
    ASSERT_TRUE(MainCampCells::Put(18, 16, 1230103));
    const int coins = Owned(1210103);

    services.clock.SetUtcNow(start + TimeSpan::FromDays(3) + TimeSpan(1));
    Step(60);
    ASSERT_EQ(Mini().CheckStatus(), Status::EVENT_END);
    Step(10);
    EXPECT_EQ(Owned(1230103), 0);
    EXPECT_EQ(Owned(1210103), coins + 1);
}

// The shop's HUD button shows exactly while a window is open, and keeps following the window after a change of camp
// emptied the module's listeners.
TEST_F(MiniEventTest, TheShopButtonFollowsTheWindowAcrossAChangeOfCamp) {
    Open(Utc(2026, 12, 28) - TimeSpan::FromSeconds(5));
    auto& button = Template::Get("MiniEventShopButton").Instantiate<UI5MergeSalePack>(SceneObject::Create("hud"));
    button.Init();
    EXPECT_TRUE(button.Object().IsActiveSelf());
    Reinit();
    button.Init();
    button.Init();
    services.clock.AdvanceSeconds(6);
    Step(60);
    ASSERT_EQ(Mini().CheckStatus(), Status::EVENT_END);
    EXPECT_FALSE(button.Object().IsActiveSelf());
    button.Release();
}

// The popup was closed from its shop tab, so the event tab's own closing never ran, and a change of camp then emptied
// the module's listeners: opened again, the event tab still hears the window's end, and its countdown stops there.
TEST_F(MiniEventTest, TheEventTabHearsTheEndAfterAChangeOfCamp) {
    Open(Utc(2026, 12, 28) - TimeSpan::FromSeconds(5));
    auto popup = PopupManager::Instance().Show<Popup_5Merge_Main>(E_Resource::Popup_5MergeEvent);
    ASSERT_TRUE(popup);
    popup->SetInfo();
    popup->Object().FindDescendant("tabShop")->GetComponent<Button>()->OnClick.Emit();
    popup->Hide();
    Step(20);
    Reinit();
    popup = PopupManager::Instance().Show<Popup_5Merge_Main>(E_Resource::Popup_5MergeEvent);
    ASSERT_TRUE(popup);
    popup->SetInfo();
    Step(3);
    const Handle<Label> timer = popup->Object().FindDescendant("eventView/timer/time")->GetComponent<Label>();
    EXPECT_FALSE(timer->Text().empty());
    services.clock.AdvanceSeconds(6);
    Step(60);
    ASSERT_EQ(Mini().CheckStatus(), Status::EVENT_END);
    timer->SetText("stopped");
    Step(90);
    EXPECT_EQ(timer->Text(), "stopped");
    popup->Hide();
}

// At the end, point objects become coins of their level on the board and in the inventory, and boxes turn into what
// they hold, wherever they were.
TEST_F(MiniEventTest, TheEndConvertsTheWindowsObjects) {
    Open(Utc(2026, 12, 28) - TimeSpan::FromSeconds(5));
    for (int x = 17; x <= 20; ++x) MainCampCells::Open(x, 16);
    const int x = 18, y = 16;
    ASSERT_TRUE(MainCampCells::Put(x, y, 1230103));
    ASSERT_TRUE(MainCampCells::Put(19, 16, 1380102));
    Store(1230102);
    Store(1380104);
    Store(1380104);
    Step(3);
    const int coins3 = Owned(1210103), coins2 = Owned(1210102), coins4 = Owned(1210104);
    const int hammer2 = Owned(1100102), hammer4 = Owned(1100104);

    services.clock.AdvanceSeconds(6);
    Step(60);
    ASSERT_EQ(Mini().CheckStatus(), Status::EVENT_END);
    Step(10);
    EXPECT_EQ(Owned(1230103) + Owned(1230102) + Owned(1380102) + Owned(1380104), 0);
    ASSERT_TRUE(CampEngine::GetCampCell(x, y)->Campobject());
    EXPECT_EQ(CampEngine::GetCampCell(x, y)->Campobject()->ObjectID(), 1210103);
    EXPECT_EQ(Owned(1210103), coins3 + 1);
    // One coin from the stored point object, one from the box on the board.
    EXPECT_EQ(Owned(1210102), coins2 + 2);
    EXPECT_EQ(Owned(1100102), hammer2 + 1);
    EXPECT_EQ(Owned(1210104), coins4 + 2);
    EXPECT_EQ(Owned(1100104), hammer4 + 2);

    // Once per record: a second start in the same state converts nothing more.
    Reinit();
    Step(3);
    EXPECT_EQ(Owned(1210104), coins4 + 2);
}

// Box bubbles that the magnet gathered into one stack are each paid at the end, and the stack goes.
TEST_F(MiniEventTest, TheEndPaysEveryBoxOfAStackedBubble) {
    Open(Utc(2026, 12, 28) - TimeSpan::FromSeconds(5));
    const auto box = [] {
        auto record = std::make_shared<SCampObjectData>();
        record->ObjectID = 1380103;
        return record;
    };
    const Handle<FloatingObj> stack = CampEngine::Mod_FloatingObjectMgr().AddObject(
        eFloatingObjType::BUBBLE, CampEngine::GetCamp()->Cells().front()->DisplayPos(), SFloatingData::Objects{box()});
    ASSERT_TRUE(stack && stack->Data());
    stack->Data()->Overlapping = 3;
    stack->Data()->OverlappingData = {box(), box()};
    Step(3);
    ASSERT_EQ(Owned(1380103), 3);
    const int coins = Owned(1210103), hammers = Owned(1100103);

    services.clock.AdvanceSeconds(6);
    Step(60);
    ASSERT_EQ(Mini().CheckStatus(), Status::EVENT_END);
    Step(10);
    EXPECT_EQ(Owned(1380103), 0);
    EXPECT_EQ(Owned(1210103), coins + 3);
    EXPECT_EQ(Owned(1100103), hammers + 3);
}

// Boxes taken out of the inventory at the end leave it counting only what it still holds.
TEST_F(MiniEventTest, TheEndLeavesTheInventoryCountingWhatItHolds) {
    Open(Utc(2026, 12, 28) - TimeSpan::FromSeconds(5));
    Store(1380102);
    Store(1380102);
    Store(1100102);
    const InventoryIslandData& inventory = *Global::DataMgr().UserBehaviourData()->InventoryIsland;
    ASSERT_EQ(inventory.Capacity(), 3);
    services.clock.AdvanceSeconds(6);
    Step(60);
    ASSERT_EQ(Mini().CheckStatus(), Status::EVENT_END);
    Step(10);
    EXPECT_EQ(inventory.Capacity(), 1);
}

// The panel keeps listening while it is hidden: a window that opens during play shows it at once.
TEST_F(MiniEventTest, ThePanelShowsWhenTheEventOpensDuringPlay) {
    Open(Utc(2026, 12, 26), 13);
    Event_5merge& panel = Template::Get("MiniEventHudPanel").Instantiate<Event_5merge>(SceneObject::Create("bar"));
    panel.Init();
    EXPECT_FALSE(panel.Object().IsActiveSelf());
    User().Missionlevel = 14;
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_CHECK);
    EXPECT_TRUE(panel.Object().IsActiveSelf());
    panel.Release();
}

// The popup is reused from one window to the next: each marker shows exactly whether its tier is reached, and the
// claim pays once however often the popup was filled.
// The box lands behind the shop and the camera finds it only once the shop closes: the shop names what it gave.
TEST_F(MiniEventTest, TheShopSaysWhatItsFreeBoxGave) {
    if (!ToastMessage::Instance()) Template::Get("Overlays").Instantiate();
    Open(Utc(2026, 12, 26));
    for (int x = 17; x <= 20; ++x) MainCampCells::Open(x, 16);
    const auto popup = PopupManager::Instance().Show<Popup_5Merge_Main>(E_Resource::Popup_5MergeEvent);
    ASSERT_TRUE(popup && ToastMessage::Instance());
    popup->Object().FindDescendant("tabShop")->GetComponent<Button>()->OnClick.Emit();
    SceneObject& slot = *popup->Object().FindDescendant("shopSlot0");
    slot.FindDescendant("buy")->GetComponent<Button>()->OnClick.Emit();
    Step(3);
    SceneObject& toast = *ToastMessage::Instance()->Object().FindDescendant("screenToastMessage");
    const std::string said = toast.GetComponentInChildren<Label>(Search::All)->Text();
    const auto box = Global::SpecMgr().TryGetObjectSpec(Mini().Specdata()->shopItems[0].rewardId);
    ASSERT_TRUE(box);
    EXPECT_NE(said.find(Utils::GetLocalString(box->StrIdObjName)), std::string::npos) << said;
}

TEST_F(MiniEventTest, ThePopupShowsTheLadderAsItStands) {
    Open(Utc(2026, 12, 26));
    Record().currentPoint = 700;
    const auto popup = PopupManager::Instance().Show<Popup_5Merge_Main>(E_Resource::Popup_5MergeEvent);
    ASSERT_TRUE(popup);
    popup->SetInfo();
    popup->SetInfo();
    Step(3);
    const auto marker = [&](int i) {
        return popup->Object().FindDescendant("progressOn" + std::to_string(i))->IsActiveSelf();
    };
    for (int i = 0; i < 10; ++i) EXPECT_EQ(marker(i), i < 4) << i;
    EXPECT_FALSE(popup->Object().FindDescendant("rewardClaimDisableCover")->IsActiveSelf());
    popup->Object().FindDescendant("btnRewardClaim")->GetComponent<Button>()->OnClick.Emit();
    EXPECT_EQ(Mini().GetCurrentRewardStep(), 4);
    EXPECT_TRUE(popup->Object().FindDescendant("rewardClaimDisableCover")->IsActiveSelf());

    Record().Clear();
    Record().currentPoint = 60;
    popup->SetInfo();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(marker(i), i == 0) << i;
}

// With nothing to claim the claim stays silent, and its pulsing green edge does not swell out round the grey cover;
// a tap on the cover says how many stars the next reward wants, or that none is left.
TEST_F(MiniEventTest, TheGreyClaimSaysHowFarTheNextRewardIs) {
    if (!ToastMessage::Instance()) Template::Get("Overlays").Instantiate();
    Open(Utc(2026, 12, 26));
    Record().currentPoint = 30;
    const auto popup = PopupManager::Instance().Show<Popup_5Merge_Main>(E_Resource::Popup_5MergeEvent);
    ASSERT_TRUE(popup && ToastMessage::Instance());
    popup->SetInfo();
    SceneObject& cover = *popup->Object().FindDescendant("rewardClaimDisableCover");
    EXPECT_TRUE(cover.IsActiveSelf());
    EXPECT_FALSE(popup->Object().FindDescendant("btnRewardClaim")->IsActiveSelf());
    const auto said = [&] {
        cover.GetComponent<Button>()->OnClick.Emit();
        Step(3);
        SceneObject& toast = *ToastMessage::Instance()->Object().FindDescendant("screenToastMessage");
        return toast.GetComponentInChildren<Label>(Search::All)->Text();
    };
    EXPECT_EQ(said(), "30 more Wish Stars to the next reward: merge five or more of a kind to earn them.");

    Record().currentPoint = 2500;
    popup->SetInfo();
    popup->Object().FindDescendant("btnRewardClaim")->GetComponent<Button>()->OnClick.Emit();
    EXPECT_TRUE(cover.IsActiveSelf());
    EXPECT_EQ(said(), "Every reward of the festival is claimed.");
}

}  // namespace
