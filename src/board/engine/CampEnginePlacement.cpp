/*
 * Makes objects and puts them on the board, and answers queries about those already there. A
 * placement looks for a cell, attaches the object to it and only then moves the picture; where no
 * cell is found or the attach is refused, most paths hand the object to Bubble, so it floats
 * instead. The results tell the caller which of the two happened, though some give null for a
 * floating object as well as for one that was not made. The placements need a built camp, while
 * the queries at the end answer with null, false or an empty list without one.
 */
#include <array>
#include <stdexcept>

#include "base/Random.h"
#include "board/creatures/CreatureHouse.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/CampBase.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"

// Every object that is made here ends on a cell or in a bubble: a made object is never lost.

namespace {

// These radii go to SpawnExceptionMakeBubble. A refused ordinary attach uses the small one of 10,
// which keeps the bubble by its cell, and a refused forced attach uses 100.
constexpr float ShopBubbleRadius = 50;
constexpr float GuaranteedBubbleRadius = 100;
constexpr float OccupiedCellBubbleRadius = 10;
/// Objects from the shop appear this far above their cell and drop onto it.
constexpr float DropHeight = 20;
/// When a bought house finds no room, the lowest object of the first of these chains on the board makes way.
constexpr std::array DisplacementChains{1103, 1001, 2001, 2011, 2021, 2101};

CampBase& Camp() {
    CampBase* camp = CampEngine::GetCamp();
    // The placements cannot go on without a camp, so this throws; code that may run without one
    // has to ask GetCamp and test for null.
    if (!camp) throw std::logic_error("No camp is built");
    return *camp;
}

/// The cell of the house with the fewest sleepers, else the camp's first cell.
CampCell* HousePivot() {
    if (const auto house = Camp().TryGetMostLessSleepHouse()) {
        // A house that stands on no cell cannot serve as a pivot, so the search then falls through
        // to cell (0, 0).
        if (CampCell* cell = house->Campcell()) return cell;
    }
    return CampEngine::GetCampCell(0, 0);
}

/// Where a shop's object floats when it finds no room: before the camera in the event camp, else at the pivot.
std::optional<Vec3> ShopBubblePlace(const CampCell* pivot) {
    // In the event camp the camera's place wins even when there is a pivot. Elsewhere a null pivot
    // leaves the bubble without a place.
    if (CampEngine::CurrentCampType() == eCampType::EVENT) return CampEngine::MainCameraPosition();
    if (pivot) return pivot->DisplayPos();
    return std::nullopt;
}

void Bubble(const Handle<CampObjectBase>& object, float radius, std::optional<Vec3> place) {
    CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(object, radius, place);
}

void DropFromAbove(CampObjectBase& object, const CampCell& cell) {
    // Snaps onto the cell first, because the next line raises the position it reads. Height and
    // depth rise by the same 20, as the board takes depth from height: an object refreshed to y
    // 122 starts at 142 in both.
    object.RefreshPosition();
    object.Object().SetLocalPosition(object.Object().LocalPosition() + Vec3{0, DropHeight, DropHeight});
    object.SetMoveTo(cell.DisplayPos());
}

/// Finds room for the object near the pivot and drops it there. False when it found none.
bool TryDropNear(CampObjectBase& object, const CampCell* pivot, eAttachType attachType) {
    CampCell* cell = Camp().TryGetNearlistEmptyCellWithSize(pivot, object.ObjSize(), false, false);
    // Nothing has been moved when this returns false, so the caller still has to find the object a
    // place, usually a bubble. Room is made among the floating objects only after a landing.
    if (!cell || !object.TryForceAttachToCampCell(cell, attachType)) return false;
    DropFromAbove(object, *cell);
    CampEngine::Mod_FloatingObjectMgr().MakeRoomFor(&object);
    return true;
}

/// Drops the object near the pivot; without room it floats where a shop's object does. Whether it stands on a cell.
bool DropNearOrBubble(const Handle<CampObjectBase>& object, CampCell* pivot, eAttachType attachType) {
    if (TryDropNear(*object, pivot, attachType)) return true;
    Bubble(object, ShopBubbleRadius, ShopBubblePlace(pivot));
    return false;
}

/// Makes the object and drops it near the pivot, or into a bubble.
Handle<CampObjectBase> MakeAndDropNear(int objectID, CampCell* pivot, eAttachType attachType) {
    Handle<CampObjectBase> object = CampEngine::Mod_ObjectFct().Make(objectID);
    if (!object) return nullptr;
    // The result is dropped, so the caller receives the object whether it stands or floats, and
    // null only when it could not be made.
    DropNearOrBubble(object, pivot, attachType);
    return object;
}

/// Snaps the object onto the cell and shows it when `attach` takes it there. Else it floats: around the cell, as far
/// as `refusedRadius`, or anywhere when there is no cell.
template <typename Attach>
bool SetOrBubble(CampObjectBase& object, CampCell* cell, float refusedRadius, Attach attach) {
    if (!cell) {
        Bubble(object, GuaranteedBubbleRadius, std::nullopt);
        return false;
    }
    if (!attach(*cell)) {
        Bubble(object, refusedRadius, cell->DisplayPos());
        return false;
    }
    // The attach must come first, since it gives the object the cell to which its position is
    // refreshed.
    object.RefreshPosition();
    object.PlayGenerate();
    return true;
}

/// An object that may make way for a house: one the player could move, on open land, and no house itself.
bool CanMakeWay(const CampObjectBase& object) {
    if (!object.IsMoveable() || object.ChainType() == eChainType::CREATURE_HOUSE) return false;
    // Must be asked before the cells are, because all_of is true for an empty list and would let
    // through an object that stands nowhere.
    if (!object.IsAssignedToCell()) return false;
    // One bad cell is enough to refuse: a 2 by 2 object with three open cells and a locked one
    // stays.
    return std::ranges::all_of(
        object.Campcells(), [](const CampCell* cell) { return cell && !cell->IsLocked() && !cell->IsDeactivated(); });
}

Handle<CampObjectBase> LowestOf(const CampObjectList& objects) {
    Handle<CampObjectBase> lowest;
    for (const auto& object : objects) {
        // The strict comparison keeps the first of several objects at the same level. Null handles
        // are skipped, and a list without objects gives null.
        if (object && (!lowest || object->Level() < lowest->Level())) lowest = object;
    }
    return lowest;
}

Handle<CampObjectBase> ChooseObjectToMakeWay() {
    const CampBase& camp = Camp();
    // The chain's rank comes before the level: a level 5 object of chain 1103 makes way before a
    // level 1 object of chain 1001.
    for (const int chainID : DisplacementChains) {
        const auto candidates = camp.GetAllObjects(
            [chainID](const CampObjectBase& object) { return object.ChainID() == chainID && CanMakeWay(object); });
        if (const auto lowest = LowestOf(candidates)) return lowest;
    }
    const auto anyone = camp.GetAllObjects(CanMakeWay);
    // Must precede the draw, since an empty list has no index to pick. Null tells the caller that
    // nothing can make way.
    if (anyone.empty()) return nullptr;
    return anyone[Random::Range(0, static_cast<int>(anyone.size()))];
}

}  // namespace

Handle<CampObjectBase> CampEngine::MakeAndDropFromShopBubblingGuranteed(int objectID, eAttachType attachType) {
    return MakeAndDropNear(objectID, HousePivot(), attachType);
}

bool CampEngine::DropFromShopBubblingGuranteed(const Handle<CampObjectBase>& object, eAttachType attachType) {
    // True means the object stands on a cell and false that it floats. The handle must not be
    // null, as it is dereferenced on the way.
    return DropNearOrBubble(object, HousePivot(), attachType);
}

Handle<CampObjectBase> CampEngine::MakeAndDropToCameraPositionFromShopBubblingGuranteed(int objectID,
                                                                                        eAttachType attachType) {
    CampCell* pivot = GetCampCellOnCoordinate(
        Utils::ConvertWorldPositionToNearlistCampCellCoordinate(CampEngine::MainCameraPosition()));
    // The camera can look at a place without a cell; the drop then goes near the house pivot, as
    // for other shop objects.
    return MakeAndDropNear(objectID, pivot ? pivot : HousePivot(), attachType);
}

// Tries the board as it is, then moves one object into a bubble and tries once more. The result
// has three forms: empty when the house could not be made, `house` when it stands on a cell, and
// `floats` without a handle when it ended in a bubble.
CampEngine::DroppedHouse CampEngine::MakeAndDropHouseWithPriorityDisplacement(int objectID, eAttachType attachType) {
    // Chosen before the house is made, so the new house has no part in the choice. Both attempts
    // use this same pivot.
    CampCell* pivot = HousePivot();
    Handle<CampObjectBase> house = Mod_ObjectFct().Make(objectID);
    if (!house) return {};
    if (TryDropNear(*house, pivot, attachType)) return {.house = house};

    const Handle<CampObjectBase> victim = ChooseObjectToMakeWay();
    if (!victim) {
        Bubble(house, ShopBubbleRadius, ShopBubblePlace(pivot));
        return {.floats = true};
    }
    std::optional<Vec3> victimPlace = ShopBubblePlace(pivot);
    // Outside the event camp the object floats where it stood. Its cell is read before Bubble is
    // called, while it is still attached.
    if (CurrentCampType() != eCampType::EVENT && victim->Campcell()) victimPlace = victim->Campcell()->DisplayPos();
    Bubble(victim, ShopBubbleRadius, victimPlace);

    // Can fail again, as the freed cells may be too few or badly placed: a 1 by 1 object that
    // makes way does not by itself give room to a 2 by 2 house. Then both float, and no further
    // object is moved.
    if (TryDropNear(*house, pivot, attachType)) return {.house = house};
    Bubble(house, ShopBubbleRadius, ShopBubblePlace(pivot));
    return {.floats = true};
}

CampEngine::DroppedItems CampEngine::MakeAndDropShopItemBubblingGuranteed(int objectID, int count,
                                                                          eAttachType attachType) {
    const auto house = Camp().TryGetMostLessSleepHouse();
    // Taken once, before any copy is made, so the copies without room all float around the same
    // place. Without a house that is the world's origin.
    const Vec3 bubblePlace = house ? house->Object().Position() : Vec3{0};

    DroppedItems dropped;
    for (int i = 0; i < count; ++i) {
        const Handle<CampObjectBase> object = Mod_ObjectFct().Make(objectID);
        if (!object) continue;
        // Searched anew for each copy, because the one before may have taken the cell.
        CampCell* cell = Camp().FindNearestCellToPutDown(nullptr, object->ObjSize());
        if (!cell || !object->TryForceAttachToCampCell(cell, attachType)) {
            Bubble(object, ShopBubbleRadius, bubblePlace);
            continue;
        }
        DropFromAbove(*object, *cell);
        Mod_FloatingObjectMgr().MakeRoomFor(object);
        // Ends as the place of the last copy that landed. With five copies and room for three,
        // `objects` holds the three on cells, and the other two float without being listed.
        dropped.position = cell->DisplayPos();
        dropped.objects.push_back(object);
    }
    // A position still at zero is taken to mean that no copy landed, so the caller gets the place
    // where the bubbles are.
    if (dropped.position == Vec3{0}) dropped.position = bubblePlace;
    return dropped;
}

Handle<CampObjectBase> CampEngine::MakeAndLocateItem(int objectID, int count, CampCell* origin, eAttachType attachType,
                                                     int fixedQuestID) {
    Handle<CampObjectBase> last;
    for (int i = 0; i < count; ++i) {
        last = Mod_ObjectFct().Make(objectID, 0, fixedQuestID, 0);
        if (!last) continue;
        const Vec2Int size = last->ObjSize();
        // With an origin the copies gather around it; without one each goes to a random cell that
        // has room for its size.
        CampCell* cell = origin ? Camp().FindNearlistEmptyCellWithSize(origin, size, true)
                                : Camp().FindRandomEmptyCellWithSize(size);
        if (cell && last->TryForceAttachToCampCell(cell, attachType)) {
            // These copies appear in place, with neither the drop from above nor the generate
            // animation of the other paths.
            last->RefreshPosition();
        } else {
            Bubble(last, ShopBubbleRadius, origin ? origin->DisplayPos() : Vec3{0});
        }
    }
    // The last copy made, standing or floating. A count of 0 gives null.
    return last;
}

bool CampEngine::TrySpawnAndMoveObjectToNearCellBubblingGuranteed(CampCell* origin, int objectID,
                                                                  eAttachType attachType) {
    // False covers both a floating object and one that was not made; a caller that must tell them
    // apart uses SpawnAndMoveObjectToNearCell.
    return SpawnAndMoveObjectToNearCell(origin, objectID, attachType) == ePlacement::ON_CELL;
}

bool CampEngine::TrySpawnAndMoveObjectToTargetCellBubblingGuranteed(CampCell* origin, CampCell* cell, int objectID,
                                                                    eAttachType attachType) {
    return SpawnAndMoveObjectToTargetCell(origin, cell, objectID, attachType) == ePlacement::ON_CELL;
}

// Looks up the spec and finds the room before it makes anything, so a full board returns NOT_MADE
// and leaves no object that would need a bubble.
ePlacement CampEngine::SpawnAndMoveObjectToNearCell(CampCell* origin, int objectID, eAttachType attachType) {
    if (!origin) return ePlacement::NOT_MADE;
    const auto spec = Global::SpecMgr().TryGetObjectSpec(objectID);
    if (!spec) {
        SRLog::LogErrorFormat("SpawnObjectToNearCell - 오브젝트 스펙 찾을 수 없음 {}", objectID);
        return ePlacement::NOT_MADE;
    }
    // Houses keep off mission cells; other objects may land on them.
    const bool excludeMissionCells = spec->ChainType == eChainType::CREATURE_HOUSE;
    CampCell* target =
        Camp().FindNearlistEmptyCellWithSize(origin, Utils::SizeTypeToVector2(spec->SizeType), excludeMissionCells);
    if (!target) {
        SRLog::LogErrorFormat("SpawnObjectToNearCell - 주변에 자리 없음 {}", objectID);
        Mod_SkillMgr().AddCampNotEnoughCellEffectSkill(origin->DisplayPos());
        return ePlacement::NOT_MADE;
    }

    const Handle<CampObjectBase> object = Mod_ObjectFct().Make(objectID);
    if (!object) return ePlacement::NOT_MADE;
    // The search and the attach apply separate tests, so a cell that was found can still be
    // refused. The object exists by now and therefore floats near the origin.
    if (!object->TryAttachToActiveCampCellOnly(target, attachType)) {
        SRLog::LogErrorFormat(
            "[발생하면안됨] TrySpawnAndMoveObjectToNearCell 오브젝트 {} 생성전에 배치가 가능 했으나 배치 불가 "
            "판정됨. 생성된 오브젝트 파괴...",
            objectID);
        Bubble(object, GuaranteedBubbleRadius, origin->DisplayPos());
        return ePlacement::BUBBLED;
    }
    // The object already belongs to the target cell; only its picture is set back to the origin,
    // from where it travels to the target.
    object->Object().SetLocalPosition(origin->DisplayPos());
    object->SetMoveTo(target->DisplayPos());
    object->PlayGenerate();
    return ePlacement::ON_CELL;
}

ePlacement CampEngine::SpawnAndMoveObjectToTargetCell(CampCell* origin, CampCell* cell, int objectID,
                                                      eAttachType attachType) {
    // Made before the cell is tested, unlike the near-cell variant, so a null or refused cell
    // leads to BUBBLED and not to NOT_MADE.
    const Handle<CampObjectBase> object = Mod_ObjectFct().Make(objectID);
    if (!object) return ePlacement::NOT_MADE;
    return TryObjectMoveToTargetCellBubblingGuranteed(*object, origin, cell, attachType) ? ePlacement::ON_CELL
                                                                                         : ePlacement::BUBBLED;
}

Handle<CampObjectBase> CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(CampCell* cell, int objectID,
                                                                                     eAttachType attachType) {
    const Handle<CampObjectBase> object = Mod_ObjectFct().Make(objectID);
    if (!object) return nullptr;
    // Null does not mean that nothing was made: an object whose cell was missing or refused it is
    // floating on the board.
    return TrySetObjectToCellBubblingGuranteed(*object, cell, attachType) ? object : nullptr;
}

Handle<CampObjectBase> CampEngine::TrySpawnAndForceSetObjectToTargetCellBubblingGuranteed(CampCell* cell, int objectID,
                                                                                          eAttachType attachType) {
    const Handle<CampObjectBase> object = Mod_ObjectFct().Make(objectID);
    if (!object) return nullptr;
    return TryForceSetObjectToCellBubblingGuranteed(*object, cell, attachType) ? object : nullptr;
}

bool CampEngine::TrySetObjectToCellBubblingGuranteed(CampObjectBase& object, CampCell* cell, eAttachType attachType) {
    return SetOrBubble(object, cell, OccupiedCellBubbleRadius,
                       [&](CampCell& to) { return object.TryAttachToActiveCampCellOnly(&to, attachType); });
}

bool CampEngine::TryForceSetObjectToCellBubblingGuranteed(CampObjectBase& object, CampCell* cell,
                                                          eAttachType attachType) {
    return SetOrBubble(object, cell, GuaranteedBubbleRadius,
                       [&](CampCell& to) { return object.TryForceAttachToCampCell(&to, attachType); });
}

bool CampEngine::TryObjectMoveToTargetCellBubblingGuranteed(CampObjectBase& object, CampCell* origin, CampCell* cell,
                                                            eAttachType attachType) {
    // Without an origin there is nowhere to travel from, so the object is set straight onto the
    // cell.
    if (!origin) return TrySetObjectToCellBubblingGuranteed(object, cell, attachType);
    if (!cell || !object.TryAttachToActiveCampCellOnly(cell, attachType)) {
        SRLog::LogErrorFormat(
            "[심각] ObjectMoveToTargetCell 오브젝트 {}가 배치 보장 받은 셀 [{},{}] 배치에 실패 했습니다.",
            object.ObjectID(), cell ? cell->PosX() : -1, cell ? cell->PosY() : -1);
        // No place is given, even when the origin is known, so the bubble is not tied to either
        // cell.
        Bubble(object, GuaranteedBubbleRadius, std::nullopt);
        return false;
    }
    object.Object().SetLocalPosition(origin->DisplayPos());
    object.SetMoveTo(cell->DisplayPos());
    object.PlayGenerate();
    return true;
}

// For an object the player may be dropping: no bubble is made on failure, and false leaves it with
// the caller, who decides where it goes.
bool CampEngine::TryDropObjectToNearCellNotBubbling(Vec3 dropPosition, CampObjectBase& object, eAttachType attachType) {
    CampCell* nearest = GetNearestCampCell(dropPosition);
    if (!nearest) return false;
    CampCell* target = Camp().TryGetNearlistEmptyCellWithSize(nearest, object.ObjSize(), false, false);
    // Read before the attach and the new parent, either of which could change how the object is
    // held.
    const std::optional<Vec3> heldUpAt = object.HeldUpMiddle();
    if (!target || !object.TryAttachToActiveCampCellOnly(target, attachType)) return false;
    // Keeping the world position stops the picture from jumping when its parent changes, so the
    // move starts where the object is seen.
    object.Object().SetParent(ModuleObjectFactory::ObjectParent(), Keep::World);
    object.SetMoveTo(target->DisplayPos());
    if (heldUpAt) object.SetMoveStartInHands(*heldUpAt);
    return true;
}

// Queries over the objects of the current camp.

Handle<CampObjectBase> CampEngine::FindLowestLevelObjectInChain(int chainID) {
    CampBase* camp = GetCamp();
    // The whole chain is considered, including objects on closed cells; unlike the house
    // displacement, nothing here asks whether the object can be moved.
    return camp ? LowestOf(camp->GetObjectList(chainID)) : nullptr;
}

CampEngine::Objects CampEngine::GetCampObjects(int chainID, int level, bool filterDeadCell) {
    CampBase* camp = GetCamp();
    if (!camp) return {};
    Objects objects = camp->GetAllObjects(chainID, level);
    // The level and chain are matched by the camp; the optional second pass then drops the objects
    // that are not in play.
    return filterDeadCell ? GetCampObjects(std::move(objects)) : objects;
}

CampEngine::Objects CampEngine::GetCampObjectsFromChainType(eChainType chainType, int level, bool filterDeadCell) {
    CampBase* camp = GetCamp();
    if (!camp) return {};
    Objects objects = camp->GetAllObjects(chainType, level);
    return filterDeadCell ? GetCampObjects(std::move(objects)) : objects;
}

CampEngine::Objects CampEngine::GetCampObjects(Objects objects) {
    // Removes null handles, objects without a cell or on a closed one, and objects still to be
    // healed. The list is taken by value, so callers that move theirs in pay for no copy and
    // others keep their own unchanged.
    std::erase_if(objects, [](const Handle<CampObjectBase>& object) {
        if (!object) return true;
        const CampCell* cell = object->Campcell();
        return !cell || cell->Isclosed() || object->IsRequiredHeal();
    });
    return objects;
}

bool CampEngine::HasCampObject(const std::vector<int>& objectIDs) {
    CampBase* camp = GetCamp();
    if (!camp) return false;
    // Stops at the first match. An empty list of IDs matches nothing and gives false.
    return std::ranges::any_of(camp->GetAllCampObjects(), [&](const Handle<CampObjectBase>& object) {
        return object && std::ranges::find(objectIDs, object->ObjectID()) != objectIDs.end();
    });
}
