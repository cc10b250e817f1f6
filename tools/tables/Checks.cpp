/*
 * Checks the rows of the tables against each other and against the drawn and recorded assets.
 * Check builds the catalogue, then CheckAll wraps each row in a RowCheck and hands both to the
 * CheckRow overload for its type. The overloads change no row; they report to the shared problems
 * and mostly carry on after a refusal, so one run can show several faults. Refusals take the
 * address of the field at fault, which is why helpers receive fields by reference.
 */
#include "tables/Checks.h"

#include <algorithm>

#include "base/text/Parse.h"
#include "tables/RowCheck.h"

namespace Tables {
namespace {

constexpr auto EggChainType = static_cast<eChainType>(12);
constexpr auto CreatureHouseChainType = static_cast<eChainType>(3);
constexpr int NeverMerges = -1;
constexpr int GachaCurrency = 1;
constexpr int LifeEssenceChain = 2001;
constexpr int OneByOne = 1;
// A value of `energy` that the island check passes over, as it does 0.
constexpr int NoCell = -999;
constexpr int MergeOnly = -1;
/// A quest of this kind would keep the mini event from counting its points.
constexpr int MiniEventQuestType = 38;
/// The product that the diamond pass sells by itself.
constexpr std::string_view DiamondPassProduct = "quillmara_diamondpass_usd_10";

/// The levels of a chain that a table has.
template <class Row>
std::set<int> LevelsOf(const Index<Row>& index, int Row::* id, int chain, const Table& table) {
    // Tables are told apart by address, so `table` must be the very object that the index rows
    // point to. Levels of the same chain in another table do not count. The set puts the levels in
    // order, which lets a caller read the highest from its end.
    std::set<int> levels;
    for (const Sourced<Row>& row : index.Rows()) {
        if (row.table == &table && ChainOf(row.row->*id) == chain) levels.insert(LevelOf(row.row->*id));
    }
    return levels;
}

// Reports the first gap and stops: with levels 1, 2 and 4 and a top of 4, it names level 3. A top
// below 1 is treated as 1, so a chain without a first level is refused. Levels above the top are
// not noticed here; the check of object rows refuses those.
void CheckNoGap(RowCheck& check, int chain, const std::set<int>& levels, int top) {
    for (int level = 1; level <= std::max(top, 1); ++level) {
        if (!levels.contains(level)) return check.Refuse(nullptr, fmt::format("chain {} lacks level {}", chain, level));
    }
}

void CheckRow(RowCheck& check, const Raw_ChainSpec& row) {
    check.Strings(row.strIdChainName);
    const auto levels = LevelsOf(check.All().objects, &Raw_ObjectGeneralSpec::objID, row.chainID, check.OwnTable());
    CheckNoGap(check, row.chainID, levels, row.totalChainCount);
    // A common skin is one drawing for the whole chain, so it is checked once without a level.
    // Otherwise each level that has an object needs its own.
    if (row.commonSkin) return check.Skin(OrEmpty(row.skinName), std::nullopt);
    for (const int level : levels) check.Skin(OrEmpty(row.skinName), level);
}

void CheckRow(RowCheck& check, const Raw_CreatureChainSpec& row) {
    check.Strings(row.strIdChainName, row.strIdWhereToGet);
    const auto levels =
        LevelsOf(check.All().creatures, &Raw_CreatureGeneralSpec::creatureID, row.chainID, check.OwnTable());
    // No length is read from a creature chain, so the highest level found serves as the top and
    // just the gaps below it show. Without any creature the top is 1, which makes the chain lack
    // level 1.
    CheckNoGap(check, row.chainID, levels, levels.empty() ? 1 : *levels.rbegin());
    for (const int level : levels) {
        check.Skin(OrEmpty(row.skinName), level);
        check.CreatureParts(OrEmpty(row.skinName), level);
    }
}

// Whether a merge yields something is judged by mergeRandomResult; mergeResult matters to that
// only by being -1 or not. An empty list, or a 0 among its results, is refused unless the object
// merges or has a row among the eggs. An egg without such a row gets the first message instead, so
// the two never appear together.
void CheckMerge(RowCheck& check, const Raw_ObjectGeneralSpec& row, const Raw_ChainSpec& chain) {
    // The -1 is a marker and not an id, so it must not be looked up as a thing.
    if (row.mergeResult != NeverMerges) check.Things(row.mergeResult);
    const std::vector<int> results = check.DiceOfThings(row.mergeRandomResult);
    const bool hatches = check.All().eggs.Find(row.objID, check.OwnTable());
    if (chain.chainType == EggChainType && !hatches) {
        check.Refuse(&row.objID, "merging this egg yields nothing: it has no row in listEgg");
    } else if (row.mergeResult != NeverMerges && !hatches &&
               (OrEmpty(row.mergeRandomResult).empty() || std::ranges::count(results, 0) > 0)) {
        check.Refuse(&row.mergeRandomResult, "the merge yields nothing; mergeResult is -1 for what never merges");
    }
    check.Numbers(row.bonusRate);
    check.DiceOfThings(row.bonusResult);
}

// `flag` is a reference because its address tells Refuse which field is at fault; a copy would lie
// outside the row. The check goes one way: a behaviour row whose object lacks the flag is not
// reported.
template <class Row>
void CheckBehaviour(RowCheck& check, const bool& flag, const Index<Row>& rows, int object) {
    if (flag && !rows.Find(object, check.OwnTable())) check.Refuse(&flag, "the object has no row for this behaviour");
}

void CheckRow(RowCheck& check, const Raw_ObjectGeneralSpec& row) {
    const Catalogue& all = check.All();
    check.Strings(row.strIdObjName, row.strIdObjectLvName, row.strIdDesc);
    check.Things(row.extraReward);
    for (const int chest : check.Numbers(row.chestId)) check.In(all.chests, "chest", &row.chestId, chest);
    CheckBehaviour(check, row.harvestable, all.harvests, row.objID);
    CheckBehaviour(check, row.farmable, all.taps, row.objID);
    CheckBehaviour(check, row.spawnable, all.spawns, row.objID);
    CheckBehaviour(check, row.growable, all.growths, row.objID);

    const auto* chain = all.chains.Find(ChainOf(row.objID), check.OwnTable());
    // Find can answer with a chain from another table, but an object must belong to a chain of its
    // own table, hence the comparison of addresses. The return also protects the code below, which
    // reads through `chain`.
    if (!chain || chain->table != &check.OwnTable()) {
        return check.Refuse(&row.objID, fmt::format("this table has no chain {}", ChainOf(row.objID)));
    }
    // With a totalChainCount of 9, an id that ends in 00 or 10 is refused.
    if (LevelOf(row.objID) < 1 || LevelOf(row.objID) > (*chain)->totalChainCount) {
        check.Refuse(&row.objID, fmt::format("its chain has levels 1 to {}", (*chain)->totalChainCount));
    }
    CheckMerge(check, row, *chain->row);
}

void CheckRow(RowCheck& check, const Raw_CreatureGeneralSpec& row) {
    check.In(check.All().creatureChains, "creature chain", &row.creatureID, ChainOf(row.creatureID));
    check.Strings(row.strIdName, row.strIdDesc);
    // Goes over the addresses of the fields, not their values, so that a refusal points at the
    // speed that is wrong.
    for (const float* speed : {&row.moveSpeed, &row.harvestSpeed, &row.recoverySpeed}) {
        if (*speed <= 0) check.Refuse(speed, "a creature that never moves, harvests or rests stands still for good");
    }
}

void CheckRow(RowCheck& check, const Raw_ChestSpec& row) {
    check.Strings(row.strIdDesc);
    check.DiceOfThings(row.dimensionResult);
    check.DiceOfThings(row.fixedResult);
    check.DiceOfThings(row.result);
}

/// Refuses a shop row that sells the product that the diamond pass sells by itself.
void CheckProducts(RowCheck& check, const auto& row) {
    const auto refuse = [&](const RowText& product) {
        if (product == DiamondPassProduct) check.Refuse(&product, "the diamond pass sells this product itself");
    };
    if constexpr (requires { row.pid; }) refuse(row.pid);
    if constexpr (requires { row.pid_aos; }) refuse(row.pid_aos);
    if constexpr (requires { row.pid_ios; }) refuse(row.pid_ios);
    if constexpr (requires { row.pid_amz; }) refuse(row.pid_amz);
}

// Lets one CheckRow serve several row types while staying out of the overload choice for the rest.
template <class Row, class... Rows>
concept OneOf = (std::is_same_v<Row, Rows> || ...);

void CheckRow(RowCheck& check, const OneOf<Raw_ObjectHarvestSpec, Raw_ObjectTapSpec> auto& row) {
    check.Needed(row.objID);
    check.DiceOfThings(row.result);
}

void CheckRow(RowCheck& check, const Raw_ObjectSpawnSpec& row) {
    check.Needed(row.objID);
    if (row.maxTime <= 0) check.Refuse(&row.maxTime, "a spawner needs a time above 0");
    // Size is known for objects alone. Results that the object index does not find, such as
    // creatures, pass this test; whether they exist is a matter for DiceOfThings.
    for (const int id : check.DiceOfThings(row.result)) {
        const auto* spawned = check.All().objects.Find(id, check.OwnTable());
        // A spawner drops its things on single free cells.
        if (spawned && (*spawned)->sizeType > OneByOne) check.Refuse(&row.result, fmt::format("{} is not 1x1", id));
    }
}

void CheckRow(RowCheck& check, const OneOf<Raw_HouseSpec, Raw_CreatureObjectSpec> auto& row) {
    check.Needed(row.objID);
}

void CheckRow(RowCheck& check, const Raw_ObjectConsumeSpec& row) {
    check.Needed(row.objID);
    // An orb flies off in pieces, each healing a share of its amount.
    if (ChainOf(row.objID) == LifeEssenceChain && (row.orbSplitCount < 1 || row.amount < row.orbSplitCount)) {
        check.Refuse(&row.orbSplitCount, "an orb needs 1 to amount pieces");
    }
}

void CheckRow(RowCheck& check, const Raw_EggMergeSpec& row) {
    check.Needed(row.objID);
    // DiceOfThings stands first so that it runs for each row and can report its own findings, even
    // when the text turns out to be empty.
    if (std::ranges::count(check.DiceOfThings(row.result), 0) > 0 || OrEmpty(row.result).empty()) {
        check.Refuse(&row.result, "the merge yields nothing");
    }
}

void CheckRow(RowCheck& check, const Raw_NestSpec& row) {
    check.Needed(row.objID);
    check.Dice(row.eggCountRate);
    check.DiceOfThings(row.result);
}

void CheckRow(RowCheck& check, const Raw_ObjectCreationPackSpec& row) {
    check.Needed(row.objectID);
    check.DiceOfThings(row.result);
}

void CheckRow(RowCheck& check, const Raw_ObjectGrowSpec& row) {
    check.Needed(row.objectID);
    check.Needed(row.resultID);
}

void CheckRow(RowCheck& check, const Raw_ObjectUpgradeSpec& row) {
    check.Needed(row.objectID);
    check.Needed(row.upgradeResult);
}

void CheckRow(RowCheck& check, const OneOf<Raw_QuestSpec, Raw_DiamondPassQuestSpec> auto& row) {
    check.Strings(row.strIdName, row.strIdDesc);
    check.Things(row.reqUnlock);
    check.Numbers(row.groupIDs);
    if constexpr (requires { row.eventTargetID; }) check.Numbers(row.eventTargetID);
    // `row` is a const reference, so its type must be decayed before it can equal the plain row
    // type.
    if constexpr (std::is_same_v<std::decay_t<decltype(row)>, Raw_QuestSpec>) {
        if (row.qType == MiniEventQuestType) check.Refuse(&row.qType, "this kind is kept for the mini event");
    }
}

void CheckRow(RowCheck& check, const Raw_ManaStoneChestCycleSpec& row) {
    // Despite its name, chestType holds the number of a chain and is looked up as one.
    check.In(check.All().chains, "chain", &row.chestType, row.chestType);
}

void CheckRow(RowCheck& check, const Raw_DiamondPassSeasonMilestoneSpec& row) {
    check.In(check.All().passQuests, "pass quest", &row.sqID, row.sqID);
    check.Things(row.rewardID1, row.rewardID2);
}

void CheckRow(RowCheck& check, const Raw_StringTable& row) {
    // The English text is the one required here; gaps in other languages are not looked at.
    if (OrEmpty(row.English).empty()) check.Refuse(&row.English, "the text is missing");
}

void CheckRow(RowCheck& check, const Raw_DailyStoreItem& row) {
    check.Needed(row.objectID);
    check.Things(row.showlimitObjectID);
}

void CheckRow(RowCheck& check, const Raw_DailyStoreSlotSpec& row) {
    check.In(check.All().dailyItems, "daily store item", &row.itemID, row.itemID);
}

void CheckRow(RowCheck& check, const OneOf<Raw_DiamondStore, Raw_FireflyMagicBox, Raw_EventIAPSpec> auto& row) {
    check.Price(row.price);
    CheckProducts(check, row);
    check.Strings(row.strIdName, row.strIdTag);
    check.Things(row.bonusID_1, row.bonusID_2);
    if constexpr (requires { row.bonusID_3; }) check.Things(row.bonusID_3);
}

void CheckRow(RowCheck& check, const OneOf<Raw_PremiumLand, Raw_EasterEventShop, Raw_StarterPackShop,
                                           Raw_AncientTempleShop, Raw_WeeklyPass> auto& row) {
    check.Price(row.price);
    CheckProducts(check, row);
}

void CheckRow(RowCheck& check, const Raw_GachaPackShop& row) {
    check.Price(row.price);
    CheckProducts(check, row);
    for (const auto& reward : row.reward_data) {
        // Reward id 1 stands for the currency and is no thing, so looking it up would refuse a
        // valid reward.
        if (reward.reward_id != GachaCurrency) check.Thing(&row.reward_data, reward.reward_id);
    }
}

void CheckRow(RowCheck& check, const Raw_EggStore& row) {
    // In this store the row's key is itself the id of the thing for sale, where the object stores
    // keep that id in a field of its own.
    check.Needed(row.iid);
    check.Things(row.unlockobjcreatureid);
    check.Strings(row.strId);
}

void CheckRow(RowCheck& check, const OneOf<Raw_ObjectStoreSpec, Raw_CCDecoStoreSpec, Raw_CCDyeStoreSpec> auto& row) {
    check.Needed(row.oid);
    check.Strings(row.stdId);
    if constexpr (requires { row.unlockobjcreatureid; }) check.Things(row.unlockobjcreatureid);
}

// The part that land, event land and island cells have in common; each caller adds the rules of
// its own list.
void CheckCell(RowCheck& check, const auto& row) {
    check.Things(row.objectID);
    check.In(check.All().quests, "quest", &row.fixedQuestID, row.fixedQuestID);
    check.In(check.All().chests, "chest", &row.fixedChestContentsID, row.fixedChestContentsID);
}

void CheckRow(RowCheck& check, const Raw_LandData& row) {
    CheckCell(check, row);
}

// An object whose chain is not found counts as no house, which leaves the unknown id to the checks
// that look it up.
bool IsCreatureHouse(const Catalogue& all, int objectID, const Table& from) {
    const auto* chain = all.chains.Find(ChainOf(objectID), from);
    return chain && (*chain)->chainType == CreatureHouseChainType;
}

/// An island whose dead cell stands empty is laid out again at every load; land that only a merge heals needs
/// something to merge on it that more of its kind can join: no house may be dropped on an island's cells, so none can
/// join a house there, under a cloud or not.
void CheckRow(RowCheck& check, const OneOf<Raw_MissionData, Raw_BonusMissionData> auto& row) {
    CheckCell(check, row);
    // Stands before the test for clouds because it holds for clouded cells too. A cell without an
    // object is left to the rule further down.
    if (row.energy == MergeOnly && row.objectID != 0 && IsCreatureHouse(check.All(), row.objectID, check.OwnTable())) {
        return check.Refuse(&row.objectID, "only a merge heals this cell, and no house can be dropped on the island");
    }
    bool isClouded = row.isCoveredBy != 0;
    if constexpr (requires { row.unlockSequence; }) isClouded = isClouded || row.unlockSequence != 0;
    // What follows concerns dead cells in the open. Any energy but 0 and -999 counts as dead, so
    // both 5 and -1 go on. An energy of 5 then just needs an object, while -1 also needs one that
    // can merge.
    if (isClouded || row.energy == 0 || row.energy == NoCell) return;
    if (row.objectID == 0) return check.Refuse(&row.objectID, "a dead cell needs an object");
    const auto* object = check.All().objects.Find(row.objectID, check.OwnTable());
    if (row.energy == MergeOnly && object && (*object)->mergeResult == NeverMerges) {
        check.Refuse(&row.objectID, "only a merge heals this cell, and the object never merges");
    }
}

void CheckRow(RowCheck& check, const Raw_EventLandData& row) {
    CheckCell(check, row);
    check.Things(row.silhouetteObjectID);
}

void CheckRow(RowCheck& check, const Raw_CCLandData& row) {
    CheckCell(check, row);
    check.Things(row.silhouetteObjectID, row.silhouetteLeftoverObjectID);
    check.In(check.All().silhouetteChests, "silhouette chest", &row.silhouetteRewardSetIndex,
             row.silhouetteRewardSetIndex);
}

void CheckRow(RowCheck& check, const Raw_LevelTemplateObjectPoolSpec& row) {
    check.Things(row.objectID);
}

void CheckRow(RowCheck& check, const Raw_EventRewardSpec& row) {
    check.Needed(row.rwd);
}

void CheckRow(RowCheck& check, const Raw_CCSilhouetteChestSpec& row) {
    check.Strings(row.strIdDesc);
    check.Dice(row.rewardQuestIndex);
    check.DiceOfThings(row.result);
    check.ListOfThings(row.dimensionResult);
}

void CheckRow(RowCheck& check, const Raw_CCDioramaSpec& row) {
    check.Numbers(row.areaSet);
    check.ListOfThings(row.rewardContent);
}

// These lists hold pairs of key and text, so the key decides what the value must be. Sound keys
// take the name of a sound, where an empty value or 0 means silence. Keys that match none of the
// patterns are not checked at all.
void CheckRow(RowCheck& check, const OneOf<Raw_EventSettingSpec, Raw_CCSettingSpec> auto& row) {
    const std::string& key = OrEmpty(row.key);
    const std::string& value = OrEmpty(row.value);
    if (key == "EVENT_SOUND_BGM" || key == "EVENT_SOUND_AMBI") {
        const bool silent = value.empty() || value == "0";
        if (!silent && !check.All().assets.HasSound(value)) {
            check.Refuse(&row.value, fmt::format("there is no sound '{}'", value));
        }
        return;
    }

    const bool isString = key.ends_with("_STRING_ID");
    const bool isObject = key == "EVENT_LURE_OBJECT_ID" || key.starts_with("EGG_HOLDER_");
    // The patterns overlap: a key ending in _STRING_ID also ends in _ID. That does no harm, since
    // this flag merely demands a whole number, and the other two add a lookup. A value of 1200103
    // under EGG_HOLDER_1 must therefore be a number and a known thing.
    const bool isOtherNumber = key.ends_with("_ID") || key.starts_with("EVENT_CAMERA_") || key.ends_with("_PLAYTIME");
    if (!isString && !isObject && !isOtherNumber) return;
    const std::optional<int> number = Text::TryParse<int>(value);
    if (!number) return check.Refuse(&row.value, fmt::format("'{}' is not a whole number", value));
    if (isString) check.In(check.All().strings, "string", &row.value, *number);
    if (isObject) check.Thing(&row.value, *number);
}

// Runs through the row types in the order given, so problems are found list by list. The overload
// is chosen at compile time, and a type without a CheckRow does not compile.
template <class... Rows>
void CheckAll(const std::vector<Table>& tables, const Catalogue& catalogue, Problems& problems) {
    const auto checkRows = [&](const auto& rows) {
        for (const auto& row : rows) {
            RowCheck check(row, catalogue, problems);
            CheckRow(check, *row.row);
        }
    };
    (checkRows(RowsOf<Rows>(tables)), ...);
}

}  // namespace

void Check(const std::vector<Table>& tables, const Assets& assets, Problems& problems) {
    // Must come first: the checks look everything up in it, and building it already reports
    // repeated keys. It keeps a reference to `assets`, which outlives it here.
    const Catalogue catalogue(tables, assets, problems);
    // A row type is checked only if it is named here; writing a CheckRow for it is not enough.
    CheckAll<Raw_ChainSpec, Raw_ObjectGeneralSpec, Raw_CreatureChainSpec, Raw_CreatureGeneralSpec, Raw_ChestSpec,
             Raw_ObjectHarvestSpec, Raw_ObjectSpawnSpec, Raw_ObjectTapSpec, Raw_ObjectConsumeSpec, Raw_HouseSpec,
             Raw_CreatureObjectSpec, Raw_EggMergeSpec, Raw_NestSpec, Raw_ObjectCreationPackSpec, Raw_ObjectGrowSpec,
             Raw_ObjectUpgradeSpec, Raw_QuestSpec, Raw_DiamondPassQuestSpec, Raw_ManaStoneChestCycleSpec,
             Raw_DiamondPassSeasonMilestoneSpec, Raw_StringTable, Raw_DailyStoreItem, Raw_DailyStoreSlotSpec,
             Raw_DiamondStore, Raw_FireflyMagicBox, Raw_EventIAPSpec, Raw_PremiumLand, Raw_EasterEventShop,
             Raw_StarterPackShop, Raw_AncientTempleShop, Raw_WeeklyPass, Raw_GachaPackShop, Raw_EggStore,
             Raw_ObjectStoreSpec, Raw_CCDecoStoreSpec, Raw_CCDyeStoreSpec, Raw_LandData, Raw_MissionData,
             Raw_BonusMissionData, Raw_EventLandData, Raw_CCLandData, Raw_LevelTemplateObjectPoolSpec,
             Raw_EventRewardSpec, Raw_CCSilhouetteChestSpec, Raw_CCDioramaSpec, Raw_EventSettingSpec,
             Raw_CCSettingSpec>(tables, catalogue, problems);
}

}  // namespace Tables
