/*
 * Keeps the stored objects in one list per object id, together with a total that is counted only
 * when asked for. Each method here that changes the lists marks the total dirty, and the next
 * Capacity call recounts it; code that edits the dictionary directly would leave it stale. Taking
 * an object out has two steps: RetrieveInventory hands out records that stay stored, and
 * RemoveInventory later drops each one.
 */
#include "save/features/InventoryIslandData.h"

#include <algorithm>
#include <vector>

#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"

int InventoryIslandData::Capacity() const {
    if (!_isDirty) return _cachedCapacity;
    _cachedCapacity = 0;
    for (const auto& [id, records] : InventoryDictionary) _cachedCapacity += static_cast<int>(records.size());
    _isDirty = false;
    return _cachedCapacity;
}

void InventoryIslandData::SaveInventory(const SCampObjectData& record) {
    InventoryDictionary[record.ObjectID].push_back(record.Clone());
    MarkDirty();
}

std::optional<RecordList<SCampObjectData>> InventoryIslandData::RetrieveInventory(int objectId, int count) const {
    const auto found = InventoryDictionary.find(objectId);
    if (found == InventoryDictionary.end()) {
        SRLog::LogError("InventoryIslandData: RetrieveInventory failed, objectId not found in InventoryDictionary");
        return std::nullopt;
    }
    // A negative count would reach before the start of the list. A count of 0 passes and gives an
    // empty list, which is not the same as none.
    if (count < 0 || static_cast<int>(found->second.size()) < count) {
        SRLog::LogError("InventoryIslandData: RetrieveInventory failed, not enough objects to retrieve");
        return std::nullopt;
    }
    // The new list shares the stored records instead of cloning them, which is what lets
    // RemoveInventory find them again.
    return RecordList<SCampObjectData>(found->second.begin(), found->second.begin() + count);
}

bool InventoryIslandData::RemoveInventory(const std::shared_ptr<SCampObjectData>& record) {
    if (!record) return false;
    const auto found = InventoryDictionary.find(record->ObjectID);
    if (found == InventoryDictionary.end()) return false;
    RecordList<SCampObjectData>& records = InventoryDictionary.at(record->ObjectID);
    // Compares pointers, not contents: an equal copy of a stored record is not found.
    const auto at = std::ranges::find(records, record);
    if (at == records.end()) return false;
    records.erase(at);
    // Dropping the emptied key keeps ObjectCount equal to the number of ids really stored.
    if (records.empty()) InventoryDictionary.erase(found);
    MarkDirty();
    return true;
}

InventoryState InventoryIslandData::GetInventoryState(int capacity) const {
    // In single precision and in this order, so that 3 of 10 comes out just above 30.
    const float fill = static_cast<float>(Capacity()) / static_cast<float>(capacity) * 100.0f;
    // The count is tested first because 0 of 0 places gives NaN, which fails each comparison and
    // would end as Full. Of 10 places, 7 filled is still Collectable and 8 is Full.
    if (Capacity() == 0 || fill <= EmptyFill) return InventoryState::Empty;
    if (fill <= CollectableFill) return InventoryState::Collectable;
    return InventoryState::Full;
}

void InventoryIslandData::ChangeInventoryObject(int targetChainID, int parseChainID) {
    const SpecManager& specs = Global::SpecMgr();
    std::vector<int> ids;
    // The ids are copied first, since the loop below adds and erases keys.
    for (const auto& [id, records] : InventoryDictionary) ids.push_back(id);
    for (const int id : ids) {
        const auto spec = specs.TryGetObjectSpec(id);
        if (!spec || spec->ChainID != targetChainID) continue;
        const auto parsed = specs.TryGetObjectSpec(parseChainID, spec->Level);
        // A level without a counterpart in the other chain stays stored as it is.
        if (!parsed) continue;
        const std::size_t count = InventoryDictionary[id].size();
        RecordList<SCampObjectData>& target = InventoryDictionary[parsed->ObjectID];
        for (std::size_t i = 0; i < count; ++i) target.push_back(std::make_shared<SCampObjectData>(*parsed));
        InventoryDictionary.erase(id);
        MarkDirty();
    }
}
