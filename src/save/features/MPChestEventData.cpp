/*
 * Finds or makes the progress record of one chest event version, going from kind to list to
 * record.
 */
#include "save/features/MPChestEventData.h"

std::shared_ptr<ChestEventUserData> MPChestEventData::GetChestEventUserData(ChestEventType type, int version,
                                                                            bool isCreate) {
    // Looks up without inserting, so a query with `isCreate` unset leaves the save unchanged. A
    // null list or record counts as missing.
    if (const auto* list = FindValue(ChestData, type); list && *list) {
        if (const auto* record = FindValue((*list)->EventUserData, version); record && *record) return *record;
    }
    return isCreate ? CreateChestEventUserData(type, version) : nullptr;
}

std::shared_ptr<ChestEventUserData> MPChestEventData::CreateChestEventUserData(ChestEventType type, int version) {
    auto& list = ChestData[type];
    if (!list) list = std::make_shared<ChestEventList>();
    auto record = std::make_shared<ChestEventUserData>();
    record->Version = version;
    record->Type = type;
    // Replaces any record already there, so calling this directly discards that version's
    // progress.
    list->EventUserData[version] = record;
    return record;
}

void MPChestEventData::Clear() {
    for (auto entry = ChestData.begin(); entry != ChestData.end(); ++entry) {
        if (entry->second) entry.value()->EventUserData.clear();
    }
    ChestData.clear();
}
