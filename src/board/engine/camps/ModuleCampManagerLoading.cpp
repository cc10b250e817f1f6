/*
 * Rebuilds the boards from the saved records: cells first, then the objects that stand on them,
 * then the creatures. InitMain drives this order for the main camp and adds the mission at the
 * end, while the event camp and the creature camp have their own cell loaders and share
 * LoadSideCampObjects. Saved objects in all three camps go through PlaceLoadedObject, whose result
 * tells the caller whether the object stands on a cell or joins a list of bubbles. That list is
 * handed to MakeBubbles once the loop is over, so an object without a cell floats over the board
 * instead of vanishing. The loaders read the live save lists, and some steps change those lists.
 */
#include "analytics/AppEventManager.h"
#include "base/CallStack.h"
#include "base/Random.h"
#include "base/codec/Codec.h"
#include "base/text/Format.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/EventCamp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampDisplayManager.h"
#include "board/extras/BoardChecks.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/ModuleBlackHoleManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/SpawnBehaviour.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/rewards/RewardQueue.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/services/AppEventException.h"
#include "core/services/FirebaseWrapper.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/missions/MissionSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "net/SupportReports.h"
#include "save/DataManager.h"
#include "save/camps/MPCampData.h"
#include "save/camps/MPEventCamp.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/creatures/MPCreature.h"
#include "save/creatures/SCreatureData.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/SUserData.h"

namespace {

/// How far around their place the objects that no cell took float.
constexpr float LoadBubbleRadius = 50;

/// Where the objects of a camp that no cell could take go: around the house with the fewest sleepers, else the origin.
Vec3 MainCampBubblePlace(const CampBase& camp) {
    const auto house = camp.TryGetMostLessSleepHouse(CampBase::AnyCreatureChain);
    return house ? house->Object().Position() : Vec3{0};
}

/// The cells of a new record for each of the layout's unplayable cells.
std::shared_ptr<CampCellData> DisabledCellRecord(const LandData& land) {
    return std::make_shared<CampCellData>(land.AreaSeq, land.Pos.x, land.Pos.y, false, 0, true, false);
}

/// The record of a mission island, bonus or not, of that level.
std::shared_ptr<CampMissionData> FindMission(const MPCampData& camp, int level, bool isBonus) {
    // Both the level and the bonus flag must match, because normal and bonus missions count their
    // levels separately: uid 3 can belong to one record of each kind. Callers treat an empty
    // result as "no such island saved".
    return RecordLists::FindFirst(camp._listMissionData, [&](const CampMissionData& mission) {
        return mission.uid == level && mission._isBonusMission == isBonus;
    });
}

// The text only serves error reports, so a failure to serialize is logged and gives an empty
// string instead of stopping the load.
std::string CellsAsJson(const RecordList<CampCellData>& cells) {
    try {
        return Codec::ToJsonText(cells);
    } catch (const std::exception& error) {
        SRLog::LogException(error);
        return {};
    }
}

}  // namespace

// Wrapping objects that found no cell. The floating objects give a mysterious seal a seal bubble of its own.
void ModuleCampManager::MakeBubbles(const std::vector<Handle<CampObjectBase>>& objects, Vec3 place) {
    if (objects.empty()) return;
    CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubbles(objects, place, LoadBubbleRadius, false);
}

// Tries the saved cell first and searches for the nearest empty one when that cell is missing or
// taken, so an object may end up away from its recorded position. If two records name the same
// cell, the one handled first gets it. Nothing is bubbled or removed here: the caller decides from
// the returned Placement.
ModuleCampManager::Placement ModuleCampManager::PlaceLoadedObject(CampBase& camp, CampObjectBase& object,
                                                                  const SCampObjectData& record,
                                                                  eAttachType attachType) {
    // The coordinates are checked before any cell is looked up. Such a record gets no search for a
    // free cell, and the caller learns of it as OutOfCamp.
    if (!Utils::IsInBoundary(record.PosX, record.PosY)) return Placement::OutOfCamp;

    CampCell* cell = camp.GetCell(record.PosX, record.PosY);
    if (!cell || !cell->IsEmpty()) cell = camp.FindNearestEmptyCellFromOrigin(cell, 0, 99999);
    // A disabled cell counts as no cell. That covers both a search result and a saved cell that is
    // empty but disabled, for which no search is made.
    if (!cell || cell->Isdisabled()) {
        SRLog::LogErrorFormat("[ 배치 실패 ] cell == null({}) or cell.isdisabled({}), {}({},{})",
                              Text::ToString(cell == nullptr), Text::ToString(cell != nullptr && cell->Isdisabled()),
                              record.ObjectID, record.PosX, record.PosY);
        return Placement::NoCell;
    }
    if (!object.TryForceAttachToCampCell(cell, attachType)) return Placement::AttachFailed;
    // The object moves to its cell only after the attachment succeeded. A refused object keeps the
    // position it had.
    object.RefreshPosition();
    return Placement::Placed;
}

// The main camp.

void ModuleCampManager::InitMain() {
    // The camp has to exist before the loaders below, as they all work through _mainTCamp.
    SetMainCamp(std::make_unique<Camp>());
    CampDisplayManager::Instance().ChangeToZDepthObjectContainer(false);
    auto& data = Global::DataMgr();
    // The loaders dereference these four without testing them again, so this check is what lets
    // them do so.
    if (!data.CurUserData() || !data.CampData() || !data.CampObjectData() || !data.CreatureData()) {
        // Nothing is saved yet to build from: the grid stays empty.
        SRLog::LogError("InitMain() / the saved state is missing");
        return;
    }

    // The order matters. Objects need the grid to attach to, creatures gather at a house that is
    // itself one of the loaded objects, and the mission is set up on a board that already has its
    // contents.
    LoadMainCampCells();
    LoadMainCampObjects();
    LoadMainCampCreatures();
    LoadMainCampMission();

    const auto user = data.CurUserData();
    // Level 0 means that no mission has begun yet. LoadMainCampMission returns at once for that
    // level, so the first mission is started here. Raising the level before that call would make
    // it load a mission for level 1 as well.
    if (user->Missionlevel == 0) {
        user->SetMissionlevel(1);
        _mainTCamp->StartMission(false);
    }

    ChestIslandManager::Instance().Initialize();
    ServiceSlot<RewardQueue>::Require().GetHasReward();
}

void ModuleCampManager::LoadMainCampCells() {
    auto& data = Global::DataMgr();
    const auto cells = data.CampData()->listCells;  // a copy: a refused record leaves the list
    for (const auto& record : cells) _mainTCamp->SetUserCell(record);

    // The layout's own cells are added after the saved ones. Without a spec the grid is still
    // built, from the saved cells alone.
    if (const auto spec = Global::SpecMgr().CampSpec()) {
        for (const LandData& land : spec->FetchCells) {
            _mainTCamp->SetUserCell(land.GetCampCellData(false, 0, false, true));
        }
    }
    // Runs once both sources have handed over their cells, so that the grid is set up from the
    // full set.
    _mainTCamp->InitGrid();
}

/// The mission whose island the saved objects may stand on, for `CheckMissionCell`.
struct ModuleCampManager::MissionInPlay {
    // May be null when no spec exists for the level; CheckMissionCell then replaces nothing.
    std::shared_ptr<MissionSpec> spec;
    bool isBonus = false;
    // When set, LoadMainCampObjects skips CheckMissionCell for the whole load and keeps the saved
    // objects as they are.
    bool hasAutoRecord = false;
};

// Picks the normal mission only if its island is saved and no bonus island is. With Missionlevel
// 12 and BonusMissionLevel 3, a lone normal record for 12 gives normal spec 12; a bonus record for
// 3, or no record at all, gives bonus spec 3.
ModuleCampManager::MissionInPlay ModuleCampManager::FindMissionInPlay() const {
    const auto user = Global::DataMgr().CurUserData();
    const auto& camp = *Global::DataMgr().CampData();
    const auto normalRecord = FindMission(camp, user->Missionlevel, false);
    const auto bonusRecord = FindMission(camp, user->BonusMissionLevel, true);

    MissionInPlay mission;
    mission.hasAutoRecord = camp.GetAutoMissionData(user->Missionlevel) != nullptr;
    mission.isBonus = !normalRecord || bonusRecord;
    const int level = normalRecord && !bonusRecord ? user->Missionlevel : user->BonusMissionLevel;
    mission.spec = Global::SpecMgr().TryGetMissionSpec(mission.isBonus, level);
    return mission;
}

void ModuleCampManager::LoadMainCampObjects() {
    // Reads the flag and clears it in one step, so a request to check the spawners holds for one
    // load and is not repeated by the next.
    const bool checkSpawners = std::exchange(_checkInvalidObject, false);
    CampObjectList bubbles;
    int refilledSpawners = 0;
    bool hasReported = false;

    // Each record is guarded by itself: a broken one must not keep the rest of the camp off the board.
    const auto loadOne = [&](RecordList<SCampObjectData>& records, size_t index, const MissionInPlay& mission) {
        auto record = records[index];
        if (!record) return;
        CampCell* cell = _mainTCamp->GetCell(record->PosX, record->PosY);
        if (!mission.hasAutoRecord) {
            if (auto replacement = CheckMissionCell(cell, mission.spec.get(), mission.isBonus, *record)) {
                // The new record has to go into the saved list as well as the local variable.
                // Otherwise the board would show the replacement while the save still held the old
                // object.
                records[index] = replacement;
                record = std::move(replacement);
            }
        }

        const Handle<CampObjectBase> object = CampEngine::Mod_ObjectFct().Load(record);
        // A record from which no object can be made is passed over, but it stays in the saved
        // list.
        if (!object) return;

        // Refills a spawner that reports itself invalid, before it is placed. The count is sent
        // once after the loop rather than once per object.
        if (checkSpawners && object->Spec()) {
            if (const auto spawner = object->GetSpawnBehaviour(); spawner && spawner->IsInvalidObject()) {
                spawner->RestoreObject();
                ++refilledSpawners;
            }
        }

        switch (PlaceLoadedObject(*_mainTCamp, *object, *record, eAttachType::LOAD_MAIN_CAMP)) {
            case Placement::Placed: break;
            case Placement::OutOfCamp:
                SRLog::LogError("[ 배치 실패 ] 오브젝트 좌표 이상.");
                bubbles.push_back(object);
                break;
            case Placement::NoCell: bubbles.push_back(object); break;
            case Placement::AttachFailed:
                SRLog::LogError("[ 배치 실패 ] TryForceAttachToCampCell, LOAD_MAIN_CAMP");
                // An object that no cell accepted is bubbled only if it still has its data;
                // without data it is left off the board.
                if (object->IsHasData()) bubbles.push_back(object);
                break;
        }
    };

    try {
        // This lookup sits in the outer guard because every record depends on it. If it throws, no
        // object is loaded, yet the method still finishes and the next loading steps run.
        const MissionInPlay mission = FindMissionInPlay();
        auto& records = Global::DataMgr().CampObjectData()->Datas;
        // Walks from the last record to the first, so removing the current entry would not shift
        // those still to come. The test comes before the decrement: three records give 2, 1, 0,
        // and an empty list never enters the body despite the unsigned index.
        for (size_t index = records.size(); index-- > 0;) {
            try {
                loadOne(records, index, mission);
            } catch (const std::exception& error) {
                // Only the first failure is reported, since a report also sends save files and
                // many broken records would repeat it. Later failures are skipped without a trace.
                if (!std::exchange(hasReported, true)) ReportLoadMainCampObjectsError(error);
            }
        }
    } catch (const std::exception& error) {
        if (!hasReported) ReportLoadMainCampObjectsError(error);
    }

    if (refilledSpawners > 0) {
        AppEventManager::Instance().SendInfiniteCooldown(refilledSpawners);
        SRLog::LogErrorFormat("문제있는 오브젝트 수량: {}", refilledSpawners);
    }
    // The place is asked for only now because the houses are among the objects placed by the loop
    // above.
    MakeBubbles(bubbles, MainCampBubblePlace(*_mainTCamp));
}

// Called from catch blocks while loading goes on, so it keeps its own exceptions in. One that
// escaped would leave the record loop and cost the camp all records not yet handled.
void ModuleCampManager::ReportLoadMainCampObjectsError(const std::exception& error) const {
    try {
        FirebaseWrapper::Log("LoadMainCampObjects Error");
        Utils::TrySendSaveFilesToServer("maincamploaderror", "LoadMainCampObjects");
        // Writes a key only for a piece that is absent, for example "LoadMainCampObjects /
        // _mainTCamp" with the value "null". A report without such keys means that none of the
        // tested pieces was missing.
        const auto markMissing = [](std::string_view piece, bool isPresent) {
            if (!isPresent) FirebaseWrapper::SetCustomKey(fmt::format("LoadMainCampObjects / {}", piece), "null");
        };
        auto& data = Global::DataMgr();
        markMissing("_mainTCamp", _mainTCamp != nullptr);
        markMissing("Global.Instance", static_cast<bool>(Global::Registered()));
        markMissing("Global.DataMgr", true);
        markMissing("Global.DataMgr.CurUserData", data.CurUserData() != nullptr);
        markMissing("Global.DataMgr.CampData", data.CampData() != nullptr);
        markMissing("Global.DataMgr.CampObjectData", data.CampObjectData() != nullptr);
        markMissing("Global.DataMgr.CampObjectData.Datas", data.CampObjectData() != nullptr);
        markMissing("Global.SpecMgr", true);
        FirebaseWrapper::LogException(error);
    } catch (const std::exception& inner) {
        FirebaseWrapper::LogException(inner);
    }
}

// Swaps a saved object on completely dead mission land for the one the mission's spec puts there.
// Null means "keep the record". For example, object 501 saved at (20, 31), where the spec names
// 620, yields a new record built from spec 620 at (20, 31). The caller must store the result,
// because objData itself is not changed.
std::shared_ptr<SCampObjectData> ModuleCampManager::CheckMissionCell(const CampCell* cell,
                                                                     const MissionSpec* missionSpec, bool isBonus,
                                                                     const SCampObjectData& objData) {
    if (!cell || !cell->Celldata()) return nullptr;
    const CampCellData& ground = *cell->Celldata();
    if (!ground.IsMissionCell() || !ground.IsRequiredHeal() || ground.RequiredHeal() != MissionEnergy::CompletelyDead) {
        return nullptr;
    }

    auto& specs = Global::SpecMgr();
    const auto objectSpec = specs.TryGetObjectSpec(objData.ObjectID);
    // Only an object with no merge result, marked by -1, is replaced. One that can still be merged
    // into something stays, as does one whose spec is unknown.
    if (!objectSpec || objectSpec->MergeResultObjectID != -1) return nullptr;
    if (!missionSpec) return nullptr;

    const Vec2Int position{objData.PosX, objData.PosY};
    const auto missionCell = std::ranges::find(missionSpec->MissionCells, position, &MissionCellSpec::Coordinate);
    // An ObjectID of 0 in the spec means that the mission puts nothing on that cell, so there is
    // nothing to swap in.
    if (missionCell == missionSpec->MissionCells.end() || missionCell->ObjectID == 0) return nullptr;
    const auto replacementSpec = specs.TryGetObjectSpec(missionCell->ObjectID);
    if (!replacementSpec) return nullptr;

    // Starts from the replacement's spec, so nothing of the old object's saved state carries over
    // except its position.
    auto replacement = std::make_shared<SCampObjectData>(*replacementSpec);
    replacement->SetPos(objData.PosX, objData.PosY);
    AppEventManager::Instance().SendRequreHealLand(missionSpec->MissionID, isBonus, objData.PosX, objData.PosY,
                                                   objData.ObjectID, missionCell->ObjectID);
    return replacement;
}

void ModuleCampManager::LoadMainCampCreatures() {
    // The centre of the mission island is the fallback, used when there is no house or the house
    // stands on no cell.
    Vec3 spawnPoint = Utils::GetMissionIslandCenterPosition();
    if (const auto house = _mainTCamp->TryGetMostLessSleepHouse(CampBase::AnyCreatureChain)) {
        if (const CampCell* cell = house->Campcell()) spawnPoint = cell->DisplayPos();
    }

    auto& creatures = CampEngine::Mod_CreatureMgr();
    for (const auto& record : Global::DataMgr().CreatureData()->Datas) {
        const Handle<RoruzeBase> creature = creatures.MakeCreature(record, eAttachType::LOAD_MAIN_CAMP);
        if (!creature) continue;
        // Spreads the creatures over a disc of radius 200 so that they don't all stack on one
        // point. A random point of (0.5, -0.25) shifts a creature by (100, -50); the depth stays
        // that of the spawn point.
        const Vec2 offset = Random::InsideUnitCircle() * 200.0f;
        creature->SetPosition({spawnPoint.x + offset.x, spawnPoint.y + offset.y, spawnPoint.z});
    }
    // Comes after the loop, so that each creature already has its position when it becomes active.
    creatures.ActivateAllCreatures();
}

// Chooses one mission to resume, in this order: a saved auto mission, a saved normal island, a
// saved bonus island, and last a fresh mission if there is one to play. The order decides which
// record wins when several are saved.
void ModuleCampManager::LoadMainCampMission() {
    auto& data = Global::DataMgr();
    const auto user = data.CurUserData();
    if (user->Missionlevel == 0) return;

    if (const auto autoRecord = data.CampData()->GetAutoMissionData(user->Missionlevel)) {
        if (!LoadAutoMission(autoRecord)) {
            SRLog::LogError("자동미션정보가 남아있지만, 불러오기 실패");
            // The record can't be used without its template, so it leaves the save before the
            // mission is restarted. The local pointer keeps it alive, which is why its bonus flag
            // can still be read on the next line.
            data.CampData()->DeallocMissionData(autoRecord);
            _mainTCamp->RestartMission(autoRecord->_isBonusMission);
        }
        return;
    }

    const bool hasSpec = Global::SpecMgr().IsExistMissionSpec(user->Missionlevel);
    const auto normalRecord = FindMission(*data.CampData(), user->Missionlevel, false);
    const auto bonusRecord = FindMission(*data.CampData(), user->BonusMissionLevel, true);
    const bool bonusPlayable = user->IsPlayableBonusMission();

    bool loaded = false;
    if (normalRecord) {
        loaded = LoadMission(false, normalRecord);
    } else if (bonusRecord) {
        // A saved bonus island that may no longer be played is not loaded. The player gets the
        // normal mission of the current level instead, without a record.
        loaded = bonusPlayable ? LoadMission(true, bonusRecord) : LoadMission(false, nullptr);
    } else if (hasSpec || bonusPlayable) {
        // With no island saved, a playable bonus mission goes before the normal one, even if the
        // normal level has a spec.
        loaded = LoadMission(bonusPlayable, nullptr);
    } else {
        _mainTCamp->SetWaitingForNextMission();
        CampEngine::Mod_BlackHoleMgr().BlackHoleFadeInOut(true);
        return;
    }
    if (!loaded) CampEngine::Mod_BlackHoleMgr().BlackHoleFadeInOut(true);
}

bool ModuleCampManager::LoadAutoMission(const std::shared_ptr<CampMissionData>& record) {
    const auto spec = Global::SpecMgr().TryGetLevelTemplateSpec(record->templateID);
    if (!spec) return false;
    _mainTCamp->LoadAutoMission(record, spec);
    return true;
}

// Takes the level from the record if there is one, else from the player: without a record,
// Missionlevel 7 loads normal mission 7. The result only says whether there was a level above 0. A
// level whose spec is missing restarts the mission and still returns true.
bool ModuleCampManager::LoadMission(bool isBonusMission, const std::shared_ptr<CampMissionData>& record) {
    const auto user = Global::DataMgr().CurUserData();
    const int level = record ? record->uid : (isBonusMission ? user->BonusMissionLevel : user->Missionlevel);
    if (level > 0) {
        if (const auto spec = Global::SpecMgr().TryGetMissionSpec(isBonusMission, level)) {
            _mainTCamp->LoadPresetMission(record, spec);
        } else {
            SRLog::LogError("일반미션 스펙 실종");
            _mainTCamp->RestartMission(isBonusMission);
        }
    }
    CheckTutorialInterrupted();
    CheckPlayerBeforeCompleteTutorial();
    return level > 0;
}

// The event camp and the creature camp.

void ModuleCampManager::LoadEventCampCells() {
    const auto event = Global::DataMgr().CurUserEventData();
    if (!event) return;
    // Taken before any cell is set, because a refused record leaves event->Cells. Taken later, the
    // "before" text in the report could already lack the records it is meant to show.
    const std::string before = CellsAsJson(event->Cells);

    const auto spec = Global::SpecMgr().GetEventCampSpec();
    if (!spec) return;

    int refused = 0;
    // The layout's disabled cells go in before the saved ones, the reverse of the main camp's
    // order. Refusals from both lists count towards the report.
    for (const LandData& land : spec->listDisabledCell) {
        if (!_eventCamp->SetUserCell(DisabledCellRecord(land))) ++refused;
    }
    // Loops over a copy, since a refusal may shrink the saved list during the walk.
    const auto cells = event->Cells;
    for (const auto& record : cells) {
        if (!_eventCamp->SetUserCell(record)) ++refused;
    }
    _eventCamp->InitGrid();

    if (refused < 1) return;
    // The grid is already complete here, so a failing report is only logged and doesn't undo the
    // load.
    try {
        FirebaseWrapper::Log(fmt::format("LoadEventCampCells() / invalidCount: {}", refused));
        FirebaseWrapper::SetCustomKey("LoadEventCampCells() / before", before);
        FirebaseWrapper::SetCustomKey("LoadEventCampCells() / after", CellsAsJson(event->Cells));
        FirebaseWrapper::LogException(AppEventException("LoadEventCampCells()", CallStackText()));
    } catch (const std::exception& error) {
        SRLog::LogException(error);
    }
}

void ModuleCampManager::LoadCreatureCampData() {
    const auto spec = Global::SpecMgr().CreatureCampSpec();
    for (const LandData& land : spec->DisabledCells) _creatureCamp->SetUserCell(DisabledCellRecord(land));
    // Without saved data the camp still gets its grid, made of the layout's disabled cells only.
    if (const auto camp = Global::DataMgr().CurSubCreatureCampData()) {
        const auto cells = camp->Cells;
        for (const auto& record : cells) _creatureCamp->SetUserCell(record);
    }
    _creatureCamp->InitGrid();
}

// Serves both side camps. The attach type selects the saved data, so it must fit the camp passed
// in: LOAD_EVENT_CAMP reads the event save, any other value the creature camp's.
void ModuleCampManager::LoadSideCampObjects(CampBase& camp, eAttachType attachType) {
    const bool isEvent = attachType == eAttachType::LOAD_EVENT_CAMP;
    auto& data = Global::DataMgr();
    std::shared_ptr<SideCampData> saved;
    if (isEvent) {
        saved = data.CurUserEventData();
    } else {
        saved = data.CurSubCreatureCampData();
    }
    if (!saved) return;

    CampObjectList bubbles;
    auto& records = saved->Objects;
    for (size_t index = records.size(); index-- > 0;) {
        const auto record = records[index];
        if (!record) continue;
        const Handle<CampObjectBase> object = CampEngine::Mod_ObjectFct().Load(record);
        if (!object) continue;
        switch (PlaceLoadedObject(camp, *object, *record, attachType)) {
            case Placement::Placed:
                // Quest progress is checked in the creature camp only, and only for objects that
                // found a cell; a bubbled object doesn't count here.
                if (!isEvent) Utils::CheckCCQuestClear(*object);
                break;
            case Placement::OutOfCamp:
                if (isEvent) {
                    SRLog::LogErrorFormat("[ 배치 실패 ] 오브젝트 좌표 이상. : ({}, {})", record->PosX, record->PosY);
                } else {
                    SRLog::LogError("[ 배치 실패 ] 오브젝트 좌표 이상.");
                }
                bubbles.push_back(object);
                break;
            case Placement::NoCell: bubbles.push_back(object); break;
            case Placement::AttachFailed:
                SRLog::LogError(isEvent ? "[ 배치 실패 ] TryForceAttachToCampCell, LOAD_EVENT_CAMP"
                                        : "[ 배치 실패 ] TryForceAttachToCampCell, LOAD_CREATURE_CAMP");
                if (object->IsHasData()) bubbles.push_back(object);
                break;
        }
    }
    // Bubbles gather around the camera, not around a house as in the main camp.
    if (!bubbles.empty()) MakeBubbles(bubbles, CampEngine::MainCameraPosition());
}

void ModuleCampManager::LoadEventCampCreatures() {
    const auto event = Global::DataMgr().CurUserEventData();
    if (!event) return;
    auto& creatures = CampEngine::Mod_CreatureMgr();
    for (const auto& record : event->Creatures) {
        if (const auto creature = creatures.MakeCreature(record, eAttachType::LOAD_EVENT_CAMP)) {
            creature->SetPosition({2100, 2800, 2800});
        }
    }
    creatures.ActivateAllCreatures();
    // Applies to the creatures as a group, so it has to follow their creation and activation.
    if (event->IsFeverTime()) creatures.ShowAllFeverTime();
}
