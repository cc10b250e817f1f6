// The rules a bubble's landing weighs at each point it may come down on.

#include "board/extras/floating/LandingRules.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/SpecManager.h"
#include "data/specs/missions/MissionSpec.h"
#include "engine/drawing/Camera.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"

namespace {

/// A bubble's shell is drawn this wide, rim and all, at the widest of its sway, wider than it is touched: one that
/// lands this far from another hides nothing of it.
constexpr float LandingSpacing = 182;
/// How far a landing bubble keeps from every other, as a share of its width: no more than a third of it lies under
/// another.
constexpr float LandingLeastApart = 2.0f / 3;
/// How much of a bubble's width may show at the screen's side, its rim and no more, where it keeps by the land in
/// sight rather than whole on the screen or wholly off it.
constexpr float LandingEdgeShare = 0.25f;

/// The cells of the islands of this mission level and the next, as designed; the whole of the island's place where
/// neither is.
std::vector<Vec2Int> IslandCells() {
    std::vector<Vec2Int> cells;
    const int level = Global::DataMgr().MissionLevel();
    for (const int mission : {level, level + 1}) {
        const auto spec = Global::SpecMgr().TryGetMissionSpec(false, mission);
        if (!spec) continue;
        for (const MissionCellSpec& cell : spec->MissionCells) {
            if (cell.Energy != MissionEnergy::NoCell) cells.push_back(cell.Coordinate);
        }
    }
    if (!cells.empty()) return cells;
    const Vec2Int origin = CampEngineConfig::MissionIslandOrigin();
    for (int x = 0; x < CampEngineConfig::MISSION_ISLAND_WIDTH; ++x) {
        for (int y = 0; y < CampEngineConfig::MISSION_ISLAND_LENGTH; ++y) cells.push_back(origin + Vec2Int(x, y));
    }
    return cells;
}

}  // namespace

float LandingRules::DrawnWidth(const FloatingObj& bubble) {
    const Rect extent = bubble.Extent();
    return std::max({extent.Size().x, extent.Size().y, LandingSpacing});
}

LandingRules::LandingRules(const FloatingObj& thrown, Vec2 throwPos, bool isMovingOn, bool asideFromItsMark,
                           bool hudFirst, Around around)
    : _extent(thrown.Extent()),
      _spacing(DrawnWidth(thrown)),
      _isMovingOn(isMovingOn),
      _hudFirst(hudFirst),
      _around(std::move(around)),
      _camp(CampEngine::GetCamp()),
      _island(IslandCells()),
      _lands(_camp ? static_cast<size_t>(_camp->CampWidth()) * static_cast<size_t>(_camp->CampHeight()) : 0,
             Land::Unknown) {
    // Sorted from left to right, so that a point's clearance looks only at the others within a width of it.
    std::ranges::sort(_around.others, [](Vec2 a, Vec2 b) { return a.x < b.x; });
    // What shows of the bubble, and clear of the HUD, once the camera has come to rest.
    const ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    const float aspect = cameras.HasCamera() ? cameras.GetMainCamera().Aspect() : 1;
    _view = Rect::Around(cameras.ComingPosition(), Vec2(aspect, 1) * (2 * cameras.ComingSize()));
    _open = HudBands::OpenPartOf(_view);
    Vec2Int islandMax(std::numeric_limits<int>::min());
    for (const Vec2Int cell : _island) {
        _islandMin = glm::min(_islandMin, cell);
        islandMax = glm::max(islandMax, cell);
    }
    _islandSize = _island.empty() ? Vec2Int(0) : islandMax - _islandMin + 1;
    _islandGrid.resize(static_cast<size_t>(_islandSize.x) * static_cast<size_t>(_islandSize.y));
    for (const Vec2Int cell : _island) {
        const Vec2Int at = cell - _islandMin;
        _islandGrid[static_cast<size_t>(at.y) * static_cast<size_t>(_islandSize.x) + static_cast<size_t>(at.x)] = true;
    }
    // A bubble that moves on from a place whole in view stays whole in view, and one over no thing of the player's
    // comes down over none; a thing that a lesson marks under it, which it moves aside from, counts only when not
    // `asideFromItsMark`.
    _keepsInView = isMovingOn && ShownShare(throwPos) >= 1;
    _keepsOffThings = isMovingOn && !OverLand(throwPos, !asideFromItsMark).thing;
    // One that moves on keeps as near the land as it lay, and is not sent further for land it did not lie by.
    _keptByLand = !isMovingOn ? ByLandInSight : ByLandLevel(throwPos);
}

bool LandingRules::IsApart(float clearance) const {
    return clearance >= _spacing * LandingLeastApart;
}

bool LandingRules::IsShownClearOfHud(const Point& point) const {
    if (IsClearOfHud(point)) return true;
    const Rect whole = Whole(point.at);
    const Rect shown = whole.Intersection(_view);
    return !_hudFirst && shown.Size().x <= whole.Size().x * LandingEdgeShare;
}

int LandingRules::ByTheLandInSight(const Point& point) const {
    if (point.nearLand == _keptByLand) return WhollyByTheLandInSight;
    const auto inSight = [this](Vec2Int cell) { return IsLandInSight(cell); };
    return ModuleFloatingObjectManager::LiesByLand(point.at, Margin(), inSight) ? RimByTheLandInSight : 0;
}

bool LandingRules::IsOverTheLandInSight(Vec2 point) const {
    return IsLandInSight(CampEngine::WorldPositionToCellPosition(Vec3(point, 0)));
}

bool LandingRules::IsOverTheCloudBank(Vec2 point) const {
    const Vec2Int middle = CampEngine::WorldPositionToCellPosition(Vec3(point, 0));
    return IsLandThatStays(middle) && !IsLandInSight(middle);
}

float LandingRules::Clearance(Vec2 point) const {
    float nearest = _spacing * _spacing;
    // One more than the width either side, so that rounding leaves out none that lies nearer than it.
    const float reach = _spacing + 1;
    const auto from = std::ranges::lower_bound(_around.others, point.x - reach, {}, [](Vec2 other) { return other.x; });
    for (auto other = from; other != _around.others.end() && other->x <= point.x + reach; ++other) {
        const Vec2 d = point - *other;
        nearest = std::min(nearest, d.x * d.x + d.y * d.y);
    }
    return std::sqrt(nearest);
}

float LandingRules::ShownShare(Vec2 point) const {
    const float area = _extent.Size().x * _extent.Size().y;
    const Rect shown = Whole(point).Intersection(_open);
    return shown.IsEmpty() || area <= 0 ? 0.0f : shown.Size().x * shown.Size().y / area;
}

bool LandingRules::HidesNothing(Vec2 point) const {
    // A gauge or a name steps aside from a bubble's glass, which shows a little wider than the bubble takes a touch:
    // on crowded land it would step over the bubbles about it.
    const Rect whole = Whole(point);
    const Rect glass = ModuleFloatingObjectManager::GlassAt(point);
    const auto covers = [](const Rect& over) { return [&over](const Rect& area) { return over.Overlaps(area); }; };
    return std::ranges::none_of(_around.shown, covers(whole)) && std::ranges::none_of(_around.widgets, covers(whole)) &&
           std::ranges::none_of(_around.widgets, covers(glass));
}

bool LandingRules::IsIslandCell(Vec2Int cell) const {
    const Vec2Int at = cell - _islandMin;
    return !_island.empty() && glm::all(glm::greaterThanEqual(at, Vec2Int(0))) &&
           glm::all(glm::lessThan(at, _islandSize)) &&
           _islandGrid[static_cast<size_t>(at.y) * static_cast<size_t>(_islandSize.x) + static_cast<size_t>(at.x)];
}

// The land the player plays on: the open cells, and what grows and stands on them.
const CampCell* LandingRules::PlayersCell(Vec2Int cell) const {
    const CampCell* campCell = _camp ? _camp->GetCell(cell) : nullptr;
    return campCell && !campCell->Isdummy() && !campCell->IsLocked() ? campCell : nullptr;
}

LandingRules::Over LandingRules::OverLand(Vec2 point, bool countsMarked) const {
    const auto isMarked = [this](const Handle<CampObjectBase>& object) {
        return object && std::ranges::find(_around.marked, object) != _around.marked.end();
    };
    const Vec2 corners[] = {point, point + _extent.min, point + _extent.max, point + Vec2(_extent.min.x, _extent.max.y),
                            point + Vec2(_extent.max.x, _extent.min.y)};
    Over over;
    const CampCell* middle = _camp ? _camp->GetCell(CampEngine::WorldPositionToCellPosition(Vec3(point, 0))) : nullptr;
    over.dead = middle && middle->IsActiveGrid() && middle->IsRequiredHeal();
    for (const Vec2 corner : corners) {
        const Vec2Int cell = CampEngine::WorldPositionToCellPosition(Vec3(corner, 0));
        if (IsIslandCell(cell)) {
            over.island = true;
        } else if (const CampCell* players = PlayersCell(cell)) {
            over.thing = over.thing || (!players->IsEmpty() && (countsMarked || !isMarked(players->Campobject())));
        }
    }
    return over;
}

// The land that stays: every cell that shows but those of the islands, which sink and rise, clouds and all, as the
// clouds hold room for the bubbles that the land in sight has not. Of it, the land in sight is what no cloud covers and
// no island left when it sank: a bubble over the cloud bank looks as lost in the sky to the player as one over the gap
// between islands, so it rests there only where the land has no room with the glasses apart.
LandingRules::Land LandingRules::LandOf(Vec2Int cell) const {
    const CampCell* campCell = _camp ? _camp->GetCell(cell) : nullptr;
    if (!campCell) return Land::Sky;
    Land& land =
        _lands[static_cast<size_t>(cell.x) + static_cast<size_t>(cell.y) * static_cast<size_t>(_camp->CampWidth())];
    if (land == Land::Unknown) land = WorkOutLandOf(cell, *campCell);
    return land;
}

LandingRules::Land LandingRules::WorkOutLandOf(Vec2Int at, const CampCell& cell) const {
    // A cell of an island that sank, outside the shapes of the islands to come, sinks with it all the same.
    const bool isMissionCell = cell.Celldata() && cell.Celldata()->IsMissionCell();
    if (!cell.IsActiveGrid() || isMissionCell || IsIslandCell(at)) return Land::Sky;
    return cell.IsClouded() || cell.Isdisabled() || cell.IsDeactivated() ? Land::UnderClouds : Land::InSight;
}

std::vector<std::pair<float, Vec2Int>> LandingRules::CellsByTheLandInSight(Vec2 from) const {
    std::vector<Vec2Int> cells;
    if (_camp) {
        for (const CampCell* cell : _camp->Cells()) {
            if (!IsLandInSight(cell->Pos())) continue;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const Vec2Int near = cell->Pos() + Vec2Int(dx, dy);
                    // Over the cloud bank the player takes a bubble for lost in the sky.
                    if (IsLandInSight(near) || !IsLandThatStays(near)) cells.push_back(near);
                }
            }
        }
    }
    std::ranges::sort(cells, [](Vec2Int a, Vec2Int b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    std::vector<std::pair<float, Vec2Int>> byDistance;
    byDistance.reserve(cells.size());
    for (const Vec2Int cell : cells) {
        byDistance.emplace_back(glm::distance(Vec2(CampEngine::CellMiddlePosition(cell)), from), cell);
    }
    std::ranges::sort(byDistance, [](const auto& a, const auto& b) { return a.first < b.first; });
    return byDistance;
}

int LandingRules::ByLandLevel(Vec2 point) const {
    const float margin = Margin();
    const auto inSight = [this](Vec2Int cell) { return IsLandInSight(cell); };
    // The player sees a bubble where its middle is: one whose middle lies over the cloud bank shows over the clouds,
    // whatever land its rim reaches.
    if (!IsOverTheCloudBank(point) && ModuleFloatingObjectManager::LiesByLand(point, margin, inSight))
        return ByLandInSight;
    const auto stays = [this](Vec2Int cell) { return IsLandThatStays(cell); };
    return ModuleFloatingObjectManager::LiesByLand(point, margin, stays) ? ByCloudBank : OutInTheSky;
}
