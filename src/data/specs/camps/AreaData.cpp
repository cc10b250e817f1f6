/*
 * Turns land rows of the camps into an area's cells and puts the area's gauge or button above the
 * middle one. AddCell must have filled the cells before a widget is first shown, because the
 * chosen middle index is kept. ShowCondition lends the area a gauge, ShowReady swaps it for a
 * button, and a tap on that button opens the area through the CampRoster.
 */
#include "data/specs/camps/AreaData.h"

#include <algorithm>

#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/sound/SoundManager.h"
#include "data/raw/CreatureCampRows.h"
#include "data/raw/EventRows.h"
#include "data/raw/LandRows.h"
#include "data/specs/camps/AreaGauge.h"
#include "data/specs/camps/CampRoster.h"
#include "engine/widgets/controls/Button.h"

namespace {

/// What the land rows of all camps have in common.
template <typename LandRow>
CellData CellOf(const LandRow& row) {
    return {.Coodinate = {row.coordX, row.coordY},
            .Energy = row.unlockEnergy,
            .ObjectID = row.objectID,
            .FixedQuestID = row.fixedQuestID,
            .FixedChestContentsID = row.fixedChestContentsID};
}

/// The earlier cell wins a tie.
std::size_t IndexOfMiddle(const std::vector<CellData>& cells) {
    // Cells (0, 0), (1, 0) and (5, 0) have the mean (2, 0) and squared distances 4, 1 and 9, so
    // the result is 1. Without cells the result is 0, which makes the caller's `Cells.at` throw.
    Vec2 sum{0};
    for (const CellData& cell : cells) sum += Vec2(cell.Coodinate);
    const Vec2 mean = sum / static_cast<float>(cells.size());

    const auto squaredDistance = [mean](const CellData& cell) {
        const Vec2 offset = Vec2(cell.Coodinate) - mean;
        return glm::dot(offset, offset);
    };
    return std::ranges::min_element(cells, {}, squaredDistance) - cells.begin();
}

}  // namespace

void AreaData::AddCell(const Raw_LandData& row) {
    Cells.push_back(CellOf(row));
}

void AreaData::AddCell(const Raw_EventLandData& row) {
    CellData& cell = Cells.emplace_back(CellOf(row));
    cell.AreaSeq = row.areaSeq;
    cell.IsSwitchCell = row.isSwitchCell;
    cell.SilhouetteObjectID = row.silhouetteObjectID;
    cell.UnlockAreaID = row.unlockAreaID;
}

void AreaData::AddCell(const Raw_CCLandData& row) {
    CellData& cell = Cells.emplace_back(CellOf(row));
    cell.AreaSeq = row.areaSeq;
    cell.IsSwitchCell = row.isSwitch;
    cell.SilhouetteObjectID = row.silhouetteObjectID;
    cell.SilhouetteLeftoverObjectID = row.silhouetteLeftoverObjectID;
    cell.SilhouetteRewardSetIndex = row.silhouetteRewardSetIndex;
    cell.UnlockAreaID = row.unlockAreaID;
}

bool AreaData::HasCellAt(Vec2Int position) const {
    return std::ranges::find(Cells, position, &CellData::Coodinate) != Cells.end();
}

const CellData& AreaData::GetPositionCellForUI() {
    // The index is not worked out again when cells are added later.
    if (!_middleCell) _middleCell = IndexOfMiddle(Cells);
    return Cells.at(*_middleCell);
}

void AreaData::ShowCondition(int current) {
    if (Cells.empty()) return;
    // A gauge already held is only updated, so this can be called for every change of the power.
    if (!_statusItem.IsHeld() && !_statusItem.Take("UIAreaUnlock", GetPositionCellForUI().Coodinate)) return;

    const auto gauge = _statusItem.Object().GetComponent<AreaGauge>();
    gauge->SetAreaId(ID);
    gauge->SetCurrentStatus(current, GetOpenConditionCount());
}

void AreaData::ShowReady() {
    if (Cells.empty()) return;
    // The listener is added only to a newly taken button; a repeated call would otherwise make one
    // tap count twice.
    if (!_readyItem.IsHeld() && _readyItem.Take(ReadyButtonTemplate(), GetPositionCellForUI().Coodinate)) {
        _readyItem.Object().GetComponentInChildren<Button>(Search::All)->OnClick.Add(this, &AreaData::OnReadyButton);
    }
    ResetStatus();
}

void AreaData::OnReadyButton() {
    Global::SoundMgr().PlayTap();
    // The button goes back before the area opens, so it is gone even when the roster answers that
    // the area was open already. In that case no event is sent and the view does not move.
    ResetReady();
    CampRoster& camps = ServiceSlot<CampRoster>::Require();
    if (!camps.OpenCampArea(ID, SnowflakeCount)) return;
    camps.SendAreaOpened(ID);
    camps.ShowOpenedArea(ID);
}

void AreaData::ResetReady() {
    _readyItem.GiveBack();
}

void AreaData::ResetStatus() {
    _statusItem.GiveBack();
}

void AreaData::Clear() {
    ResetStatus();
    ResetReady();
}
