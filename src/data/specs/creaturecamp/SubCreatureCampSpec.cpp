/*
 * Sorts the rows of a raw table into settings, ordinary areas, premium areas, disabled cells and
 * per-area looks, then answers lookups from those collections. An area's cells and its look come
 * from different rows and meet only through the area id, which is how the diorama check joins
 * them. ParseData adds to what is already there: without Clear before a second run, the disabled
 * cells would be doubled and the old settings would win over the new ones.
 */
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/raw/RawContainers.h"
#include "data/specs/camps/AreaLists.h"

namespace {

// Both ends belong to the range: 10101, 10102 and 10103 are premium, 10104 is not.
constexpr int FirstPremiumSeq = 10101;
constexpr int LastPremiumSeq = 10103;
constexpr int DioramaCategory = 100;

}  // namespace

void SubCreatureCampSpec::ParseData(const RawSubCCDataContainer& table) {
    ParseSettingData(table.CCSettings);
    ParseLandData(table.CCLands);
    ParseEventLandUnlock(table.CCLandUnlocks);
}

void SubCreatureCampSpec::ParseSettingData(const std::vector<Raw_CCSettingSpec>& rows) {
    static constexpr std::string_view NumberKeys[] = {UNIQUE_ID,       NAME_STRING_ID,  CAM_POS_X,
                                                      CAM_POS_Y,       CAM_BOUND_X,     CAM_BOUND_Y,
                                                      CAM_BOUND_MIN_X, CAM_BOUND_MIN_Y, SOUND_PLAYTIME};
    for (const Raw_CCSettingSpec& row : rows) {
        const std::string& key = OrEmpty(row.key);
        const std::string& value = OrEmpty(row.value);
        // The first row of a key wins: with a 3 and then a 7 for the same key, 3 stays. A key in
        // neither group below is dropped without a log.
        if (_settings.Contains(key)) continue;
        if (key == SOUND_BGM || key == SOUND_AMBI) {
            _settings.Set(key, value, CampSettings::Kind::String);
        } else if (std::ranges::count(NumberKeys, key) > 0) {
            _settings.Set(key, value, CampSettings::Kind::Number);
        }
    }
}

void SubCreatureCampSpec::ParseLandData(const std::vector<Raw_CCLandData>& rows) {
    for (const Raw_CCLandData& row : rows) {
        // Runs before the row is sorted, so disabled and premium cells count towards the grid size
        // as well.
        GrowToHold(row);
        if (row.areaSeq == DisabledAreaSeq) {
            DisabledCells.push_back(LandData::From(row));
        } else if (row.areaSeq >= FirstPremiumSeq && row.areaSeq <= LastPremiumSeq) {
            AreaLists::FindOrAdd(_premiumAreas, row.areaSeq)->AddCell(row);
        } else {
            AreaLists::FindOrAdd(_areas, row.areaSeq)->AddCell(row);
        }
    }
}

void SubCreatureCampSpec::ParseEventLandUnlock(const std::vector<Raw_CCLandUnlockData>& rows) {
    for (const Raw_CCLandUnlockData& row : rows) _landUnlocks.Add(row.areaSeq, EventLandUnlockSpec::Parse(row));
}

// The areas stay in the list, so lookups by id or cell still find them afterwards.
void SubCreatureCampSpec::ReleaseAreaData() {
    for (const auto& area : _premiumAreas) area->Release();
}

void SubCreatureCampSpec::Clear() {
    DisabledCells.clear();
    _areas.clear();
    _premiumAreas.clear();
    _landUnlocks.Clear();
    _settings.Clear();
}

std::shared_ptr<AreaData> SubCreatureCampSpec::GetAreaData(int areaID) const {
    return AreaLists::Find(_areas, areaID);
}

std::shared_ptr<PremiumAreaData> SubCreatureCampSpec::GetPremiumAreaData(int areaID) const {
    return AreaLists::Find(_premiumAreas, areaID);
}

bool SubCreatureCampSpec::IsPremiumArea(int posX, int posY) const {
    return AreaLists::HasCellAt(_premiumAreas, {posX, posY});
}

// The reference leads either to the static default or into an entry owned by _landUnlocks, so it
// must not be kept across Clear. The public getters copy their one field at once.
const EventLandUnlockSpec& SubCreatureCampSpec::LookOf(int areaID) const {
    // Static because the reference outlives the call; a local default would dangle.
    static const EventLandUnlockSpec Plain;
    const auto look = _landUnlocks.Find(areaID);
    return look ? *look : Plain;
}

// Searches the ordinary areas only. A cell counts when its area has a look with the diorama
// category, so an area without an unlock row never matches.
bool SubCreatureCampSpec::IsDioramaArea(int posX, int posY) const {
    return std::ranges::any_of(_areas, [&](const auto& area) {
        return GetAreaCategory(area->ID) == DioramaCategory && area->HasCellAt({posX, posY});
    });
}

// Takes the midpoint of two extreme cells, not the mean of all cells. For the cells (2,0), (5,4)
// and (9,3) the nearest is (2,0) and the farthest (9,3), so the result is (11,3) / 2 = (5,1), with
// the fractions dropped. Unknown ids are skipped, and without any cell the result is (0,0).
Vec2Int SubCreatureCampSpec::GetDioramaCenter(const std::vector<int>& areaIDs) const {
    const auto distance = [](Vec2Int cell) { return glm::length(Vec2(cell)); };
    // The origin stands for "none yet", so a cell that lies there gives way to the next one.
    Vec2Int nearest{0};
    Vec2Int farthest{0};
    for (const int id : areaIDs) {
        const auto area = GetAreaData(id);
        if (!area) continue;
        for (const CellData& cell : area->Cells) {
            // Both comparisons are strict, so of several equally distant cells the first one met
            // stays, which makes the order of the ids matter.
            if (nearest == Vec2Int(0) || distance(cell.Coodinate) < distance(nearest)) nearest = cell.Coodinate;
            if (distance(cell.Coodinate) > distance(farthest)) farthest = cell.Coodinate;
        }
    }
    return (nearest + farthest) / 2;
}

std::string SubCreatureCampSpec::ToString() const {
    return fmt::format("UID : {}, TitleStringID : {},\n", UID(), TitleStringID()) +
           fmt::format("CamPos : {}, CamBound : {}, CamBoundMin : {},\n", PointText(CamPos()), PointText(CamBound()),
                       PointText(CamBoundMin())) +
           fmt::format("BGM : {}, Ambient : {}, BGMLength : {}", BGM(), Ambient(), BGMLength());
}
