#pragma once

#include <memory>

#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "save/camps/CampCellData.h"

/// Set-up of single cells of the running camp, for tests that need open land where a new player's island stands.
namespace MainCampCells {

/// Makes the cell healthy, open land with nothing on it, whatever a new player's island put there.
inline void Open(int x, int y) {
    CampCell& cell = *CampEngine::GetCampCell(x, y);
    if (!cell.Celldata()) {
        auto fresh = std::make_shared<CampCellData>();
        fresh->SetPosition(x, y);
        CampEngine::GetCamp()->SetUserCell(fresh);
    }
    cell.ClearObjects();
    CampCellData& record = *cell.Celldata();
    record.SetDisabled(false);
    record.SetDummy(false);
    record.SetDeactivated(false);
    record.SetRequiredHeal(false);
    record.SetCloudUnlockSequence(0);
    record.SetMissionCell(false);
    cell.ApplyData();
}

/// Opens the first cells of the grid that are dead land with nothing on them, until `empty` cells of the camp are
/// open and free.
inline void OpenDeadLand(int empty) {
    CampBase& camp = *CampEngine::GetCamp();
    for (const CampCell* cell : camp.Cells()) {
        if (camp.GetEmptyCellCount() >= empty) return;
        if (!cell->Celldata() || cell->Isdummy() || cell->IsInventoryIslandCell() || cell->IsEmptyAndActive() ||
            cell->Campobject()) {
            continue;
        }
        Open(cell->PosX(), cell->PosY());
    }
}

/// A new object on the cell, or in a bubble beside it.
inline Handle<CampObjectBase> Put(int x, int y, int objectID) {
    return CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(CampEngine::GetCampCell(x, y), objectID,
                                                                         eAttachType::TEST);
}

}  // namespace MainCampCells
