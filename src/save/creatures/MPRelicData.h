#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/OrderedMap.h"
#include "save/containers/ContainerBase.h"

struct RelicItemData;

/// A relic that the player owns.
struct SRelicData : SerializeDataBase, Cloneable<SRelicData> {
    SRelicData() = default;
    explicit SRelicData(const RelicItemData& data);

    std::string ToString() const override;
    void Clear() override { *this = {}; }

    int RelicID = 0;
    /// The creature chain that it is made for.
    int CreatureID = 0;
    /// The chain that wears it, or 0.
    int EquippedCreatureChain = 0;

    CODEC_FIELDS(RelicID, CreatureID, EquippedCreatureChain)
};

/// The player's relics, and which creature chain wears which.
struct MPRelicData : Cloneable<MPRelicData> {
    void Clear() { *this = {}; }

    /// A relic that is owned already keeps its record.
    void AddRelic(const RelicItemData& data);
    void AddRelic(std::shared_ptr<SRelicData> data);
    /// Also clears the record, if its relic was owned.
    void RemoveRelic(std::shared_ptr<SRelicData> data);
    int RelicCount() const { return static_cast<int>(RelicDatas.size()); }

    bool IsEquippedRelic(int relicID) const;
    /// The relic that the chain wears.
    std::optional<int> IsEquippedCreature(int creatureChainID) const;
    bool CheckCreatureRelicEquipped(int creatureChainID) const;
    void EquipRelic(int creatureChainID, int relicID);
    void UnequipRelic(int creatureChainID);

    /// Notes that the chain's relic notice has been seen.
    void ShowRelicInfo(int creatureChainID) { RedDot[creatureChainID] = 1; }
    bool IsNewRelic(int creatureChainID) const { return !RedDot.contains(creatureChainID); }

    /// By relic id.
    OrderedMap<int, std::shared_ptr<SRelicData>> RelicDatas;
    /// The relic of each creature chain; 0 once it is taken off.
    OrderedMap<int, int> EquippedRelic;
    OrderedMap<int, int> RedDot;

    CODEC_FIELDS(RelicDatas, EquippedRelic, RedDot)
};
