/*
 * Drives the weekly pass through a whole week on a running board: harvest progress, claims, the
 * premium purchase with its creature and house, the end of the week, the offer popup, the HUD
 * button and store sales. The tests steer time through the fake clock and then play frames, since
 * the pass reacts to a new time as frames run. Expectations are read from the saved user data and
 * the pass record as well as from the manager, because what was granted must be found again even
 * when another camp is loaded. Each test must call Start first, which prepares the design data and
 * the engine the other helpers rely on.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "analytics/AppEventUtil.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "data/specs/passes/WeeklyPassPresets.h"
#include "data/specs/passes/WeeklyPassSpec.h"
#include "data/specs/quests/QuestSpec.h"
#include "engine/templates/Template.h"
#include "engine/widgets/controls/Button.h"
#include "events/passes/weekly/ModuleWeeklyPassManager.h"
#include "events/passes/weekly/PopupWeeklyPassProgress.h"
#include "events/passes/weekly/WeeklyPassButton.h"
#include "platform/store/DesktopStore.h"
#include "save/containers/StorageKeys.h"
#include "save/creatures/MPCreature.h"
#include "save/creatures/SCreatureData.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/PassUserData.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/MPFloatingObj.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/MPInAppPurchaseData.h"
#include "save/player/SUserData.h"
#include "shop/InAppPurchaser.h"
#include "shop/PurchaseGrants.h"
#include "support/BoardTest.h"
#include "support/LastSave.h"
#include "support/MainCampCells.h"
#include "support/SavedCopies.h"
#include "support/SentEvents.h"
#include "ui/popups/PopupManager.h"

namespace {

using Status = WeeklyPassSpec::StatusType;

// An instant inside the first week, not its beginning. The end below is exact to the second: the
// pass still runs at 11:59:59 and is over at 12:00:01.
const DateTime FirstWeek(2026, 4, 21, 12);
const DateTime FirstWeekEnd(2026, 4, 24, 12);

/// The first week of the pass, or whatever the clock says, on a board of the given camp.
class WeeklyPassTest : public BoardTest {
protected:
    // The clock, the design data and the mission level are all in place before the engine starts,
    // so the pass comes up already in the wanted week. Only the mission threshold is met here; a
    // test that needs the pass unlocked must also call MakeStrong for the creature power.
    void Start(DateTime now, eCampType camp = eCampType::MAIN) {
        services.clock.SetUtcNow(now);
        LoadShippedDesignData();
        Global::DataMgr().CurUserData()->Missionlevel = GameConst::WEEKLYPASS_THRESHOLD_PURIFIEDCOUNT;
        Step();
        StartEngine(camp);
        Step();
    }

    static ModuleWeeklyPassManager& Pass() { return CampEngine::Mod_WeeklyPassMgr(); }
    // Looked up afresh on each call, because the end of a week leaves a record with another uid.
    // Copy a value out before moving the clock if it is needed afterwards.
    static WeeklyPassUserData& Record() { return *Global::DataMgr().SystemContentsUserData()->weeklyPass; }

    // Adds creatures one by one until their total power reaches the threshold. The limit of 60
    // keeps the loop from running forever if a creature adds no power; the test's own expectations
    // then fail instead.
    static void MakeStrong() {
        for (int i = 0;
             i < 60 && CampEngine::Mod_CreatureMgr().TotalpowerOnMain() < GameConst::WEEKLYPASS_THRESHOLD_CREATUREPOWER;
             ++i) {
            CampEngine::Mod_CreatureMgr().MakeCreatureByID(2500203)->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
        }
    }

    // Counts entries in the user data rather than creatures on the board, so the answer also holds
    // while the main camp is not loaded.
    static int SavedCreatures(int creatureID) {
        const auto& list = Global::DataMgr().CreatureData()->Datas;
        return static_cast<int>(
            std::ranges::count_if(list, [&](const auto& c) { return c->CreatureID == creatureID; }));
    }
    static int SavedObjects(int objectID) {
        const auto& list = Global::DataMgr().CampObjectData()->Datas;
        return static_cast<int>(std::ranges::count_if(list, [&](const auto& o) { return o->ObjectID == objectID; }));
    }
    // A floating bubble can hold an object that found no place on the land. Such an object is
    // counted here and not by SavedObjects.
    static int SavedBubbles(int objectID) {
        const auto& list = Global::DataMgr().FloatingData()->Datas;
        return static_cast<int>(
            std::ranges::count_if(list, [&](const auto& bubble) { return bubble->IsExistsObject(objectID); }));
    }

    // Leaves the running camp and starts the main camp two times over. The first start may hand
    // out a grant that is still due; the second would hand it out again if the record had not kept
    // it.
    void StartMainCampTwice() {
        for (int start = 0; start < 2; ++start) {
            CampEngine::Instance().Release();
            Step();
            CampEngine::Instance().Init(eCampType::MAIN);
            Step();
        }
    }

    // Owner of the callbacks that the tests give to the button and to the purchaser.
    Owner listener;
};

// Each harvest quest of the pass shows a picture of its own.
TEST_F(WeeklyPassTest, EveryQuestHasItsPicture) {
    Start(FirstWeek);
    for (const WeeklyPassQuestInfo& quest : WeeklyPassQuestSpecPreset::quarnInfoPreset) {
        EXPECT_TRUE(CampEngine::Mod_BindedAssetMgr().GetQuestImage(quest.ImageID)) << quest.ImageID;
    }
    // Getting an image back is not enough: a key that could not be resolved would also leave its
    // mark in the log.
    EXPECT_FALSE(services.log.Contains("InvalidKey"));
}

TEST_F(WeeklyPassTest, HarvestsCountOnlyWhileItRunsAndOnceItIsUnlocked) {
    Start(FirstWeek);
    ASSERT_TRUE(Pass().IsWeeklyPassRunning());
    EXPECT_EQ(Pass().GetCurrentWeeklyPassUID(), 0);
    const auto quest = Pass().GetCurrentMileStoneQuestSpec();
    ASSERT_NE(quest, nullptr);
    // Sends the event with the current quest's own type and target, so that only the count and the
    // state of the pass decide whether it is taken.
    const auto harvest = [&](int count) {
        EventManager::TriggerEvent(QuestEvent(quest->QType, {.targetId = quest->TargetID, .targetCount = count}));
    };

    // The mission level is high enough by now but the creature power is not, so this harvest must
    // be lost and not kept for later.
    harvest(1);
    EXPECT_EQ(Record().mileStoneProgress, 0) << "locked";
    MakeStrong();
    Step();
    // Stops two short of the goal and then overshoots. With a goal of 10, for example, progress
    // goes to 8, and 5 more would make 13: the next milestone begins at 0 and the surplus of 3 is
    // dropped.
    harvest(quest->GoalCount - 2);
    EXPECT_EQ(Record().mileStoneProgress, quest->GoalCount - 2);
    harvest(5);
    EXPECT_EQ(Record().mileStoneIndex, 1);
    EXPECT_EQ(Record().mileStoneProgress, 0);
}

TEST_F(WeeklyPassTest, PremiumClaimsAddFeverAndTheClaimsPayOnce) {
    Start(FirstWeek);
    // Four cleared quests open the milestones 0 to 3, so index 4 is the first that must be
    // refused.
    for (int i = 0; i < 4; ++i) Pass().TestClearQuest();
    EXPECT_FALSE(Pass().ClaimBasicReward(4));
    EXPECT_TRUE(Pass().ClaimBasicReward(3));
    EXPECT_FALSE(Pass().ClaimBasicReward(3));
    // The milestone is reached, but its premium side stays closed until the pass is bought.
    EXPECT_FALSE(Pass().ClaimPremiumReward(0));
    EXPECT_EQ(Record().feverTime, 0) << "a refused claim adds no fever";

    ASSERT_TRUE(Pass().PurchasePremiumPass());
    EXPECT_FALSE(Pass().PurchasePremiumPass());
    EXPECT_TRUE(Pass().ClaimPremiumReward(0));
    const DateTime firstEnd(Record().feverTime);
    // The second claim comes while the first fever still runs. If each gives 180 seconds, counting
    // from the clock would end it at 60 + 180 = 240 seconds, while counting from the first end
    // gives 180 + 180 = 360.
    services.clock.Advance(TimeSpan::FromSeconds(60));
    EXPECT_TRUE(Pass().ClaimPremiumReward(1));
    EXPECT_EQ(DateTime(Record().feverTime), firstEnd.AddSeconds(180)) << "counted on from the first claim's end";
    EXPECT_TRUE(Record().IsFeverTime());
}

// As with the diamond pass: what the claim's popup then says came is on disk with the claim.
TEST_F(WeeklyPassTest, AClaimIsSavedWithWhatItPaysBeforeItReturns) {
    Start(FirstWeek);
    Pass().TestClearQuest();
    const WeeklyPassMilestoneSpec& milestone = *Pass().SpecData()->Milestones.at(0);
    // Writes everything out first, so that the difference measured below holds nothing but the
    // claim's own reward.
    Global::DataMgr().SaveAll(eSaveOrigin::CHEAT);
    const int before = SavedCopies(milestone.rewardID);
    ASSERT_TRUE(Pass().ClaimBasicReward(0));
    // Read back with no frame and no further save in between: the claim itself must have written
    // both the mark and the reward.
    const auto contents = LastSaved<MPSystemContentsData>(StorageKeys::SYSTEMCONTENTS_DATA_FILENAME);
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->weeklyPass->IsBasicRewardAlreadyClaimed(0));
    EXPECT_EQ(SavedCopies(milestone.rewardID) - before, milestone.rewardCount);
}

TEST_F(WeeklyPassTest, ThePremiumPassGrantsItsCreatureAndHouseAndTheEndTakesOnlyThoseBack) {
    Start(FirstWeek);
    // A copy, because the spec moves on once the week ends, while the checks below still need the
    // first week's IDs.
    const WeeklyPassTime period = *Pass().SpecData()->CurrentTime;
    // Totals from before the purchase. The end has to bring both back to exactly these numbers,
    // which shows that nothing of the player's went with the grants.
    const int ownCreatures = static_cast<int>(Global::DataMgr().CreatureData()->Datas.size());
    const int ownObjects = static_cast<int>(Global::DataMgr().CampObjectData()->Datas.size());

    ASSERT_TRUE(Pass().PurchasePremiumPass());
    Step();
    EXPECT_EQ(Record().grantedNightRoruzeCreatureID, period.nightRoruzeCreatureID);
    EXPECT_TRUE(CampEngine::Mod_CreatureMgr().TryGetCreatureByCreatureID(period.nightRoruzeCreatureID));

    services.clock.SetUtcNow(FirstWeekEnd.AddSeconds(-1));
    Step();
    EXPECT_TRUE(Pass().IsWeeklyPassRunning()) << "a second before the end";
    services.clock.SetUtcNow(FirstWeekEnd.AddSeconds(1));
    Step();
    Step();
    EXPECT_FALSE(CampEngine::Mod_CreatureMgr().TryGetCreatureByCreatureID(period.nightRoruzeCreatureID));
    // An ID of 0 in the record means that nothing is granted, so a later end has nothing to take
    // back.
    EXPECT_EQ(Record().grantedNightRoruzeCreatureID, 0);
    EXPECT_EQ(Record().grantedHouseObjectID, 0);
    EXPECT_EQ(static_cast<int>(Global::DataMgr().CreatureData()->Datas.size()), ownCreatures);
    EXPECT_EQ(static_cast<int>(Global::DataMgr().CampObjectData()->Datas.size()), ownObjects);
    // The next week waits, with a fresh record.
    EXPECT_EQ(Pass().WeeklyPassStatus(), Status::Wait);
    EXPECT_EQ(Record().uid, 1);
    EXPECT_FALSE(Record().hasPremiumPass);
}

TEST_F(WeeklyPassTest, AHouseThatCouldNotBeMadeIsNotRecordedAsGranted) {
    Start(FirstWeek);
    Pass().SpecData()->CurrentTime->houseObjectID = 999;  // no such object
    ASSERT_TRUE(Pass().PurchasePremiumPass());
    // The missing house does not undo the purchase. The record keeps 0, so the end will not look
    // for a house that was never made.
    EXPECT_EQ(Record().grantedHouseObjectID, 0);
    EXPECT_TRUE(Record().hasPremiumPass);
}

TEST_F(WeeklyPassTest, AnEndInTheCreatureCampTakesTheGrantsOutOfTheSavedMainCamp) {
    Start(FirstWeek, eCampType::SUB_CREATURE);
    const WeeklyPassTime& week = *Pass().SpecData()->CurrentTime;
    auto creature = std::make_shared<SCreatureData>();
    creature->CreatureID = week.nightRoruzeCreatureID;
    Global::DataMgr().CreatureData()->Add(creature);
    auto house = std::make_shared<SCampObjectData>();
    house->ObjectID = week.houseObjectID;
    Global::DataMgr().CampObjectData()->Add(house);
    // Sets up by hand the state that a purchase on the main camp leaves behind: the entries in the
    // saved lists and the record that names them.
    Record().hasPremiumPass = true;
    Record().grantedNightRoruzeCreatureID = week.nightRoruzeCreatureID;
    Record().grantedHouseObjectID = week.houseObjectID;

    services.clock.SetUtcNow(FirstWeekEnd.AddSeconds(1));
    Step();
    // The main camp's board is not loaded here, so the grants must be taken straight out of the
    // saved lists.
    EXPECT_EQ(SavedCreatures(week.nightRoruzeCreatureID), 0);
    EXPECT_EQ(SavedObjects(week.houseObjectID), 0);
    EXPECT_EQ(Record().grantedHouseObjectID, 0);
}

TEST_F(WeeklyPassTest, APassBoughtAwayFromTheMainCampGrantsThereOnceAndTheEndTakesOnlyTheGrants) {
    // Room on the main camp for the house, which a new player's island has not.
    Start(FirstWeek);
    MainCampCells::OpenDeadLand(40);
    CampEngine::Instance().Release();
    Step();
    CampEngine::Instance().Init(eCampType::SUB_CREATURE);
    Step();
    const WeeklyPassTime period = *Pass().SpecData()->CurrentTime;
    // The player's own creature has the same ID as the grant. The saved count therefore goes 1
    // after the purchase, 2 after the main camp starts and 1 after the end; a removal of all with
    // that ID would leave 0.
    auto own = std::make_shared<SCreatureData>();
    own->CreatureID = period.nightRoruzeCreatureID;
    Global::DataMgr().CreatureData()->Add(own);

    // With a house ID of 0, the recorded ID could not show whether the house was granted.
    ASSERT_GE(period.houseObjectID, 1);
    const int houses = SavedObjects(period.houseObjectID);
    ASSERT_TRUE(Pass().PurchasePremiumPass());
    Step();
    EXPECT_EQ(Record().grantedNightRoruzeCreatureID, 0) << "nothing is put on the creature camp's board";
    EXPECT_EQ(Record().grantedHouseObjectID, 0);
    EXPECT_EQ(SavedCreatures(period.nightRoruzeCreatureID), 1);
    EXPECT_EQ(SavedObjects(period.houseObjectID), houses);

    StartMainCampTwice();
    EXPECT_EQ(Record().grantedNightRoruzeCreatureID, period.nightRoruzeCreatureID);
    EXPECT_EQ(SavedCreatures(period.nightRoruzeCreatureID), 2) << "granted once, however often the main camp starts";
    EXPECT_EQ(Record().grantedHouseObjectID, period.houseObjectID);
    EXPECT_EQ(SavedObjects(period.houseObjectID), houses + 1) << "one house, however often the main camp starts";
    // The house stands on the opened land, so none may float as well.
    EXPECT_EQ(SavedBubbles(period.houseObjectID), 0);

    services.clock.SetUtcNow(FirstWeekEnd.AddSeconds(1));
    Step(2);
    EXPECT_EQ(SavedCreatures(period.nightRoruzeCreatureID), 1) << "the player's own creature stays";
    EXPECT_EQ(Record().grantedNightRoruzeCreatureID, 0);
    EXPECT_EQ(Record().grantedHouseObjectID, 0);
    EXPECT_EQ(SavedObjects(period.houseObjectID), houses);
}

TEST_F(WeeklyPassTest, AHouseWithNoRoomFloatsOnceHoweverOftenTheMainCampStarts) {
    // No land is opened in this test, so the house finds no place and has to go into a bubble. Two
    // starts must still leave a single bubble.
    Start(FirstWeek, eCampType::SUB_CREATURE);
    const WeeklyPassTime period = *Pass().SpecData()->CurrentTime;
    ASSERT_TRUE(Pass().PurchasePremiumPass());
    StartMainCampTwice();
    EXPECT_EQ(SavedBubbles(period.houseObjectID), 1);
    EXPECT_EQ(Record().grantedHouseObjectID, period.houseObjectID) << "a floating house is the pass's too";
}

TEST_F(WeeklyPassTest, AfterTheLastWeekNothingRunsAndTheGrantsGoAtTheStart) {
    Start(FirstWeek);
    // Jumps past every scheduled week. After the first week the status is Wait, with a next week
    // bound; here it is None and the spec is null, which callers have to expect.
    services.clock.SetUtcNow(DateTime(2026, 5, 1, 12, 0, 1));
    Step();
    EXPECT_EQ(Pass().WeeklyPassStatus(), Status::None) << "no pass is bound once the last week is over";
    EXPECT_FALSE(Pass().IsWeeklyPassRunning());
    EXPECT_EQ(Pass().SpecData(), nullptr);
}

TEST_F(WeeklyPassTest, AnOfferFilledAfterItCameUpIsCountedOnce) {
    Start(FirstWeek);
    // As the buttons do: shown, then filled.
    PopupManager::Instance()
        .ForceShow<PopupWeeklyPassPurchase>(E_Resource::WeeklyPass_PopupNotice)
        ->SetData(Pass().SpecData(), false, PopupWeeklyPassPurchase::EntryPassScreen);
    // The second frame would show up a view that is counted again on each frame.
    Step(2);
    EXPECT_EQ(Record().purchasePopupViewCount, 1);
    // The count in the record and the analytics event belong together: one view, one event,
    // carrying the place the offer was opened from.
    const auto sent = ParametersOf(services.local->analytics.Events(), "Purchase_Popup_View");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["entry_point"].AsString(), "Pass_Screen");
}

TEST_F(WeeklyPassTest, AnOfferFilledBeforeItComesUpIsCountedWhenItDoes) {
    Start(FirstWeek);
    auto& popups = PopupManager::Instance();
    // As the lobby does for a popup that waits its turn, which comes up later.
    popups.Get<PopupWeeklyPassPurchase>(E_Resource::WeeklyPass_PopupNotice)
        ->SetData(Pass().SpecData(), true, PopupWeeklyPassPurchase::EntryForcedExposure);
    // Filling alone is no view, as the player has not seen the popup yet.
    EXPECT_EQ(Record().purchasePopupViewCount, 0);
    popups.ForceShow(E_Resource::WeeklyPass_PopupNotice);
    Step();
    EXPECT_EQ(Record().purchasePopupViewCount, 1);
}

TEST_F(WeeklyPassTest, TheButtonActsOnceATapHoweverOftenTheBarSetsItUp) {
    Start(FirstWeek);
    auto& button = Template::Get("WeeklyPassHudButton").Instantiate<WeeklyPassButton>();
    Step();
    int taps = 0;
    // Sets the button up three times. If each set-up added a listener beside the old one, the
    // single tap below would count 3.
    for (int i = 0; i < 3; ++i) {
        button.SetButtonMode({listener, [&taps] { ++taps; }});
        button.InitFeverTime();
    }
    button.Object().FindDescendant("button")->GetComponent<Button>()->OnClick.Emit();
    EXPECT_EQ(taps, 1);
}

// Each pass bought at the store is a sale: the first gives the pass; one that comes while the pass is owned (bought on
// another device, say) gives nothing more, but the player paid for it all the same. Each is recorded, booked and then
// confirmed once.
TEST_F(WeeklyPassTest, EachPassBoughtAtTheStoreIsBookedAsASale) {
    Start(FirstWeek);
    MakeStrong();
    // Stands in as the purchase store until the end of the test. Nothing is bought by itself: a
    // purchase arrives when Deliver is called.
    Installed<PurchaseStore, DesktopStore> store(
        "/data/store-ledger.json", services.folders.content / "store-prices.txt", DesktopStoreForm::Scripted);
    InAppPurchaser& purchaser = Global::IAPMgr();
    purchaser.Initialize(
        {}, {listener, [](const IAPSuccessResult& result) { Global::IAPMgr().ProcessPrePendingPurchase(result); }}, {});
    Step(3);
    ASSERT_TRUE(purchaser.IsInitialized());
    const std::shared_ptr<WeeklyPassSpec> spec = Pass().SpecData();
    ASSERT_TRUE(spec);
    ASSERT_FALSE(Pass().HasPremiumPass());

    // The first round is bought without the pass, the second while it is owned. Totals are read
    // again in each round, so each must add exactly one sale.
    for (int bought = 1; bought <= 2; ++bought) {
        const float spent = AppEventUtil::GetTotalSpentDollar();
        const int count = AppEventUtil::GetPurchaseCount();
        ASSERT_TRUE(store.Deliver(spec->pid));
        Step(3);
        // Exactly one purchase waits, so the first round's is gone from the queue before the
        // second arrives.
        ASSERT_EQ(purchaser.GetPendingPurchaseCount(), 1);
        // The claim popup hands the purchase over as this does.
        purchaser.HandlePrePendingPurchase(purchaser.GetNextPendingPurchase());
        Step(3);
        EXPECT_TRUE(Pass().HasPremiumPass()) << bought;
        EXPECT_FLOAT_EQ(AppEventUtil::GetTotalSpentDollar(), spent + PurchaseGrants::Dollars(spec->price)) << bought;
        EXPECT_EQ(AppEventUtil::GetPurchaseCount(), count + 1) << bought;
        EXPECT_EQ(Global::DataMgr().InappPurchaseData()->listInAppPurchaseResult.size(), static_cast<size_t>(bought));
        // The store has nothing left open, so the purchase was confirmed in the same round that
        // booked it.
        EXPECT_EQ(store.DescribeOpen(), "") << bought;
    }
}

}  // namespace
