/*
 * Gathers the lists that rows refer to into indexes, and reports repeated keys on the way. The
 * constructor builds the indexes first, then checks the keys of lists that have no index, and last
 * derives the guide objects from the finished object and chain indexes. ChainOf and LevelOf take
 * an id apart, which is how an object is led to its chain.
 */
#include "tables/Catalogue.h"

namespace Tables {
namespace {

constexpr int LevelsPerChain = 100;
constexpr int FirstCardPack = 400001;
constexpr int LastCardPack = 400005;
constexpr int EventGuideConsumeType = 16;

// Makes a separate call for each row type with the same keys, so equal keys in two different lists
// do not clash.
template <class... Rows, class... Keys>
void Unique(const std::vector<Table>& tables, Problems& problems, Keys... keys) {
    (CheckUniqueInList<Rows>(tables, problems, keys...), ...);
}

/// The keys of the lists that nothing refers to.
void CheckOtherKeys(const std::vector<Table>& tables, Problems& problems) {
    const auto id = [](const auto& row) { return row.id; };
    const auto iid = [](const auto& row) { return row.iid; };
    const auto objID = [](const auto& row) { return row.objID; };
    const auto key = [](const auto& row) { return OrEmpty(row.key); };
    const auto area = [](const auto& row) { return row.areaSeq; };
    // Joining the coordinates with a separator makes one key of two numbers and keeps (1, 12)
    // apart from (11, 2).
    const auto landCell = [](const auto& row) { return fmt::format("({}, {})", row.coordX, row.coordY); };
    const auto mission = [](const auto& row) { return row.missionKeyMissionNumber; };
    const auto islandCell = [](const auto& row) { return fmt::format("({}, {})", row.x, row.y); };

    Unique<Raw_QuestGroupCycleSpec, Raw_ManaStoneChestCycleSpec, Raw_ManaStoneSequenceSpec,
           Raw_DiamondPassSeasonMilestoneSpec>(tables, problems, id);
    Unique<Raw_DiamondStore, Raw_EggStore, Raw_FireflyMagicBox, Raw_ObjectStoreSpec, Raw_PremiumLand,
           Raw_EasterEventShop, Raw_StarterPackShop, Raw_GachaPackShop, Raw_AncientTempleShop, Raw_WeeklyPass,
           Raw_CCDecoStoreSpec, Raw_CCDyeStoreSpec, Raw_EventIAPSpec>(tables, problems, iid);
    Unique<Raw_HouseSpec, Raw_NestSpec, Raw_CreatureObjectSpec>(tables, problems, objID);
    Unique<Raw_EventSettingSpec, Raw_CCSettingSpec>(tables, problems, key);
    Unique<Raw_LandUnlockData, Raw_EventLandUnlockData, Raw_CCLandUnlockData>(tables, problems, area);
    Unique<Raw_LandData, Raw_EventLandData, Raw_CCLandData>(tables, problems, landCell);
    // The mission number goes along with the cell because each island has its own coordinates: two
    // missions may both use (0, 0).
    Unique<Raw_MissionData, Raw_BonusMissionData>(tables, problems, mission, islandCell);
    Unique<Raw_BonusMissionData>(tables, problems, mission, id);
    Unique<Raw_LevelTemplateDataSpec>(tables, problems, &Raw_LevelTemplateDataSpec::templateID, islandCell);
    Unique<Raw_LevelTemplateObjectPoolSpec>(tables, problems, &Raw_LevelTemplateObjectPoolSpec::type,
                                            &Raw_LevelTemplateObjectPoolSpec::objectID);
    Unique<Raw_DailyStoreSlotSpec>(tables, problems, &Raw_DailyStoreSlotSpec::slotSequence,
                                   &Raw_DailyStoreSlotSpec::itemID);
    Unique<Raw_EventRewardSpec>(tables, problems, &Raw_EventRewardSpec::tier);
    Unique<Raw_CCDioramaSpec>(tables, problems, &Raw_CCDioramaSpec::ID);
    Unique<Raw_Blacklist>(tables, problems, &Raw_Blacklist::uid);
}

}  // namespace

Catalogue::Catalogue(const std::vector<Table>& tables, const Assets& assets, Problems& problems)
    : assets(assets),
      chains(tables, &Raw_ChainSpec::chainID, problems),
      objects(tables, &Raw_ObjectGeneralSpec::objID, problems),
      creatureChains(tables, &Raw_CreatureChainSpec::chainID, problems),
      creatures(tables, &Raw_CreatureGeneralSpec::creatureID, problems),
      strings(tables, &Raw_StringTable::id, problems),
      chests(tables, &Raw_ChestSpec::chestID, problems),
      quests(tables, &Raw_QuestSpec::qid, problems),
      passQuests(tables, &Raw_DiamondPassQuestSpec::sqID, problems),
      dailyItems(tables, &Raw_DailyStoreItem::itemID, problems),
      silhouetteChests(tables, &Raw_CCSilhouetteChestSpec::chestID, problems),
      eggs(tables, &Raw_EggMergeSpec::objID, problems),
      harvests(tables, &Raw_ObjectHarvestSpec::objID, problems),
      taps(tables, &Raw_ObjectTapSpec::objID, problems),
      spawns(tables, &Raw_ObjectSpawnSpec::objID, problems),
      growths(tables, &Raw_ObjectGrowSpec::objectID, problems),
      consumes(tables, &Raw_ObjectConsumeSpec::objID, problems),
      packs(tables, &Raw_ObjectCreationPackSpec::objectID, problems),
      upgrades(tables, &Raw_ObjectUpgradeSpec::objectID, problems) {
    CheckOtherKeys(tables, problems);
    // Needs `objects` and `chains` complete, which the initializers above ensure. The chain is
    // looked up from the object's own table, and an object whose chain is not found is passed over
    // here; its row check reports it.
    for (const auto& object : objects.Rows()) {
        const auto* chain = chains.Find(ChainOf(object->objID), *object.table);
        if (chain && (*chain)->consumeType == EventGuideConsumeType) guides.insert(object->objID);
    }
}

bool Catalogue::HasThing(int id, const Table& from) const {
    // Objects and creatures depend on which table asks. Guides and the card packs 400001 to 400005
    // are accepted from any table.
    return objects.Find(id, from) || creatures.Find(id, from) || guides.contains(id) ||
           (id >= FirstCardPack && id <= LastCardPack);
}

// For 1200103 the leading place is 1000000; the remainder 200103 divided by 100 gives chain 2001.
// An id below 10, zero and negative ones included, gives chain 0.
int ChainOf(int id) {
    int leadingPlace = 1;
    while (id / leadingPlace >= 10) leadingPlace *= 10;
    return id % leadingPlace / LevelsPerChain;
}

// 1200103 has level 3. An id that ends in 00 has level 0, which the check of object rows refuses.
int LevelOf(int id) {
    return id % LevelsPerChain;
}

}  // namespace Tables
