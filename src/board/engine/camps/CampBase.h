#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "board/engine/cells/CampCell.h"
#include "data/specs/objects/ObjectKinds.h"

class CreatureHouse;
class RoruzeBase;

using CellList = std::vector<CampCell*>;
using CampObjectList = std::vector<Handle<CampObjectBase>>;

/// The grid of one camp, and the searches over it.
///
/// Every search goes row by row from (0, 0), x fastest, and the earlier cell wins a tie. One that finds nothing gives
/// null or an empty list. A query "per cell" meets a large object once for each cell that it covers. A size is a
/// footprint in cells; a cell is "free" when it is empty and not locked.
class CampBase : public Owner {
public:
    /// For the house searches: the houses of every creature chain.
    static constexpr int AnyCreatureChain = -1;

    virtual ~CampBase() = default;

    /// Shows every cell.
    virtual void InitGrid();
    virtual void Init() {}
    virtual void Release();
    virtual void OnTotalCreaturePowerChanged() {}

    int CampWidth() const { return _size.x; }
    int CampHeight() const { return _size.y; }
    /// All of them, row by row.
    const CellList& Cells() const { return _arrayCells; }
    CampCell* GetCell(int x, int y) const;
    CampCell* GetCell(Vec2Int position) const { return GetCell(position.x, position.y); }
    /// Places the cell at (x, y) in the world.
    void SetDisplayPosition(int x, int y, Vec3 worldPosition);
    /// Gives the record to the cell at its position. False when there is none, or when that had a record.
    bool SetUserCell(std::shared_ptr<CampCellData> record);

    /// There is such a cell, and nothing stands on it.
    bool IsCellEmpty(int x, int y) const;
    /// It is free.
    static bool IsCellEmpty(const CampCell& cell) { return cell.IsEmpty() && !cell.IsLocked(); }
    /// The cell, if it is empty and active.
    CampCell* GetEmptyCell(int x, int y) const;
    int GetEmptyCellCount() const;
    CellList FindAllEmptyCells() const;
    /// The island that the cell is part of: every cell of the land that steps from one side to the next reach from it,
    /// dead, taken or free; none when the cell is no land, as over the sky between the islands.
    CellList IslandOf(const CampCell& cell) const;
    /// The dead land that can be healed.
    CellList FineDeathUnlockedCell() const;
    /// A tile is missing to its left or below it, so that its cliff can be seen.
    bool HasNoFrontCellI(const CampCell& cell) const;
    static bool IsFront(const CampCell& pivot, const CampCell& target);

    /// The locked cells whose area cloud is drawn over the middle of this one, as over the edge of the open land beside
    /// them.
    CellList AreaCloudsOver(const CampCell& cell) const;
    /// Whether a small thing put on this cell would show behind another picture: the crown of a taller thing on a
    /// cell in front of it, or a creature's body.
    bool IsDrawnOver(const CampCell& cell) const;
    /// Whether it would lie under what hangs over the board: a widget such as a creature's nap clock, a gauge or a
    /// thing's name, or a bubble where it comes to rest.
    static bool IsHungOver(const CampCell& cell);
    /// Whether the cell lies in the view but under the HUD along its edges.
    static bool IsUnderTheHud(const CampCell& cell);
    /// Of these cells, those whose middle no area cloud hides, when there are any; else all of them.
    CellList ClearOfCloudsIfAny(const CellList& cells) const;
    /// Every cell of the footprint is empty and active.
    bool CheckSizeFit(const CampCell& cell, Vec2Int size, bool excludeMissionCell) const;
    /// One of the four neighbours, at random.
    CampCell* FindSideEmptyCellWithSize(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const;
    /// All four neighbours where the footprint fits, the seen first, else at random.
    CellList SidesThatFit(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const;
    /// The nearest free cell where the footprint fits; of the equally near, the one seen best, as the side search.
    CampCell* FindNearlistEmptyCellWithSize(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const;
    /// The same, but where the nearest lies under an area cloud or the HUD, the nearest that shows, if about as near:
    /// what comes down from a bubble lands where the player sees it.
    CampCell* FindNearestSeenEmptyCellWithSize(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const;
    /// A neighbour, or else the nearest.
    CampCell* FindPushableEmptyCell(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const;
    CellList TryGetAllEmptyCellListWithSize(Vec2Int size, bool excludeMissionCell) const;
    CampCell* TryGetNearlistEmptyCellWithSize(const CampCell* pivot, Vec2Int size, bool excludeMissionCell = false,
                                              bool excludeFront = false) const;
    CampCell* FindRandomEmptyCellWithSize(Vec2Int size) const;
    /// Any free cell.
    CampCell* FindRandomEmptyCellFromOrigin() const;
    /// The nearest other free cell, less than 100 cells away. Without an origin, `FindCenterEmptyCell`.
    CampCell* FindNearestEmptyCellFromOrigin(const CampCell* origin, int minDistance = 0,
                                             int maxDistance = 99999) const;
    /// The free cell nearest to (0, 0), which is never that cell itself.
    CampCell* FindCenterEmptyCell() const;
    /// The nearest other cell where an object of `size` can be put down: empty and active under its whole footprint,
    /// so never the inventory island. The same bounds as `FindNearestEmptyCellFromOrigin`; without an origin, from
    /// (0, 0).
    CampCell* FindNearestCellToPutDown(const CampCell* origin, Vec2Int size) const;
    /// Beside an equal object, else beside one of its chain, else the nearest cell where it can be put down, the
    /// nearest that no area cloud hides when there is one.
    CampCell* FindHarvestObjectDropZone(const CampObjectBase& dropObject) const;
    /// Beside its like, else the cell under `worldPosition`, free or not.
    CampCell* FindFloatingObjectDropZone(const CampObjectBase& dropObject, Vec3 worldPosition) const;

    /// Both leave out deactivated cells.
    CellList TryGetSameObjectIDCells(int objectID) const;
    CellList TryGetSameChainCells(int chainID) const;
    CampCell* GetRandomHavestableCell() const;
    CellList TryGetAllHarvestableObject() const;

    /// Among the event camp's quest statues on healthy land.
    Handle<CampObjectBase> TryGetLowestAreaNumberQuestStatue() const;
    /// Both leave out closed cells too.
    Handle<CampObjectBase> GetObjectWithOutStatue(int objectID) const;
    bool IsObjectExistsWithOutStatue(int objectID) const;
    bool IsObjectExists(int objectID, bool activeCellOnly) const;
    Handle<CampObjectBase> GetObject(int objectID, bool activeCellOnly) const;
    Handle<CampObjectBase> GetObject(int chainID, int level) const;

    /// These three list each object once. Level 0 stands for any.
    CampObjectList GetAllCampObjects() const;
    CampObjectList GetAllObjects(int chainID, int level) const;
    CampObjectList GetAllObjects(const std::function<bool(const CampObjectBase&)>& match) const;

    /// The rest are per cell.
    CampObjectList GetAllObjects(eChainType chainType, int level) const;
    CampObjectList GetObjectList(int chainID) const;
    CampObjectList GetObjectList(eChainType chainType) const;
    /// On cells that are not closed.
    CampObjectList GetRainedObjects() const;
    int CountObject(int objectID) const;
    int CountObject(int chainID, int level) const;
    int CountObjectMoreThanEqualtoLevel(int chainID, int level) const;
    /// On cells that are not locked.
    int GetLifeEssenceCount() const;

    /// Per cell: the houses on unlocked cells that take creatures of this chain.
    std::vector<Handle<CreatureHouse>> TryGetAllCreatureHouse(int creatureChainID = AnyCreatureChain) const;
    Handle<CreatureHouse> TryGetMostSleepHouse() const;
    Handle<CreatureHouse> TryGetMostLessSleepHouse(int creatureChainID = AnyCreatureChain) const;
    Handle<CreatureHouse> TryGetHouseByUID(int houseUID) const;
    /// Both send a creature that waits in a house out of it.
    void StopWaitingHighestLVCreature();
    void StopWaitingCreature(const Handle<RoruzeBase>& target);

protected:
    /// Makes the cells, each in its place. Until then the grid has none.
    void CreateCells(int width, int height);
    CellList CellsWhere(const std::function<bool(const CampCell&)>& match) const;
    /// The same over the cells that have an occupant.
    CellList OccupiedCellsWhere(const std::function<bool(const CampCell&, const CampObjectBase&)>& match) const;

private:
    /// Beside the first like with a free side that shows: with `isClearOfWhatHangsOver`, clear too of what hangs over
    /// the board and of the HUD.
    CampCell* FindCellBesideItsLike(const CampObjectBase& object, bool isClearOfWhatHangsOver) const;
    /// Of `fits`, the nearest to `origin` that no area cloud hides, and of those about as near, one that shows clear of
    /// the HUD and of the pictures drawn over it, and with `isClearOfWhatHangsOver` of what hangs over the board; the
    /// nearest of all when clouds hide every one.
    CampCell* NearestSeen(CellList fits, const CampCell& origin, bool isClearOfWhatHangsOver) const;
    /// Puts first, keeping their order otherwise, the cells that no area cloud hides; of each kind first those that
    /// show clear of the HUD, and of those first the ones that no crown or creature is drawn over: what lands there is
    /// seen and can be tapped.
    void PutTheSeenFirst(CellList& cells) const;
    /// The first of the strictly nearest cells that pass `accept`, other than the origin and less than 100 cells
    /// away, and no nearer than `minDistance` when such a cell exists; otherwise the nearest at any distance up to
    /// `maxDistance`. Without an origin, from (0, 0) with the widest bounds.
    CampCell* NearestOtherCell(const CampCell* origin, const std::function<bool(const CampCell&)>& accept,
                               int minDistance, int maxDistance) const;
    /// The occupant of each matching cell, once for each cell.
    CampObjectList GetAllObjectsPerCell(const std::function<bool(const CampCell&, const CampObjectBase&)>& match) const;

    Vec2Int _size{0};
    std::unique_ptr<CampCell[]> _storage;
    CellList _arrayCells;
};
