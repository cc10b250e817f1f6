/*
 * Fills, empties and reads the object tables of the `SpecManager`. Each `Init` function stores the
 * specs made from its raw rows and sets its ready flag last. Object records are reachable in
 * several ways: by id, by chain and level, by type and level, and through the chain and egg lists.
 * `InitObjectSpec` fills these together, and `DropObjectTables` empties them together, so that
 * they agree. The `TryGet` functions only look up and change nothing.
 */
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "data/raw/ObjectRows.h"
#include "data/specs/SpecManager.h"
#include "data/specs/SpecSearch.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "data/specs/objects/ChestSpec.h"
#include "data/specs/objects/ConsumeSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/objects/ObjectUpgradeSpec.h"

void SpecManager::InitObjectSpec(const std::vector<Raw_ObjectGeneralSpec>& generalRaws,
                                 const std::vector<Raw_ChainSpec>& chainRaws) {
    // Holds pointers into `chainRaws` instead of copies, which is enough because the map does not
    // outlive the call.
    std::unordered_map<int, const Raw_ChainSpec*> chains;
    // When a chain id occurs twice, the first row counts.
    for (const Raw_ChainSpec& chain : chainRaws) chains.try_emplace(chain.chainID, &chain);

    for (const Raw_ObjectGeneralSpec& row : generalRaws) {
        // The chain is derived from the object's id. An object whose chain has no row is logged
        // and left out, and the loop goes on.
        const int chainID = Utils::ParseObjectID(row.objID).chainID;
        if (const Raw_ChainSpec* chain = ValueOr(chains, chainID)) {
            AddObjectSpecToChain(ObjectSpec::Parse(*chain, row));
        } else {
            SRLog::LogErrorFormat("[Error] 체인 id {}에 해당하는 Table_ChainSpecRow를 찾을 수 없습니다.", chainID);
        }
    }

    // Must run after the objects are stored, because it looks them up. Only the level 1 object of
    // an egg chain is listed, in the order of the chain rows; a chain without a level 1 object is
    // passed over.
    for (const Raw_ChainSpec& chain : chainRaws) {
        const auto first = TryGetObjectSpec(Utils::MakeObjectID(chain.chainID, 1));
        if (first && first->ChainType == eChainType::EGG) _listEggSpecs.push_back(first);
    }
    SetReady(ReadyFlag::ObjectSpec);
}

bool SpecManager::AddObjectSpec(const std::shared_ptr<ObjectSpec>& spec) {
    // When the main table does not take the record, the other indexes stay untouched, so they
    // never lead to an object that the table lacks.
    if (!_dicObjectSpec.Add(spec->ObjectID, spec)) return false;
    _objectsByChainAndLevel.try_emplace({spec->ChainID, spec->Level}, spec);
    // The first record wins. If two chains have the type `EGG`, the level 1 object added first
    // answers for that type and level, so the row order matters.
    _objectIDsByTypeAndLevel.try_emplace({spec->ChainType, spec->Level}, spec->ObjectID);
    return true;
}

void SpecManager::AddObjectSpecToChain(const std::shared_ptr<ObjectSpec>& spec) {
    // Only a record that was really added joins its chain's list. The list follows the order of
    // the table rows and is not sorted by level.
    if (AddObjectSpec(spec)) _dicObjectChainListSpec[spec->ChainID].push_back(spec);
}

void SpecManager::InitChainSpec(const std::vector<Raw_ChainSpec>& raws) {
    for (const Raw_ChainSpec& row : raws) {
        // A row with chain id 0 gets no record.
        if (row.chainID != 0) _dicChainSpecs.Add(row.chainID, ChainSpec::Parse(row));
    }
    SetReady(ReadyFlag::ChainSpec);
}

void SpecManager::InitHarvestBehaviourSpec(const std::vector<Raw_ObjectHarvestSpec>& raws) {
    // The member pointer names the field that serves as the key. The tables below are filled in
    // the same way.
    _dicHarvestBehaviourSpec.AddRows(raws, &HarvestBehaviourSpec::ObjectID);
    SetReady(ReadyFlag::HarvestBehaviourSpec);
}

void SpecManager::InitChargeBehaviourSpec(const std::vector<Raw_ObjectTapSpec>& raws) {
    _dicChargeBehaviourSpec.AddRows(raws, &ChargeBehaviourSpec::ObjectID);
    SetReady(ReadyFlag::ChargeBehaviourSpec);
}

void SpecManager::InitSpawnBehaviourSpec(const std::vector<Raw_ObjectSpawnSpec>& raws) {
    _dicSpawnBehaviourSpec.AddRows(raws, &SpawnBehaviourSpec::ObjectID);
    SetReady(ReadyFlag::SpawnBehaviourSpec);
}

void SpecManager::InitObjectGrowSpec(const std::vector<Raw_ObjectGrowSpec>& raws) {
    _dicObjectGrowSpec.AddRows(raws, &ObjectGrowSpec::ObjectID);
    SetReady(ReadyFlag::ObjectGrowSpec);
}

void SpecManager::InitObjectCreationPackBehaviourSpec(const std::vector<Raw_ObjectCreationPackSpec>& raws) {
    _dicObjectCreationPackBehaviourSpec.AddRows(raws, &CreationPackBehaviourSpec::ObjectID);
    SetReady(ReadyFlag::ObjectCreationPackBehaviourSpec);
}

void SpecManager::InitConsumeSpec(const std::vector<Raw_ObjectConsumeSpec>& raws) {
    _dicConsumeSpec.AddRows(raws, &ConsumeSpec::ObjectID);
    SetReady(ReadyFlag::ConsumeSpec);
}

void SpecManager::InitChestSpec(const std::vector<Raw_ChestSpec>& raws) {
    // The key is the id of the contents, not that of a board object.
    _dicChestSpec.AddRows(raws, &ChestSpec::ObjectID);
    SetReady(ReadyFlag::ChestSpec);
}

void SpecManager::InitObjectUpgradeSpec(const std::vector<Raw_ObjectUpgradeSpec>& raws) {
    _dicObjectUpgradeSpec.AddRows(raws, &ObjectUpgradeSpec::ObjectID);
    SetReady(ReadyFlag::ObjectUpgradeSpec);
}

// All object indexes have to go together. The secondary ones hold shared pointers of their own and
// are filled with `try_emplace`, so an entry left behind would keep its old record alive and block
// the new one on the next fill. Records that callers still hold stay alive until they let go.
void SpecManager::DropObjectTables() {
    _dicChainSpecs.Clear();
    _dicObjectSpec.Clear();
    _objectsByChainAndLevel.clear();
    _objectIDsByTypeAndLevel.clear();
    _dicObjectChainListSpec.clear();
    _listEggSpecs.clear();
    _dicHarvestBehaviourSpec.Clear();
    _dicChargeBehaviourSpec.Clear();
    _dicSpawnBehaviourSpec.Clear();
    _dicObjectGrowSpec.Clear();
    _dicObjectCreationPackBehaviourSpec.Clear();
    _dicConsumeSpec.Clear();
    _dicChestSpec.Clear();
    _dicObjectUpgradeSpec.Clear();
}

std::shared_ptr<ObjectSpec> SpecManager::TryGetObjectSpec(int objectId) const {
    return _dicObjectSpec.Find(objectId);
}

std::shared_ptr<ObjectSpec> SpecManager::TryGetObjectSpec(int chainID, int level) const {
    // Relies on the chain and level stored in the record, so no object id has to be composed.
    return ValueOr(_objectsByChainAndLevel, {chainID, level});
}

std::optional<int> SpecManager::TryGetObjectSpecByChainType(eChainType type, int level) const {
    // 0 stands for "not found" here and is turned into an empty optional, so 0 can't serve as a
    // real object id.
    const int objectID = ValueOr(_objectIDsByTypeAndLevel, {type, level});
    return objectID != 0 ? std::optional(objectID) : std::nullopt;
}

const SpecList<ObjectSpec>& SpecManager::TryGetObjectChainList(int chainId) const {
    // Gives a reference, with an empty list for an unknown chain. Do not keep it across
    // `DropObjectTables`, which clears the lists.
    return ValueOrEmpty(_dicObjectChainListSpec, chainId);
}

std::shared_ptr<ChainSpec> SpecManager::TryGetChainSpec(int chainID) const {
    return _dicChainSpecs.Find(chainID);
}

// The ids come in the table's own order and are not sorted here. The result is a copy, so it stays
// usable when the tables change.
std::vector<int> SpecManager::GetChainIDs() const {
    std::vector<int> ids;
    for (const auto& [id, chain] : _dicChainSpecs) ids.push_back(id);
    return ids;
}

// Flags such as `IsHarvestable` come from a different row than the behaviour records, so a set
// flag does not promise a record. Test the result for null.
std::shared_ptr<HarvestBehaviourSpec> SpecManager::TryGetHarvestBehaviourSpec(int objectId) const {
    return _dicHarvestBehaviourSpec.Find(objectId);
}

std::shared_ptr<ChargeBehaviourSpec> SpecManager::TryGetChargeBehaviourSpec(int objectId) const {
    return _dicChargeBehaviourSpec.Find(objectId);
}

std::shared_ptr<SpawnBehaviourSpec> SpecManager::TryGetSpawnBehaviourSpec(int objectId) const {
    return _dicSpawnBehaviourSpec.Find(objectId);
}

std::shared_ptr<ObjectGrowSpec> SpecManager::TryGetGrowBehaviourSpec(int objectId) const {
    return _dicObjectGrowSpec.Find(objectId);
}

std::shared_ptr<CreationPackBehaviourSpec> SpecManager::TryGetCreationPackBehaviourSpec(int objectId) const {
    return _dicObjectCreationPackBehaviourSpec.Find(objectId);
}

std::shared_ptr<ConsumeSpec> SpecManager::TryGetConsumeSpec(int objectId) const {
    return _dicConsumeSpec.Find(objectId);
}

// Expects an id from the faces of an object's `ChestID`, or the chain id in the case of a locked
// chest.
std::shared_ptr<ChestSpec> SpecManager::TryGetChestSpec(int chestId) const {
    return _dicChestSpec.Find(chestId);
}

std::shared_ptr<ObjectUpgradeSpec> SpecManager::TryGetObjectUpgradeSpec(int objectId) const {
    return _dicObjectUpgradeSpec.Find(objectId);
}

// Only the presence of a row counts, so this is true for a free upgrade as well.
bool SpecManager::HasObjectUpgradeSpec(int objectId) const {
    return _dicObjectUpgradeSpec.Contains(objectId);
}
