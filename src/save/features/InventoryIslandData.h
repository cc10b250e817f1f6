#pragma once

#include <optional>

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "save/objects/SCampObjectData.h"

/// How full the island looks; `Disable` while it cannot be used.
NAMED_ENUM(InventoryState, Disable, Empty, Collectable, Full);

/// The objects that the player has put away on the inventory island, each with its whole saved state, and how many
/// the island may hold. A stored record stays here until its object stands on a cell again, so that a record is always
/// either here or on the board.
struct InventoryIslandData {
    /// The creature power at which the island opens.
    static constexpr int RequirePower = 100;
    /// Fill percentages: up to `EmptyFill` looks empty, up to `CollectableFill` half full, above it full.
    static constexpr float EmptyFill = 30;
    static constexpr float CollectableFill = 70;

    void Clear() { *this = {}; }

    /// The number of stored objects.
    int Capacity() const;
    /// The number of distinct object ids stored.
    int ObjectCount() const { return static_cast<int>(InventoryDictionary.size()); }

    /// Stores a copy of the record, after those of its id.
    void SaveInventory(const SCampObjectData& record);
    /// The first `count` records of the id, oldest first, left stored. None when fewer are stored.
    std::optional<RecordList<SCampObjectData>> RetrieveInventory(int objectId, int count) const;
    /// Forgets one stored record, once its object is on the board. False when it is not stored.
    bool RemoveInventory(const std::shared_ptr<SCampObjectData>& record);

    /// The look for `capacity` places, online and with enough creature power.
    InventoryState GetInventoryState(int capacity) const;
    /// Turns every stored object of one chain into the fresh object of the same level in another.
    void ChangeInventoryObject(int targetChainID, int parseChainID);

    void LevelUp() { ++Level; }
    /// A never-opened inventory starts at level 1.
    void NormalizeLevel() { Level = std::max(Level, 1); }
    void SetTutorial(bool done) { CheckTutorial = done; }

    /// 0 (never opened) to the last level.
    int Level = 0;
    /// By object id, oldest first. A key stays only while its list is not empty.
    OrderedMap<int, RecordList<SCampObjectData>> InventoryDictionary;
    bool CheckTutorial = false;

    CODEC_FIELDS(Level, InventoryDictionary, CheckTutorial)

private:
    void MarkDirty() { _isDirty = true; }

    mutable int _cachedCapacity = 0;
    mutable bool _isDirty = true;
};
