/*
 * Drives the diamond pass through its seasons on a running main camp: quest progress, claims,
 * purchase, season change, reminders and the store. The fixture fixes the clock inside season 72,
 * and the tests then move that clock or clear milestones directly and read the result from the
 * manager, the player's record, the last save or the speech bubbles. A moved clock takes effect
 * only through a following Step, so the checks on seasons come after one. Milestones count from 0,
 * and the record's index is at once the number cleared and the position of the present one.
 */
#include <gtest/gtest.h>

#include "analytics/AppEventUtil.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/ModuleSpeechBubble.h"
#include "board/creatures/RoruzeBase.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/quests/QuestSpec.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "platform/store/DesktopStore.h"
#include "save/DataManager.h"
#include "save/containers/StorageKeys.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/PassUserData.h"
#include "save/player/MPInAppPurchaseData.h"
#include "save/player/MPUserData.h"
#include "save/player/SUserData.h"
#include "shop/InAppPurchaser.h"
#include "shop/PurchaseGrants.h"
#include "shop/popups/PopupItempayment.h"
#include "support/LastSave.h"
#include "support/MainCampTest.h"
#include "support/SavedCopies.h"
#include "ui/popups/PopupManager.h"

namespace {

using Status = DiamondPassSpec::DIAMOND_PASS_STATUS;

/// Today's season, on a main camp whose creatures are strong enough for the pass.
class DiamondPassTest : public BoardTest {
protected:
    // The clock is set before the engine starts, so that the pass comes up in season 72, which
    // runs until 12 January 2027, 11:00. A test that needs another season moves the clock on from
    // here.
    DiamondPassTest() {
        services.clock.SetUtcNow(DateTime(2026, 12, 20, 12));
        LoadShippedDesignData();
        Step();
        StartEngine();
        Step();
    }

    static ModuleDiamondPassManager& Pass() { return CampEngine::Mod_DiamondPassMgr(); }
    // Fetched anew at each use, so a check made after a season change reads the record as it
    // stands then.
    static DiamondPassUserData& Record() { return *Pass().GetDiamondPassUserData(); }

    // Hatches one creature a step until the camp's total power reaches the wanted one, and gives
    // up after 40. The assertion ends this helper alone: a test that calls it goes on after a
    // failure.
    void MakeStrong(int power) {
        for (int i = 0; i < 40 && CampEngine::Mod_CreatureMgr().TotalpowerOnMain() < power; ++i) {
            CampEngine::Mod_CreatureMgr().MakeCreatureByID(2500203)->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
            Step();
        }
        ASSERT_GE(CampEngine::Mod_CreatureMgr().TotalpowerOnMain(), power);
    }

    /// An event that the present milestone's quest counts.
    static void Progress(int count) {
        // The event is built from the quest of the moment, so it fits whichever milestone is
        // present. It counts only once the creatures are strong enough; the call itself reports
        // nothing about that.
        const auto quest = Pass().GetCurrentMileStoneQuestSpec();
        ASSERT_NE(quest, nullptr);
        EventManager::TriggerEvent(QuestEvent(quest->QType, {.targetId = quest->TargetID, .targetCount = count}));
    }

    // Clears by the manager's own shortcut, with no quest event and no need of strong creatures.
    // Each call moves the record one milestone on, so a count of 6 from a fresh season clears 0 to
    // 5 and leaves 6 as the present one.
    static void ClearMilestones(int count) {
        for (int i = 0; i < count; ++i) Pass().TestClearQuest();
    }

    Owner listener;
};

TEST_F(DiamondPassTest, TodaysSeasonCountsItsQuestUpToTheGoalOnceTheCreaturesAreStrong) {
    ASSERT_EQ(Pass().GetCurrentDiamondPassID(), 72);
    EXPECT_EQ(Pass().DiamondPassStatus(), DiamondPassSpec::DIAMOND_PASS_ING);
    EXPECT_EQ(Pass().SpecData()->CurrentTime.dateEnd, DateTime(2027, 1, 12, 11));
    const int goal = Pass().GetCurrentMileStoneQuestSpec()->GoalCount;

    Progress(1);
    EXPECT_EQ(Record().mileStoneProgress, 0) << "too weak";
    MakeStrong(GameConst::DIAMONDPASS_MINCREATUREPOWER);
    Progress(1);
    // The event sent while the camp was too weak is not made up for later: two were sent, one
    // counts.
    EXPECT_EQ(Record().mileStoneProgress, 1);
    EXPECT_NE(Record().startTime, 0);

    // One event past the goal clears the milestone once, and the next one starts from nothing.
    Progress(goal + 5);
    // With 1 already counted, the event brings the sum to goal + 6. The surplus of 6 is dropped:
    // it neither carries over nor clears a second milestone.
    EXPECT_EQ(Record().mileStoneIndex, 1);
    EXPECT_EQ(Record().mileStoneProgress, 0);
    EXPECT_EQ(Pass().GetCurrentDiamondPassMileStoneSpec()->sid, 1);
}

TEST_F(DiamondPassTest, ClaimsPayOnceAndThePremiumTrackWaitsForThePass) {
    ClearMilestones(6);
    // Six cleared milestones are 0 to 5, so 6 is the first that cannot be claimed.
    EXPECT_FALSE(Pass().ClaimBasicReward(6)) << "not cleared yet";
    EXPECT_TRUE(Pass().ClaimBasicReward(0));
    EXPECT_FALSE(Pass().ClaimBasicReward(0)) << "twice";
    EXPECT_FALSE(Pass().ClaimPremiumReward(0)) << "no pass";

    ASSERT_TRUE(Pass().PurchasePremiumPassForMail());
    ASSERT_TRUE(Pass().HasPremiumPass());
    EXPECT_FALSE(Pass().PurchasePremiumPass()) << "owned already";
    // Read after the purchase, so that the difference below holds the claim's diamonds alone.
    const int diamonds = Global::DataMgr().CurUserData()->Diamond;
    EXPECT_TRUE(Pass().ClaimPremiumReward(0)) << "cleared before the purchase";
    EXPECT_EQ(Global::DataMgr().CurUserData()->Diamond - diamonds,
              Pass().SpecData()->GetMileStoneSpec(0)->premiumDiamondCount);
    for (const int i : {1, 2, 3}) EXPECT_TRUE(Pass().ClaimBasicReward(i));
    // Six cleared milestones owe two rewards each, 12 in all. Four basic ones (0 to 3) and one
    // premium one (0) are claimed, which leaves 7.
    EXPECT_EQ(Pass().GetRemainedRewardCount(), 6 * 2 - 4 - 1);
}

// The reward popup says what came as soon as the claim returns: by then the claim, its goods and its diamonds are on
// disk together, so a kill under the popup neither loses them nor offers the claim again.
TEST_F(DiamondPassTest, AClaimIsSavedWithWhatItPaysBeforeItReturns) {
    ClearMilestones(1);
    ASSERT_TRUE(Pass().PurchasePremiumPassForMail());
    const auto milestone = Pass().SpecData()->GetMileStoneSpec(0);
    ASSERT_NE(milestone, nullptr);
    // Puts the cleared milestone and the pass on disk first, so that the counts taken next are a
    // true starting point and a later difference comes from the claims.
    Global::DataMgr().SaveAll(eSaveOrigin::CHEAT);
    const int goodsBefore = SavedCopies(milestone->rewardID);
    const int premiumBefore = SavedCopies(milestone->premiumRewardID);

    // No Step runs between a claim and the reading of the save, so a save put off to a later frame
    // would fail here.
    ASSERT_TRUE(Pass().ClaimBasicReward(0));
    auto contents = LastSaved<MPSystemContentsData>(StorageKeys::SYSTEMCONTENTS_DATA_FILENAME);
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->diamondPass->IsBasicRewardAlreadyClaimed(0));
    EXPECT_EQ(SavedCopies(milestone->rewardID) - goodsBefore, milestone->rewardCount);

    ASSERT_TRUE(Pass().ClaimPremiumReward(0));
    // Loaded again, since the first copy shows the save as it was before the premium claim.
    contents = LastSaved<MPSystemContentsData>(StorageKeys::SYSTEMCONTENTS_DATA_FILENAME);
    EXPECT_TRUE(contents->diamondPass->IsPremiumRewardAlreadyClaimed(0));
    EXPECT_EQ(SavedCopies(milestone->premiumRewardID) - premiumBefore, milestone->premiumRewardCount);
    const auto user = LastSaved<MPUserData>(StorageKeys::USER_DATA_FILENAME);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->Data->Diamond, Global::DataMgr().CurUserData()->Diamond);
}

TEST_F(DiamondPassTest, TheSeasonEndsWhenTheClockPassesItsEndNotBeforeAndTheNextOneWaits) {
    // Moves the record off its first milestone and leaves rewards unclaimed, so that both the
    // reset to 0 and the lapse of the rewards can be seen below.
    ClearMilestones(3);
    const DateTime end = Pass().SpecData()->CurrentTime.dateEnd;
    int ends = 0;
    Pass().AddPeriodEndListener({listener, [&ends] { ++ends; }});

    services.clock.SetUtcNow(end.AddSeconds(-1));
    Step();
    EXPECT_EQ(ends, 0) << "a second before the end, the season still runs";
    EXPECT_TRUE(Pass().IsDiamondPassRunning());

    services.clock.SetUtcNow(end.AddSeconds(1));
    Step();
    EXPECT_EQ(ends, 1);
    // The next season is bound as soon as the old one ends, though it only waits: its id and a
    // fresh record are there before it runs.
    EXPECT_EQ(Pass().GetCurrentDiamondPassID(), 73);
    EXPECT_EQ(Pass().DiamondPassStatus(), DiamondPassSpec::DIAMOND_PASS_WAIT);
    EXPECT_FALSE(Pass().IsDiamondPassRunning());
    EXPECT_EQ(Record().uid, 73);
    EXPECT_EQ(Record().mileStoneIndex, 0);
    EXPECT_FALSE(Pass().ClaimBasicReward(0)) << "the old season's rewards lapse";

    int starts = 0;
    Pass().AddPeriodStartListner({listener, [&starts] { ++starts; }});
    services.clock.SetUtcNow(DateTime(2027, 1, 15, 12, 0, 1));
    Step();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Pass().IsDiamondPassRunning());
}

TEST_F(DiamondPassTest, PastTheLastScheduledSeasonNoneIsBoundAndThePassIsNotOffered) {
    ASSERT_TRUE(Pass().IsDiamondPassRunning());
    int ends = 0;
    Pass().AddPeriodEndListener({listener, [&ends] { ++ends; }});
    // Long after every season that the schedule holds.
    services.clock.SetUtcNow(DateTime(2031, 6, 1, 12));
    Step();
    // The jump passes over many seasons, yet just the end of the one that was bound is announced.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Pass().SpecData(), nullptr);
    EXPECT_EQ(Pass().DiamondPassStatus(), DiamondPassSpec::DIAMOND_PASS_NONE);
    EXPECT_FALSE(Pass().IsDiamondPassRunning());
    EXPECT_EQ(Pass().GetCurrentDiamondPassID(), 0);
    Step(5);
    EXPECT_EQ(ends, 1) << "an end is seen once";
}

TEST_F(DiamondPassTest, AStartAwaitedOverAWholeSeasonAnnouncesNothingUntilTheNextBegins) {
    int starts = 0;
    Pass().AddPeriodStartListner({listener, [&starts] { ++starts; }});
    // Falls between the end of season 72 on 12 January and the start of season 73 on the 15th.
    services.clock.SetUtcNow(DateTime(2027, 1, 13));
    Step();
    ASSERT_EQ(Pass().DiamondPassStatus(), DiamondPassSpec::DIAMOND_PASS_WAIT);

    // Asleep over all of season 73: the start that was awaited finds season 74 still waiting.
    services.clock.SetUtcNow(DateTime(2027, 2, 13, 12));
    Step();
    EXPECT_EQ(Pass().GetCurrentDiamondPassID(), 74);
    EXPECT_EQ(Pass().DiamondPassStatus(), DiamondPassSpec::DIAMOND_PASS_WAIT);
    EXPECT_EQ(starts, 0);

    services.clock.SetUtcNow(DateTime(2027, 2, 15, 12, 0, 1));
    Step();
    // The start that came to nothing must leave the next one awaited, or season 74 would begin
    // unannounced.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Pass().IsDiamondPassRunning());
}

TEST_F(DiamondPassTest, AfterALongPauseTheNextSeasonStartsFromItsFirstMilestone) {
    // An index of 4 left by the old season would show below if the new milestone were bound before
    // the record's reset.
    ClearMilestones(4);
    int starts = 0;
    Pass().AddPeriodStartListner({listener, [&starts] { ++starts; }});

    // Asleep over the whole pause between the seasons: the end and the next start are seen in one frame.
    services.clock.SetUtcNow(DateTime(2027, 1, 20));
    Step();
    EXPECT_EQ(Pass().GetCurrentDiamondPassID(), 73);
    EXPECT_TRUE(Pass().IsDiamondPassRunning());
    EXPECT_EQ(starts, 1);
    ASSERT_NE(Pass().GetCurrentDiamondPassMileStoneSpec(), nullptr);
    EXPECT_EQ(Pass().GetCurrentDiamondPassMileStoneSpec()->sid, 0) << "bound after the record was reset";
    EXPECT_EQ(Pass().GetCurrentMileStoneQuestSpec()->QuestID,
              Pass().SpecData()->TryGetQuestSpec(Pass().SpecData()->GetMileStoneSpec(0)->qid)->QuestID);
}

TEST_F(DiamondPassTest, AfterTheLastMilestoneTheQuestShowsCompleteAndNothingIsHeard) {
    const int count = static_cast<int>(Pass().SpecData()->listMilestones.size());
    ClearMilestones(count);
    // The index now stands one past the last milestone, which is count - 1. A quest must still be
    // returned there, with its progress held at the goal, so that a window has something to show.
    EXPECT_EQ(Record().mileStoneIndex, count);
    const auto quest = Pass().GetCurrentMileStoneQuestSpec();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(Record().mileStoneProgress, quest->GoalCount);
    EXPECT_EQ(CampEngine::Mod_QuestMgr().GetQuestEventListenerCount(quest->QType), 0);
}

// Every fifth milestone reminds of the premium pass, every third of the claims; an owner of the pass hears neither at
// a fifth. A claim takes the claim reminder back once every third milestone before the last is claimed.
TEST_F(DiamondPassTest, TheRemindersComeAtTheirMilestonesAndGoWithTheClaims) {
    ModuleSpeechBubble& speech = CampEngine::Mod_SpeechBubble();
    constexpr auto DiamondPass = SpeechBubbleTriggerType::DiamondPass;
    // The first of the pair is the reminder of the premium pass, the second that of the claims.
    const auto reminders = [&] {
        return std::pair(speech.IsScheduled(DiamondPass, 1), speech.IsScheduled(DiamondPass, 2));
    };
    struct Row {
        int clearedTo;
        bool premium;
        std::pair<bool, bool> heard;
    };
    // The order matters: clearedTo must rise, as milestones are never taken back, and the rows
    // without the pass come first, as it stays owned once bought. Fifteen is both a third and a
    // fifth, and for an owner the fifth wins: nothing is heard.
    const Row rows[] = {
        {3, false, {false, true}}, {5, false, {true, false}},  {6, false, {false, true}},
        {12, true, {false, true}}, {15, true, {false, false}},
    };
    for (const Row& row : rows) {
        if (row.premium && !Pass().HasPremiumPass()) ASSERT_TRUE(Pass().PurchasePremiumPassForMail());
        // Stops one short of the row's milestone. For the row of 5 the index is 3, so 5 - 1 - 3 =
        // 1 is cleared here and the fifth below. The reminders raised on the way are then
        // released, so that what is heard comes from the last clear alone.
        ClearMilestones(row.clearedTo - 1 - Record().mileStoneIndex);
        speech.ReleaseSpeechBubble(DiamondPass, 1);
        speech.ReleaseSpeechBubble(DiamondPass, 2);
        ClearMilestones(1);
        EXPECT_EQ(reminders(), row.heard) << row.clearedTo;
    }

    // Cleared 15 with the pass: the claim reminder waits for every third milestone's two rewards up to the 14th.
    speech.TriggerSpeechBubble(DiamondPass, 2);
    // Leaves out 11 and 14, counted from 0. The third milestones that matter are 2, 5, 8 and 11;
    // once the next lines have run, only the premium reward of 11 is missing among them.
    for (const int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) ASSERT_TRUE(Pass().ClaimBasicReward(i));
    for (const int i : {2, 5, 8}) ASSERT_TRUE(Pass().ClaimPremiumReward(i));
    ASSERT_TRUE(Pass().ClaimBasicReward(11));
    EXPECT_TRUE(speech.IsScheduled(DiamondPass, 2)) << "the twelfth's premium reward is still due";
    ASSERT_TRUE(Pass().ClaimPremiumReward(11));
    ASSERT_TRUE(Pass().ClaimBasicReward(14));
    // The premium reward of 14 is still unclaimed, yet it does not hold the reminder.
    EXPECT_FALSE(speech.IsScheduled(DiamondPass, 2));
}

// A pass bought at the store while it was given another way (a mail, say) gives nothing more, but the player paid: the
// purchase is settled, recorded and booked as a sale like any other.
TEST_F(DiamondPassTest, APassBoughtWhileOwnedIsStillBookedAsASale) {
    MakeStrong(GameConst::DIAMONDPASS_MINCREATUREPOWER);
    Installed<PurchaseStore, DesktopStore> store(
        "/data/store-ledger.json", services.folders.content / "store-prices.txt", DesktopStoreForm::Scripted);
    InAppPurchaser& purchaser = Global::IAPMgr();
    // A successful purchase is only made pending by this callback; nothing is granted until the
    // claim below hands it over.
    purchaser.Initialize(
        {}, {listener, [](const IAPSuccessResult& result) { Global::IAPMgr().ProcessPrePendingPurchase(result); }}, {});
    Step(3);
    ASSERT_TRUE(purchaser.IsInitialized());
    const auto specs = Specs().TryGetDiamondPassSpecs();
    ASSERT_FALSE(specs.empty());
    // The claim popup hands the purchase over as this does.
    const auto claim = [&purchaser] {
        // With nothing pending it returns false, so a delivery that never arrived fails the test
        // at the claim.
        if (purchaser.GetPendingPurchaseCount() == 0) return false;
        purchaser.HandlePrePendingPurchase(purchaser.GetNextPendingPurchase());
        return true;
    };

    ASSERT_TRUE(Pass().PurchasePremiumPassForMail());
    // Taken after the pass came by mail, so the growth below belongs to the store purchase.
    const float spent = AppEventUtil::GetTotalSpentDollar();
    const int count = AppEventUtil::GetPurchaseCount();
    ASSERT_TRUE(store.Deliver(specs.front()->pid));
    Step(3);
    ASSERT_TRUE(claim());
    Step(3);
    EXPECT_TRUE(services.log.Contains("GrantPremiumDiamondPassPurchase step 2")) << "the pass was owned already";
    EXPECT_FLOAT_EQ(AppEventUtil::GetTotalSpentDollar(), spent + PurchaseGrants::Dollars(specs.front()->price));
    EXPECT_EQ(AppEventUtil::GetPurchaseCount(), count + 1);
    // The pass given by mail leaves no entry here; the one entry is the store's.
    EXPECT_EQ(Global::DataMgr().InappPurchaseData()->listInAppPurchaseResult.size(), 1u);
    EXPECT_EQ(store.DescribeOpen(), "") << "confirmed once saved";
}

}  // namespace
