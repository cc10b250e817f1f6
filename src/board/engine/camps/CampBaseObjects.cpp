/*
 * Looks up what stands on a camp's cells, by object ID, chain, level or house, reading the cells
 * row by row and keeping no state of its own. Object lists and counts come from one per-cell
 * collector, so a large object appears once for each cell that it covers, and some of the lists
 * then drop the repeats. The house queries share one gathering step and choose from its result by
 * a strict comparison or a first match, so the earlier house wins. The last two functions also
 * change things: they send a waiting creature out of its house.
 */
#include <algorithm>

#include "base/Random.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/camps/CampBase.h"
#include "board/objects/CampObjectBase.h"
#include "core/SRLog.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "save/camps/CampCellData.h"
#include "save/objects/SCampObjectData.h"

namespace {

using Match = std::function<bool(const CampObjectBase&)>;

// An object without data counts as no statue, so the searches that leave statues out can still
// return it.
bool IsStatue(const CampObjectBase& object) {
    return object.Data() && object.Data()->IsStatuObj;
}

// Level 0 is a wildcard only where this helper is used. GetObject and CountObject by chain compare
// the level directly, so 0 there matches only objects whose level is 0.
bool HasLevel(const CampObjectBase& object, int level) {
    return level == 0 || object.Level() == level;
}

/// Drops the later meetings of an object that covers several cells.
CampObjectList Distinct(const CampObjectList& objects) {
    CampObjectList distinct;
    for (const Handle<CampObjectBase>& object : objects) {
        // Keeps the first meeting, so the list stays in grid order: a wide object A on two cells
        // followed by B arrives as A, A, B and leaves as A, B. The linear search makes the cost
        // grow with the square of the list.
        if (std::ranges::find(distinct, object) == distinct.end()) distinct.push_back(object);
    }
    return distinct;
}

}  // namespace

CellList CampBase::TryGetSameObjectIDCells(int objectID) const {
    return OccupiedCellsWhere([objectID](const CampCell& cell, const CampObjectBase& object) {
        return object.ObjectID() == objectID && !cell.IsDeactivated();
    });
}

CellList CampBase::TryGetSameChainCells(int chainID) const {
    return OccupiedCellsWhere([chainID](const CampCell& cell, const CampObjectBase& object) {
        return object.ChainID() == chainID && !cell.IsDeactivated();
    });
}

CampCell* CampBase::GetRandomHavestableCell() const {
    const CellList cells = TryGetAllHarvestableObject();
    // The empty check has to come first, since an empty list has no valid index to draw.
    return cells.empty() ? nullptr : cells[Random::Range(0, static_cast<int>(cells.size()))];
}

CellList CampBase::TryGetAllHarvestableObject() const {
    return CellsWhere([](const CampCell& cell) { return cell.IsObjectHarvestable(); });
}

Handle<CampObjectBase> CampBase::TryGetLowestAreaNumberQuestStatue() const {
    Handle<CampObjectBase> lowest;
    int lowestArea = 0;
    for (const CampCell* cell : _arrayCells) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (!object || object->ChainType() != eChainType::EVENT_FORGOTTEN_STATUE) continue;
        if (cell->IsRequiredHeal() || cell->Isdisabled() || cell->IsDeactivated()) continue;
        // A cell without a record counts as area 0, so its statue goes ahead of those in higher
        // areas.
        const int area = cell->Celldata() ? cell->Celldata()->Areaid() : 0;
        // The null test lets the first statue in whatever its area. After that only a strictly
        // lower area replaces it, so areas 5, 3, 3 give the second statue.
        if (!lowest || area < lowestArea) {
            lowest = object;
            lowestArea = area;
        }
    }
    return lowest;
}

Handle<CampObjectBase> CampBase::GetObjectWithOutStatue(int objectID) const {
    for (const CampCell* cell : _arrayCells) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (object && !cell->Isclosed() && !IsStatue(*object) && object->ObjectID() == objectID) return object;
    }
    return nullptr;
}

bool CampBase::IsObjectExistsWithOutStatue(int objectID) const {
    return static_cast<bool>(GetObjectWithOutStatue(objectID));
}

Handle<CampObjectBase> CampBase::GetObject(int objectID, bool activeCellOnly) const {
    for (const CampCell* cell : _arrayCells) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        // Without activeCellOnly, objects on closed cells are found too. Deactivation is not
        // tested in either case, and statues are included.
        if (object && !(activeCellOnly && cell->Isclosed()) && object->ObjectID() == objectID) return object;
    }
    return nullptr;
}

bool CampBase::IsObjectExists(int objectID, bool activeCellOnly) const {
    return static_cast<bool>(GetObject(objectID, activeCellOnly));
}

// The type of the second argument picks the overload: an int lands here as a level, a bool goes to
// the search by object ID. Passing 0 or 1 as the flag would therefore search for a chain instead.
Handle<CampObjectBase> CampBase::GetObject(int chainID, int level) const {
    for (const CampCell* cell : _arrayCells) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (object && object->ChainID() == chainID && object->Level() == level) return object;
    }
    return nullptr;
}

CampObjectList CampBase::GetAllCampObjects() const {
    return Distinct(GetAllObjectsPerCell([](const CampCell&, const CampObjectBase&) { return true; }));
}

CampObjectList CampBase::GetAllObjects(int chainID, int level) const {
    return GetAllObjects(
        [=](const CampObjectBase& object) { return object.ChainID() == chainID && HasLevel(object, level); });
}

CampObjectList CampBase::GetAllObjects(const Match& match) const {
    // The wrapper holds match by reference, which works because the list is complete before this
    // call returns.
    return Distinct(GetAllObjectsPerCell([&](const CampCell&, const CampObjectBase& object) { return match(object); }));
}

// Unlike the overload that takes a chain ID, this one keeps repeats: a 2 by 2 object is returned
// four times, so a caller that acts once per object must drop them itself.
CampObjectList CampBase::GetAllObjects(eChainType chainType, int level) const {
    return GetAllObjectsPerCell([=](const CampCell&, const CampObjectBase& object) {
        return object.ChainType() == chainType && HasLevel(object, level);
    });
}

CampObjectList CampBase::GetObjectList(int chainID) const {
    return GetAllObjectsPerCell(
        [=](const CampCell&, const CampObjectBase& object) { return object.ChainID() == chainID; });
}

CampObjectList CampBase::GetObjectList(eChainType chainType) const {
    return GetAllObjectsPerCell(
        [=](const CampCell&, const CampObjectBase& object) { return object.ChainType() == chainType; });
}

CampObjectList CampBase::GetRainedObjects() const {
    return GetAllObjectsPerCell([](const CampCell& cell, const CampObjectBase&) { return !cell.Isclosed(); });
}

int CampBase::CountObject(int objectID) const {
    return static_cast<int>(GetAllObjectsPerCell([=](const CampCell&, const CampObjectBase& object) {
                                return object.ObjectID() == objectID;
                            }).size());
}

int CampBase::CountObject(int chainID, int level) const {
    return static_cast<int>(GetAllObjectsPerCell([=](const CampCell&, const CampObjectBase& object) {
                                return object.ChainID() == chainID && object.Level() == level;
                            }).size());
}

int CampBase::CountObjectMoreThanEqualtoLevel(int chainID, int level) const {
    return static_cast<int>(GetAllObjectsPerCell([=](const CampCell&, const CampObjectBase& object) {
                                return object.ChainID() == chainID && object.Level() >= level;
                            }).size());
}

int CampBase::GetLifeEssenceCount() const {
    return static_cast<int>(GetAllObjectsPerCell([](const CampCell& cell, const CampObjectBase& object) {
                                return !cell.IsLocked() && object.ChainType() == eChainType::LIFE_ESSENCE;
                            }).size());
}

CampObjectList CampBase::GetAllObjectsPerCell(
    const std::function<bool(const CampCell&, const CampObjectBase&)>& match) const {
    CampObjectList objects;
    // OccupiedCellsWhere passes over cells without an occupant, so each handle pushed here refers
    // to an object.
    for (const CampCell* cell : OccupiedCellsWhere(match)) objects.push_back(cell->Campobject());
    return objects;
}

std::vector<Handle<CreatureHouse>> CampBase::TryGetAllCreatureHouse(int creatureChainID) const {
    // The argument is a creature's chain, not a house's. AnyCreatureChain accepts whatever
    // IsCreatureHouseChain does, ID_CHAIN_FRIEND_NIGHT accepts only NPC houses, and any other
    // value accepts only CREATURE_HOUSE, with no check that such a chain exists.
    const auto takes = [creatureChainID](eChainType type) {
        if (creatureChainID == AnyCreatureChain) return IsCreatureHouseChain(type);
        if (creatureChainID == CreatureSpec::ID_CHAIN_FRIEND_NIGHT) return type == eChainType::NPC_CREATURE_HOUSE;
        return type == eChainType::CREATURE_HOUSE;
    };
    std::vector<Handle<CreatureHouse>> houses;
    for (const CampCell* cell : _arrayCells) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (!object || cell->IsLocked() || !takes(object->ChainType())) continue;
        // An object with a house's chain type that is not a CreatureHouse is left out here, so the
        // callers can use each handle without a null test.
        if (const Handle<CreatureHouse> house = object.As<CreatureHouse>()) houses.push_back(house);
    }
    return houses;
}

Handle<CreatureHouse> CampBase::TryGetMostSleepHouse() const {
    Handle<CreatureHouse> most;
    for (const Handle<CreatureHouse>& house : TryGetAllCreatureHouse()) {
        // The first house is taken whatever its count, so a house comes back even when nobody
        // sleeps, and null means that there was no house. Counts of 2, 5, 5 give the second one. A
        // house listed twice cannot change the result.
        if (!most || house->InSleepingCount() > most->InSleepingCount()) most = house;
    }
    return most;
}

Handle<CreatureHouse> CampBase::TryGetMostLessSleepHouse(int creatureChainID) const {
    Handle<CreatureHouse> least;
    for (const Handle<CreatureHouse>& house : TryGetAllCreatureHouse(creatureChainID)) {
        if (!least || house->InSleepingCount() < least->InSleepingCount()) least = house;
    }
    return least;
}

Handle<CreatureHouse> CampBase::TryGetHouseByUID(int houseUID) const {
    for (const Handle<CreatureHouse>& house : TryGetAllCreatureHouse()) {
        if (house->Data() && house->Data()->UID == houseUID) return house;
    }
    return nullptr;
}

void CampBase::StopWaitingHighestLVCreature() {
    Handle<CreatureHouse> highest;
    int highestLevel = 0;
    for (const Handle<CreatureHouse>& house : TryGetAllCreatureHouse()) {
        const std::optional<int> level = house->GetHighestWaitingLevel();
        // A house that reports no level is skipped. The null test admits the first level found,
        // even one of 0 or less, which a comparison with the initial 0 would reject.
        if (level && (!highest || *level > highestLevel)) {
            highest = house;
            highestLevel = *level;
        }
    }
    if (highest) highest->GoOutHighestLvCreature();
}

void CampBase::StopWaitingCreature(const Handle<RoruzeBase>& target) {
    if (!target) {
        SRLog::LogError("Target creature is null");
        return;
    }
    const std::vector<Handle<CreatureHouse>> houses = TryGetAllCreatureHouse();
    // Without houses the call ends silently; the error at the end is kept for a creature that none
    // of the houses held.
    if (houses.empty()) return;
    for (const Handle<CreatureHouse>& house : houses) {
        // Removal doubles as the search: false moves on to the next house, and the first success
        // ends the loop.
        if (!house->RemoveWaitingCreature(*target)) continue;
        // Stamina is only ever lowered here: 120 with a maximum of 100 becomes 100, while 60
        // stays. This comes before OnGoOut, so that call meets the capped value.
        if (target->Spec() && target->GetCurrentStemina() > target->Spec()->MaxStamina) {
            target->SetStamina(target->Spec()->MaxStamina);
        }
        target->OnGoOut();
        return;
    }
    SRLog::LogErrorFormat("Not found {} at house", target->Object().Name());
}
