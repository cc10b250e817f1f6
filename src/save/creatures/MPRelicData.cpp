/*
 * Keeps relics by id and records who wears them in two places: the relic's EquippedCreatureChain
 * and the EquippedRelic map from creature chain to relic id. In both, 0 means none. EquipRelic and
 * UnequipRelic update the two sides together.
 */
#include "save/creatures/MPRelicData.h"

#include <fmt/format.h>

#include "save/creatures/RelicItemData.h"

SRelicData::SRelicData(const RelicItemData& data) : RelicID(data.ObjectID), CreatureID(data.TargetChainID) {}

std::string SRelicData::ToString() const {
    return fmt::format("ID : {}, Target : {}, EquippedCreatureChain : {}", RelicID, CreatureID, EquippedCreatureChain);
}

void MPRelicData::AddRelic(const RelicItemData& data) {
    AddRelic(std::make_shared<SRelicData>(data));
}

void MPRelicData::AddRelic(std::shared_ptr<SRelicData> data) {
    // Read before the pointer is moved, so the key does not depend on it.
    const int relicID = data->RelicID;
    // An id that is already present keeps its record, and the new one is dropped.
    RelicDatas.try_emplace(relicID, std::move(data));
}

void MPRelicData::RemoveRelic(std::shared_ptr<SRelicData> data) {
    // The pointer taken by value keeps the record alive after the map releases it, so it can still
    // be cleared.
    if (RelicDatas.erase(data->RelicID) > 0) data->Clear();
}

bool MPRelicData::IsEquippedRelic(int relicID) const {
    const auto relic = ValueOr(RelicDatas, relicID);
    return relic && relic->EquippedCreatureChain != 0;
}

std::optional<int> MPRelicData::IsEquippedCreature(int creatureChainID) const {
    // A creature without an entry and one whose entry was set back to 0 both count as wearing
    // nothing.
    const int relicID = ValueOr(EquippedRelic, creatureChainID);
    return relicID != 0 ? std::optional(relicID) : std::nullopt;
}

bool MPRelicData::CheckCreatureRelicEquipped(int creatureChainID) const {
    return IsEquippedCreature(creatureChainID).has_value();
}

void MPRelicData::EquipRelic(int creatureChainID, int relicID) {
    // Must come first, while the map still names the old relic. If creature 5 wears 11 and gets
    // 12, relic 11 goes back to 0 before the entry for 5 becomes 12.
    UnequipRelic(creatureChainID);
    if (const auto relic = ValueOr(RelicDatas, relicID)) relic->EquippedCreatureChain = creatureChainID;
    EquippedRelic[creatureChainID] = relicID;
}

void MPRelicData::UnequipRelic(int creatureChainID) {
    const std::optional<int> worn = IsEquippedCreature(creatureChainID);
    if (!worn) return;
    if (const auto relic = ValueOr(RelicDatas, *worn)) relic->EquippedCreatureChain = 0;
    EquippedRelic[creatureChainID] = 0;
}
