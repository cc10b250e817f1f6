/*
 * Covers the central spec store: how base rows become objects, dice, creatures, quests, curves and
 * texts, and what lookups answer when a row is repeated, malformed or absent. Most tests write
 * rows, build once and compare records. Two build from shipped or absent content instead, and one
 * builds twice to separate old records from new. The last groups go through `Utils`, whose
 * classification, naming and language functions rest on the same records.
 */
#include <gmock/gmock.h>

#include "core/board/CampType.h"
#include "core/language/LocalizationManager.h"
#include "core/language/WrittenLanguages.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/creatures/HatchingSpecs.h"
#include "data/specs/curves/CurveType.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "data/specs/objects/ChestSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/quests/CycleSpecs.h"
#include "data/specs/quests/QuestSpec.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/tweens/Curve.h"
#include "support/DesignDataTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pointee;

using SpecManagerTest = DesignDataTest;
/// Without `Global`, so that no manager exists yet.
using BareSpecManagerTest = GameTest;

// Nothing is loaded here, so each lookup must give an empty answer or placeholder text instead of
// failing on tables that do not exist yet.
TEST_F(SpecManagerTest, LookupsAnswerBeforeTheFirstBuild) {
    EXPECT_FALSE(Specs().HasBlacklistKey(1));
    EXPECT_EQ(Specs().GetLocalString(42), "UNKNOWN - 42");
    EXPECT_FALSE(Specs().TryGetCurve(CurveType::OBJECT_MERGE));
    EXPECT_FALSE(Specs().TryGetBonusMissionSpec(3));
    EXPECT_FALSE(Specs().TestGetRandomTemplate());
    EXPECT_FALSE(Specs().TryStartClusterObjectIDOrbOnly());
    EXPECT_FALSE(Specs().TryGetManaStoneSequenceSpec(1));
    EXPECT_FALSE(Specs().GetAreaData(eCampType::EVENT, 1));
}

TEST_F(SpecManagerTest, TheFirstRowOfAnObjectWinsAndAnOrphanIsLeftOut) {
    AddChain(rows.base, 1022, 2, eChainType::EGG)[0].sellPrice = 5;
    AddChain(rows.base, 1023, 1, eChainType::EGG);
    // This repeats the id of the first egg, which is 1, chain 1022 and level 01. Its price 9 must
    // not replace 5, nor may the object be listed twice.
    rows.base.listObjGeneral.push_back({.objID = 1102201, .sellPrice = 9});
    rows.base.listObjGeneral.push_back({.objID = 1777701});
    rows.base.listObjChain.push_back({.chainID = 0});
    LoadDesignData();

    const auto egg = Specs().TryGetObjectSpec(1102201);
    EXPECT_EQ(egg->Price, 5);
    EXPECT_EQ(Specs().TryGetObjectSpec(1022, 1), egg);
    EXPECT_THAT(Specs().TryGetObjectChainList(1022), ElementsAre(egg, Specs().TryGetObjectSpec(1102202)));
    EXPECT_THAT(Specs().GetEggList(), ElementsAre(egg, Specs().TryGetObjectSpec(1102301)));
    EXPECT_EQ(Specs().TryGetObjectSpecByChainType(eChainType::EGG, 1), 1102201);
    EXPECT_THAT(Specs().GetChainIDs(), ElementsAre(1022, 1023));
    // The id 1777701 points to chain 7777, which has no row, so the object is left out and the
    // missing chain is logged.
    EXPECT_FALSE(Specs().TryGetObjectSpec(1777701));
    EXPECT_TRUE(services.log.Contains("체인 id 7777"));
}

TEST_F(SpecManagerTest, BonusRatesAndChestIdsBecomeDice) {
    const auto objects = AddChain(rows.base, 1001, 2);
    objects[0].bonusRate = "90,10";
    objects[0].chestId = "7,8";
    LoadDesignData();

    const auto first = Specs().TryGetObjectSpec(1100101);
    // Each face pairs a weight with a value. For bonus rates the value is the position in the
    // list, so "90,10" means 0 at weight 90 and 1 at weight 10; chest ids are the values
    // themselves, at equal weight.
    EXPECT_THAT(first->DiceMergeBonus.Faces(), ElementsAre(FieldsAre(90, 0), FieldsAre(10, 1)));
    EXPECT_THAT(first->ChestID.Faces(), ElementsAre(FieldsAre(1, 7), FieldsAre(1, 8)));
    const auto second = Specs().TryGetObjectSpec(1100102);
    // An object without bonus rates still rolls, and gets 0, so callers need no special case; its
    // chest dice simply stay empty.
    EXPECT_EQ(second->DiceMergeBonus.TryRollDice(), 0);
    EXPECT_TRUE(second->ChestID.IsEmpty());
}

TEST_F(SpecManagerTest, MalformedDiceAreLoggedAndEmptyAndTheBuildGoesOn) {
    // Writes through this reference land in the table that the build reads, so they must all be
    // made before `LoadDesignData`.
    Raw_ObjectGeneralSpec& row = AddChain(rows.base, 1001, 1, eChainType::NONE, eConsumeType{11})[0];
    row.mergeRandomResult = "1,x";
    row.bonusRate = "90,ten";
    row.chestId = "7,";
    rows.base.listChest = {{.chestID = 7, .fixedResult = "1,two", .result = "1,5"}};
    rows.base.listCharge = {{.objID = 1100101, .result = "1,2,3"}};
    rows.base.listNest = {{.objID = 1100101, .eggCountRate = "99999999999,1", .result = "1,6"}};
    LoadDesignData();

    const auto object = Specs().TryGetObjectSpec(1100101);
    // One bad entry empties the whole dice: "90,ten" does not keep its valid 90.
    EXPECT_TRUE(object->DiceMergeResult.IsEmpty() && object->DiceMergeBonus.IsEmpty() && object->ChestID.IsEmpty());
    EXPECT_EQ(object->ConsumeType, eConsumeType::NONE);
    // A failure stays within its own dice. The same chest's result "1,5" and the nest's "1,6" are
    // still read and roll 5 and 6.
    EXPECT_TRUE(Specs().TryGetChestSpec(7)->DiceFixed.IsEmpty());
    EXPECT_EQ(Specs().TryGetChestSpec(7)->DiceResult.TryRollDice(), 5);
    EXPECT_TRUE(Specs().TryGetChargeBehaviourSpec(1100101)->DiceResult.IsEmpty());
    EXPECT_EQ(Specs().TryGetNestSpec(1100101)->DiceEggResult.TryRollDice(), 6);
    // Each line must carry the record's id and the text that could not be read. The 99999999999
    // consists of digits only but does not fit a 32-bit integer.
    for (const char* line : {"1100101 - 90,ten", "고정 보상 확률주사위 구성 실패 7 - 1,two", "1100101 - 1,2,3",
                             "구성 실패  1100101 - 99999999999,1", "11을 ConsumeType"}) {
        EXPECT_TRUE(services.log.Contains(line)) << line;
    }
}

TEST_F(SpecManagerTest, APackHoldsEachItemAsOftenAsItsRate) {
    rows.base.listObjCreation = {{.objectID = 1, .result = "2,10/1,20"}, {.objectID = 1, .result = "1,30"}};
    LoadDesignData();
    // The rate is a repeat count, not a chance: "2,10/1,20" gives 10 twice and 20 once. The second
    // row for the same object is ignored, so 30 is absent.
    EXPECT_THAT(Specs().TryGetCreationPackBehaviourSpec(1)->GetSerializedRewardIDs(), ElementsAre(10, 10, 20));
}

TEST_F(SpecManagerTest, CreaturesNeedTheirChainAndHiddenChainsAreNotListed) {
    rows.base.listCrtChain = {{.chainID = 5001}, {.chainID = 5001}, {.chainID = 12000}, {.chainID = 5039}};
    rows.base.listCrtGeneral = {{.creatureID = 2503901, .power = 3}, {.creatureID = 2503901}, {.creatureID = 2600001}};
    LoadDesignData();

    const auto creature = Specs().TryGetCreatureSpec(2503901);
    // Chain and level come from the id itself: 2503901 is 2, chain 5039 and level 01. The repeated
    // row, which has no power, does not overwrite the 3.
    EXPECT_EQ(std::tuple(creature->ChainID, creature->Level, creature->Power), std::tuple(5039, 1, 3));
    EXPECT_THAT(Specs().TryGetCreatureChainList(5039), ElementsAre(creature));
    // Chain 12000 has a row but is held back from the list, and the repeated 5001 appears once.
    EXPECT_THAT(Specs().GetCreatureChainIDs(), ElementsAre(5001, 5039));
    EXPECT_FALSE(Specs().TryGetCreatureSpec(2600001));
    EXPECT_TRUE(services.log.Contains("체인 id 6000"));
}

TEST_F(SpecManagerTest, OnlyActivatedQuestsEnterTheirGroups) {
    // The group list mixes an empty entry, a word, a space before 5 and a second 3. The bad
    // entries are skipped, the space is tolerated, and the quest enters group 3 once.
    rows.base.listQuest = {{.qid = 12, .activated = true, .qType = 1, .targetID = 1002, .groupIDs = "3,,x, 5,3"},
                           {.qid = 12, .activated = true, .groupIDs = "9"},
                           {.qid = 13, .groupIDs = "7"}};
    LoadDesignData();

    const auto quest = Specs().TryGetQuestSpec(12);
    EXPECT_EQ(quest->ToString(), "QuestID : 12, QType : MERGE, TargetID : 1002, TargetLevel : 0");
    EXPECT_THAT(Specs().TryGetQuestSpecsByGroup(3), Pointee(ElementsAre(quest)));
    EXPECT_THAT(Specs().TryGetQuestSpecsByGroup(5), Pointee(ElementsAre(quest)));
    // Group 7 exists but is empty, because its only quest is not activated. Group 9 is named only
    // by a dropped duplicate row and was never created, hence the null below.
    EXPECT_THAT(Specs().TryGetQuestSpecsByGroup(7), Pointee(IsEmpty()));
    EXPECT_EQ(Specs().TryGetQuestSpecsByGroup(9), nullptr);
}

TEST_F(SpecManagerTest, CyclesKeepRepeatsAndTheManaLadderStaysOnItsLastStep) {
    rows.base.listQuestGroupCycle = {{1, 3}, {1, 4}};
    rows.base.listManaStoneSequence = {{1, 10}, {2, 20}};
    LoadDesignData();

    // Both rows count towards the cycle length although they share number 1; looking up 1 gives
    // the first row's group.
    EXPECT_EQ(Specs().GetQuestCycleCount(), 2);
    EXPECT_EQ(Specs().TryGetQuestGroupCycleSpec(1)->GroupID, 3);
    EXPECT_FALSE(Specs().TryGetQuestGroupCycleSpec(2));
    EXPECT_EQ(Specs().TryGetManaStoneSequenceSpec(1)->ReqMana, 10);
    // Any step past the end stays on the last one, so 9 answers with step 2's mana.
    EXPECT_EQ(Specs().TryGetManaStoneSequenceSpec(9)->ReqMana, 20);
}

TEST_F(SpecManagerTest, ARebuildShowsTheNewRowsAndLeavesOldRecordsIntact) {
    AddChain(rows.base, 1001, 1, eChainType::EGG)[0].sellPrice = 1;
    rows.base.listBlackListSpec = {{.id = 1, .uid = 77}};
    rows.base.listManaStoneChestCycle = {{1, 1500}};
    rows.strings.listStringTable = {{.id = 5, .English = "old"}};
    LoadDesignData();
    // Holding this record across the rebuild shows that new rows produce new records and do not
    // change the ones callers already have.
    const auto old = Specs().TryGetObjectSpec(1100101);
    EXPECT_TRUE(Specs().HasBlacklistKey(77));

    rows.base.listObjGeneral[0].sellPrice = 2;
    rows.base.listBlackListSpec.clear();
    rows.strings.listStringTable[0].English = "new";
    LoadDesignData();

    EXPECT_EQ(old->Price, 1);
    EXPECT_EQ(Specs().TryGetObjectSpec(1001, 1)->Price, 2);
    EXPECT_EQ(Specs().GetLocalString(5), "new");
    // Lists and counts start afresh with each build; had they been appended to, both would be 2
    // here.
    EXPECT_EQ(Specs().GetEggList().size(), 1u);
    EXPECT_EQ(Specs().GetChestCycleCount(), 1);
    EXPECT_FALSE(Specs().HasBlacklistKey(77));
}

TEST_F(SpecManagerTest, TheRescheduleBeginsAtMidnight) {
    services.clock.SetUtcNow(DateTime(2026, 1, 14, 23, 59, 59));
    EXPECT_FALSE(SpecManager::CheckAfterRescheduleNow());
    // One second takes the clock from 23:59:59 to 15 January 00:00:00, so the first instant of the
    // day already counts as after the change.
    services.clock.AdvanceSeconds(1);
    EXPECT_TRUE(SpecManager::CheckAfterRescheduleNow());
}

TEST_F(SpecManagerTest, EveryCurveIsShippedAndEndsWhereItsMotionMust) {
    using enum CurveType;
    LoadShippedDesignData();
    for (const CurveType type : EnumValues<CurveType>()) {
        // This must stay an assertion that ends the test, since `endOf` below dereferences the
        // curve without checking it. `UNKNOWN` is the one type that must have no curve.
        ASSERT_EQ(Specs().TryGetCurve(type) != nullptr, type != UNKNOWN) << EnumName(type);
    }
    const auto endOf = [](CurveType type) { return Specs().TryGetCurve(type)->Keys().back().value; };
    for (const CurveType type : {OBJECT_SPAWN_SCALE_X, OBJECT_SPAWN_SCALE_Y, OBJECT_SELECT, OBJECT_SPAWN_BEHAVIOUR,
                                 OBJECT_MERGE, OBJECT_LUMORAMERGE, THROW_SILHOUETTE}) {
        EXPECT_EQ(endOf(type), 1) << EnumName(type);
    }
    EXPECT_EQ(endOf(OBJECT_DESTROY), 0);
    EXPECT_EQ(endOf(OBJECT_USE), 0);
}

TEST_F(SpecManagerTest, MissingCurvesAreLoggedAndTheBuildGoesOn) {
    services.folders.content = "/nowhere";
    LoadDesignData();
    // The failure is logged once for the whole file, not once per curve.
    EXPECT_EQ(services.log.Count("커브 데이터 읽기 실패"), 1);
    EXPECT_FALSE(Specs().TryGetCurve(CurveType::OBJECT_MERGE));
}

TEST_F(SpecManagerTest, IdsAreClassifiedByTheirRecords) {
    AddChain(rows.base, 1001, 4);
    AddChain(rows.base, 1002, 1, eChainType::EGG);
    AddChain(rows.base, 1003, 1, eChainType::FIRE_FLY_BOX);
    AddChain(rows.base, 1004, 1, eChainType::FIRE_FLY_BOX);
    AddChain(rows.base, 1005, 1);
    rows.base.listChest = {{.chestID = 1004, .unlockCurrencyType = 3}, {.chestID = 1005, .unlockCurrencyType = 2}};
    LoadDesignData();

    // Level 4 of an ordinary chain is valuable while level 3 is not, and an egg is valuable
    // already at level 1. An id without a record is not valuable, even though 1999904 ends in
    // level 4.
    EXPECT_TRUE(Utils::IsValuableItem(1100104) && Utils::IsValuableItem(1100201));
    EXPECT_FALSE(Utils::IsValuableItem(1100103) || Utils::IsValuableItem(1999904));
    const std::pair<int, const char*> labels[] = {{1100101, "Normal"},
                                                  {1100301, "Firefly Chest"},
                                                  {1100401, "Diamond Chest"},
                                                  {1100501, "Pearl Chest"},
                                                  {Utils::GetMyseriousSealID(eSizeType::TWO_ONE), "Mysterious Seal"}};
    for (const auto& [id, label] : labels) EXPECT_EQ(Utils::GetAppEventObjType(id), label);
    // No chain of this type was added, so there is no id to build; the answer is 0, and the log
    // names the type and level asked for.
    EXPECT_EQ(Utils::MakeObjectIDByChainType(eChainType::NEST, 2), 0);
    EXPECT_TRUE(services.log.Contains("type : NEST, level : 2"));
}

TEST_F(SpecManagerTest, NamesFallBackWhereARecordOrTextIsMissing) {
    AddChain(rows.base, 1001, 2)[1].strIdObjName = 1;
    rows.base.listCrtChain = {{.chainID = 5001, .strIdChainName = 2}, {.chainID = 5002}};
    rows.base.listCrtGeneral = {{.creatureID = 2500101, .strIdName = 3}, {.creatureID = 2500201}};
    rows.strings.listStringTable = {
        {.id = 1, .English = "Sapling"}, {.id = 2, .English = "Foxes"}, {.id = 3}, {.id = 10002, .English = "Lv.2"}};
    LoadDesignData();

    // The suffix is a text too: level 2 is looked up as string 10002 and joined with a hyphen.
    EXPECT_EQ(Utils::GetTargetTitle(1100102, true), "Sapling-Lv.2");
    // The creature has a name id whose text is empty, giving "UNDEFINED"; the next id has no
    // record at all, giving "UNKNOWN".
    EXPECT_EQ(Utils::GetTargetTitle(2500101), "UNDEFINED");
    EXPECT_EQ(Utils::GetTargetTitle(2900101), "UNKNOWN");
    EXPECT_EQ(Utils::GetObjectChainName(2500101), "Foxes");
    // Chain 5002 has no name text. This function then answers with the chain's number, whereas
    // `GetCreatureChainName` answers with the id it was given.
    EXPECT_EQ(Utils::GetObjectChainName(2500201), "5002");
    EXPECT_EQ(Utils::GetCreatureChainName(2500201), "2500201");
    EXPECT_EQ(Utils::GetObjectChainName(1900001), "1900001");
    EXPECT_EQ(Utils::GetObjectChainID(2500101), 5001);
}

// Each language of the game reads its own column: here every text is its column's name.
TEST_F(SpecManagerTest, TextsFollowTheLanguageAndFallBackOnEnglish) {
    rows.strings.listStringTable = {{1, "English", "Korean", "French", "German", "Spanish", "Italian", "Russian",
                                     "Japaness", "Chinese_TW", "Chinese_CN"}};
    LoadDesignData();
    for (const WrittenLanguage& written : WrittenLanguages) {
        // The language is applied when a text is read, so one build serves every pass of the loop.
        Global::LocalizationMgr().SetCurrentLanuage(written.language);
        EXPECT_EQ(Utils::GetLocalString(1), written.column);
    }
    // Portuguese has no column in the table, so the English text stands in.
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::Portuguese);
    EXPECT_EQ(Utils::GetLocalString(1), "English");
}

TEST_F(BareSpecManagerTest, TextsAreEmptyBeforeTheManagersExist) {
    // Without managers the answer is an empty string, not the "UNKNOWN" placeholder that an
    // existing but unbuilt store gives.
    EXPECT_EQ(Utils::GetLocalString(1), "");
}

}  // namespace
