#pragma once

#include "base/OrderedMap.h"
#include "save/objects/SCampObjectData.h"

/// The objects that the player has put away on the inventory island.
struct InventoryIslandData {
    void Clear() { *this = {}; }

    // TODO(rewards): storing, retrieving and the capacity.

    int Level = 0;
    /// By object id, oldest first.
    OrderedMap<int, RecordList<SCampObjectData>> InventoryDictionary;
    bool CheckTutorial = false;

    CODEC_FIELDS(Level, InventoryDictionary, CheckTutorial)
};
