/*
 * Keeps daily snapshots of _specification in the preferences and brings the newest back on load.
 * SPECIFICATION_REF lists the days, and each day's snapshot has a key of its own. The plain
 * SPECIFICATION key acts as a switch: while it exists, loading ignores the snapshots and rebuilds
 * from the containers.
 */
#include <algorithm>

#include "base/codec/Codec.h"
#include "base/text/Base64.h"
#include "core/PlayerPrefsManager.h"
#include "save/DataManager.h"
#include "save/containers/StoredForm.h"
#include "save/creatures/MPCreature.h"
#include "save/logs/MPSpecification.h"
#include "save/objects/MPCampObject.h"

namespace {

using PlayerPrefsManager::SPECIFICATION;
using PlayerPrefsManager::SPECIFICATION_REF;

constexpr std::size_t KeptSnapshots = 3;

std::string KeyOf(const std::string& date) {
    return "specification_" + date;
}

/// The days that have a snapshot, as "yyyyMMdd"; none when the list is missing or damaged.
std::vector<std::string> SnapshotDates() {
    try {
        return Codec::FromJsonText<std::vector<std::string>>(PlayerPrefsManager::GetString(SPECIFICATION_REF));
    } catch (const Codec::Error&) {
        return {};
    }
}

std::optional<Bytes> StoredBytes(std::string_view key) {
    std::optional<Bytes> bytes = Base64::TryDecode(PlayerPrefsManager::GetString(key));
    // Empty bytes count as missing, so callers never get an entry without content.
    return bytes && !bytes->empty() ? bytes : std::nullopt;
}

/// Null when it is missing or damaged.
std::shared_ptr<MPSpecification> ReadSnapshot(const std::string& date) {
    try {
        const std::optional<Bytes> bytes = StoredBytes(KeyOf(date));
        return bytes ? StoredForm::Deserialize<MPSpecification>(*bytes) : nullptr;
    } catch (const Codec::Error&) {
        return nullptr;
    }
}

}  // namespace

void DataManager::SaveSpecification() const {
    std::vector<std::string> dates = SnapshotDates();
    // With no days listed, the first snapshot is about to be written, and this key would make
    // LoadLatestSpecification ignore it.
    if (dates.empty()) PlayerPrefsManager::DeleteKey(SPECIFICATION);

    const std::string today = DateTime::UtcNow().ToString("yyyyMMdd");
    PlayerPrefsManager::SetString(KeyOf(today), Base64::Encode(StoredForm::Serialize(*_specification)));
    // A later save on the same day has just overwritten the snapshot, and the list already names
    // the day.
    if (std::ranges::find(dates, today) != dates.end()) return;

    dates.push_back(today);
    // As yyyyMMdd, text order is date order, so the front is the oldest day. A fourth day pushes
    // out one.
    if (dates.size() > KeptSnapshots) std::ranges::sort(dates);
    while (dates.size() > KeptSnapshots) {
        PlayerPrefsManager::DeleteKey(KeyOf(dates.front()));
        dates.erase(dates.begin());
    }
    PlayerPrefsManager::SetString(SPECIFICATION_REF, Codec::ToJsonText(dates));
}

void DataManager::LoadLatestSpecification() {
    const std::vector<std::string> dates = SnapshotDates();
    const bool hasSnapshot = !dates.empty() && !PlayerPrefsManager::HasKey(SPECIFICATION);
    // The maximum needs a list that is not empty, which hasSnapshot ensures. If the newest
    // snapshot is unreadable, older ones are not tried and the rebuild takes over.
    if (auto snapshot = hasSnapshot ? ReadSnapshot(std::ranges::max(dates)) : nullptr) {
        _specification = std::move(snapshot);
    } else {
        RebuildSpecification();
    }
}

// Adds one entry per record, so three objects with the same ObjectID add it three times. A
// container that is not loaded is skipped.
void DataManager::RebuildSpecification() {
    _specification->Clear();
    if (_campObjectData) {
        for (const auto& object : _campObjectData->Datas) _specification->Add(object->ObjectID);
    }
    if (_creatureData) {
        for (const auto& creature : _creatureData->Datas) _specification->Add(creature->CreatureID);
    }
}

OrderedMap<std::string, Bytes> DataManager::GetAllSpecificationJson() const {
    OrderedMap<std::string, Bytes> snapshots;
    for (const std::string& date : SnapshotDates()) {
        // Days whose snapshot cannot be read are left out, so there may be fewer entries than
        // days.
        if (const auto snapshot = ReadSnapshot(date)) snapshots[KeyOf(date)] = ToBytes(Codec::ToJsonText(*snapshot));
    }
    return snapshots;
}

OrderedMap<std::string, Bytes> DataManager::GetAllSpecificationBytes() const {
    std::vector<std::string> keys;
    std::ranges::transform(SnapshotDates(), std::back_inserter(keys), KeyOf);
    if (keys.empty()) keys.emplace_back(SPECIFICATION);

    OrderedMap<std::string, Bytes> snapshots;
    for (const std::string& key : keys) {
        // The bytes are not parsed, so a snapshot that GetAllSpecificationJson drops as unreadable
        // can still appear here.
        if (std::optional<Bytes> bytes = StoredBytes(key)) snapshots[key] = std::move(*bytes);
    }
    return snapshots;
}
