/*
 * Tests the gacha events from their tables up to the Halloween popup: schedule, draws, quests,
 * videos, packs and saving. StartAt is the usual way in: it sets the clocks, releases and
 * initialises the module as a camp change does, and plays past the schedule's first look, after
 * which a running event has its record bound. The tests then compare views of one state that can
 * differ: the record in memory, the published values such as Currency and CurrentStep, and the
 * last save. Captured analytics events and log lines show what was reported on the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/OrderedMap.h"
#include "board/creatures/ModuleSpeechBubble.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Toggle.h"
#include "events/temple_gacha/gacha/GachaEventData.h"
#include "events/temple_gacha/gacha/GachaScheduler.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/GachaQuestViews.h"
#include "events/temple_gacha/gacha/popups/halloween/PopupHalloween.h"
#include "save/DataManager.h"
#include "save/containers/StorageKeys.h"
#include "save/creatures/MPCreature.h"
#include "save/features/MPGachaData.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/MPRewardData.h"
#include "save/player/SUserData.h"
#include "support/CapturedLog.h"
#include "support/LastSave.h"
#include "support/MainCampTest.h"
#include "support/SavedCopies.h"
#include "support/SentEvents.h"
#include "ui/popups/PopupManager.h"

namespace {

// The result is dereferenced unchecked, so the arguments must form a date that exists.
DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *DateTime::TryCreate(year, month, day, hour, minute, second);
}

TEST(GachaTablesTest, EveryStepEndsAfterSixLimitedDrawsAndTheQuestsAreAsDesigned) {
    const GachaHalloweenData halloween;
    const GachaNewYearData newYear;
    for (const IGachaBaseData* table : std::initializer_list<const IGachaBaseData*>{&halloween, &newYear}) {
        int rows = 0;
        int limited = 0;
        for (const auto& [step, list] : table->RewardData()) {
            rows += static_cast<int>(list.size());
            // This counts table rows, while GetCurrentStepLimitCount below counts draws. Twenty
            // rows over five steps give thirty limited draws, so some rows are drawn more than
            // once.
            for (const GachaRewardData& row : list) limited += row.RewardType == GachaRewardType::Limit;
        }
        EXPECT_EQ(rows, 40);
        EXPECT_EQ(limited, 20);
        for (int step = 1; step <= 5; ++step) EXPECT_EQ(table->GetCurrentStepLimitCount(step), 6);
        // Steps outside 1 to 5 give -1 rather than 0. Step 6 does occur in play, as the place
        // after the last step, and must not pass for a step with no limited draws left to make.
        EXPECT_EQ(table->GetCurrentStepLimitCount(0), -1);
        EXPECT_EQ(table->GetCurrentStepLimitCount(6), -1);

        std::map<GachaQuestType, int> types;
        for (const auto& [day, quests] : table->QuestData()) {
            EXPECT_EQ(quests.size(), 5u);
            for (const GachaQuestData& quest : quests) ++types[quest.QuestType];
        }
        // The counts add up to 35; with five quests to an entry, that makes seven entries in each
        // table.
        const std::map<GachaQuestType, int> expected{
            {GachaQuestType::Gacha, 7}, {GachaQuestType::EggMerge, 7},      {GachaQuestType::Merge5, 7},
            {GachaQuestType::Login, 6}, {GachaQuestType::StatueRestore, 4}, {GachaQuestType::QuestComplete, 4}};
        EXPECT_EQ(types, expected);
    }
    EXPECT_EQ(halloween.NoticePopup(), 0);
    EXPECT_EQ(halloween.UtcNoticeTime(), Utc(2500, 10, 24, 12));
    EXPECT_EQ(halloween.FinalRewardData().RewardId, 2503603);
    EXPECT_EQ(newYear.RewardData().at(1)[0].RewardId, 2503701);
    EXPECT_EQ(newYear.QuestData().at(6)[4].QuestRequired, 4);
    EXPECT_EQ(halloween.QuestData().at(6)[4].QuestRequired, 3);
    EXPECT_TRUE(halloween.PackageRewardData().empty());
    EXPECT_EQ(newYear.PackageRewardData().at(5602).size(), 4u);
    // The icon period includes its first moment and excludes its last, so two periods that touch
    // could never both hold.
    EXPECT_TRUE(GachaHalloweenData::IsInIconPeriod(Utc(2025, 10, 24, 12)));
    EXPECT_FALSE(GachaHalloweenData::IsInIconPeriod(Utc(2025, 11, 10, 12)));
}

// The gacha's errors are the game's own: each carries the developer log's error mark before the class's tag, as every
// other module's does, and the spending still happens.
TEST(GachaUserDataTest, SpendingMoreThanIsHeldIsLoggedWithTheGamesErrorMark) {
    const Installed<LogSink, CapturedLog> log;
    MPGachaData::GachaUserData record;
    record.GachaCurrency = 2;
    record.UseCurrency(5);
    // A point for the None type is refused with an error of its own. ElementsAre then wants
    // exactly these two errors in this order, so a further error from either call would fail the
    // test.
    record.AddPointForQuest(GachaQuestType::None, 1);
    // The balance is not held at zero: 2 - 5 leaves -3.
    EXPECT_EQ(record.GachaCurrency, -3);
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre("<color=red>[SR_Error] =></color> [Gacha User Data] Not enough currency 2 < 5",
                                     "<color=red>[SR_Error] =></color> [Gacha User Data] Not Add Point for None Type"));
}

// Runs the module in a main camp whose clocks the tests move by hand. Most tests begin with
// StartAt, since the record they read is bound by the schedule and not by the fixture.
class GachaTest : public MainCampTest {
protected:
    /// Sets the device and the server clocks together.
    void At(DateTime utc) {
        // Videos are counted by the device's day and logins by the server's, so moving one clock
        // alone would leave the two rules on different days.
        services.clock.SetUtcNow(utc);
        Global::DataMgr().SetServerTime(utc.ToUnixSeconds());
    }
    /// A camp change at that time, and the schedule's first look a second later.
    void StartAt(DateTime utc) {
        // The clocks must be set before Init, or the schedule's first look would still find the
        // old time. The extra tenth of a second in Play makes sure that this look has happened.
        At(utc);
        Gacha().Release();
        Gacha().Init();
        Play(1.1);
    }
    static ModuleGacha& Gacha() { return CampEngine::Mod_Gacha(); }
    // This is the record that the game holds in memory; what is on disk is read through LastSaved.
    static MPGachaData& Saved() { return *Global::DataMgr().SystemContentsUserData()->gacha; }
    // Gives the parameters of the events sent under this name since the test began. Nothing here
    // clears them, so the sizes checked are running totals.
    std::vector<Json> Events(std::string_view name) const {
        return ParametersOf(services.local->analytics.Events(), name);
    }
    /// Draws until the step moves on, and gives the number of draws that took.
    int DrawThroughStep() {
        // The step is read first because the clearing draw has already moved CurrentStep on by the
        // time it returns. EXPECT is used since gtest's ASSERT macros cannot stand in a function
        // that returns a value.
        const int step = Gacha().CurrentStep.Value();
        for (int draws = 1; draws < 200; ++draws) {
            bool cleared = false;
            EXPECT_TRUE(Gacha().GachaExecute(cleared, nullptr));
            if (cleared) {
                EXPECT_EQ(Gacha().CurrentStep.Value(), step + 1);
                return draws;
            }
        }
        // The bound turns a step that never ends into a failure instead of a hang.
        ADD_FAILURE() << "step " << step << " never ended";
        return 0;
    }

    // Halloween starts on 28 October at 12:00 and its days turn at noon. This is 51 hours later,
    // two whole days and three hours, hence day 3.
    const DateTime halloweenDay3 = Utc(2025, 10, 30, 15);
};

TEST_F(GachaTest, TheScheduleFollowsTheIconStartAndEndOfEachEvent) {
    struct Case {
        DateTime now;
        GachaEventType running;
        GachaEventType icon;
    };
    // The times sit on the boundaries themselves: an event has begun at its start and is over at
    // its end. Halloween's icon leads its start by four days, the New Year's by one, and in that
    // gap the icon is known while no event runs.
    const std::vector<Case> cases{
        {Utc(2025, 10, 24, 11, 59), GachaEventType::None, GachaEventType::None},
        {Utc(2025, 10, 24, 12), GachaEventType::None, GachaEventType::Halloween},
        {Utc(2025, 10, 28, 12), GachaEventType::Halloween, GachaEventType::Halloween},
        {Utc(2025, 11, 10, 12), GachaEventType::None, GachaEventType::None},
        {Utc(2026, 1, 23, 12), GachaEventType::None, GachaEventType::NewYear},
        {Utc(2026, 1, 24, 12), GachaEventType::NewYear, GachaEventType::NewYear},
    };
    for (const Case& c : cases) {
        StartAt(c.now);
        EXPECT_EQ(Gacha().CurrentGachaType(), c.running) << c.now.ToIso();
        const IGachaBaseData* icon = Gacha().GetIconData();
        // With no icon to show, GetIconData gives null, which is read here as None.
        EXPECT_EQ(icon ? icon->GachaType() : GachaEventType::None, c.icon) << c.now.ToIso();
    }
}

TEST_F(GachaTest, AFreshRecordGetsItsDaysStepsAndPackEntries) {
    StartAt(halloweenDay3);
    const auto user = Gacha().GetUserData();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->QuestRewardData.size(), 5u);
    // Keys 1 to 5 are the steps, with one counter for each limited row, and key 6 holds the single
    // counter of the final reward.
    ASSERT_EQ(user->GachaData.size(), 6u);
    EXPECT_EQ(user->GachaData.at(1)->EarnedRewards, (std::vector{0, 0, 0, 0}));
    EXPECT_EQ(user->GachaData.at(6)->EarnedRewards, (std::vector{0}));
    // The two pack lists run in parallel, one place for each of the three packs.
    EXPECT_EQ(user->PurchaseCheckList.size(), 3u);
    EXPECT_EQ(user->PurchaseCountList.size(), 3u);
    EXPECT_EQ(Gacha().GetCurrentDay(), 3);
    EXPECT_EQ(Gacha().CurrentStep.Value(), 1);
}

TEST_F(GachaTest, DrawsRunThroughEveryStepToTheFinalReward) {
    StartAt(halloweenDay3);
    Gacha().AddCurrency(1000, "quest");
    const auto user = Gacha().GetUserData();
    // Before the last step the final reward is not to be had: nothing is queued and no counter moves.
    Gacha().EarnFinalReward();
    EXPECT_EQ(user->GachaData.at(1)->EarnedRewards, (std::vector{0, 0, 0, 0}));
    EXPECT_TRUE(Events("GATCHA_FINAL_REWARD_EARNED").empty());
    for (int step = 1; step <= 5; ++step) {
        const int draws = DrawThroughStep();
        // Six limited draws end a step, and repeated prizes may fall between them, so six is the
        // least and not the exact number.
        EXPECT_GE(draws, 6);
    }
    // Step 6 has no prizes of its own; it marks that the five steps are done and opens the final
    // reward.
    EXPECT_EQ(Gacha().CurrentStep.Value(), 6);
    EXPECT_EQ(Gacha().GetEarnLimitRewardCount(), 0);
    EXPECT_EQ(Gacha().GetGachaRewardAmount(3), 2);  // step 5's counters
    // After the last step only the repeated prizes are left.
    for (int i = 0; i < 10; ++i) {
        // Starting from true shows that the draw itself writes false, rather than leaving the
        // variable alone.
        bool cleared = true;
        const auto reward = Gacha().GachaExecute(cleared, nullptr);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->RewardType, GachaRewardType::Repeat);
        EXPECT_FALSE(cleared);
    }
    EXPECT_FALSE(Gacha().IsEarnFinalReward());
    Gacha().EarnFinalReward();
    Gacha().EarnFinalReward();  // a second tap
    EXPECT_TRUE(Gacha().IsEarnFinalReward());
    EXPECT_EQ(Events("GachaEvent_Step1_GuaranteedReward_Triggered").size(), 1u);
    // Neither the early call nor the second tap may add an event, so the total stays at one.
    EXPECT_EQ(Events("GATCHA_FINAL_REWARD_EARNED").size(), 1u);
}

/// A prize as the last save holds it: as objects (on the board, in bubbles, queued) or as creatures hatched.
int SavedPrizes(int id) {
    int copies = SavedCopies(id);
    // Where no creature file has been saved yet, the hatched part counts as none.
    if (const auto creatures = LastSaved<MPCreature>(StorageKeys::CREATURE_FILENAME)) {
        copies += static_cast<int>(std::ranges::count_if(
            creatures->Datas, [id](const auto& creature) { return creature && creature->CreatureID == id; }));
    }
    return copies;
}

// The pages show what came as soon as an action returns: by then the currency it cost or paid, its counters and its
// goods are on disk in one save, and a run of draws held together is saved once, after the last.
TEST_F(GachaTest, EachGrantIsSavedOnceBeforeItReturns) {
    StartAt(halloweenDay3);
    Gacha().AddCurrency(1000, "quest");
    const auto user = Gacha().GetUserData();
    const IGachaBaseData& table = *Gacha().GetCurrentData();
    // This writes out what the setup changed, before the hook below starts counting. In the other
    // order the count would not begin at 0.
    Global::DataMgr().SaveAll(eSaveOrigin::CHEAT);
    int saves = 0;
    AtEverySave(services, [&saves] { ++saves; });
    // Reads the record back from the last save, by event type and version, and gives null if that
    // save has no gacha part. Comparing it with user shows whether a change got past memory.
    const auto stored = [&table] {
        const auto contents = LastSaved<MPSystemContentsData>(StorageKeys::SYSTEMCONTENTS_DATA_FILENAME);
        return contents && contents->gacha ? contents->gacha->GetCurrentData(table.GachaType(), table.Version())
                                           : nullptr;
    };
    // savesMade is the total since the hook was set, not the saves of one action, so it goes up by
    // one from call to call. A step added in between must shift the numbers after it.
    const auto expectStoredAsHeld = [&](int savesMade, const char* action) {
        SCOPED_TRACE(action);
        EXPECT_EQ(saves, savesMade);
        const auto record = stored();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->GachaCurrency, user->GachaCurrency);
        EXPECT_EQ(record->GetGachaCount(), user->GetGachaCount());
        EXPECT_EQ(record->ShowAdsCount, user->ShowAdsCount);
        EXPECT_EQ(record->GachaCurrentStep, user->GachaCurrentStep);
    };

    bool cleared = false;
    std::map<int, int> copiesBefore;
    // Which prize comes is not known beforehand, so the copies of every prize in step 1 are
    // counted before the draw.
    for (const GachaRewardData& row : table.RewardData().at(1)) copiesBefore[row.RewardId] = SavedPrizes(row.RewardId);
    const auto first = Gacha().Draw(cleared, nullptr);
    ASSERT_TRUE(first);
    expectStoredAsHeld(1, "one draw");
    EXPECT_EQ(stored()->GachaCurrency, 1000 - table.RequiredGachaPrice());
    // The check asks for more copies than before, not for one more, and so leaves open how many a
    // prize gives.
    EXPECT_GT(SavedPrizes(first->RewardId), copiesBefore[first->RewardId]);

    {
        // While this object lives the draws do not save, hence still 1 inside the block; the
        // single save for the four comes as it is destroyed. The braces matter, since without them
        // it would hold back the saves of the actions further down too.
        const ModuleGacha::SaveOnce run(Gacha());
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(Gacha().Draw(cleared, nullptr));
        EXPECT_EQ(saves, 1);
    }
    expectStoredAsHeld(2, "a run of four draws");
    EXPECT_EQ(stored()->GetGachaCount(), 5);

    std::optional<std::pair<int, GachaQuestType>> ready;
    // Looks for the first day with something to claim, as the draws above have made a quest ready.
    // The test on ready stops the outer loop alone, so where a day has several such quests the
    // last of them is taken.
    for (int day = 1; day <= Gacha().GetCurrentDay() && !ready; ++day) {
        for (const GachaQuestData& quest : table.QuestData().at(day)) {
            if (Gacha().CanClaimQuest(day, quest.QuestType)) ready = {day, quest.QuestType};
        }
    }
    ASSERT_TRUE(ready);
    ASSERT_TRUE(Gacha().ClaimQuest(ready->first, ready->second));
    expectStoredAsHeld(3, "a quest claim");
    EXPECT_TRUE(stored()->QuestRewardData.at(ready->first)->EarnedRewardDict.at(ready->second));

    ASSERT_TRUE(Gacha().CheckAds());
    Gacha().ShowAds();
    expectStoredAsHeld(4, "a video");

    // Only the record's step is moved past the last one, not the published CurrentStep, which five
    // draws cannot have taken beyond step 1. The grant goes by the record, so this is enough to
    // open it.
    user->GachaCurrentStep = table.MaxStep() + 1;
    const int finalBefore = SavedPrizes(table.FinalRewardData().RewardId);
    Gacha().EarnFinalReward();
    expectStoredAsHeld(5, "the final reward");
    EXPECT_EQ(stored()->GachaData.at(table.MaxStep() + 1)->EarnedRewards, (std::vector{1}));
    EXPECT_GT(SavedPrizes(table.FinalRewardData().RewardId), finalBefore);
}

TEST_F(GachaTest, TheNewYearFixesItsFirstAndSixthDraw) {
    StartAt(Utc(2026, 1, 26, 15));
    Gacha().AddCurrency(100, "quest");
    // The fixed draws come from this argument. Tests that pass nullptr get no fixed places.
    const GachaNewYearFixData fix;
    bool cleared = false;
    const auto first = Gacha().GachaExecute(cleared, &fix);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->RewardId, 2503701);
    // These are draws 2 to 5, so the next one is the sixth. Its kind is fixed but not its row, so
    // only the type is checked there.
    for (int i = 1; i < 5; ++i) ASSERT_TRUE(Gacha().GachaExecute(cleared, &fix));
    if (Gacha().CurrentStep.Value() == 1) {
        const auto sixth = Gacha().GachaExecute(cleared, &fix);
        ASSERT_TRUE(sixth);
        EXPECT_EQ(sixth->RewardType, GachaRewardType::Limit);
    }
}

TEST_F(GachaTest, TwoVideosADeviceDayEachPaidAtOnce) {
    StartAt(halloweenDay3);
    const auto user = Gacha().GetUserData();
    ASSERT_TRUE(Gacha().CheckAds());
    Gacha().ShowAds();
    EXPECT_EQ(user->GachaCurrency, 5);
    ASSERT_TRUE(Gacha().CheckAds());
    Gacha().ShowAds();
    EXPECT_EQ(user->GachaCurrency, 10);
    EXPECT_EQ(Gacha().Currency.Value(), 10);
    EXPECT_FALSE(Gacha().CheckAds());
    Gacha().ShowAds();  // a callback that came twice
    EXPECT_EQ(user->GachaCurrency, 10);
    // The field holds the videos left, not those seen: two have been paid, and the repeated
    // callback leaves it at 0 instead of taking it below.
    EXPECT_EQ(user->ShowAdsCount, 0);
    // Just past midnight it is still the event's day 3, which lasts until noon. The videos
    // therefore come back with the calendar day and not with the event's day.
    At(Utc(2025, 10, 31, 0, 1));
    EXPECT_TRUE(Gacha().CheckAds());
}

TEST_F(GachaTest, QuestsCountOnceAndLoginsOncePerServerDay) {
    StartAt(halloweenDay3);
    Gacha().AddCurrency(100, "quest");
    bool cleared = false;
    Gacha().GachaExecute(cleared, nullptr);
    Gacha().GachaExecute(cleared, nullptr);
    // This counts quests ready to be claimed, not draws: it stands at 1 after two draws, and the
    // third does not raise it.
    EXPECT_EQ(Gacha().EarnQuestCount.Value(), 1);
    Gacha().GachaExecute(cleared, nullptr);
    EXPECT_EQ(Gacha().EarnQuestCount.Value(), 1);

    const auto user = Gacha().GetUserData();
    Gacha().CheckAttendance();
    Gacha().CheckAttendance();
    EXPECT_EQ(user->QuestData[GachaQuestType::Login], 1);
    // Logins, like videos, turn at midnight and not at the event's noon, so one minute past is
    // enough for a second login.
    At(Utc(2025, 10, 31, 0, 1));
    Gacha().CheckAttendance();
    EXPECT_EQ(user->QuestData[GachaQuestType::Login], 2);

    // The board's listeners are on only while the event is active, and end with the camp.
    Gacha().SetGachaActive(true);
    // One event can stand for several merges: its targetCount of 3 is added whole. After Release
    // the same event must leave the 3 alone, where a listener still bound would make it 6.
    EventManager::TriggerEvent(QuestEvent(QuestType::MERGE_EGG, {.targetCount = 3}));
    EXPECT_EQ(user->QuestData[GachaQuestType::EggMerge], 3);
    Gacha().Release();
    EventManager::TriggerEvent(QuestEvent(QuestType::MERGE_EGG, {.targetCount = 3}));
    EXPECT_EQ(user->QuestData[GachaQuestType::EggMerge], 3);
    Gacha().Init();
}

TEST_F(GachaTest, BoardQuestsCountNothingInAComingEventsIconWindow) {
    StartAt(halloweenDay3);
    // The Halloween record is kept from here, because the next StartAt moves on to a time when
    // that event is over.
    const auto halloween = Gacha().GetUserData();
    // The New Year's icon shows a day before it starts, and its entry check may already pass.
    StartAt(Utc(2026, 1, 23, 13));
    ASSERT_EQ(Gacha().CurrentGachaType(), GachaEventType::None);
    Gacha().SetGachaActive(true);
    EventManager::TriggerEvent(QuestEvent(QuestType::MERGE_EGG, {.targetCount = 3}));
    // The key may be missing if nothing was ever counted, so absence is read as 0. Indexing the
    // map would add an entry to the record.
    EXPECT_EQ(ValueOr(halloween->QuestData, GachaQuestType::EggMerge, 0), 0);
}

TEST_F(GachaTest, TheReadyQuestBubbleStillFollowsAfterACampChange) {
    StartAt(Utc(2026, 1, 26, 15));
    Gacha().AddCurrency(100, "quest");
    bool cleared = false;
    Gacha().GachaExecute(cleared, nullptr);
    Gacha().GachaExecute(cleared, nullptr);
    ASSERT_GT(Gacha().EarnQuestCount.Value(), 0);
    EXPECT_TRUE(CampEngine::Mod_SpeechBubble().IsScheduled(SpeechBubbleTriggerType::Gacha_NewYear, 1));
    // The quests stay ready over a camp change, and so does their bubble.
    StartAt(Utc(2026, 1, 26, 15, 1));
    ASSERT_GT(Gacha().EarnQuestCount.Value(), 0);
    EXPECT_TRUE(CampEngine::Mod_SpeechBubble().IsScheduled(SpeechBubbleTriggerType::Gacha_NewYear, 1));
    Gacha().GachaExecute(cleared, nullptr);
    Gacha().RefreshQuestRewardClaim();
    // Setting the published count to 0 takes the bubble down without any claim, so its schedule
    // follows that value.
    Gacha().EarnQuestCount.SetValue(0);
    EXPECT_FALSE(CampEngine::Mod_SpeechBubble().IsScheduled(SpeechBubbleTriggerType::Gacha_NewYear, 1));
}

TEST_F(GachaTest, AnEventEndingInPlayIsClosedOnceAndDoesNotTurnActiveAgain) {
    StartAt(halloweenDay3);
    const auto user = Gacha().GetUserData();
    user->IsShownTutorial = true;
    Gacha().SetGachaActive(true);
    ASSERT_TRUE(Gacha().GetActiveState());

    // This is the exact end, which no longer belongs to the event. There is no Release here: the
    // schedule has to notice the end by itself, within the second that Play gives it.
    At(Utc(2025, 11, 10, 12, 0));
    Play(1.1);
    EXPECT_EQ(Gacha().CurrentGachaType(), GachaEventType::None);
    EXPECT_FALSE(Gacha().GetActiveState());
    EXPECT_FALSE(Gacha().IsActive.Value());
    EXPECT_TRUE(user->IsEnd);
    // Mail and support test this before they add currency.
    EXPECT_FALSE(static_cast<GachaCurrency&>(Gacha()).GetActiveState());

    // Later starts find every event over: nothing is published and the record is not closed again.
    StartAt(Utc(2026, 12, 31, 9));
    // Two starts are made because the first could pass while a second one closed the record again.
    // The single ended event below covers the end in play and both of these.
    StartAt(Utc(2026, 12, 31, 10));
    EXPECT_EQ(Gacha().GetIconData(), nullptr);
    EXPECT_EQ(Gacha().CurrentGachaType(), GachaEventType::None);
    EXPECT_EQ(Events("GATCHA_EVENT_ENDED").size(), 1u);
}

TEST_F(GachaTest, AnEventHeldOverACampChangePastItsEndIsClosed) {
    StartAt(Utc(2026, 1, 30, 15));
    // Held from before the camp change so that its end flag can still be read once the module has
    // no event bound.
    const auto user = Gacha().GetUserData();
    Gacha().SetGachaActive(true);
    ASSERT_TRUE(Gacha().GetActiveState());
    // The camp ends while the event runs and the next one starts after every event is over: its schedule publishes
    // nothing, so nothing may be left bound from before.
    StartAt(Utc(2026, 2, 1, 9));
    EXPECT_EQ(Gacha().CurrentGachaType(), GachaEventType::None);
    EXPECT_EQ(Gacha().GetCurrentData(), nullptr);
    EXPECT_FALSE(Gacha().IsActive.Value());
    EXPECT_FALSE(static_cast<GachaCurrency&>(Gacha()).GetActiveState());
    EXPECT_TRUE(user->IsEnd);
}

TEST_F(GachaTest, TheEntryCheckNeedsATableAndTheMissionLevel) {
    GachaHalloweenCondition condition;
    int reported = 0;
    // Without a table the check fails, and the callback is not called at all, not even with false.
    condition.Initialize(nullptr, {Lifetime::Forever(), [&](bool) { ++reported; }});
    EXPECT_FALSE(condition.CheckGachaCondition());
    EXPECT_EQ(reported, 0);

    const GachaHalloweenData table;
    Global::DataMgr().CurUserData()->Missionlevel = 12;
    condition.Initialize(&table, {Lifetime::Forever(), [&](bool) { ++reported; }});
    EXPECT_TRUE(condition.IsBelowRequiredMissionLevel());
    EXPECT_FALSE(condition.CheckGachaCondition());
    // The callback refers to a local variable and is given a lifetime without end, so the
    // condition is released before that variable goes.
    condition.Release();
}

TEST_F(GachaTest, APackIsGrantedToTheEventItWasBoughtInEvenAfterItsEnd) {
    StartAt(Utc(2026, 1, 30, 15));
    const auto user = Gacha().GetUserData();
    const auto spec = FindByPID(Global::SpecMgr().TryGetGachaPackList(), "quillmara_gachapack_2");
    ASSERT_TRUE(spec);
    // A pack that no table knows is refused to the slot that asked.
    std::vector<PurchaseFailureReason> refused;
    Gacha().BeginPackPurchase(999999, {},
                              {Lifetime::Forever(), [&](PurchaseFailureReason why) { refused.push_back(why); }});
    EXPECT_EQ(refused, std::vector{PurchaseFailureReason::ProductUnavailable});
    // The purchase begins while the New Year runs and is granted an hour after noon on the 31st,
    // with no event running. The grant must still reach the record held in user.
    Gacha().BeginPackPurchase(spec->IID, {}, {});
    At(Utc(2026, 1, 31, 13));
    Play(1.1);
    ASSERT_EQ(Gacha().CurrentGachaType(), GachaEventType::None);

    ASSERT_TRUE(Gacha().GrantPackPurchase(*spec));
    EXPECT_EQ(user->GachaCurrency, 150);
    // The second pack has index 1 in both lists, and its 150 currency is the whole balance, as
    // nothing was added before.
    EXPECT_EQ(user->PurchaseCountList, (std::vector{0, 1, 0}));
    EXPECT_TRUE(user->PurchaseCheckList[1]);
    EXPECT_TRUE(user->PurchaseDateTime);
    EXPECT_EQ(Events("GachaEvent_Purchase").size(), 1u);
}

TEST_F(GachaTest, ABoughtPacksCurrencyIsSavedAtOnceAndOnlyItsLabelWaitsForTheFlight) {
    StartAt(Utc(2026, 1, 26, 15));
    const auto user = Gacha().GetUserData();
    const auto spec = FindByPID(Global::SpecMgr().TryGetGachaPackList(), "quillmara_gachapack_2");
    ASSERT_TRUE(spec);
    ASSERT_TRUE(Gacha().GrantPackPurchase(*spec));
    // The record keeps its 150 while the published value drops back to 0 until the flight ends.
    // With true as the second argument the flight also reports this dip and return as currency
    // events, which are the second and third rows below.
    Gacha().BeginCurrencyFlight(150, true);
    EXPECT_EQ(user->GachaCurrency, 150);
    EXPECT_EQ(Gacha().Currency.Value(), 0);
    Gacha().EndCurrencyFlight(150, true);
    EXPECT_EQ(user->GachaCurrency, 150);
    EXPECT_EQ(Gacha().Currency.Value(), 150);

    // Each change reports the amount, the balance before it and its source, as the analytics get them.
    std::vector<std::tuple<std::string, std::string, std::string>> earned;
    for (const Json& event : Events("GATCHA_CURRENCY_EARNED")) {
        earned.emplace_back(event["HOW_MANY_CURRENCY"].AsString(),
                            event["PLAYER_CURRENCY_BALANCE_BEFORE_EVENT"].AsString(), event["EARNED_BY"].AsString());
    }
    using Row = std::tuple<std::string, std::string, std::string>;
    EXPECT_EQ(earned, (std::vector<Row>{{"150", "0", "purchase"}, {"-150", "150", ""}, {"150", "0", "purchase"}}));
    // A video's flight only holds the label back: its one event went out when it was paid.
    Gacha().CheckAds();
    Gacha().ShowAds();
    // The record already holds 155 here, while the label stays at 150 until the flight lands. With
    // false no events are sent, so the total is the three from the pack and one from the video.
    Gacha().BeginCurrencyFlight(ModuleGacha::AdsCurrency, false);
    EXPECT_EQ(Gacha().Currency.Value(), 150);
    Gacha().EndCurrencyFlight(ModuleGacha::AdsCurrency, false);
    EXPECT_EQ(Gacha().Currency.Value(), 155);
    EXPECT_EQ(Events("GATCHA_CURRENCY_EARNED").size(), 4u);
}

/// The Halloween popup on its quest tab, as the lobby's button opens it.
class GachaPopupTest : public GachaTest {
protected:
    Handle<PopupHalloween> Open() {
        // The record is dereferenced, so an event must be running: call StartAt first. The
        // tutorial is marked as seen before the popup is made, and the half second lets it open.
        Gacha().GetUserData()->IsShownTutorial = true;
        auto popup = PopupManager::Instance().Show<PopupHalloween>(E_Resource::PopupHalloween);
        Play(0.5);
        return popup;
    }
    // Gives the first slot of that type among the quests on show, or null if there is none, so
    // callers test it before use.
    static Handle<GachaQuestUISlot> QuestSlot(const PopupHalloween& popup, GachaQuestType type) {
        for (const auto& slot : popup.Object().GetComponentsInChildren<GachaQuestUISlot>()) {
            if (slot->QuestType() == type) return slot;
        }
        return nullptr;
    }
    // The path must lead to an existing part that carries a Label, as neither lookup is checked.
    static std::string Text(const Component& part, std::string_view path) {
        return part.Object().FindDescendant(path)->GetComponent<Label>()->Text();
    }
    static bool Shown(const Component& part, std::string_view path) {
        return part.Object().FindDescendant(path)->IsActive();
    }
};

// The shop says what each pack and the video give, the currency by the event's own name.
TEST_F(GachaPopupTest, TheShopNamesWhatEachPackAndTheVideoGive) {
    StartAt(halloweenDay3);
    const auto popup = Open();
    ASSERT_TRUE(popup);
    popup->Object().FindDescendant("tabs/tabShop")->GetComponent<Toggle>()->Click();
    Play(0.5);
    const auto& shop = *popup->Object().FindDescendant("shopPage")->GetComponent<Widget>();
    // The five are the same amount that ShowAds pays into the record.
    EXPECT_EQ(Text(shop, "ads/reward"), "Pumpkin Candy x5");
    const std::vector<std::string> packs{Text(shop, "pack1/contents"), Text(shop, "pack2/contents"),
                                         Text(shop, "pack3/contents")};
    for (const std::string& contents : packs) EXPECT_TRUE(contents.starts_with("Pumpkin Candy x")) << contents;
    EXPECT_EQ(packs[0], "Pumpkin Candy x50\nPumpkit Nest x1");
}

TEST_F(GachaPopupTest, TheQuestTabOpensWithTheDaysLoginCounted) {
    StartAt(halloweenDay3);
    const auto popup = Open();
    const auto login = QuestSlot(*popup, GachaQuestType::Login);
    ASSERT_TRUE(login);
    // The test never calls CheckAttendance itself, so the 1 comes from the start and the opening
    // of the popup; 3 is what the quest shown asks for.
    EXPECT_EQ(Text(*login, "gauge/label"), "1/3");
}

TEST_F(GachaPopupTest, AChosenDayOpensInPlaceOfItsCoverWhenItBegins) {
    StartAt(Utc(2025, 10, 31, 11, 59, 58));
    const auto popup = Open();
    auto& page = *popup->Object().FindDescendant("questPage")->GetComponent<GachaBaseQuestPage>();
    page.SetData(5, true);
    Play(0.2);
    EXPECT_TRUE(Shown(page, "blocked"));
    // Day 5 begins on 1 November at noon, a day and two seconds after the time set above. The text
    // leaves out the seconds, hence no minutes.
    EXPECT_EQ(Text(page, "blocked/time"), "Time left 1d 0h 0m");
    // Day 4 is chosen two seconds before it begins, and opens when it does.
    page.SetData(4, true);
    EXPECT_TRUE(Shown(page, "blocked"));
    // One second past noon day 4 has begun. Play then lets the page's clock tick once, and the
    // cover must go without another call to SetData.
    At(Utc(2025, 10, 31, 12, 0, 1));
    Play(1.1);
    EXPECT_FALSE(Shown(page, "blocked"));
    EXPECT_EQ(page.CurrentDay(), 4);
}

TEST_F(GachaTest, ABrokenRecordIsLoggedAndTheRestGoesOn) {
    // A record from an older or damaged save: set up before, but without its steps, final flag or pack entries.
    const auto broken = Saved().GetCurrentData(GachaEventType::Halloween, 1);
    // One filled day is enough to make the record look set up already, so the start does not
    // create its missing steps. This has to be done before StartAt, which binds the record.
    broken->QuestRewardData[1] = std::make_shared<MPGachaData::GachaQuestData>();
    broken->GachaCurrency = 30;
    StartAt(halloweenDay3);
    const auto user = Gacha().GetUserData();
    // The damaged record is kept and used, not replaced by a new one, while its pack lists are
    // still brought to three places.
    ASSERT_EQ(user, broken);
    EXPECT_EQ(user->PurchaseCountList.size(), 3u);

    bool cleared = true;
    EXPECT_TRUE(Gacha().Draw(cleared, nullptr));
    EXPECT_FALSE(cleared);
    // The draw goes through without its counters and costs its usual 10, taking 30 to 20.
    EXPECT_EQ(user->GachaCurrency, 20);
    EXPECT_TRUE(services.log.Contains("Not Exist Gacha Attempt Data for Step 1"));
    // A missing counter reads as 0 and is logged, so a caller gets a usable number instead of a
    // failed lookup.
    EXPECT_EQ(Gacha().GetGachaRewardAmount(0), 0);
    EXPECT_TRUE(services.log.Contains("Wrong index : 0"));
    EXPECT_FALSE(Gacha().IsEarnFinalReward());
    EXPECT_TRUE(services.log.Contains("Not set final reward earn data"));
    // Days 2 to 5 are missing: the quest count stops at the gap, and claims still work for day 1.
    Gacha().CheckAttendance();
    EXPECT_TRUE(services.log.Contains("Not Exist Quest Reward Data for Step 2"));
    EXPECT_TRUE(Gacha().ClaimQuest(1, GachaQuestType::Login));
    // The claim pays 10, which brings the 20 left after the draw back to 30. It works because
    // CheckAttendance counted the login of day 1 before it stopped at the gap.
    EXPECT_EQ(user->GachaCurrency, 30);
}

}  // namespace
