/*
 * Takes a mission island from clouded cells to cleared land. Healing state and cloud countdowns
 * live in the records of the cells that Cells points at, and the methods here read and change them
 * there. The countdown lifts clouds and puts the designed objects down, CheckCleared tells whether
 * the island is done, and PurifyLand runs a timed wave over the tiles before it calls back. Clear,
 * Delete and Destroy end an island in different ways: Clear saves the occupants as bubbles, while
 * the other two reset the cells and forget them.
 */
#include "board/extras/missions/MissionIsland.h"

#include <algorithm>

#include "base/Random.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/AttachType.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/TileMono.h"
#include "board/extras/floating/BubbleSpawnInfo.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/popups/Popups.h"
#include "core/resources/E_Resource.h"
#include "core/sound/SoundManager.h"
#include "data/specs/missions/LevelTemplateSpec.h"
#include "data/specs/missions/MissionSpec.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/camps/MPCampData.h"

namespace {

/// The first two lessons end with a tree of life of their own level.
constexpr int LastTreeLesson = 2;
/// Islands above this are never lessons.
constexpr int LastLesson = 9;
constexpr float BubbleRadius = 100;

// Seconds waited before the first tile, after each tile, after the last one and after the sound
// stops. An island of 20 cells takes 1.7 + 20 * 0.05 + 1.3 + 0.4 = 4.4 seconds until the callback.
constexpr float PurifyLead = 1.7f;
constexpr float PurifyStep = 0.05f;
constexpr float PurifyTail = 1.3f;
constexpr float PurifyFade = 0.4f;

}  // namespace

MissionIsland::MissionIsland(int uid, std::shared_ptr<MissionSpec> spec, std::shared_ptr<CampMissionData> record)
    : UID(uid), Specdata(std::move(spec)), Userdata(std::move(record)) {}

// Does nothing for a designed island; MissionIslandAuto has its own version, which writes to the
// saved record.
void MissionIsland::SetAutoIslandMeta(int, int, const std::string&, int) {}

// An island without a design, as every MissionIslandAuto is, counts as not bonus.
bool MissionIsland::IsBonusMission() const {
    return Specdata && Specdata->IsBonusMission;
}

CampCell* MissionIsland::FindEmptyCell() const {
    const auto found = std::ranges::find_if(Cells, [](const CampCell* cell) { return cell->IsEmptyAndActive(); });
    return found == Cells.end() ? nullptr : *found;
}

// The position and index are filled in before the tests, so they are set even when the answer is
// false.
bool MissionIsland::CheckCleared(Vec3& pos, int& cellIdx) const {
    if (Cells.empty()) {
        // Broken data: an island with nothing on it is done at once, and the angel stands in its middle.
        SRLog::LogErrorFormat("Mission island {} has no cells", UID);
        pos = Utils::GetMissionIslandCenterPosition();
        cellIdx = 0;
    } else {
        cellIdx = Random::Range(0, static_cast<int>(Cells.size()));
        pos = Cells[cellIdx]->DisplayPos();
    }

    // Clear sets this flag, so a cleared island does not report itself done a second time.
    if (_bAlreadyCleared) return false;
    if (std::ranges::any_of(Cells, [](const CampCell* cell) { return cell->IsRequiredHeal(); })) return false;
    if (!Specdata || Specdata->IsBonusMission || UID > LastLesson) return true;
    // Of the designed islands, 3 is done as soon as no cell needs healing, while 2 goes on to look
    // for a tree of life of level 2 on the camp.
    if (UID > LastTreeLesson) return true;
    const CampBase* camp = CampEngine::GetCamp();
    return camp && !camp->GetAllObjects(eChainType::TREE_OF_LIFE, UID).empty();
}

// Compares squared distances, so the limit of 1e-10 means 0.00001 units apart. Gives -1 when no
// cell stands there.
int MissionIsland::GetCellIndexByDisplayPosition(Vec3 pos) const {
    constexpr float Epsilon = 1e-10f;
    for (size_t i = 0; i < Cells.size(); ++i) {
        const Vec3 offset = Cells[i]->DisplayPos() - pos;
        if (glm::dot(offset, offset) < Epsilon) return static_cast<int>(i);
    }
    return -1;
}

// True once no cell with a countdown of 0 still needs healing. Cells that are still counting, or
// have no record, do not hold it back.
bool MissionIsland::TryCountingCloudedCell() const {
    return std::ranges::none_of(Cells, [](const CampCell* cell) {
        const auto& record = cell->Celldata();
        return record && record->CloudUnlockSequence() == 0 && cell->IsRequiredHeal();
    });
}

// One step of the countdown: a cell at 3 goes to 2, then to 1, and loses its cloud on the third
// call. Cells at 0 are left alone.
void MissionIsland::DecreaseCloudUnlockSequence() {
    for (CampCell* cell : Cells) {
        const auto& record = cell->Celldata();
        if (!record) continue;
        if (record->CloudUnlockSequence() == 1) {
            ReleaseMissionCloud(*cell);
        } else if (record->CloudUnlockSequence() > 1) {
            record->SetCloudUnlockSequence(record->CloudUnlockSequence() - 1);
        }
    }
}

void MissionIsland::ReleaseMissionCloud(CampCell& cell) {
    const std::optional<int> cellID = cell.TryReleaseMissionCloud();
    // The cloud has been asked to lift by now; without a design there is no object to look up, so
    // the cell simply opens.
    if (!cellID || !Specdata) return;
    const auto& entries = Specdata->MissionCells;
    const auto entry = std::ranges::find(entries, *cellID, &MissionCellSpec::CellID);
    // A cell of the design with no object under its cloud opens empty.
    if (entry == entries.end() || entry->ObjectID == 0) return;

    const Handle<CampObjectBase> object =
        CampEngine::Mod_ObjectFct().Make(entry->ObjectID, entry->FixedChestContentsID, entry->FixedQuestID, 0);
    if (!object) return;
    if (object->TryForceAttachToCampCell(&cell, eAttachType::MISSIONISLAND_RELEASE_CLOUD)) {
        object->RefreshPosition();
        return;
    }
    SRLog::LogErrorFormat("[심각] 미션섬[{},{}]에 오브젝트{} 배치실패! 미션 디자인 확인 필요!", cell.PosX(),
                          cell.PosY(), entry->ObjectID);
    // An object that the cell would not take floats in a bubble instead of being lost.
    CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(object, BubbleRadius);
}

// Spreads outwards from the start by place in the list, not by distance on the board. With 5 cells
// and start 1 the order is 1, 2, 0, 3, 4; a start beyond the ends is clamped, so each index comes
// once.
std::vector<int> MissionIsland::PurifyOrder(int count, int start) {
    std::vector<int> order;
    if (count <= 0) return order;
    start = std::clamp(start, 0, count - 1);
    order.push_back(start);
    for (int step = 1; static_cast<int>(order.size()) < count; ++step) {
        if (start + step < count) order.push_back(start + step);
        if (start - step >= 0) order.push_back(start - step);
    }
    return order;
}

void MissionIsland::PurifyLand(int angelCellIdx, Callback<> onComplete) {
    _purifyRoutine.Stop();
    _purifyRoutine = StartRoutine(this, Purify(Cells, angelCellIdx, std::move(onComplete)));
}

// Holds its own copy of the cell list, because Delete and Destroy empty the member while this
// routine may be waiting.
Routine MissionIsland::Purify(std::vector<CampCell*> cells, int angelCellIdx, Callback<> onComplete) {
    co_await Seconds(PurifyLead);
    auto& sfx = Global::SoundMgr().Sfx();
    sfx.PlayLoop(E_SFX::tovo_sfx_island_grow);
    for (const int index : PurifyOrder(static_cast<int>(cells.size()), angelCellIdx)) {
        if (const Handle<TileMono> tile = cells[index]->TryGetTile()) tile->Purify();
        co_await Seconds(PurifyStep);
    }
    co_await Seconds(PurifyTail);
    sfx.StopLoop(E_SFX::tovo_sfx_island_grow);
    co_await Seconds(PurifyFade);
    // Emptied before the callback; afterwards it would wipe the handle of a new purify that the
    // callback had started.
    _purifyRoutine = {};
    onComplete();
}

void MissionIsland::Clear() {
    CampEngine::OnMissionCleared();
    if (Popups* popups = ServiceSlot<Popups>::Get()) {
        popups->Hide(E_Resource::PopupObjectSell);
        popups->Hide(E_Resource::PopupObjectConsume);
    }

    auto& floating = CampEngine::Mod_FloatingObjectMgr();
    for (CampCell* cell : Cells) {
        const Handle<CampObjectBase> occupant = cell->Campobject();
        if (!occupant || !occupant->IsHasData()) continue;
        // Read before the occupant detaches itself, so that the bubble starts from where the
        // object stood.
        const Vec3 position = occupant->Object().Position();
        auto record = occupant->TryMakeBubbleDettachSelf();
        if (!record) continue;
        floating.AddBubbleAndThrow(BubbleSpawnInfo(position, std::move(record)), BUBBLE_THROW_POSITION,
                                   BUBBLE_THROW_RADIUS);
        ++_bubbledHome;
    }

    // The record leaves the saved camp data, but the pointer is kept here, unlike in Destroy.
    if (Userdata) Global::DataMgr().CampData()->DeallocMissionData(Userdata);
    CampEngine::Mod_SkillMgr().AddCampMissionRewardSkill(Cells, UID);
    // The island's cells are closed now: the creatures gathered there for the angel come away before it falls.
    CampEngine::Mod_CreatureMgr().LeaveSinkingLand();
    _bAlreadyCleared = true;
}

// Leaves the saved mission record in place; Destroy takes that out too.
void MissionIsland::Delete() {
    ResetCells();
    Cells.clear();
}

void MissionIsland::Destroy() {
    ResetCells();
    Cells.clear();
    if (Userdata) Global::DataMgr().CampData()->DeallocMissionData(Userdata);
    Userdata.reset();
}

// Must run before Cells is emptied, since it finds the cells through that list. A cell without a
// record is still cleared, hidden and sunk.
void MissionIsland::ResetCells() {
    for (CampCell* cell : Cells) {
        if (const auto& record = cell->Celldata()) {
            record->SetAreaid(0);
            record->SetRequiredHeal(false);
            record->SetRequiredHealCount(0);
            record->SetDisabled(true);
            record->SetMissionCell(true);
            record->SetBonusMissionCell(false);
            record->SetCloudUnlockSequence(0);
        }
        cell->ClearObjects();
        cell->SetHide();
        cell->MarkAsSunk();
    }
}

// Hands the base a null design, so CheckCleared asks for nothing beyond the healing and lifted
// clouds put no object down.
MissionIslandAuto::MissionIslandAuto(int uid, std::shared_ptr<LevelTemplateSpec> levelTemplate,
                                     std::shared_ptr<CampMissionData> record)
    : MissionIsland(uid, nullptr, std::move(record)), specTemplate(std::move(levelTemplate)) {
    type = E_MISSIONISLAND_TYPE::AUTO_NORMAL;
}

// The values are kept in the saved record alone; without one they are dropped.
void MissionIslandAuto::SetAutoIslandMeta(int templateID, int rotateAngle, const std::string& flipType, int totalHeal) {
    if (!Userdata) return;
    Userdata->templateID = templateID;
    Userdata->rotateAngel = rotateAngle;
    Userdata->flipType = flipType;
    Userdata->totalHealAmount = totalHeal;
}
