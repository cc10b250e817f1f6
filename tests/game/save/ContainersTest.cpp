/*
 * Drives the containers of a save directly in memory and checks both their values and what they
 * announce. The fixture hands one new user and one behaviour record to the global data manager, so
 * containers that look up the current user see the object a test changes. Events land by name in a
 * single list, which Heard empties, so an expectation covers what happened since the last call.
 * Tests that depend on specs fill rows and call LoadDesignData, or take the shipped set, before
 * they use a container that looks specs up. Time moves only when a test advances the services
 * clock.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "analytics/UserEngagementEvent.h"
#include "base/codec/Codec.h"
#include "core/events/EventManager.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/events/EventInfo.h"
#include "data/specs/objects/ObjectSpec.h"
#include "save/DataManager.h"
#include "save/containers/Containers.h"
#include "save/creatures/RelicItemData.h"
#include "save/legacy/LegacyContainers.h"
#include "support/DesignDataTest.h"

namespace {

using testing::ElementsAre;

class ContainersTest : public DesignDataTest {
protected:
    // SetNewUserData gives the 70 coins and 110 diamonds that the balance test counts from. The
    // listeners are added after it, so nothing announced by the set-up appears in the first Heard.
    ContainersTest() {
        user->SetNewUserData();
        Global::DataMgr().SetCurUserData(user);
        Global::DataMgr().SetUserBehaviourData(behaviour);
        for (const SimpleEventType type : EnumValues<SimpleEventType>()) {
            EventManager::AddSimpleEventListner(type, &listener, [this, type] { heard.push_back(EnumName(type)); });
        }
        EventManager::AddEventListener<QuestEvent>(
            &listener, [this](const QuestEvent& event) { heard.push_back(EnumName(event.questType)); });
    }

    // Moves the names out and leaves an empty list behind, so calling it without a check also
    // serves to discard earlier events.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // The result of the lookup is dereferenced untested, so the id must belong to design data that
    // is already loaded.
    static std::shared_ptr<SCampObjectData> NewObject(int id) {
        return std::make_shared<SCampObjectData>(*Specs().TryGetObjectSpec(id));
    }

    std::shared_ptr<SUserData> user = std::make_shared<SUserData>();
    std::shared_ptr<MPUserBehaviour> behaviour = std::make_shared<MPUserBehaviour>();
    std::vector<std::string> heard;
    // The listeners registered under this owner write to heard. Being declared after the list, it
    // is destroyed before it.
    Owner listener;
};

TEST_F(ContainersTest, BalancesAnnounceChangesRefuseDebtAndSaturate) {
    // One coin more than the 70 held: the spending is refused whole, the unchanged balance comes
    // back and nothing is announced.
    EXPECT_EQ(user->SpendCoin(71), 70);
    EXPECT_THAT(Heard(), ElementsAre());
    // Spending exactly the balance is allowed and ends at 0.
    EXPECT_EQ(user->SpendCoin(70), 0);
    EXPECT_THAT(Heard(), ElementsAre("SPEND_COIN", "COINCHANGED", "CURRENCYCHANGED"));
    // 110 - 10 = 100. Unlike coins, diamonds have no spending event of their own, but the spending
    // does set the action of the engagement event.
    EXPECT_EQ(user->SpendDiamond(10), 100);
    EXPECT_THAT(Heard(), ElementsAre("DIAMONDCHANGED", "CURRENCYCHANGED"));
    EXPECT_EQ(UserEngagementEvent::ParameterAction.Get(), EngagementActionType::Currency_Spend);

    // 100 + INT_MAX does not fit an int, so the balance stops at INT_MAX instead of wrapping to a
    // negative number. Maxdiamond does not follow it.
    EXPECT_EQ(user->EarnDiamond(INT_MAX), INT_MAX);
    EXPECT_EQ(user->Maxdiamond, 110);
}

TEST_F(ContainersTest, BonusCreditsStartAtTheTenthMission) {
    user->Missionlevel = 9;
    user->BonusMissionCount = 2;
    // Before mission 10 a call does not just add nothing, it sets the count back: the 2 becomes 0.
    user->AddBonusMissionCount();
    EXPECT_EQ(user->BonusMissionCount, 0);
    user->AddMissionlevel();
    EXPECT_THAT(Heard(), ElementsAre("MISSIONCLEARD", "EVENT_CHECK"));
    // The level is 10 now, so credits count. Four calls give 3, because the count is capped there.
    for (int i = 0; i < 4; ++i) user->AddBonusMissionCount();
    EXPECT_EQ(user->BonusMissionCount, 3);
    // Full credits are not enough by themselves; the bonus mission opens once the mission level is
    // 11 and the bonus level 1.
    EXPECT_FALSE(user->IsPlayableBonusMission());
    user->AddMissionlevel();
    user->SetBonusMissionLevel(1);
    EXPECT_TRUE(user->IsPlayableBonusMission());
    // Going up a bonus level uses up all three credits.
    user->AddBonusMissionLevel();
    EXPECT_EQ(user->BonusMissionCount, 0);
}

TEST_F(ContainersTest, DaysSinceTheLastSession) {
    // Negative results are codes, not day counts: -100 with no session time set, -101 for a
    // session in the future, -1 for a first play.
    EXPECT_EQ(user->CalcLastSessionDay(), -100);
    user->SetLastsessiontime(DateTime::Now().AddHours(1).Ticks());
    EXPECT_EQ(user->CalcLastSessionDay(), -101);
    // The session was set one hour ahead, so 72 hours later 71 have passed since it, which is 2
    // whole days.
    services.clock.Advance(TimeSpan::FromHours(72));
    EXPECT_EQ(user->CalcLastSessionDay(), 2);
    // The first-play flag takes precedence over the valid session time that gave 2 just before.
    Global::DataMgr().SetIsFirstPlayUser(true);
    EXPECT_EQ(user->CalcLastSessionDay(), -1);
}

TEST_F(ContainersTest, ClearingTheMainCampLeavesItsFixedCells) {
    LoadShippedDesignData();
    MPCampData camp;
    camp.AllocCampCellData();
    const auto mission = camp.AllocMissionData(5, false, false);
    // The mission allocated with both flags false survives this call as the same record and is not
    // found among the auto missions. Clear, further down, does drop it.
    camp.ClearAllMissionData();
    EXPECT_EQ(camp.GetMissionData(5), mission);
    EXPECT_FALSE(camp.GetAutoMissionData(5));
    // 9000 is added last and is the largest, yet the area id is 12; of the three ids, one counts
    // as an unlocked cell.
    for (const int area : {10, 12, 9000}) camp.AddUnlockAreaData(area);
    EXPECT_EQ(camp.GetUnLockAreaId(), 12);
    EXPECT_EQ(camp.GetUnlockCellCount(), 1);

    // Clear does not leave the cell list empty: the disabled, dummy and mission area cells of the
    // layout are there afterwards, while unlocked cells, areas and missions are gone.
    camp.Clear();
    const auto layout = Specs().CampSpec();
    // Without a dummy cell in the layout, the dummy count below would compare 0 with 0 and prove
    // nothing.
    ASSERT_FALSE(layout->DummyCells.empty());
    EXPECT_EQ(camp.listCells.size(),
              layout->DisabledCells.size() + layout->DummyCells.size() + layout->MissionAreaCells.size());
    EXPECT_EQ(std::ranges::count(camp.listCells, true, &CampCellData::IsDummy), std::ssize(layout->DummyCells));
    EXPECT_EQ(camp.GetUnlockCellCount(), 0);
    EXPECT_EQ(camp.GetUnlockAreaCount(), 0);
    EXPECT_FALSE(camp.GetMissionData(5));
}

TEST_F(ContainersTest, ANewObjectGetsTheRecordsOfItsBehaviours) {
    // Object ids in these tests are 1000000 + chain * 100 + level, so chain 1001 starts at 1100101
    // and chain 1002 at 1100201.
    AddChain(rows.base, 1001, 1)[0].farmable = true;
    rows.base.listHarvest = {{.objID = 1100101, .result = "1,1100101", .harvestLimit = 4}};
    rows.base.listCharge = {{.objID = 1100101, .result = "1,1100101", .tapLimit = 6}};
    AddChain(rows.base, 1002, 1, eChainType::CREATURE_HOUSE);
    LoadDesignData();

    // The flags of the spec decide which records an object gets; the limits inside them come from
    // the rows loaded above, matched by object id.
    ObjectSpec spec{.ObjectID = 1100101, .IsHarvestable = true, .IsGrowable = true, .IsChargable = true};
    const SCampObjectData tree(spec);
    EXPECT_EQ(tree.HarvestData->RemainHarvestCount(), 4);
    EXPECT_EQ(tree.ChargeData->RemainChargeableCount(), 6);
    // A new charge record holds one slot with -1 in it rather than an empty list.
    EXPECT_THAT(tree.ChargeData->ChargedItems(), ElementsAre(-1));
    EXPECT_EQ(tree.GrowData->SpawnTime(), DateTime::Now().Ticks());
    // The consume and quest records exist although no flag asks for them.
    EXPECT_TRUE(tree.ConsumeData && tree.QuestData && !tree.SpawnData && !tree.IsLocked);
    // A clone shares its behaviour records with the original, so a change to the charge of one
    // shows in the other.
    EXPECT_EQ(tree.Clone()->ChargeData, tree.ChargeData);

    // Creature houses are numbered from 1 in the order they are made; the tree built earlier did
    // not use up a number.
    EXPECT_EQ(NewObject(1100201)->UID, 1);
    EXPECT_EQ(NewObject(1100201)->UID, 2);

    // The assignment replaces the whole spec, so the harvest and grow flags are off again. No
    // charge row has this id, which is why the box ends up without a charge record.
    spec = {.ObjectID = 1100301, .ConsumeType = eConsumeType::FIREFLYMAGICBOX, .IsChargable = true};
    // Two boxes are built from the same spec, but the missing row is logged once.
    for (int i = 0; i < 2; ++i) {
        const SCampObjectData box(spec);
        EXPECT_TRUE(box.IsLocked && box.FireflymboxData && !box.ChargeData);
    }
    EXPECT_EQ(services.log.Count("[ERROR] TryGetChargeBehaviourSpec : 1100301"), 1);
}

TEST_F(ContainersTest, OnlyTheMainCampClearsARemovedObject) {
    const auto object = std::make_shared<SCampObjectData>();
    object->ObjectID = 7;
    SEventData event;
    // Leaving the event's list does not touch the object itself, and neither does removing it from
    // a main camp that does not hold it. The single check of the id below covers both.
    event.AddCampObjectData(object);
    event.RemoveCampObjectData(object);
    MPCampObject camp;
    camp.Remove(object);
    EXPECT_EQ(object->ObjectID, 7);

    camp.Add(object);
    // The argument is an element of the very list that gets shorter. The test's own pointer keeps
    // the object alive, so the reset id and position can be read from it.
    camp.Remove(camp.Datas[0]);
    EXPECT_EQ(camp.Count(), 0);
    EXPECT_EQ(object->ToString(), "SCampObjectData => objectID : 0, Pos : (-1,-1), locked : False");
}

TEST_F(ContainersTest, BubblesCarryDefaultContentAndChangeChains) {
    AddChain(rows.base, 4022, 3);
    AddChain(rows.base, 1001, 2);
    LoadDesignData();
    using enum eFloatingObjType;
    // A plain bubble given no content stays empty, and so does a mushroom given an explicit empty
    // list. Only a missing list, as for the spore below, makes a mushroom take its default
    // content.
    EXPECT_TRUE(SFloatingData(BUBBLE, 0, 0, 0, eCampType::MAIN).ObjectDatas.empty());
    EXPECT_TRUE(SFloatingData(MUSHROOM_LV2, 0, 0, 0, eCampType::MAIN, SFloatingData::Objects()).ObjectDatas.empty());

    SFloatingData spore(MUSHROOM_LV2, 0, 0, 0, eCampType::MAIN, std::nullopt, 3,
                        {NewObject(1402201), NewObject(1402203)});
    EXPECT_TRUE(spore.IsExistsObject(1402202));
    // The change keeps each object's level: 1402202 becomes 1100102 and the overlapping 1402201
    // becomes 1100101. Chain 1001 has two levels here, so the overlapping 1402203 has no
    // counterpart and stays.
    spore.ChangeObjectData(4022, 1001);
    // Object 1402203 is still in the overlapping list, so the chain check looks at the bubble's
    // own objects only.
    EXPECT_TRUE(spore.IsExistsObject(1100102) && !spore.IsExistsObjectChain(4022));
    EXPECT_EQ(spore.OverlappingData[0]->ObjectID, 1100101);
    EXPECT_EQ(spore.OverlappingData[1]->ObjectID, 1402203);
}

TEST_F(ContainersTest, LockedFireflyBoxesInABubbleExpireAfterAnHour) {
    SFloatingData bubble;
    // Two locked boxes lie side by side, so a removal that skipped the element after an erased one
    // would leave the second behind.
    for (const bool isLocked : {true, true, false}) {
        const auto box = RecordLists::AppendNew(bubble.ObjectDatas);
        box->IsLocked = isLocked;
        box->FireflymboxData = std::make_shared<FireFlyMagicBoxDataToSave>();
        box->FireflymboxData->SetSpawnTime(DateTime::Now().Ticks());
    }
    // A locked box lasts 3600 seconds: it is kept at 3599 and removed at 3600. The unlocked one
    // has the same age and remains.
    services.clock.AdvanceSeconds(3599);
    EXPECT_FALSE(bubble.CheckFireFlyBoxItem());
    services.clock.AdvanceSeconds(1);
    EXPECT_TRUE(bubble.CheckFireFlyBoxItem());
    EXPECT_EQ(bubble.ObjectDatas.size(), 1u);
}

TEST_F(ContainersTest, ARelicReplacesTheOneThatItsChainWore) {
    MPRelicData relics;
    for (const int id : {1, 2}) relics.AddRelic(RelicItemData{.ObjectID = id, .TargetChainID = 50});
    relics.EquipRelic(50, 1);
    // Both relics target chain 50, and a chain wears one at a time, so equipping 2 takes off 1.
    relics.EquipRelic(50, 2);
    // Adding a relic that is already owned must not overwrite it; this copy names no chain and
    // would otherwise lose the equipped state.
    relics.AddRelic(RelicItemData{.ObjectID = 2});
    EXPECT_FALSE(relics.IsEquippedRelic(1));
    EXPECT_TRUE(relics.IsEquippedRelic(2));
    // Despite its name this answers with the id of the relic worn, not with a yes or no.
    EXPECT_EQ(relics.IsEquippedCreature(50), 2);
    relics.UnequipRelic(50);
    EXPECT_FALSE(relics.IsEquippedRelic(2) || relics.CheckCreatureRelicEquipped(50));
}

TEST_F(ContainersTest, OnlyAnotherRunWipesTheEventsProgress) {
    SEventData event;
    event.SetEventInfo({.seq = 1, .id = 103});
    event.EarnCurrency(40);
    // Stamina starts at the sum of both spec values, 5 + 2 = 7, above MaxStamina.
    const auto creature = event.AllocCampCreatureData({.CreatureID = 9, .MaxStamina = 5, .InitStamina = 2});
    EXPECT_EQ(creature->UID, 1);
    EXPECT_EQ(creature->Stamina, 7);
    // A new skin within the same seq and id is not another run, and an id of 0 is passed over even
    // with a new seq, so the 40 points stay.
    event.SetEventInfo({.seq = 1, .id = 103, .skin_id = 107});
    event.SetEventInfo({.seq = 2, .id = 0});
    EXPECT_EQ(event.Currency, 40);

    Heard();
    // Seq 2 with a real id is another run: points and creatures go, and listeners of claimed tiers
    // are told.
    event.SetEventInfo({.seq = 2, .id = 103, .skin_id = 107});
    EXPECT_THAT(Heard(), ElementsAre("EVENT_TIER_REWARD_CLAIMED"));
    EXPECT_EQ(event.Currency, 0);
    EXPECT_TRUE(event.Creatures.empty());
    EXPECT_EQ(event.EventSkinUID, 107);
}

TEST_F(ContainersTest, TheEventBarShowsThePointsTowardsTheNextTier) {
    // The points are per tier, not running totals: all three together take 100 + 200 + 300 = 600.
    rows.events[eSheetType::EVENT_103_SHEET].listRewardSpec = {
        {.tier = 1, .pt = 100}, {.tier = 2, .pt = 200}, {.tier = 3, .pt = 300}};
    LoadDesignData();
    SEventData event;
    // With no current event there are no tiers to measure against, so the bar shows 0.
    EXPECT_EQ(event.GetDisplayCurrency(), 0);

    Specs().SetCurrentEvent({.id = 103});
    Specs().ReInitEventData();
    event.Currency = 250;
    // Tiers may be claimed out of order, and the second 3 is not counted again.
    for (const int tier : {3, 1, 3}) event.AddClaimedTier(tier);
    EXPECT_EQ(event.GetRewardClaimedCount(), 2);
    EXPECT_EQ(event.LastRewardClaimedTier, 3);
    // Tier 2 is the first unclaimed one, so the bar shows what is left after tier 1: 250 - 100 =
    // 150.
    EXPECT_EQ(event.GetDisplayCurrency(), 150);
    // Points beyond the last tier do not count: 9000 is taken as 600, and 600 - 100 = 500.
    event.Currency = 9000;
    EXPECT_EQ(event.GetDisplayCurrency(), 500);
    // With every tier claimed the bar stays on the last one and shows it full: 600 - 100 - 200 =
    // 300.
    event.AddClaimedTier(2);
    EXPECT_EQ(event.GetDisplayCurrency(), 300);
}

TEST_F(ContainersTest, AFeverExtendsARunningOneButNotAnExpiredOne) {
    SEventData event;
    event.SetFeverTime(600);
    // The first fever is still running and the clock has not moved, so the seconds add up to 1200
    // from now.
    event.SetFeverTime(600);
    EXPECT_EQ(event.FeverTime, DateTime::UtcNow().AddSeconds(1200).Ticks());
    services.clock.AdvanceSeconds(5000);
    EXPECT_FALSE(event.IsFeverTime());
    // The old end lies 3800 seconds back. Adding to it would give a fever that is already over, so
    // counting starts from now.
    event.SetFeverTime(600);
    EXPECT_EQ(event.FeverTime, DateTime::UtcNow().AddSeconds(600).Ticks());
}

TEST_F(ContainersTest, ADioramaIsCompleteWithACreatureInEachArea) {
    rows.creatureCamp.CCDioramaSpecs = {{.ID = 4, .areaSet = "11,12", .rewardContent = "1,1100101"}};
    LoadDesignData();
    SSubCreatureCampData camp;
    EXPECT_FALSE(camp.IsCompleteDioramaArea(4));
    camp.SetDioramaArea(4, 11);
    // The same area twice is still one of the two that the set asks for.
    camp.SetDioramaArea(4, 11);
    EXPECT_FALSE(camp.IsCompleteDioramaArea(4));
    camp.SetDioramaArea(4, 12);
    EXPECT_TRUE(camp.IsCompleteDioramaArea(4));
}

TEST_F(ContainersTest, DiscoveriesAreAnnouncedOnceAndAlertUntilLookedUp) {
    MPUserExperienceData seen;
    user->Missionlevel = 1;
    // Below mission level 2 a discovery is refused and not remembered, so the same object still
    // counts as new afterwards.
    EXPECT_FALSE(seen.AddNewDiscovered(5));
    user->Missionlevel = 2;
    EXPECT_TRUE(seen.AddNewDiscovered(5));
    EXPECT_FALSE(seen.AddNewDiscovered(5));
    // Unlocking the chain info first does not use up the discovery of 6, but it keeps 6 off the
    // alert list.
    seen.UnlockChainInfo(6);
    EXPECT_TRUE(seen.AddNewDiscovered(6));
    EXPECT_THAT(Heard(), ElementsAre("OBJECT_DISCOVERED", "CHAINBOOK_UNLOCKED", "OBJECT_DISCOVERED"));
    EXPECT_THAT(seen.GetDiscoveryAlertList(), ElementsAre(5));
}

TEST_F(ContainersTest, CyclesWrapAndQuestLevelsNeverFall) {
    LoadShippedDesignData();
    // As many steps as there are cycles lead back to id 1, not to an id past the last.
    for (int i = 0; i < Specs().GetQuestCycleCount(); ++i) behaviour->IncreaseQuestCycle();
    EXPECT_EQ(behaviour->GetNextQuestCycleID(), 1);
    for (int id = 1; id <= Specs().GetChestCycleCount(); ++id) {
        // Each call hands out the current id and moves on, so the loop sees every id once and the
        // next call starts over.
        EXPECT_EQ(behaviour->chestIsland->GetNextChestCycleID(), id);
    }
    EXPECT_EQ(behaviour->chestIsland->GetNextChestCycleID(), 1);

    behaviour->UpdateQuestProgressLevel(QuestType::MERGE, 7, 5);
    // A lower level is ignored, so the 5 stays.
    behaviour->UpdateQuestProgressLevel(QuestType::MERGE, 7, 2);
    EXPECT_EQ(behaviour->TryGetQuestProgressLevel(QuestType::MERGE, 7), 5);
    EXPECT_FALSE(behaviour->TryGetQuestProgressLevel(QuestType::MERGE, 8));
}

TEST_F(ContainersTest, TheStoreReadsAnEmptyValueAsMissingAndANumberWithItsDefault) {
    MPKeyValuePair store;
    store.SetValue("flag", "1");
    store.SetValue("flag", "");
    store.SetValue("Flag", "x");
    store.SetValue("zero", "0");
    store.SetValue("seven", "7");
    // Four entries from five calls: the second value of flag replaces the first, while Flag is
    // another key because case counts.
    EXPECT_EQ(store.listKeyValues.size(), 4);
    EXPECT_EQ(store.TryGetValue("flag"), std::nullopt);
    EXPECT_EQ(store.TryGetValue("Flag"), "x");

    // Each row holds the key, the default, the answer and the number written. The answer tells
    // whether that number is not zero, not whether the key exists: a stored 0 beats its default of
    // 1, and the unreadable x falls back to 1.
    const std::tuple<const char*, int, bool, int> numbers[] = {
        {"zero", 1, false, 0}, {"Flag", 1, true, 1}, {"seven", 0, true, 7}, {"missing", 0, false, 0}};
    for (const auto& [key, defValue, answer, expected] : numbers) {
        // Starting from a value that no row expects shows that the number is written in every
        // case, even for a missing key.
        int number = -5;
        EXPECT_EQ(store.TryGetValue(key, number, defValue), answer) << key;
        EXPECT_EQ(number, expected) << key;
    }

    store.RemoveKey("Flag");
    EXPECT_EQ(store.TryGetValue("Flag"), std::nullopt);
    // The entry with the empty value is still stored, although reading it gives nothing.
    EXPECT_NE(store.GetPair("flag"), nullptr);
}

TEST_F(ContainersTest, ThePurchaseTierFollowsTheLog) {
    MPInAppPurchaseData purchases;
    EXPECT_EQ(purchases.UpdateTierInternal(), 0);
    // Purchases pile up in one log from step to step. The tier may also fall: the second product
    // takes it from 2 to 1.
    const std::pair<const char*, int> steps[] = {
        {"q.diamondpack1", 2}, {"q.premiumland1", 1}, {"q.premiumland2", 3}, {"q.diamondpass", 4}};
    for (const auto& [product, tier] : steps) {
        purchases.AddData({.productID = product});
        EXPECT_EQ(purchases.GetTier(), tier) << product;
    }
}

TEST_F(ContainersTest, TheMiniEventIsArchivedOnlyOnce) {
    MPSystemContentsData system;
    system.miniEvent->currentPoint = 40;
    // The first call moves the old record into the dictionary under 1 and hands out a blank one.
    // Later calls return that same blank record, even after Clear.
    const auto fresh = system.GetMiniEventData();
    EXPECT_EQ(fresh->currentPoint, 0);
    system.Clear();
    EXPECT_EQ(system.GetMiniEventData(), fresh);
    EXPECT_EQ(system.MiniEventDataDic.at(1)->currentPoint, 40);
}

TEST_F(ContainersTest, OldRecordsAreTakenOver) {
    SEventData event;
    event.CopyOldToNew(Codec::FromJsonText<UserEventDataContainer>(R"({"_currency": 9, "LastClaimedTier": 2,
        "listObjects": [{"objectID": 5, "x": 3, "growData": {"spawnTime": 8}}], "listCreatures": [{"_stamina": 4}]})"));
    EXPECT_EQ(event.Currency, 9);
    EXPECT_EQ(event.LastRewardClaimedTier, 2);
    EXPECT_EQ(event.Objects.at(0)->GrowData->SpawnTime(), 8);
    EXPECT_EQ(event.Creatures.at(0)->Stamina, 4);

    MPUserExperienceData seen;
    UserExperienceDataContainer oldSeen;
    // The low two bits are kept, so 0b110 becomes 0b10.
    oldSeen.listObjectExp = {{.id = 1, .value = 0b110}};
    seen.CopyOldToNew(oldSeen);
    EXPECT_EQ(seen.dictListObjectExp.at(1), EUserObjectExperience::CHAINBOOK_UNLOCKED);

    // The old record is a copy of the user taken now. A change to the island flag does not break
    // the match, a change to the bubble count does.
    BasicUserDataContainer oldUser(*user);
    user->HasUsedFreeIslandUnlock = true;
    EXPECT_TRUE(oldUser.IsMatch(*user));
    user->CCBubbleCount = 1;
    EXPECT_FALSE(oldUser.IsMatch(*user));

    SystemContentsUserDataContainer oldSystem;
    oldSystem.easterEvent.claimedRewards = {4};
    oldSystem.easterEvent.currentScore = 8;
    // Reset zeroes the score but keeps the claimed rewards.
    oldSystem.Reset();
    EXPECT_EQ(oldSystem.easterEvent.claimedRewards, std::vector{4});
    EXPECT_EQ(oldSystem.easterEvent.currentScore, 0);

    MPSystemContentsData system;
    system.diamondPass->uid = system.weeklyPass->uid = 3;
    // Without an old record the diamond pass is still blanked, while the weekly pass is left
    // alone.
    system.CopyOldToNew(nullptr);
    EXPECT_EQ(system.diamondPass->uid, 0);
    EXPECT_EQ(system.weeklyPass->uid, 3);
}

}  // namespace
