/*
 * Tallies temple objects by level from the player's floating objects and inventory. Both readers
 * look up each object's design, keep those of the temple chain, and end in SetObject(level), which
 * does the counting. The counters only add up, so reading the same source twice into one summary
 * counts its objects twice.
 */
#include "analytics/sources/AncientTempleEventEndData.h"

#include <algorithm>

#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "save/objects/SFloatingData.h"

namespace {

/// The design of a temple object, or null for any other object.
std::shared_ptr<ObjectSpec> TempleObjectSpec(const SCampObjectData* object) {
    if (!object) return nullptr;
    auto spec = Global::SpecMgr().TryGetObjectSpec(object->ObjectID);
    return spec && spec->ChainID == AncientTempleEventEndData::TempleChainID ? spec : nullptr;
}

}  // namespace

void AncientTempleEventEndData::SetObject(int level) {
    switch (level) {
        case 1: ++Lv1Count; break;
        case 2: ++Lv2Count; break;
        case 3: ++Lv3Count; break;
        case 4: ++Lv4Count; break;
        case 5: ++Lv5Count; break;
        case 6: ++Lv6Count; break;
        default: break;
    }
    // Stands outside the switch so that level 7, which has no counter, still raises the maximum.
    MaxLevel = std::max(MaxLevel, level);
}

void AncientTempleEventEndData::SetObject(int level, int count) {
    // A count of 0 runs no step, so an empty inventory list does not raise MaxLevel either.
    for (int i = 0; i < count; ++i) SetObject(level);
}

void AncientTempleEventEndData::SetObjectFromFloatingData(const RecordList<SFloatingData>& floating) {
    for (const auto& bubble : floating) {
        if (!bubble) continue;
        for (const auto& held : bubble->ObjectDatas) {
            if (const auto spec = TempleObjectSpec(held.get())) SetObject(spec->Level);
        }
        for (const auto& overlapping : bubble->OverlappingData) {
            const auto spec = TempleObjectSpec(overlapping.get());
            // Ends this bubble's overlapping list only, also on a null entry: temple, other,
            // temple counts one. The held objects above are merely skipped instead.
            if (!spec) break;
            SetObject(spec->Level);
        }
    }
}

void AncientTempleEventEndData::SetObjectFromInventory(const OrderedMap<int, RecordList<SCampObjectData>>& inventory) {
    for (const auto& [objectID, stored] : inventory) {
        const auto spec = Global::SpecMgr().TryGetObjectSpec(objectID);
        if (!spec || spec->ChainID != TempleChainID) continue;
        // The list's size is the count, and its entries are not looked at: three stored objects of
        // level 2 add 3 to Lv2Count.
        SetObject(spec->Level, static_cast<int>(stored.size()));
    }
}
