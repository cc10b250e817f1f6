/*
 * Finds the objects that would merge with a pivot placed on a given cell. The search starts with
 * the pivot, takes in its equals under the footprint, then spreads from cell to neighbouring cell
 * through each object that joins. One `GroupSearch` serves a single search and gives its group
 * away at the end.
 */
#include "board/engine/merge/MergeGroup.h"

#include <algorithm>

#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "data/specs/objects/Classification.h"
#include "save/objects/SCampObjectData.h"

namespace {

template <typename Item>
bool Contains(const std::vector<Item>& items, const Item& item) {
    return std::ranges::find(items, item) != items.end();
}

/// One search for a group.
class GroupSearch {
public:
    GroupSearch(CampObjectBase& pivot, const MergeGroup::Objects& exclude) : _pivot(pivot), _exclude(exclude) {}

    MergeGroup Run(const CampCell& origin) {
        _group.members = {_pivot};
        const std::vector<CampCell*> footprint = Utils::GetCellsWithSize(origin, _pivot.ObjSize());
        for (const CampCell* cell : footprint) {
            if (!TryJoin(cell->Campobject())) continue;
            _group.overlaps = true;
            // Joining asks for the same chain and level only; stacking also asks for the same id,
            // and only on the origin cell, not elsewhere under the footprint.
            if (cell == &origin) _group.isStacked = cell->Campobject()->ObjectID() == _pivot.ObjectID();
        }
        GatherAround(footprint);
        return std::move(_group);
    }

private:
    // The refusal of objects already in the group is what ends the recursion in `GatherAround`,
    // and it lets an object covering several cells join once.
    bool TryJoin(const Handle<CampObjectBase>& object) {
        if (!object || object->ChainID() != _pivot.ChainID() || object->Level() != _pivot.Level()) return false;
        if (!MergeGroup::CanMerge(*object) || CampEngine::IsHoveringObject(*object)) return false;
        if (Contains(_group.members, object) || Contains(_exclude, object)) return false;
        _group.members.push_back(object);
        return true;
    }

    /// Dead and closed land is searched too: merging is how it is healed.
    void GatherAround(const std::vector<CampCell*>& area) {
        for (const CampCell* cell : MergeGroup::GetAdjacentCells(area)) {
            if (cell->Isdisabled() || cell->IsDeactivated()) continue;
            // Spreads only from an object that has just joined. If B touches the pivot and C
            // touches only B, C still joins, making a group of 3.
            if (TryJoin(cell->Campobject())) GatherAround(cell->Campobject()->Campcells());
        }
    }

    CampObjectBase& _pivot;
    const MergeGroup::Objects& _exclude;
    MergeGroup _group;
};

}  // namespace

bool MergeGroup::CanMerge(const CampObjectBase& object) {
    // An egg passes by having a merge behaviour, even where `IsMergeable` says no.
    const bool isEgg = object.ChainType() == eChainType::EGG && object.GetMergeBehaviour();
    if (!object.IsHasData() || !(object.IsMergeable() || isEgg)) return false;
    return !Utils::IsLockedChestType(object.ConsumeType()) || object.Data()->IsLocked;
}

MergeGroup MergeGroup::Find(CampObjectBase& pivot, const CampCell& origin, const Objects& exclude) {
    return GroupSearch(pivot, exclude).Run(origin);
}

std::vector<CampCell*> MergeGroup::GetAdjacentCells(const std::vector<CampCell*>& area) {
    std::vector<CampCell*> ring;
    for (const CampCell* cell : area) {
        for (CampCell* neighbour : Utils::GetNearCells(*cell)) {
            // Leaves out the area's own cells and repeats, so a cell beside two of them is listed
            // once, where it was first met.
            if (!Contains(area, neighbour) && !Contains(ring, neighbour)) ring.push_back(neighbour);
        }
    }
    return ring;
}
