/*
 * Plays the temple event against a main camp whose clock each test moves: design tables and saved
 * records first, then schedule, keys, boxes, final rewards, shop packs and the closing of a
 * version. The module binds a version about a second after it starts, so most tests set the time,
 * restart the module and let that second pass before they act. Effects are read from the player's
 * saved record, the camp's objects and bubbles, the reward queue, the log and the popup's parts.
 * Several tests change the record directly to reach a late step, and then go through the module or
 * the popup for the behaviour they check.
 */
#include <algorithm>
#include <sstream>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/codec/MessagePack.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/ModuleRelic.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/camps/CampBase.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/language/LocalizationText.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "events/temple_gacha/temple/AncientTempleConsume.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/AncientTempleScheduler.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "events/temple_gacha/temple/popups/AncientTempleFinalReward.h"
#include "events/temple_gacha/temple/popups/PopupAncientTemple.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "save/containers/StorageKeys.h"
#include "save/features/MPAncientTempleData.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/MPRewardData.h"
#include "save/player/SUserData.h"
#include "support/LastSave.h"
#include "support/MainCampCells.h"
#include "support/MainCampTest.h"
#include "support/SavedCopies.h"
#include "ui/icons/ItemNameButton.h"
#include "ui/popups/PopupManager.h"

namespace {

// Both moments lie inside their versions' active windows. The first is two days after its
// version's start, so a test can move on a day and still be in the same version.
const DateTime V1Running(2026, 4, 1, 15);
const DateTime V2Running(2026, 6, 10, 15);

TEST(AncientTempleTablesTest, ThePathHasThirtyStepsWithOptionalBoxesWhereTheDesignPutsThem) {
    const AncientTempleData v1(AncientTempleEventConfigs::V1());
    const auto& path = v1.RewardDataDict();
    ASSERT_EQ(path.size(), 30U);
    std::vector<int> optional;
    // Each step's key must equal its own index, and its reward ids and amounts are parallel lists,
    // so a length that differs would leave an item without an amount. The walk must also come in
    // step order, as the optional steps are compared as a list.
    for (const auto& [index, step] : path) {
        EXPECT_EQ(step.Index, index);
        EXPECT_EQ(step.RewardData.RewardIdList.size(), step.RewardData.RewardAmountList.size());
        if (step.OptionRewardData) optional.push_back(index);
    }
    EXPECT_EQ(optional, (std::vector{3, 5, 8, 12, 17, 22, 24, 26, 28, 30}));
    EXPECT_EQ(path.at(30).OptionRewardData->RequiredKeyCount, 5);
    EXPECT_EQ(path.at(26).RewardData.RewardType, AncientRewardType::Big);
    EXPECT_EQ(path.at(26).RewardData.RequiredKeyCount, 4);
}

TEST(AncientTempleTablesTest, EachVersionHasItsOwnNinePacksTwoSessionsAndDates) {
    const AncientTempleData v1(AncientTempleEventConfigs::V1());
    const AncientTempleData v2(AncientTempleEventConfigs::V2());
    // The same address twice shows a list that is held rather than built anew for each call, so a
    // reference into it outlives the call.
    EXPECT_EQ(&v1.ShopDataList(), &v1.ShopDataList());
    ASSERT_EQ(v1.ShopDataList().size(), 9U);
    ASSERT_EQ(v2.ShopDataList().size(), 9U);
    EXPECT_EQ(v1.ShopDataList()[0].RewardList, v2.ShopDataList()[0].RewardList);
    // The fourth pack differs between the versions. The tests of packs left open lean on this:
    // what the pack pays tells which version's list was used.
    EXPECT_NE(v1.ShopDataList()[3].RewardList, v2.ShopDataList()[3].RewardList);
    EXPECT_EQ(v2.ShopDataList()[8].RewardList, (std::vector{1490501, 2530103, 2530103, 1103103}));
    // Index counts from one while the position in the list counts from zero, so position 8 carries
    // Index 9. PurchaseList and the shop cell use the position.
    EXPECT_EQ(v2.ShopDataList()[8].Index, 9);
    EXPECT_EQ(v1.FinalRewardDataDict().size(), 2U);
    EXPECT_EQ(v1.FinalRewardDataDict().at(2).RequiredObjectCount, 2);
    EXPECT_EQ(v2.FinalRewardDataDict().at(1).RewardIdList, (std::vector{1490301, 1490401, 1490501}));
    EXPECT_EQ(v1.UtcStartTime(), DateTime(2026, 3, 30, 12));
    EXPECT_EQ(v2.UtcEndTime(), DateTime(2026, 6, 14, 12));
}

TEST(AncientTempleSavedTest, FinalObjectsCountAheadOneSessionAndTheSessionStopsAtTheLast) {
    AncientTempleUserData record;
    for (int i = 0; i < 4; ++i) record.EarnFinalObject(1);
    // Each call passes the number the current session needs, here 1. The first object fills
    // session 1, and the other three go to session 2 although session 1 has not been claimed yet:
    // 4 becomes 1 and 3.
    EXPECT_EQ(ValueOr(record.TotalEarnedObjects, 1, 0), 1);
    EXPECT_EQ(ValueOr(record.TotalEarnedObjects, 2, 0), 3);
    // The argument is the last session there is. The first claim moves from session 1 to 2; the
    // second has nowhere further to go, so the session stays 2 and the record is marked as fully
    // claimed.
    record.EarnFinalReward(2);
    EXPECT_EQ(record.Session, 2);
    record.EarnFinalReward(2);
    EXPECT_EQ(record.Session, 2);
    EXPECT_TRUE(record.CheckAlreadyEarnFinalReward());
    record.Currency = 3;
    // Spending more than is held stops at zero: 3 keys less 5 leaves 0, not -2.
    record.UseCurrency(5);
    EXPECT_EQ(record.Currency, 0);
}

TEST(AncientTempleSavedTest, ARecordOfSixteenElementsReadsAsNotWarnedAndSeventeenKeepTheWarning) {
    AncientTempleUserData warned;
    warned.Version = 2;
    warned.Step = 4;
    warned.ClaimedRewards[3] = 1;
    warned.IsShownEndingWarning = true;
    // The flag is the record's last element, and it is set to true here so that its byte can be
    // found at the end of the written data.
    const Bytes full = Codec::WriteMessagePack(Codec::RefTo(warned));
    AncientTempleUserData read;
    Codec::ReadMessagePack(full, Codec::RefTo(read));
    EXPECT_TRUE(read.IsShownEndingWarning);
    EXPECT_EQ(read.Step, 4);

    // The older form: an array of 16, without the warning at its end.
    ASSERT_EQ(full[0], 0xDC);
    // In MessagePack 0xDC opens an array whose length follows in two bytes, high byte first, so
    // with 17 elements the low byte is full[2]. 0xC3 is the single byte for true. Dropping that
    // last byte and writing 16 as the length therefore gives a well-formed shorter array.
    ASSERT_EQ(full[2], 17);
    ASSERT_EQ(full.back(), 0xC3);
    Bytes sixteen(full.begin(), full.end() - 1);
    sixteen[2] = 16;
    AncientTempleUserData older;
    Codec::ReadMessagePack(sixteen, Codec::RefTo(older));
    EXPECT_FALSE(older.IsShownEndingWarning);
    EXPECT_EQ(older.Version, 2);
    EXPECT_EQ(older.ClaimedRewards.count(3), 1U);
    // Written again, the record has all its elements once more. True and false each take one byte
    // in MessagePack, so the size matches although the flag now differs.
    EXPECT_EQ(Codec::WriteMessagePack(Codec::RefTo(older)).size(), full.size());
}

TEST(AncientTempleSavedTest, TheCurrentRecordOfAVersionIsMadeOnceAndAnUnplayedVersionHasNothingToEnd) {
    MPAncientTempleData saved;
    std::shared_ptr<AncientTempleUserData> record;
    // True together with an empty record means there is nothing to close for this version. The
    // query must not make a record of its own.
    EXPECT_TRUE(saved.CheckEventEnd(1, record));
    EXPECT_FALSE(record);
    const auto made = saved.GetCurrentData(2);
    EXPECT_EQ(made->Version, 2);
    EXPECT_EQ(made->Session, 1);
    EXPECT_EQ(made->Step, 1);
    // The first call makes the record and later calls hand back the same one, so a change made
    // through one pointer is seen through the other. CheckEventEnd stays false for it until
    // CloseEvent is called.
    EXPECT_EQ(saved.GetCurrentData(2), made);
    EXPECT_FALSE(saved.CheckEventEnd(2, record));
    made->CloseEvent();
    EXPECT_TRUE(saved.CheckEventEnd(2, record));
    EXPECT_EQ(record, made);
}

/// Takes a running module away for one block, and puts it back however the block ends.
template <typename Module>
class WithoutModule {
public:
    // The running handle is swapped for an empty one, so code that asks for the module in this
    // block finds none. Copying is ruled out because the first copy to end would put the module
    // back while the other block still counts on its absence.
    WithoutModule() : _held(std::exchange(CampModuleRegistry::running<Module>, Handle<Module>())) {}
    ~WithoutModule() { CampModuleRegistry::running<Module> = _held; }
    WithoutModule(const WithoutModule&) = delete;
    WithoutModule& operator=(const WithoutModule&) = delete;

private:
    Handle<Module> _held;
};

/// A new player's main camp, with the server's clock and the device's set to a moment of the temple's schedule.
class AncientTempleTest : public MainCampTest {
protected:
    static ModuleAncientTemple& Temple() { return CampEngine::Mod_AncientTemple(); }
    static MPAncientTempleData& Saved() { return *Global::DataMgr().SystemContentsUserData()->ancientTempleEventData; }
    static SUserData& User() { return *Global::DataMgr().CurUserData(); }

    void SetNow(DateTime utc) {
        // The two times are set together, or code that reads the device's clock and code that
        // reads the server's would see different moments.
        services.clock.SetUtcNow(utc);
        Global::DataMgr().SetServerTime(utc.ToUnixSeconds());
    }

    /// As at a new camp: the module starts again and binds a second later.
    void Rebind(DateTime utc) {
        // The time is set before the restart, so that the schedule begins from the new moment.
        // Playing 1.1 seconds then carries the module just past its one-second wait.
        SetNow(utc);
        Temple().Release();
        Temple().Init();
        Play(1.1);
    }

    /// A player who may take part, in the running first version.
    void StartV1() {
        // Level 13 is set before the module binds. At level 12 its entry check would still be
        // waiting for a mission clear.
        User().SetMissionlevel(13);
        Rebind(V1Running);
        ASSERT_TRUE(Temple().EventData);
        ASSERT_EQ(Temple().EventData->Version(), 1);
        ASSERT_TRUE(Temple().GetUserData());
    }

    /// In the main camp a box's objects come out at once, in bubbles.
    static size_t Bubbles() { return CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size(); }
};

TEST_F(AncientTempleTest, TheScheduleBindsEachVersionInItsWindowAndNothingAfterTheLast) {
    struct Moment {
        DateTime at;
        // The version expected to be active and the one whose icon is shown; 0 stands for none.
        int active;
        int icon;
    };
    // The icon comes before the event: the first version shows it from 29 March 12:00 and becomes
    // active a day later. A start belongs to its window and an end does not: one second before
    // noon on 29 March gives nothing, noon itself gives the icon, and noon on 5 April has already
    // lost both.
    for (const Moment& moment : {
             Moment{DateTime(2026, 3, 29, 11, 59, 59), 0, 0},
             Moment{DateTime(2026, 3, 29, 12), 0, 1},
             Moment{DateTime(2026, 3, 30, 12), 1, 1},
             Moment{DateTime(2026, 4, 5, 12), 0, 0},
             Moment{DateTime(2026, 6, 7, 12), 0, 2},
             Moment{V2Running, 2, 2},
         }) {
        Rebind(moment.at);
        EXPECT_EQ(Temple().EventData ? Temple().EventData->Version() : 0, moment.active) << moment.at.ToIso();
        EXPECT_EQ(Temple().EventIconData ? Temple().EventIconData->Version() : 0, moment.icon) << moment.at.ToIso();
    }
    Rebind(DateTime(2026, 6, 14, 12));
    EXPECT_FALSE(Temple().EventData);
    // After the last version the scheduler is still held but disposed, as there is nothing left to
    // wait for. That differs from Release, after which the module holds no scheduler at all.
    ASSERT_TRUE(Temple().Scheduler());
    EXPECT_TRUE(Temple().Scheduler()->IsDisposed());
}

// Each change of camp releases the module and starts it again: it leaves no ticker and no listener of its entry check
// behind, however often that happens.
TEST_F(AncientTempleTest, ReleaseEndsTheScheduleAndTheEntryCheck) {
    // One level too low on purpose: the entry check then stays waiting and keeps its listeners,
    // which are what this test counts.
    User().SetMissionlevel(12);
    const auto listeners = [] {
        return std::pair(EventManager::Listeners(SimpleEventType::MISSIONCLEARD).Count(),
                         EventManager::Listeners(SimpleEventType::CREATUREPOWER_CHANGED).Count());
    };
    Rebind(V1Running);
    ASSERT_TRUE(Temple().Scheduler());
    ASSERT_TRUE(Temple().EventData);
    // The counts after one start are the measure. A listener left behind by a release would raise
    // them with each of the three restarts that follow.
    const auto bound = listeners();
    for (int change = 0; change < 3; ++change) Rebind(V1Running);
    EXPECT_EQ(listeners(), bound);
    Temple().Release();
    EXPECT_FALSE(Temple().Scheduler());
    // The drop shows that the entry check really was among the listeners counted. Without it, the
    // equal counts above would also hold for a module that never listened.
    EXPECT_LT(listeners().first, bound.first) << "the entry check waited for a mission clear";
    Temple().Init();
    Play(1.1);
}

TEST_F(AncientTempleTest, InTheIconWindowNothingIsBoundSoMailKeysAndMissionClearsGiveNothing) {
    User().SetMissionlevel(13);
    Rebind(DateTime(2026, 3, 29, 15));
    EXPECT_TRUE(Temple().EventIconData);
    EXPECT_FALSE(Temple().GetActiveState());
    Temple().AddCurrency(3, AncientTempleAcquisitionSource::mail_box);
    EventManager::TriggerEvent(QuestEvent(QuestType::CLEAR_MISSION));
    EXPECT_EQ(Temple().Currency.Value(), 0);
    // No version is bound in the icon window, so neither the mail's keys nor the mission clear may
    // reach a record. Making one for version 1 here would count the player as having taken part
    // before the start.
    EXPECT_FALSE(Saved().EventUserData.count(1));
}

// The popup shows what a box gave as it opens: by then the keys it cost, the box and its goods are on disk together.
TEST_F(AncientTempleTest, AnOpenedBoxIsSavedWithItsKeysAndGoodsBeforeItShows) {
    StartV1();
    Temple().GetUserData()->Step = 3;
    Temple().AddCurrency(2, AncientTempleAcquisitionSource::cheat);
    const AncientRewardData& step3 = *Temple().GetAncientRewardData(3);
    ASSERT_FALSE(step3.RewardData.RewardIdList.empty());
    const int good = step3.RewardData.RewardIdList.front();
    // Everything is saved first, so the count of the good on disk is up to date. A later rise can
    // then only come from the save that opening the box makes, since the test saves nothing itself
    // afterwards.
    Global::DataMgr().SaveAll(eSaveOrigin::CHEAT);
    const int before = SavedCopies(good);
    ASSERT_TRUE(Temple().TryEarnReward(step3, true));
    const auto contents = LastSaved<MPSystemContentsData>(StorageKeys::SYSTEMCONTENTS_DATA_FILENAME);
    ASSERT_NE(contents, nullptr);
    // The record is found by the claimed step rather than by version. The same saved copy must
    // then hold the key spent (2 less 1), the step moved from 3 to 4 and the goods; a save between
    // these changes would show some without the others.
    const auto saved = std::ranges::find_if(contents->ancientTempleEventData->EventUserData, [](const auto& entry) {
        return entry.second && entry.second->ClaimedRewards.count(3) > 0;
    });
    ASSERT_NE(saved, contents->ancientTempleEventData->EventUserData.end());
    EXPECT_EQ(saved->second->Currency, 1);
    EXPECT_EQ(saved->second->Step, 4);
    EXPECT_GT(SavedCopies(good), before);
}

TEST_F(AncientTempleTest, BoxesCostKeysAndTheMainBoxMovesTheStepOn) {
    StartV1();
    AncientTempleUserData& record = *Temple().GetUserData();
    // Step 3 has both a main and an optional box, and each costs one key. One key can therefore
    // open one of them and two keys both, which is what the openable count follows.
    record.Step = 3;
    Temple().AddCurrency(1, AncientTempleAcquisitionSource::cheat);
    EXPECT_EQ(Temple().GetOpenableBoxCount(), 1);
    Temple().AddCurrency(1, AncientTempleAcquisitionSource::cheat);
    EXPECT_EQ(Temple().GetOpenableBoxCount(), 2);

    const size_t bubbles = Bubbles();
    const AncientRewardData& step3 = *Temple().GetAncientRewardData(3);
    ASSERT_TRUE(Temple().TryEarnReward(step3, true));
    EXPECT_EQ(Temple().Currency.Value(), 1);
    EXPECT_EQ(record.Currency, 1);
    EXPECT_EQ(record.Step, 4);
    EXPECT_GT(Bubbles(), bubbles);
    // The optional box of step 3 is no longer counted; step 4 has none.
    EXPECT_EQ(Temple().GetOpenableBoxCount(), 1);
    // The optional box can still be opened after the step has moved on. Its claim is kept under
    // 103, apart from the main box's 3, and it leaves the step at 4.
    ASSERT_TRUE(Temple().TryEarnReward(step3, false));
    EXPECT_EQ(record.ClaimedRewards.count(103), 1U);
    EXPECT_EQ(record.Step, 4);
    // Both keys are spent by now, so step 4 is refused and the step must not move.
    EXPECT_FALSE(Temple().TryEarnReward(*Temple().GetAncientRewardData(4), true));
    EXPECT_EQ(record.Step, 4);

    Temple().UseCurrency(0);
    // An amount of zero to spend and a negative amount to add are both turned away with a log
    // line, and the balance stays at 0.
    Temple().AddCurrency(-5, AncientTempleAcquisitionSource::mail_box);
    EXPECT_EQ(services.log.Count("Invalid currency amount"), 2);
    EXPECT_EQ(record.Currency, 0);
}

TEST_F(AncientTempleTest, OneFreeKeyADayAndMissionClearsGiveKeysOnlyWhileActive) {
    StartV1();
    EXPECT_TRUE(Temple().HasAvailableFreeCurrency());
    Temple().EarnFreeCurrency();
    // The second claim on the same day gives nothing and is logged, so the balance stays at 1.
    Temple().EarnFreeCurrency();
    EXPECT_EQ(services.log.Count("No available free currency. Available Count: 0"), 1);
    EXPECT_EQ(Temple().Currency.Value(), 1);
    EXPECT_FALSE(Temple().HasAvailableFreeCurrency());
    // The day changes under a running module, without a restart: whether a free key is there must
    // be worked out from the current time at each question.
    SetNow(V1Running.AddDays(1));
    EXPECT_TRUE(Temple().HasAvailableFreeCurrency());

    EventManager::TriggerEvent(QuestEvent(QuestType::CLEAR_MISSION));
    // A mission clear adds one key to the free one while the event is active, which makes 2;
    // otherwise the balance stays at 1.
    const int expected = Temple().GetActiveState() ? 2 : 1;
    EXPECT_EQ(Temple().Currency.Value(), expected);
}

TEST_F(AncientTempleTest, FourFinalObjectsBeforeTheFirstRelicStillLetTheSecondSessionBeClaimed) {
    StartV1();
    AncientTempleUserData& record = *Temple().GetUserData();
    // The needed number is asked for on each turn, but it stays that of session 1 because earning
    // objects does not move the session; only the claim does.
    for (int i = 0; i < 4; ++i) record.EarnFinalObject(Temple().GetFinalRewardData()->RequiredObjectCount);
    EXPECT_TRUE(Temple().CanEarnFinalReward());
    record.EarnFinalReward(Temple().EventData->MaxSession());
    ASSERT_EQ(record.Session, 2);
    // Session 2 needs two objects and already holds three. A claim must therefore accept more than
    // the needed number; a test for exactly two would lock this player out of the last reward.
    EXPECT_EQ(record.GetFinalObjectCount(), 3);
    EXPECT_TRUE(Temple().CanEarnFinalReward());
    record.EarnFinalReward(2);
    EXPECT_FALSE(Temple().CanEarnFinalReward());
}

TEST_F(AncientTempleTest, TheAltarOnTheBoardHasAClaimButtonThatCountsItForTheSession) {
    StartV1();
    // Cells are opened first, so that there is an empty one to put the altar on.
    MainCampCells::OpenDeadLand(1);
    const auto cells = CampEngine::GetCamp()->FindAllEmptyCells();
    ASSERT_FALSE(cells.empty());
    const Handle<CampObjectBase> altar = MainCampCells::Put(cells[0]->PosX(), cells[0]->PosY(), 1300406);
    ASSERT_TRUE(altar);
    Play(0.1);
    const Handle<AncientTempleConsume> claim =
        altar->NewSkin()->Object().GetComponentInChildren<AncientTempleConsume>();
    ASSERT_TRUE(claim);
    const Handle<SceneObject> button = claim->Object().FindDescendant("btnClaim");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->IsActiveSelf());

    // Offline the altar stays and nothing is counted.
    ASSERT_FALSE(NetworkManager::Instance().IsNetworkOn());
    AncientTempleUserData& record = *Temple().GetUserData();
    button->GetComponent<Button>()->Click();
    EXPECT_EQ(record.GetFinalObjectCount(), 0);
    EXPECT_EQ(CampEngine::GetCamp()->CountObject(1300406), 1);

    // The module is called directly here because the button does nothing offline. Counting the
    // altar also brings up the temple popup, which gets half a second to appear.
    Temple().AddFinalObject(*altar);
    EXPECT_EQ(record.GetFinalObjectCount(), 1);
    Play(0.5);
    EXPECT_TRUE(PopupManager::Instance().IsShow(E_Resource::PopupAncientTemple));
}

TEST_F(AncientTempleTest, TheFinalRewardOpensWithTheLastObjectSellsTheEggAndClaimsTheRelicOnce) {
    StartV1();
    AncientTempleUserData& record = *Temple().GetUserData();
    record.IsShowTutorial = true;
    auto popup = PopupManager::Instance().Show<PopupAncientTemple>(E_Resource::PopupAncientTemple);
    ASSERT_TRUE(popup);
    Play(0.1);
    SceneObject& root = popup->Object();
    auto& bar = *root.FindDescendant("finalBar")->GetComponent<FinalRewardChecker>();
    Button& barButton = *root.FindDescendant("finalBar")->FindDescendant("button")->GetComponent<Button>();
    // The label is compared by its string id, so the check does not depend on the language in use.
    const auto barLabel = [&] {
        return barButton.Object().FindDescendant("label")->GetComponent<LocalizationText>()->StringID();
    };
    EXPECT_EQ(barLabel(), FinalRewardChecker::RequireFinalObjectId);
    EXPECT_FALSE(barButton.IsInteractable());

    // Session 1 needs one object; objects beyond it count for session 2, whose two places fill no further.
    for (int i = 0; i < 4; ++i) record.EarnFinalObject(Temple().GetFinalRewardData()->RequiredObjectCount);
    bar.CheckFinalReward();
    EXPECT_EQ(barLabel(), FinalRewardChecker::CanEarnFinalRewardId);
    ASSERT_TRUE(barButton.IsInteractable());
    barButton.Click();
    SceneObject& page = *root.FindDescendant("finalRewardPage");
    ASSERT_TRUE(page.IsActiveSelf());
    // A change of keys under the open page leaves its bar as the tap left it.
    Temple().AddCurrency(1, AncientTempleAcquisitionSource::cheat);
    EXPECT_FALSE(barButton.Object().IsActiveSelf());

    // No creature of the first target's kind: its egg is for sale, at exactly the diamonds held.
    SceneObject& cell = *page.FindDescendant("cell0");
    ASSERT_TRUE(cell.FindDescendant("eggNest")->IsActiveSelf());
    SUserData& user = User();
    const int price = ModuleAncientTemple::GetCreaturePrice(*Temple().GetFinalRewardData(), 0);
    // One diamond short of the price: the tap must take nothing and must not mark the creature as
    // bought.
    user.Diamond = price - 1;
    cell.FindDescendant("purchase")->GetComponent<Button>()->Click();
    EXPECT_EQ(user.Diamond, price - 1);
    EXPECT_FALSE(Temple().CheckPurchaseCreature(0));
    user.Diamond = price;
    const int chain = Temple().GetFinalRewardData()->TargetCreatureChainList[0];
    {
        // No creature can be made: nothing is spent, and the egg stays for sale.
        const WithoutModule<ModuleCreatureManager> without;
        cell.FindDescendant("purchase")->GetComponent<Button>()->Click();
    }
    // Had the price been taken without a creature to show for it, the player would have lost the
    // diamonds. The purchase mark must stay unset too, or the egg could not be bought once
    // creatures can be made again.
    EXPECT_EQ(user.Diamond, price);
    EXPECT_FALSE(Temple().CheckPurchaseCreature(0));
    ASSERT_TRUE(cell.FindDescendant("eggNest")->IsActiveSelf());
    EXPECT_TRUE(CampEngine::Mod_CreatureMgr().GetRoruzes(chain).empty());
    cell.FindDescendant("purchase")->GetComponent<Button>()->Click();
    EXPECT_EQ(user.Diamond, 0);
    EXPECT_TRUE(Temple().CheckPurchaseCreature(0));
    EXPECT_EQ(CampEngine::Mod_CreatureMgr().GetRoruzes(chain).size(), 1U);
    cell.FindDescendant("purchase")->GetComponent<Button>()->Click();
    EXPECT_EQ(user.Diamond, 0);
    // The cell changes from the egg to the claim button only after a short while, so the claim is
    // looked for after half a second.
    Play(0.5);
    ASSERT_TRUE(cell.FindDescendant("claim")->IsActiveSelf());

    ASSERT_FALSE(CampEngine::Mod_Relic().HasRelicOnCreature(chain));
    Button& claim = *cell.FindDescendant("claim")->GetComponent<Button>();
    {
        // No relic to add: the session's reward stays to be claimed, and the popup stays.
        const WithoutModule<ModuleRelic> without;
        claim.Click();
    }
    // The session moves on only once a relic has really been added; moving it first would use up
    // the reward for nothing. The extra second of play then gives a wrongly started closing time
    // to show.
    EXPECT_EQ(record.Session, 1);
    EXPECT_FALSE(record.CheckAlreadyEarnFinalReward());
    Play(1);
    ASSERT_TRUE(PopupManager::Instance().IsShow(E_Resource::PopupAncientTemple));
    // Two taps in a row, with no time between them. After the first, session 2 is current and
    // already holds more objects than it needs, so the second tap meets a session that could be
    // claimed. The session must read 2 and the popup must still close.
    claim.Click();
    claim.Click();
    EXPECT_TRUE(CampEngine::Mod_Relic().HasRelicOnCreature(chain));
    EXPECT_EQ(record.Session, 2);
    EXPECT_EQ(record.GetFinalObjectCount(), 3);
    Play(1);
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::PopupAncientTemple));
}

TEST_F(AncientTempleTest, ARelicThatTheGameDoesNotKnowLeavesTheSessionOpen) {
    StartV1();
    AncientTempleUserData& record = *Temple().GetUserData();
    record.EarnFinalObject(Temple().GetFinalRewardData()->RequiredObjectCount);
    ASSERT_TRUE(Temple().CanEarnFinalReward());
    // An object that is no relic, and an id of the relics' kind that no relic has.
    for (const int relicId : {1300401, 1499999}) {
        // Each refused id leaves a log line of its own and changes nothing in the record, so the
        // real relic can still be claimed below.
        EXPECT_FALSE(Temple().EarnedFinalReward(relicId)) << relicId;
        EXPECT_EQ(record.Session, 1) << relicId;
        EXPECT_FALSE(record.CheckAlreadyEarnFinalReward()) << relicId;
        EXPECT_EQ(services.log.Count(fmt::format("no relic {} to give", relicId)), 1) << relicId;
    }
    EXPECT_TRUE(Temple().CanEarnFinalReward());
    ASSERT_TRUE(Temple().EarnedFinalReward(Temple().GetFinalRewardData()->RewardIdList[0]));
    EXPECT_EQ(record.Session, 2);
}

TEST_F(AncientTempleTest, AnEggBoughtInTheCreatureCampHatchesInTheMainCampAndIsNotSoldTwice) {
    StartV1();
    AncientTempleUserData& record = *Temple().GetUserData();
    record.IsShowTutorial = true;
    record.EarnFinalObject(Temple().GetFinalRewardData()->RequiredObjectCount);
    const int chain = Temple().GetFinalRewardData()->TargetCreatureChainList[0];
    const int target = Temple().GetFinalRewardData()->TargetCreatureIdList[0];
    const int price = ModuleAncientTemple::GetCreaturePrice(*Temple().GetFinalRewardData(), 0);
    // Enough for two eggs, so that a second sale would go through and show up in the balance. With
    // the price of one, it would be refused for lack of diamonds and prove nothing.
    User().Diamond = price * 2;

    // A change of camp is a release and a new start with a step after each. The temple module then
    // needs its second to bind, as in Rebind.
    CampEngine::Instance().Release();
    Step();
    CampEngine::Instance().Init(eCampType::SUB_CREATURE);
    Step();
    Play(1.1);
    ASSERT_TRUE(Temple().EventData);
    // Shows the popup and taps the bar's button, which leads to the final reward page. The
    // session's object was earned before, so the button can be tapped.
    const auto openPage = [&] {
        auto popup = PopupManager::Instance().Show<PopupAncientTemple>(E_Resource::PopupAncientTemple);
        Play(0.1);
        popup->Object().FindDescendant("finalBar")->FindDescendant("button")->GetComponent<Button>()->Click();
        return popup;
    };
    auto popup = openPage();
    SceneObject& cell = *popup->Object().FindDescendant("finalRewardPage")->FindDescendant("cell0");
    ASSERT_TRUE(cell.FindDescendant("eggNest")->IsActiveSelf());
    cell.FindDescendant("purchase")->GetComponent<Button>()->Click();
    EXPECT_EQ(User().Diamond, price);
    EXPECT_TRUE(Temple().CheckPurchaseCreature(0));
    // Away from the main camp the creature is not made on the spot. It waits in the reward queue,
    // exactly once, while the price is already paid and the purchase already marked.
    EXPECT_TRUE(CampEngine::Mod_CreatureMgr().GetRoruzes(chain).empty());
    const auto& queue = Global::DataMgr().RewardData()->Datas;
    ASSERT_EQ(std::ranges::count_if(queue, [&](const auto& entry) { return entry->_reward.RewardObjectID == target; }),
              1);
    Play(0.5);
    popup->Hide();
    Play(0.5);

    // Shown again before going home: the creature is on its way, so its relic is offered and not its egg.
    popup = openPage();
    SceneObject& again = *popup->Object().FindDescendant("finalRewardPage")->FindDescendant("cell0");
    EXPECT_FALSE(again.FindDescendant("eggNest")->IsActiveSelf());
    EXPECT_TRUE(again.FindDescendant("claim")->IsActiveSelf());
    popup->Hide();
    Play(0.5);

    CampEngine::Instance().Release();
    Step();
    CampEngine::Instance().Init(eCampType::MAIN);
    Step();
    // Back in the main camp the waiting reward is handed out: the creature exists once and its
    // entry has left the queue. Finding both, or neither, would mean a creature doubled or lost.
    Play(2);
    EXPECT_EQ(CampEngine::Mod_CreatureMgr().GetRoruzes(chain).size(), 1U);
    EXPECT_EQ(std::ranges::count_if(Global::DataMgr().RewardData()->Datas,
                                    [&](const auto& entry) { return entry->_reward.RewardObjectID == target; }),
              0);
    EXPECT_EQ(User().Diamond, price);
}

TEST_F(AncientTempleTest, TheFreeKeyCountsDownToUtcMidnightWithTheShopOpenAndAPopupWithoutAVersionWaitsForNothing) {
    StartV1();
    Temple().GetUserData()->IsShowTutorial = true;
    // Five minutes before midnight UTC. Once the key is claimed just under five minutes remain,
    // shown as 0 hours and 4 minutes; a countdown of a full day from the claim would begin with 23
    // hours.
    SetNow(DateTime(2026, 4, 1, 23, 55));
    auto popup = PopupManager::Instance().Show<PopupAncientTemple>(E_Resource::PopupAncientTemple);
    ASSERT_TRUE(popup);
    Play(0.1);
    SceneObject& root = popup->Object();
    root.FindDescendant("tabShop")->GetComponent<Toggle>()->SetOn(true);
    Button& freeKey = *root.FindDescendant("freeKey")->GetComponent<Button>();
    const auto label = [&] { return root.FindDescendant("freeKey")->FindDescendant("label"); };
    ASSERT_TRUE(freeKey.IsInteractable());
    freeKey.Click();
    EXPECT_EQ(Temple().Currency.Value(), 1);
    EXPECT_FALSE(freeKey.IsInteractable());
    // Minutes to midnight, not a day.
    EXPECT_TRUE(label()->GetComponent<Label>()->Text().starts_with(
        fmt::format("0{} 4{}", Utils::GetLocalString(PopupAncientTemple::HourId),
                    Utils::GetLocalString(PopupAncientTemple::MinuteId))))
        << label()->GetComponent<Label>()->Text();

    // Midnight passes with the page open: the key is there again, without opening the page anew.
    SetNow(DateTime(2026, 4, 2, 0, 0, 1));
    // A little over a second is enough for the open page to notice the new day by itself.
    Play(1.1);
    EXPECT_TRUE(freeKey.IsInteractable());
    EXPECT_EQ(label()->GetComponent<LocalizationText>()->StringID(), PopupAncientTemple::FreeStringId);
    freeKey.Click();
    EXPECT_EQ(Temple().Currency.Value(), 2);
    popup->Hide();
    Play(0.5);

    // Shown again once the version is over, with the last claim's day long past: nothing to count down to.
    Rebind(DateTime(2026, 4, 20, 12));
    ASSERT_FALSE(Temple().GetUserData() && Temple().EventData);
    popup = PopupManager::Instance().Show<PopupAncientTemple>(E_Resource::PopupAncientTemple);
    ASSERT_TRUE(popup);
    Toggle& shopTab = *popup->Object().FindDescendant("tabShop")->GetComponent<Toggle>();
    // Turned off first, so that turning it on is a real change whatever state the last showing
    // left the tab in.
    shopTab.SetOn(false);
    shopTab.SetOn(true);
    ASSERT_TRUE(popup->Object().FindDescendant("shopPage")->IsActiveSelf());
    Play(1.1);
    EXPECT_FALSE(popup->Object().FindDescendant("freeKey")->GetComponent<Button>()->IsInteractable());
    // Not the countdown left from the last showing.
    EXPECT_EQ(popup->Object()
                  .FindDescendant("freeKey")
                  ->FindDescendant("label")
                  ->GetComponent<LocalizationText>()
                  ->StringID(),
              PopupAncientTemple::FreeStringId);
}

// A pack's cell whose layout lacks its text and its sold-out mark is made, logged, and still draws and sells its pack.
TEST_F(AncientTempleTest, AShopCellWithoutSomeOfItsPartsIsLoggedAndStillSells) {
    StartV1();
    // The template has an icon and a buy button but neither of the other two parts the cell looks
    // for, which makes exactly two log lines.
    shippedTemplates.Add(R"(<Template name="ThinShopCell">
                              <Card size="660 120" with="AncientTempleShopCell">
                                <Image name="icon" size="92"/><SmallButton name="buy" text=""/>
                              </Card></Template>)");
    SceneObject& made = Template::Get("ThinShopCell").Instantiate();
    EXPECT_EQ(services.log.Count("has no"), 2) << "contents and soldOut";
    AncientTempleShopCell& cell = *made.GetComponent<AncientTempleShopCell>();
    cell.SetData(0);
    Play(0.1);
    EXPECT_TRUE(made.IsActiveSelf());
    // The first pack is of keys, and shows the key rather than the diamonds that come with it.
    EXPECT_EQ(made.FindDescendant("icon")->GetComponent<Image>()->GetSprite().Name(), AncientTempleShopCell::KeySprite);
    const Handle<SceneObject> buy = made.FindDescendant("buy");
    ASSERT_TRUE(buy);
    EXPECT_TRUE(buy->IsActiveSelf());
    // Sold out: the button goes, with no mark to show in its place.
    Temple().GetUserData()->PurchaseList[0] = 99;
    cell.Redraw();
    EXPECT_FALSE(buy->IsActiveSelf());
}

// Every pack of both versions names each thing it gives, the creatures of the dearest packs among them.
TEST_F(AncientTempleTest, EveryShopPackNamesWhatItGives) {
    // One cell is used for all the packs, so each SetData must replace the text of the pack before
    // it.
    SceneObject& made = Template::Get("AncientTempleShopCell").Instantiate();
    AncientTempleShopCell& cell = *made.GetComponent<AncientTempleShopCell>();
    const Label& contents = *made.FindDescendant("contents")->GetComponent<Label>();
    for (const DateTime at : {V1Running, V2Running}) {
        User().SetMissionlevel(13);
        Rebind(at);
        ASSERT_TRUE(Temple().EventData);
        for (size_t pack = 0; pack < Temple().EventData->ShopDataList().size(); ++pack) {
            cell.SetData(static_cast<int>(pack));
            std::istringstream lines(contents.Text());
            for (std::string line; std::getline(lines, line);) {
                // Each line is a name, then " x" and the count. The cut is made at the last " x",
                // so a name that contains one stays whole: "Grown Lotusback x2" gives "Grown
                // Lotusback". An unnamed item would show as nothing, as UNKNOWN or as its bare
                // number.
                const std::string name = line.substr(0, line.rfind(" x"));
                EXPECT_TRUE(!name.empty() && name != "UNKNOWN" && !std::ranges::all_of(name, ::isdigit))
                    << "pack " << pack << " of " << at.ToString() << ": " << line;
            }
        }
    }
    // The loop ends with the second version bound, so this is the seventh pack of that version.
    cell.SetData(6);
    EXPECT_NE(contents.Text().find("Grown Lotusback x2"), std::string::npos) << contents.Text();
}

TEST_F(AncientTempleTest, ASmallerBoxShownAfterALargerOneLeavesNoneOfItsItemsBehind) {
    StartV1();
    Temple().GetUserData()->IsShowTutorial = true;
    auto popup = PopupManager::Instance().Show<PopupAncientTemple>(E_Resource::PopupAncientTemple);
    ASSERT_TRUE(popup);
    Play(0.1);
    const AncientRewardCellData& six = *Temple().GetAncientRewardData(3)->OptionRewardData;
    const AncientRewardCellData& three = Temple().GetAncientRewardData(1)->RewardData;
    ASSERT_EQ(six.RewardIdList.size(), 6U);
    ASSERT_EQ(three.RewardIdList.size(), 3U);
    // Counts the active parts named by the prefix and 0 to 5. A part that the page does not have
    // counts as not shown.
    const auto shown = [&](std::string_view page, std::string_view prefix) {
        const SceneObject& root = *popup->Object().FindDescendant(page);
        int count = 0;
        for (int i = 0; i < 6; ++i) {
            const auto part = root.FindDescendant(std::string(prefix) + std::to_string(i));
            count += part && part->IsActiveSelf() ? 1 : 0;
        }
        return count;
    };
    // The larger box has to come first. Shown the other way round, three and then six would come
    // out right even if a page never hid its unused parts. The reward page is checked in the same
    // order.
    popup->OnClickGuaranteedInfo(six);
    EXPECT_EQ(shown("guaranteedPage", "slot"), 6);
    popup->OnClickGuaranteedInfo(three);
    EXPECT_EQ(shown("guaranteedPage", "slot"), 3);
    popup->OnClickRewardButton(six);
    EXPECT_EQ(shown("rewardPage", "cell"), 6);
    popup->OnClickRewardButton(three);
    EXPECT_EQ(shown("rewardPage", "cell"), 3);
}

TEST_F(AncientTempleTest, APackLeftOpenPastTheEndIsGivenFromTheVersionThatSoldIt) {
    StartV1();
    // The record is held from before the end, since the checks below read it when no version is
    // bound any more.
    const auto record = Temple().GetUserData();
    const std::string pack1 = *Global::SpecMgr().GetAncientTemplePid(AncientTempleData::FirstShopSpecId);
    Rebind(DateTime(2026, 4, 20, 12));
    ASSERT_FALSE(Temple().EventData);
    ASSERT_TRUE(Temple().GrantPurchasedPack(pack1));
    // The first pack brings 8 keys and is counted under position 0, in the record of the version
    // that sold it.
    EXPECT_EQ(record->Currency, 8);
    EXPECT_EQ(ValueOr(record->PurchaseList, 0, 0), 1);
    EXPECT_FALSE(Temple().GrantPurchasedPack("not.a.temple.pack"));

    // A pack of temple objects, given after the version has turned its objects into ordinary ones, gives those.
    ASSERT_TRUE(record->IsCloseEvent);
    const AncientTempleData v1(AncientTempleEventConfigs::V1());
    // Makes sure that the pack really holds a temple object; otherwise the checks for converted
    // ones would say nothing.
    ASSERT_EQ(v1.ShopDataList()[3].RewardList[0], 1300401);
    ASSERT_TRUE(
        Temple().GrantPurchasedPack(*Global::SpecMgr().GetAncientTemplePid(AncientTempleData::FirstShopSpecId + 3)));
    Play(1);
    EXPECT_TRUE(CampEngine::Mod_FloatingObjectMgr().GetFloatingListByChainId(AncientTempleData::TempleChainID).empty());
    EXPECT_TRUE(CampEngine::GetCamp()->GetObjectList(AncientTempleData::TempleChainID).empty());
    EXPECT_FALSE(
        CampEngine::Mod_FloatingObjectMgr().GetFloatingListByChainId(AncientTempleData::ConvertedChainID).empty());
    int remain = 0;
    int limit = 0;
    // Nine packs take positions 0 to 8, so 9 is the first one outside the list: it is logged and
    // cannot be bought.
    EXPECT_FALSE(Temple().CheckPurchasable(9, remain, limit));
    EXPECT_EQ(services.log.Count("Not found shop data. Shop Index: 9"), 1);
}

TEST_F(AncientTempleTest, APackLeftOpenAfterTheSecondVersionBeganIsPaidFromTheListOfTheVersionPlayed) {
    StartV1();
    const auto v1 = Temple().GetUserData();
    // The fourth pack: shards in the first version, keys in the second.
    const std::string pack4 = *Global::SpecMgr().GetAncientTemplePid(AncientTempleData::FirstShopSpecId + 3);
    // At a start inside the second version's window, before the module binds it; and after that version's end.
    for (const DateTime at : {V2Running, DateTime(2026, 6, 20, 12)}) {
        SetNow(at);
        Temple().Release();
        Temple().Init();
        // At the first moment the bind is not waited for: another second would bind the second
        // version, and this case is about the time before that. At the second moment there is no
        // version left to bind.
        if (at != V2Running) Play(1.1);
        ASSERT_FALSE(Temple().EventData) << at.ToIso();
        // Both values are read anew on each pass, because the grant of the first pass has already
        // raised the purchase count: it goes from 0 to 1 and then to 2.
        const int keys = v1->Currency;
        const int bought = ValueOr(v1->PurchaseList, 3, 0);
        ASSERT_TRUE(Temple().GrantPurchasedPack(pack4)) << at.ToIso();
        // The first version's fourth pack holds no keys, so an unchanged balance shows that its
        // list was used. The second version's list would have added keys. Nor may the grant make a
        // record for version 2, which this player has not played.
        EXPECT_EQ(v1->Currency, keys) << at.ToIso();
        EXPECT_EQ(ValueOr(v1->PurchaseList, 3, 0), bought + 1) << at.ToIso();
        EXPECT_FALSE(Saved().EventUserData.count(2)) << at.ToIso();
    }
    Play(1);
    EXPECT_FALSE(
        CampEngine::Mod_FloatingObjectMgr().GetFloatingListByChainId(AncientTempleData::ConvertedChainID).empty());
}

TEST_F(AncientTempleTest, APackLeftOpenIsPaidByTheBoundVersionOnlyWhenItsShopCouldHaveSoldIt) {
    StartV1();
    const auto v1 = Temple().GetUserData();
    // Marks the shop as opened in the first version. The second version gets no such mark until
    // later in the test, and that difference decides who pays.
    Temple().SetEventOpenTime();
    const std::string pack4 = *Global::SpecMgr().GetAncientTemplePid(AncientTempleData::FirstShopSpecId + 3);
    Rebind(V2Running);
    ASSERT_EQ(Temple().EventData->Version(), 2);
    const auto v2 = Temple().GetUserData();
    ASSERT_NE(v2, v1);

    // The second version's shop was never opened: the pack was bought in the first, whose objects it now gives as
    // ordinary ones.
    ASSERT_TRUE(Temple().GrantPurchasedPack(pack4));
    // The purchase is counted once, in the first version's record, and the bound second version
    // gets neither a count nor keys.
    EXPECT_EQ(ValueOr(v1->PurchaseList, 3, 0), 1);
    EXPECT_EQ(ValueOr(v2->PurchaseList, 3, 0), 0);
    EXPECT_EQ(v2->Currency, 0);

    // Once it has been opened, the bound version could have sold it too, and pays: its pack 4 is keys.
    Temple().SetEventOpenTime();
    ASSERT_TRUE(Temple().GrantPurchasedPack(pack4));
    EXPECT_EQ(ValueOr(v2->PurchaseList, 3, 0), 1);
    // The second version's fourth pack brings 26 keys. The first version's count stays at 1, so a
    // grant is booked in one record and not in both.
    EXPECT_EQ(v2->Currency, 26);
    EXPECT_EQ(ValueOr(v1->PurchaseList, 3, 0), 1);
}

TEST_F(AncientTempleTest, APackLeftOpenForAVersionNeverPlayedStaysOpenAndMakesNoRecord) {
    User().SetMissionlevel(13);
    Rebind(DateTime(2026, 4, 20, 12));
    ASSERT_FALSE(Saved().EventUserData.count(1));
    // Refused, so the purchase stays open. Asking for the record through GetCurrentData would make
    // one, and as it would not be closed, the next start would take it for a version that still
    // has to be ended and show its closing popup.
    EXPECT_FALSE(
        Temple().GrantPurchasedPack(*Global::SpecMgr().GetAncientTemplePid(AncientTempleData::FirstShopSpecId)));
    EXPECT_FALSE(Saved().EventUserData.count(1));
    // No ended version is closed, nor its popup shown, for it at the next start.
    Rebind(DateTime(2026, 4, 21, 12));
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::PopupAncientTempleClose));
}

TEST_F(AncientTempleTest, TheEndOfAVersionTurnsItsObjectsOnceAndWaitsForTheMainCamp) {
    StartV1();
    // Two cells are for the objects to be turned and the third is for the one put down after the
    // end.
    MainCampCells::OpenDeadLand(3);
    const auto cells = CampEngine::GetCamp()->FindAllEmptyCells();
    ASSERT_GE(cells.size(), 3U);
    for (int i = 0; i < 2; ++i) {
        MainCampCells::Put(cells[i]->PosX(), cells[i]->PosY(), 1300402);
    }
    ASSERT_EQ(CampEngine::GetCamp()->GetObjectList(AncientTempleData::TempleChainID).size(), 2U);
    // Won but not yet handed out: still in the queue at the end.
    const auto queued = std::make_shared<RewardData>(eRewardedType::SPECIALBUBBLE, EventReward{1300403, 2});
    Global::DataMgr().RewardData()->Add(queued);

    Rebind(DateTime(2026, 4, 5, 12, 0, 1));
    // An object turns into the ordinary one of the same level: 1300403 in the queue becomes
    // 1210103, and 1300402 on the board becomes 1210102. The queued count of 2 is kept.
    EXPECT_EQ(queued->_reward.RewardObjectID, 1210103);
    EXPECT_EQ(queued->_reward.Count, 2);
    EXPECT_TRUE(Saved().EventUserData.at(1)->IsCloseEvent);
    EXPECT_TRUE(CampEngine::GetCamp()->GetObjectList(AncientTempleData::TempleChainID).empty());
    EXPECT_EQ(CampEngine::GetCamp()->CountObject(1210102), 2);
    EXPECT_TRUE(PopupManager::Instance().IsShow(E_Resource::PopupAncientTempleClose));

    // A second end finds it closed.
    MainCampCells::Put(cells[2]->PosX(), cells[2]->PosY(), 1300401);
    // The object put down after the close stays a temple object. IsCloseEvent is already set, so a
    // later start past the end must not turn the objects again.
    Rebind(DateTime(2026, 4, 6, 12));
    EXPECT_EQ(CampEngine::GetCamp()->GetObjectList(AncientTempleData::TempleChainID).size(), 1U);
}

// The shipped replacements all take one cell; one that takes four, with the cells around the temple object taken,
// cannot stand where that object stood and goes out in a bubble, keeping its value.
TEST_F(AncientTempleTest, AReplacementTooBigForTheOldCellGoesIntoABubble) {
    StartV1();
    const auto spec = Global::SpecMgr().TryGetObjectSpec(1210102);
    ASSERT_TRUE(spec);
    // The spec is shared design data, so the size is changed for more than this test. Restore puts
    // it back when the test is left, also when an ASSERT leaves it early; without that, later
    // tests would see a replacement of four cells.
    const eSizeType size = std::exchange(spec->SizeType, eSizeType::TWO_TWO);
    const struct Restore {
        std::shared_ptr<ObjectSpec> spec;
        eSizeType size;
        ~Restore() { spec->SizeType = size; }
    } restore{spec, size};
    constexpr int X = 19;
    constexpr int Y = 17;
    // Opens a square of three by three cells and fills the eight around the middle. Any two by two
    // area that includes the middle then meets a neighbour, so the larger replacement cannot fit
    // there.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            MainCampCells::Open(X + dx, Y + dy);
            if (dx != 0 || dy != 0) ASSERT_TRUE(MainCampCells::Put(X + dx, Y + dy, 1230103));
        }
    }
    ASSERT_TRUE(MainCampCells::Put(X, Y, 1300402));
    const auto held = [] {
        return CampEngine::Mod_FloatingObjectMgr().GetFloatingListByChainId(AncientTempleData::ConvertedChainID).size();
    };
    const size_t before = held();

    Rebind(DateTime(2026, 4, 5, 12, 0, 1));
    EXPECT_TRUE(CampEngine::GetCamp()->GetObjectList(AncientTempleData::TempleChainID).empty());
    // The replacement is not on the board at all, and there is exactly one more bubble of its
    // chain than before, so the object is neither lost nor doubled.
    EXPECT_EQ(CampEngine::GetCamp()->CountObject(1210102), 0);
    EXPECT_EQ(held(), before + 1);
    EXPECT_EQ(CampEngine::GetCamp()->CountObject(1230103), 8) << "the neighbours stay";
}

}  // namespace

// A box's contents are shown by icon and count alone; a tap on one names it.
TEST_F(AncientTempleTest, ATapOnWhatABoxHoldsNamesIt) {
    StartV1();
    Temple().GetUserData()->IsShowTutorial = true;
    auto popup = PopupManager::Instance().Show<PopupAncientTemple>(E_Resource::PopupAncientTemple);
    ASSERT_TRUE(popup);
    Play(0.1);
    const AncientRewardCellData& six = *Temple().GetAncientRewardData(3)->OptionRewardData;
    popup->OnClickGuaranteedInfo(six);
    Play(0.1);
    const SceneObject& page = *popup->Object().FindDescendant("guaranteedPage");
    for (int i = 0; i < 6; ++i) {
        const auto slot = page.FindDescendant("slot" + std::to_string(i))->GetComponent<ItemNameButton>();
        ASSERT_TRUE(slot) << i;
        // Slot i must name item i of the box, as the ids and the slots run in the same order. That
        // the words are not empty is checked separately, since two empty texts would also be
        // equal.
        EXPECT_EQ(slot->Words(), Utils::GetTargetTitle(six.RewardIdList[i])) << i;
        EXPECT_FALSE(slot->Words().empty()) << i;
    }
}
