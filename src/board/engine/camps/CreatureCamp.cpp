/*
 * Filters the camp's cells to answer what stands where, and reports painting and flipping as
 * totals. Each list is a snapshot built when asked for, so it goes stale once an object moves. The
 * functions in CreatureCampRepair take three of these lists as their starting point. The two
 * counters are the state kept here, and they must be sent before the camp is gone, which is why
 * Release does that first.
 */
#include "board/engine/camps/CreatureCamp.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/config/GameConst.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "save/objects/BehaviourRecords.h"
#include "save/objects/SCampObjectData.h"

CreatureCamp::CreatureCamp() {
    if (const auto spec = Global::SpecMgr().CreatureCampSpec()) CreateCells(spec->CampWidth, spec->CampHeight);
}

void CreatureCamp::InitGrid() {
    // The side check reads cells that the base sets up, so the base goes first.
    CampBase::InitGrid();
    if (CampEngine::CurrentCampType() != eCampType::SUB_CREATURE) return;
    for (CampCell* cell : Cells()) cell->CheckEnableSide();
}

void CreatureCamp::Release() {
    SendAccumulatedAppEvent();
    CampBase::Release();
    if (const auto spec = Global::SpecMgr().CreatureCampSpec()) spec->ReleaseAreaData();
}

void CreatureCamp::SendAccumulatedAppEvent() {
    // Five tiles painted since the last report make one event with the number 5. Setting the count
    // back to zero keeps a later call, such as the one from Release, from reporting them again.
    if (_paintingCount > 0) {
        AppEventManager::Instance().SendCCDoPaintAppEvent(_paintingCount);
        _paintingCount = 0;
    }
    if (_rotatingCount > 0) {
        AppEventManager::Instance().SendCCBehaviorRotatingAppEvent(_rotatingCount);
        _rotatingCount = 0;
    }
}

int CreatureCamp::GetShilhouetteCount(int areaID) const {
    return static_cast<int>(OccupiedCellsWhere([areaID](const CampCell& cell, const CampObjectBase& object) {
                                return object.ObjectID() == GameConst::OBJECT_SILHOUETTE_ID &&
                                       cell.Areaid() == areaID && cell.IsCCStatueCell();
                            }).size());
}

CellList CreatureCamp::GetForgottenStatueCell() const {
    return OccupiedCellsWhere([](const CampCell&, const CampObjectBase& object) {
        return object.ObjectID() == GameConst::OBJECT_FORGOTTENSTATUE_ID;
    });
}

CellList CreatureCamp::GetDioramaSilhouetteStatueCell() const {
    return OccupiedCellsWhere([](const CampCell&, const CampObjectBase& object) {
        // A record and its silhouette data can both be absent, so they are tested before the id is
        // read. An id of 0 leaves the silhouette out.
        const auto& record = object.Data();
        return object.ObjectID() == GameConst::OBJECT_SILHOUETTE_ID && record && record->SilhouetteData &&
               record->SilhouetteData->UnlockID() != 0;
    });
}

CellList CreatureCamp::GetDioramaStatueCell() const {
    return OccupiedCellsWhere(
        [](const CampCell&, const CampObjectBase& object) { return object.Data() && object.Data()->IsStatuObj; });
}

void CreatureCamp::DioramaClear(const std::vector<int>& areaIDs) {
    for (CampCell* cell : Cells()) {
        if (std::ranges::find(areaIDs, cell->Areaid()) != areaIDs.end() && HasNoFrontCellI(*cell)) cell->DioramaClear();
    }
}

Vec3 CreatureCamp::FindCleardQuest() const {
    for (const CampCell* cell : Cells()) {
        // The first match in cell order wins, however many quests are ready.
        if (cell->Campobject() && cell->Campobject()->IsQuestBehaviourReadyToClear()) return cell->DisplayPos();
    }
    return Vec3(0);
}
