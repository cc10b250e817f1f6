/*
 * Fills, serves and drops the creature, house, nest and egg merge tables of SpecManager. The
 * methods that read the raw base data set their ready flag as the last step, once the rows are in.
 * Creatures are held twice, by id and grouped by chain, and both views share the same spec
 * objects.
 */
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/SpecSearch.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/creatures/HatchingSpecs.h"
#include "data/specs/creatures/HouseSpec.h"

// Keeps only the ids. InitCreatureSpec takes the chain rows from the base data itself, so it does
// not depend on this having run.
void SpecManager::InitCreatureChainSpec(const std::vector<Raw_CreatureChainSpec>& creatureRaws) {
    for (const Raw_CreatureChainSpec& row : creatureRaws) _listCreatureChain.insert(row.chainID);
}

void SpecManager::InitCreatureSpec() {
    const auto base = RawDataManager::RawBaseData();
    for (const Raw_CreatureGeneralSpec& row : base->listCrtGeneral) {
        // The chain is read out of the creature id, which links the two tables.
        const int chainID = Utils::ParseObjectID(row.creatureID).chainID;
        const Raw_CreatureChainSpec* chain = FindRow(base->listCrtChain, &Raw_CreatureChainSpec::chainID, chainID);
        if (!chain) {
            SRLog::LogErrorFormat("[Error] 체인 id {}에 해당하는 Table_CreatureChainSpecRow 찾을 수 없습니다.",
                                  chainID);
            // A creature without a chain row is left out; the rest still load.
            continue;
        }
        const auto spec = CreatureSpec::Parse(*chain, row);
        // The chain list takes only what the id table accepted, so a refused duplicate appears in
        // neither. Nothing is sorted: a chain's creatures stand in the order of their rows.
        if (_dicCreatureSpec.Add(spec->CreatureID, spec)) _dicCreatureChainListSpec[chainID].push_back(spec);
    }
    SetReady(ReadyFlag::CreatureSpec);
}

void SpecManager::InitHouseSpec() {
    _dicHouseSpec.AddRows(RawDataManager::RawBaseData()->listHouse, &HouseSpec::ObjectID);
    SetReady(ReadyFlag::HouseSpec);
}

void SpecManager::InitNestSpec() {
    _dicNestSpec.AddRows(RawDataManager::RawBaseData()->listNest, &NestSpec::ObjectID);
    SetReady(ReadyFlag::NestSpec);
}

void SpecManager::InitEggMergeSpec() {
    _dicEggMergeSpec.AddRows(RawDataManager::RawBaseData()->listEgg, &EggMergeSpec::ObjectID);
    SetReady(ReadyFlag::EggMergeSpec);
}

void SpecManager::DropCreatureTables() {
    _listCreatureChain.clear();
    _dicCreatureSpec.Clear();
    _dicCreatureChainListSpec.clear();
    _dicHouseSpec.Clear();
    _dicNestSpec.Clear();
    _dicEggMergeSpec.Clear();
}

std::shared_ptr<CreatureSpec> SpecManager::TryGetCreatureSpec(int creatureID) const {
    return _dicCreatureSpec.Find(creatureID);
}

// Returns a reference, not a copy, so a list obtained here must not be used after
// DropCreatureTables.
const SpecList<CreatureSpec>& SpecManager::TryGetCreatureChainList(int chainId) const {
    return ValueOrEmpty(_dicCreatureChainListSpec, chainId);
}

// The limit is inclusive: chain 9999 is listed, 10000 is not. Chains above it can still be looked
// up through TryGetCreatureChainList.
std::vector<int> SpecManager::GetCreatureChainIDs() const {
    constexpr int HighestListedChain = 9999;
    std::vector<int> ids;
    for (const int id : _listCreatureChain) {
        if (id <= HighestListedChain) ids.push_back(id);
    }
    return ids;
}

std::shared_ptr<HouseSpec> SpecManager::TryGetHouseSpec(int objectId) const {
    return _dicHouseSpec.Find(objectId);
}

std::shared_ptr<NestSpec> SpecManager::TryGetNestSpec(int objectId) const {
    return _dicNestSpec.Find(objectId);
}

std::shared_ptr<EggMergeSpec> SpecManager::TryGetEggMergeSpec(int objectId) const {
    return _dicEggMergeSpec.Find(objectId);
}
