#include "board/engine/camps/CampBase.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/Random.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/lobby/ShownBoardWidgets.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/SRLog.h"
#include "core/services/FirebaseWrapper.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/SpriteRenderer.h"
#include "save/camps/CampCellData.h"

namespace {

/// How many cells away a locked cell's cloud may reach over the open land, each way.
constexpr int AreaCloudReach = 2;
/// How much further than the nearest, in squared cells, a harvest's result may go to show clear of the HUD.
constexpr float DropRingOffset = 3;
/// The nearest-cell searches reach no further than this, in squared cells.
constexpr float NearestBound = 9999;
/// Where a small thing put on a cell shows, above the middle of the cell: low on its picture and high on it.
constexpr std::array<Vec2, 2> SmallThingShowsAt{Vec2(0, 10), Vec2(0, 40)};
/// How many cells in front a tall picture may reach over a cell, each way.
constexpr int PictureReach = 2;

/// Compared as the board always has: the squares of whole steps, as single floats.
float SquaredDistance(const CampCell& a, const CampCell& b) {
    const int dx = a.PosX() - b.PosX();
    const int dy = a.PosY() - b.PosY();
    return static_cast<float>(dx * dx + dy * dy);
}

/// The first of the cells that is strictly nearest to `origin`, below `bound`.
CampCell* Nearest(const CellList& cells, const CampCell& origin, float bound) {
    CampCell* best = nullptr;
    for (CampCell* cell : cells) {
        const float distance = SquaredDistance(*cell, origin);
        if (distance < bound) {
            bound = distance;
            best = cell;
        }
    }
    return best;
}

CampCell* RandomOf(const CellList& cells) {
    return cells.empty() ? nullptr : cells[Random::Range(0, static_cast<int>(cells.size()))];
}

}  // namespace

void CampBase::CreateCells(int width, int height) {
    _size = {std::max(width, 0), std::max(height, 0)};
    const int count = _size.x * _size.y;
    _storage = std::make_unique<CampCell[]>(count);
    _arrayCells.clear();
    _arrayCells.reserve(count);
    for (int i = 0; i < count; ++i) _arrayCells.push_back(&_storage[i]);
    try {
        FirebaseWrapper::Log(fmt::format("Set {}._arrayCells: {} cells / ", typeid(*this).name(), count));
    } catch (...) {  // NOLINT(bugprone-empty-catch): a breadcrumb never keeps the grid from being made
    }
    for (int x = 0; x < _size.x; ++x) {
        for (int y = 0; y < _size.y; ++y) {
            SetDisplayPosition(x, y, CampEngine::CellPositionToWorldPosition(x, y));
        }
    }
}

void CampBase::SetDisplayPosition(int x, int y, Vec3 worldPosition) {
    if (CampCell* cell = GetCell(x, y)) cell->SetPlace({x, y}, worldPosition);
}

void CampBase::InitGrid() {
    for (CampCell* cell : _arrayCells) cell->InitGrid(false);
}

void CampBase::Release() {
    for (CampCell* cell : _arrayCells) cell->Release();
}

CampCell* CampBase::GetCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return nullptr;
    return _arrayCells[x + y * _size.x];
}

bool CampBase::SetUserCell(std::shared_ptr<CampCellData> record) {
    if (!record) {
        SRLog::LogError("[Camp][SetUserCell] no record");
        return false;
    }
    CampCell* cell = GetCell(record->X(), record->Y());
    if (!cell) {
        SRLog::LogErrorFormat("[Camp][SetUserCell] CELL 이 없다. X = {} Y = {}", record->X(), record->Y());
        return false;
    }
    return cell->SetData(std::move(record));
}

CellList CampBase::CellsWhere(const std::function<bool(const CampCell&)>& match) const {
    CellList cells;
    for (CampCell* cell : _arrayCells) {
        if (match(*cell)) cells.push_back(cell);
    }
    return cells;
}

CellList CampBase::OccupiedCellsWhere(const std::function<bool(const CampCell&, const CampObjectBase&)>& match) const {
    return CellsWhere([&](const CampCell& cell) { return cell.Campobject() && match(cell, *cell.Campobject()); });
}

bool CampBase::IsCellEmpty(int x, int y) const {
    const CampCell* cell = GetCell(x, y);
    return cell && cell->IsEmpty();
}

CampCell* CampBase::GetEmptyCell(int x, int y) const {
    CampCell* cell = GetCell(x, y);
    return cell && cell->IsEmptyAndActive() ? cell : nullptr;
}

int CampBase::GetEmptyCellCount() const {
    return static_cast<int>(
        std::ranges::count_if(_arrayCells, [](const CampCell* cell) { return IsCellEmpty(*cell); }));
}

CellList CampBase::FindAllEmptyCells() const {
    return CellsWhere([](const CampCell& cell) { return cell.IsEmptyAndActive(); });
}

CellList CampBase::IslandOf(const CampCell& cell) const {
    const auto isLand = [](const CampCell* land) { return land && land->Celldata() && !land->Isdisabled(); };
    if (!isLand(&cell)) return {};
    std::vector<bool> reached(static_cast<size_t>(CampWidth()) * static_cast<size_t>(CampHeight()));
    const auto reach = [&](CampCell* land, CellList& island) {
        const size_t index =
            static_cast<size_t>(land->PosY()) * static_cast<size_t>(CampWidth()) + static_cast<size_t>(land->PosX());
        if (reached[index]) return;
        reached[index] = true;
        island.push_back(land);
    };
    CellList island;
    reach(GetCell(cell.Pos()), island);
    for (size_t next = 0; next < island.size(); ++next) {
        for (const Vec2Int side : {Vec2Int(-1, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
            CampCell* near = GetCell(island[next]->Pos() + side);
            if (isLand(near)) reach(near, island);
        }
    }
    return island;
}

CellList CampBase::FineDeathUnlockedCell() const {
    return CellsWhere(
        [](const CampCell& cell) { return cell.IsRequiredHeal() && !cell.Isdisabled() && !cell.IsDeactivated(); });
}

bool CampBase::HasNoFrontCellI(const CampCell& cell) const {
    const auto hasTile = [this](int x, int y) {
        const CampCell* neighbour = GetCell(x, y);
        return neighbour && neighbour->TryGetTile();
    };
    return !(hasTile(cell.PosX() - 1, cell.PosY()) && hasTile(cell.PosX(), cell.PosY() - 1));
}

bool CampBase::IsFront(const CampCell& pivot, const CampCell& target) {
    return target.PosY() <= pivot.PosY() && pivot.PosY() - target.PosY() <= 3 &&
           std::abs(pivot.PosX() - target.PosX()) <= 3;
}

bool CampBase::CheckSizeFit(const CampCell& cell, Vec2Int size, bool excludeMissionCell) const {
    for (int x = cell.PosX(); x < cell.PosX() + size.x; ++x) {
        for (int y = cell.PosY(); y < cell.PosY() + size.y; ++y) {
            // A footprint that reaches past the edge does not fit.
            const CampCell* part = GetCell(x, y);
            if (!part || !part->IsEmptyAndActive()) return false;
            if (excludeMissionCell && Utils::IsOnMissionIsland(*part)) return false;
        }
    }
    return true;
}

CellList CampBase::AreaCloudsOver(const CampCell& cell) const {
    CellList clouds;
    const Vec2 middle = Vec2(cell.DisplayPos()) + CampEngine::CellMiddle;
    for (int dx = -AreaCloudReach; dx <= AreaCloudReach; ++dx) {
        for (int dy = -AreaCloudReach; dy <= AreaCloudReach; ++dy) {
            CampCell* near = GetCell(cell.Pos() + Vec2Int(dx, dy));
            if (near && near->IsAreaCloudOver(middle)) clouds.push_back(near);
        }
    }
    return clouds;
}

CellList CampBase::ClearOfCloudsIfAny(const CellList& cells) const {
    CellList clear;
    std::ranges::copy_if(cells, std::back_inserter(clear),
                         [this](const CampCell* cell) { return AreaCloudsOver(*cell).empty(); });
    return clear.empty() ? cells : clear;
}

CellList CampBase::SidesThatFit(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const {
    if (!origin) return {};
    CellList sides;
    for (const Vec2Int side : {Vec2Int(-1, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
        CampCell* cell = GetEmptyCell(origin->PosX() + side.x, origin->PosY() + side.y);
        if (cell) sides.push_back(cell);
    }
    Random::Shuffle(sides);
    PutTheSeenFirst(sides);
    std::erase_if(sides, [&](const CampCell* cell) {
        return (excludeMissionCell && Utils::IsOnMissionIsland(*cell)) ||
               !CheckSizeFit(*cell, size, excludeMissionCell);
    });
    return sides;
}

CampCell* CampBase::FindSideEmptyCellWithSize(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const {
    const CellList sides = SidesThatFit(origin, size, excludeMissionCell);
    return sides.empty() ? nullptr : sides.front();
}

CampCell* CampBase::FindNearlistEmptyCellWithSize(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const {
    if (!origin) return nullptr;
    const CellList fits = CellsWhere([&](const CampCell& cell) {
        return cell.IsEmptyAndActive() && !(excludeMissionCell && Utils::IsOnMissionIsland(cell)) &&
               CheckSizeFit(cell, size, excludeMissionCell);
    });
    // The board's order alone would pick among the equally near, and land on the rim of the open land lies early in it
    // and often under the cloud of the locked cell beside it, where a thing pulled or pushed there would be half
    // hidden.
    CellList nearest;
    float least = 1e9f;
    for (CampCell* cell : fits) {
        const float distance = SquaredDistance(*cell, *origin);
        if (distance > least) continue;
        if (distance < least) nearest.clear();
        least = distance;
        nearest.push_back(cell);
    }
    if (nearest.size() > 1) PutTheSeenFirst(nearest);
    return nearest.empty() ? nullptr : nearest.front();
}

void CampBase::PutTheSeenFirst(CellList& cells) const {
    std::ranges::stable_partition(cells, [this](const CampCell* cell) { return !IsDrawnOver(*cell); });
    std::ranges::stable_partition(cells, [](const CampCell* cell) { return CampEngine::ShowsInTheOpen(*cell); });
    std::ranges::stable_partition(cells, [this](const CampCell* cell) { return AreaCloudsOver(*cell).empty(); });
}

CampCell* CampBase::FindPushableEmptyCell(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const {
    CampCell* side = FindSideEmptyCellWithSize(origin, size, excludeMissionCell);
    return side ? side : FindNearlistEmptyCellWithSize(origin, size, excludeMissionCell);
}

CellList CampBase::TryGetAllEmptyCellListWithSize(Vec2Int size, bool excludeMissionCell) const {
    return CellsWhere([&](const CampCell& cell) { return CheckSizeFit(cell, size, excludeMissionCell); });
}

CampCell* CampBase::TryGetNearlistEmptyCellWithSize(const CampCell* pivot, Vec2Int size, bool excludeMissionCell,
                                                    bool excludeFront) const {
    if (!pivot) return nullptr;
    CellList fits = TryGetAllEmptyCellListWithSize(size, excludeMissionCell);
    if (excludeFront) std::erase_if(fits, [pivot](const CampCell* cell) { return IsFront(*pivot, *cell); });
    return Nearest(fits, *pivot, std::numeric_limits<float>::max());
}

CampCell* CampBase::FindRandomEmptyCellWithSize(Vec2Int size) const {
    return RandomOf(
        CellsWhere([&](const CampCell& cell) { return cell.IsEmptyAndActive() && CheckSizeFit(cell, size, false); }));
}

CampCell* CampBase::FindRandomEmptyCellFromOrigin() const {
    return RandomOf(CellsWhere([](const CampCell& cell) { return IsCellEmpty(cell); }));
}

CampCell* CampBase::NearestOtherCell(const CampCell* origin, const std::function<bool(const CampCell&)>& accept,
                                     int minDistance, int maxDistance) const {
    if (!origin) {
        // Without an origin the search starts from the corner (0, 0), as far as it ever reaches.
        if (_arrayCells.empty()) return nullptr;
        origin = _arrayCells.front();
        minDistance = 0;
        maxDistance = 99999;
    }
    // The bound of 9999 keeps far cells out whatever the caller allows.
    const float reach = static_cast<float>(maxDistance) * static_cast<float>(maxDistance);
    const auto nearestFrom = [&](float least) {
        return Nearest(CellsWhere([&](const CampCell& cell) {
                           const float distance = SquaredDistance(cell, *origin);
                           return &cell != origin && accept(cell) && distance >= least && distance <= reach;
                       }),
                       *origin, NearestBound);
    };
    if (minDistance > 0) {
        if (CampCell* cell = nearestFrom(static_cast<float>(minDistance))) return cell;
    }
    return nearestFrom(0);
}

CampCell* CampBase::FindNearestEmptyCellFromOrigin(const CampCell* origin, int minDistance, int maxDistance) const {
    return NearestOtherCell(origin, [](const CampCell& cell) { return IsCellEmpty(cell); }, minDistance, maxDistance);
}

CampCell* CampBase::FindCenterEmptyCell() const {
    return FindNearestEmptyCellFromOrigin(nullptr);
}

CampCell* CampBase::FindNearestCellToPutDown(const CampCell* origin, Vec2Int size) const {
    // Free land may lie on the inventory island, which takes none.
    return NearestOtherCell(
        origin, [&](const CampCell& cell) { return cell.IsEmptyAndActive() && CheckSizeFit(cell, size, false); }, 0,
        99999);
}

CampCell* CampBase::FindCellBesideItsLike(const CampObjectBase& object, bool isClearOfWhatHangsOver) const {
    const Vec2Int size = object.ObjSize();
    const bool excludeMissionCell = object.ChainType() == eChainType::CREATURE_HOUSE;
    for (const CellList& likes : {TryGetSameObjectIDCells(object.ObjectID()), TryGetSameChainCells(object.ChainID())}) {
        // The first like's side, unless a crown or a creature would hide what lands there, and, where asked, what
        // hangs over the board or the HUD over the view, and a later like has a side that shows. A like out of view is
        // no worse than one in it: the player finds it on looking there.
        CampCell* first = nullptr;
        for (const CampCell* like : likes) {
            const CellList sides = SidesThatFit(like, size, excludeMissionCell);
            if (sides.empty()) continue;
            const auto shows = std::ranges::find_if(sides, [&](const CampCell* cell) {
                return !IsDrawnOver(*cell) && !(isClearOfWhatHangsOver && (IsHungOver(*cell) || IsUnderTheHud(*cell)));
            });
            if (shows != sides.end()) return *shows;
            if (!first) first = sides.front();
        }
        if (first) return first;
    }
    return nullptr;
}

CampCell* CampBase::FindHarvestObjectDropZone(const CampObjectBase& dropObject) const {
    if (CampCell* cell = FindCellBesideItsLike(dropObject, /*isClearOfWhatHangsOver=*/true)) return cell;
    const Vec2Int near = Utils::ConvertWorldPositionToNearlistCampCellCoordinate(dropObject.Object().Position());
    const Vec2Int size = dropObject.ObjSize();
    const CampCell* origin = GetCell(near);
    if (!origin) return FindNearestCellToPutDown(origin, size);
    const CellList fits = CellsWhere([&](const CampCell& cell) {
        return &cell != origin && SquaredDistance(cell, *origin) < NearestBound && cell.IsEmptyAndActive() &&
               CheckSizeFit(cell, size, false);
    });
    return NearestSeen(fits, *origin, /*isClearOfWhatHangsOver=*/true);
}

CampCell* CampBase::NearestSeen(CellList fits, const CampCell& origin, bool isClearOfWhatHangsOver) const {
    // Land at the edge of the open part can lie under the cloud of a locked cell beside it, where what comes down
    // would be hidden: the nearest cell that no cloud hides, and of the cells about as near, one that shows clear of
    // the HUD when there is one. Nearest first, the board's order among equals, so that clouds are looked for only as
    // far as needed.
    std::ranges::stable_sort(fits, {}, [&](const CampCell* cell) { return SquaredDistance(*cell, origin); });
    const auto unclouded =
        std::ranges::find_if(fits, [this](const CampCell* cell) { return AreaCloudsOver(*cell).empty(); });
    if (unclouded == fits.end()) return fits.empty() ? nullptr : fits.front();
    const float ring = SquaredDistance(**unclouded, origin) + DropRingOffset;
    const auto inRing = std::ranges::subrange(
        unclouded, std::ranges::find_if(unclouded, fits.end(),
                                        [&](const CampCell* cell) { return SquaredDistance(*cell, origin) >= ring; }));
    const auto isSeen = [this](const CampCell* cell) {
        return CampEngine::ShowsInTheOpen(*cell) && AreaCloudsOver(*cell).empty();
    };
    // Behind a crown or a creature it would be hidden as much as under the HUD.
    const auto seenWhole = std::ranges::find_if(inRing, [&](const CampCell* cell) {
        return isSeen(cell) && !IsDrawnOver(*cell) && !(isClearOfWhatHangsOver && IsHungOver(*cell));
    });
    if (seenWhole != inRing.end()) return *seenWhole;
    const auto seen = std::ranges::find_if(inRing, isSeen);
    return seen != inRing.end() ? *seen : *unclouded;
}

bool CampBase::IsDrawnOver(const CampCell& cell) const {
    const Vec2 middle = Vec2(cell.DisplayPos()) + CampEngine::CellMiddle;
    const auto isCovered = [&](const auto& covers) {
        return std::ranges::any_of(SmallThingShowsAt, [&](Vec2 up) { return covers(middle + up); });
    };
    for (int dx = -PictureReach; dx <= PictureReach; ++dx) {
        for (int dy = -PictureReach; dy <= PictureReach; ++dy) {
            const CampCell* near = GetCell(cell.Pos() + Vec2Int(dx, dy));
            const Handle<CampObjectBase> thing = near && near != &cell ? near->Campobject() : nullptr;
            // Only a thing drawn in front of the cell hides what stands on it.
            if (!thing || !thing->Campcell() || thing->Campcell()->DisplayPos().z >= cell.DisplayPos().z) continue;
            const Handle<ObjectSkin> skin = thing->NewSkin();
            if (!skin) continue;
            const auto showsOver = [&](const Handle<SpriteRenderer>& renderer) {
                return renderer && renderer->IsEnabled() && isCovered([&](Vec2 at) { return ShowsAt(*renderer, at); });
            };
            if (std::ranges::any_of(skin->TryGetAllSpriteRenderers(), showsOver)) return true;
        }
    }
    const Handle<ModuleCreatureManager> creatures = CampModuleRegistry::running<ModuleCreatureManager>;
    if (!creatures) return false;
    return std::ranges::any_of(creatures->TryGetAllCreatureList(), [&](const Handle<RoruzeBase>& creature) {
        return creature && creature->Skin() && creature->Skin()->Object().IsActiveSelf() &&
               isCovered([&](Vec2 at) { return creature->BodyArea().Contains(at); });
    });
}

bool CampBase::IsHungOver(const CampCell& cell) {
    const Vec2 middle = Vec2(cell.DisplayPos()) + CampEngine::CellMiddle;
    const auto isUnder = [&](const Rect& area) {
        return std::ranges::any_of(SmallThingShowsAt, [&](Vec2 up) { return area.Contains(middle + up); });
    };
    if (std::ranges::any_of(ShownBoardWidgets::Current().Areas(), isUnder)) return true;
    const Handle<ModuleFloatingObjectManager> floating = CampModuleRegistry::running<ModuleFloatingObjectManager>;
    if (!floating) return false;
    return std::ranges::any_of(floating->FloatingObjs(), [&](const Handle<FloatingObj>& bubble) {
        if (!bubble || !bubble->Data() || !bubble->IsBubble() || !bubble->Object().IsActive()) return false;
        const Vec2 rest(bubble->RestingPosition());
        return isUnder(Rect{rest + bubble->Extent().min, rest + bubble->Extent().max});
    });
}

bool CampBase::IsUnderTheHud(const CampCell& cell) {
    if (!CampEngine::IsConstructed() || !CampEngine::Mod_CameraMgr().HasCamera()) return false;
    const Vec2 middle = Vec2(cell.DisplayPos()) + CampEngine::CellMiddle;
    return CampEngine::Mod_CameraMgr().GetMainCamera().ViewRect().Contains(middle) && !CampEngine::ShowsInTheOpen(cell);
}

CampCell* CampBase::FindNearestSeenEmptyCellWithSize(const CampCell* origin, Vec2Int size,
                                                     bool excludeMissionCell) const {
    if (!origin) return nullptr;
    const CellList fits = CellsWhere([&](const CampCell& cell) {
        return cell.IsEmptyAndActive() && !(excludeMissionCell && Utils::IsOnMissionIsland(cell)) &&
               CheckSizeFit(cell, size, excludeMissionCell);
    });
    return NearestSeen(fits, *origin, /*isClearOfWhatHangsOver=*/false);
}

CampCell* CampBase::FindFloatingObjectDropZone(const CampObjectBase& dropObject, Vec3 worldPosition) const {
    if (CampCell* cell = FindCellBesideItsLike(dropObject, /*isClearOfWhatHangsOver=*/false)) return cell;
    // The caller deals with a cell that is taken or locked.
    if (CampCell* under = GetCell(Utils::ConvertWorldPositionToNearlistCampCellCoordinate(worldPosition))) return under;
    const Vec2Int near = Utils::ConvertWorldPositionToNearlistCampCellCoordinate(dropObject.Object().Position());
    return FindNearestEmptyCellFromOrigin(GetCell(near), 0, 99999);
}
