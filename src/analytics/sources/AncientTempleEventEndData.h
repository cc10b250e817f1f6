#pragma once

#include "base/OrderedMap.h"
#include "save/containers/RecordLists.h"

struct SCampObjectData;
struct SFloatingData;

/// The summary of a temple event that has closed: its progress, and the temple objects that the player held.
struct AncientTempleEventEndData {
    /// The chain of the temple objects.
    static constexpr int TempleChainID = 3004;

    int Version = 0;
    int Session = 0;
    int Currency = 0;
    int MaxLevel = 0;
    int Lv1Count = 0;
    int Lv2Count = 0;
    int Lv3Count = 0;
    int Lv4Count = 0;
    int Lv5Count = 0;
    int Lv6Count = 0;

    /// Counts one temple object. Levels beyond 1 to 6 have no counter but still raise `MaxLevel`.
    void SetObject(int level);
    void SetObject(int level, int count);
    /// Counts everything that the floating objects hold, then their overlapping objects up to the first one that is
    /// no temple object.
    void SetObjectFromFloatingData(const RecordList<SFloatingData>& floating);
    /// Counts the temple objects of the inventory, by object id.
    void SetObjectFromInventory(const OrderedMap<int, RecordList<SCampObjectData>>& inventory);
};
