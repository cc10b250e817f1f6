/*
 * Loads the creature camp's raw container into the layout and the shared spec tables, then answers
 * lookups in the camp's own records. InitSubCreatureCampSpec drives the load: it builds the layout
 * first, passes each table to its Init method, and raises the camp's ready flag last. Objects and
 * chests are found by key, dioramas by searching a list.
 */
#include <algorithm>

#include "core/SRLog.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"

void SpecManager::InitSubCreatureCampSpec() {
    const auto table = RawDataManager::RawSubCCDataContainer();
    SRLog::Assert(!_creatureCampSpec, "CreatureCampSpec is already built");
    SRLog::Assert(table != nullptr, "RawSubCCDataContainer is null");
    // Repeats the asserted conditions, so that a layout already built is kept and a null table is
    // not read. With a null table the layout still exists but is empty.
    if (!_creatureCampSpec) {
        _creatureCampSpec = std::make_shared<SubCreatureCampSpec>();
        if (table) _creatureCampSpec->ParseData(*table);
    }
    // Ends without the SubCreatureCamp flag, so a camp without its table does not count as ready.
    if (!table) return;

    InitObjectSpec(table->ObjGenerals, table->ObjChains);
    InitChainSpec(table->ObjChains);
    InitCreatureObjectSpec(table->CreatureObjSpecs);
    InitHarvestBehaviourSpec(table->ObjHarvests);
    InitChargeBehaviourSpec(table->ObjTaps);
    InitSpawnBehaviourSpec(table->ObjSpawns);
    InitConsumeSpec(table->ObjConsumes);
    InitObjectCreationPackBehaviourSpec(table->ObjCreationPacks);
    InitChestSpec(table->Chests);
    InitObjectGrowSpec(table->ObjGrowSpecs);
    InitObjectUpgradeSpec(table->ObjUpgradeSpecs);
    InitQuestSpec(table->Quests);
    InitStringTable(table->StringTables);
    InitDecoStore(table->CCDecoStores);
    InitDyeStore(table->CCDyeStores);
    InitCreatureSilhouetteChestSpec(table->CCSilhouetteChests);
    InitCreatureCampDioramaSpec(table->CCDioramaSpecs);
    // Must stay last: whoever waits for this flag may then read any of the tables above.
    SetReady(ReadyFlag::SubCreatureCamp);
}

void SpecManager::InitCreatureObjectSpec(const std::vector<Raw_CreatureObjectSpec>& raws) {
    _dicCreatureObjSpecs.AddRows(raws, &SubCreatureObjSpec::ObjectID);
    SetReady(ReadyFlag::CreatureObjectSpec);
}

void SpecManager::InitCreatureSilhouetteChestSpec(const std::vector<Raw_CCSilhouetteChestSpec>& raws) {
    _dicSubCreatureSilhouetteChest.AddRows(raws, &SubCreatureSilhouetteChestSpec::ChestID);
    SetReady(ReadyFlag::CreatureSilhouetteChest);
}

void SpecManager::InitCreatureCampDioramaSpec(const std::vector<Raw_CCDioramaSpec>& raws) {
    for (const Raw_CCDioramaSpec& row : raws) {
        // Rows with an ID of 0 or less are skipped. The others are appended, so the list keeps the
        // order of the table.
        if (row.ID > 0) _dioramaSpecs.push_back(SubCreatureCampDioramaSpec::Parse(row));
    }
    SetReady(ReadyFlag::CCDioramaSpec);
}

std::shared_ptr<SubCreatureObjSpec> SpecManager::TryGetCreatureObjectSpec(int objectID) const {
    return _dicCreatureObjSpecs.Find(objectID);
}

SpecList<SubCreatureObjSpec> SpecManager::TryGetCreatureObjectSpecList() const {
    return _dicCreatureObjSpecs.ToList();
}

std::shared_ptr<SubCreatureSilhouetteChestSpec> SpecManager::TryGetCreatureSilhouetteChestSpec(int chestID) const {
    return _dicSubCreatureSilhouetteChest.Find(chestID);
}

SpecList<SubCreatureSilhouetteChestSpec> SpecManager::TryGetCreatureSilhouetteChestList() const {
    return _dicSubCreatureSilhouetteChest.ToList();
}

std::shared_ptr<SubCreatureCampDioramaSpec> SpecManager::TryGetDioramaSpec(int areaID) const {
    // The key is an area's id, not the diorama's own. With diorama 1 holding areas 3 and 4, and
    // diorama 2 holding 4 and 5, area 4 gives diorama 1 and area 5 gives diorama 2.
    return FindFirstSpec(_dioramaSpecs,
                         [areaID](const auto& diorama) { return std::ranges::count(diorama.AreaIDs, areaID) > 0; });
}

int SpecManager::TryGetDioramaAreaCount(int dioramaID) const {
    // Here the key is the diorama's own ID. An unknown one counts 0 areas, the same answer as for
    // a diorama with an empty area list.
    const auto diorama = FindFirstSpec(_dioramaSpecs, [dioramaID](const auto& spec) { return spec.ID == dioramaID; });
    return diorama ? static_cast<int>(diorama->AreaIDs.size()) : 0;
}
