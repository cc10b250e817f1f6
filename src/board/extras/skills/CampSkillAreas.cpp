/*
 * Opens, patches and activates areas of the board as skills that run over several frames. SetSkill
 * reads the area's layout and queues its cells, Ignite sets the timer, and UpdateMe takes cells
 * from the queue until it is empty and then finishes. Records and objects are put in place at once
 * during SetSkill; what UpdateMe spreads over time is the opening of the cells. The queue and the
 * layout list live in the shared base, whose PreSetData serves new land and whose
 * PrepareActivation serves land that already has its records.
 */
#include "board/extras/skills/CampSkillAreas.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/extras/BoardChecks.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/land/CreatureSilhouetteConsume.h"
#include "board/objects/consume/land/EventRewardSilhouetteConsume.h"
#include "board/objects/consume/land/SilhouetteConsume.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/services/FirebaseWrapper.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/AreaData.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/camps/PremiumAreaData.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/SceneObject.h"
#include "save/DataManager.h"
#include "save/SaveOrigin.h"
#include "save/camps/CampCellData.h"

namespace {

constexpr int FirstArea = 1;
/// Opening it ends two tutorials.
constexpr int TutorialArea = 5;
/// The flakes of one cell, beyond the budget of one.
constexpr int MinExtraFlakes = 2;
constexpr int MaxExtraFlakes = 3;
// Half the width and height of the scatter: a flake lands up to 30 to either side of its cell's
// object and up to 10 above or below it.
constexpr Vec2 FlakeScatter{30, 10};
constexpr float BubbleRadius = 100;

constexpr int PrejoinRewardObject = 1711201;
constexpr float PrejoinBubbleRadius = 10;

// A missing area becomes an empty list, so the callers need no null check of their own and simply
// queue nothing.
std::vector<CellData> CellsOf(const std::shared_ptr<AreaData>& area) {
    return area ? area->Cells : std::vector<CellData>{};
}

/// The area's design record, or none when the lookup itself fails, as it may have done already.
std::shared_ptr<AreaData> TryFindArea(eCampType campType, int areaid) {
    // This runs while another failure is being reported. A second exception leaving here would cut
    // that report short, so it turns into null.
    try {
        return Global::SpecMgr().GetAreaData(campType, areaid);
    } catch (const std::exception&) {
        return nullptr;
    }
}

/// What the crash reporter needs to tell why an area could not be read.
void ReportAreaFailure(const std::exception& error, eCampType campType, int areaid) {
    // Everything below reads through Global, so its presence is checked first and recorded either
    // way.
    const bool hasRoot = static_cast<bool>(Global::Registered());
    FirebaseWrapper::SetCustomKey("CampSkillUnlockArea.SetSkill / Global.Instance", hasRoot ? "Global" : "null");
    if (hasRoot) {
        const std::shared_ptr<AreaData> area = TryFindArea(campType, areaid);
        FirebaseWrapper::SetCustomKey("CampSkillUnlockArea.SetSkill / Global.SpecMgr", "SpecManager");
        FirebaseWrapper::SetCustomKey("CampSkillUnlockArea.SetSkill / areaDatas",
                                      area ? fmt::format("AreaData {}", area->ID) : "null");
        if (area) {
            FirebaseWrapper::SetCustomKey("CampSkillUnlockArea.SetSkill / areaDatas.Cells",
                                          fmt::format("{} cells", area->Cells.size()));
        }
        FirebaseWrapper::SetCustomKey("CampSkillUnlockArea.SetSkill / Global.DataMgr", "DataManager");
    }
    // The exception goes last, so that the keys set above are already in place when it is logged.
    FirebaseWrapper::LogException(error);
}

}  // namespace

// The shared steps.

CampCell* CampSkillAreaBase::GetNextCell() {
    // Null means that the queue is used up; the UpdateMe methods take it as the sign to finish.
    if (_targetCells.empty()) return nullptr;
    CampCell* next = _targetCells.front();
    _targetCells.pop_front();
    return next;
}

void CampSkillAreaBase::Kill() {
    // Emptying the queue keeps further cells from being opened. Records that PreSetData has
    // already written stay on their cells.
    _targetCells.clear();
    Finish();
}

void CampSkillAreaBase::PreSetData(const Placing& placing) {
    const eCampType campType = CampEngine::CurrentCampType();
    // Pairs each layout with the cell that got a record, for the second pass. The pointers stay
    // valid because _targetDatas is not changed in between.
    std::vector<std::pair<const CellData*, CampCell*>> recorded;
    for (const CellData& layout : _targetDatas) {
        CampCell* cell = CampEngine::GetCampCellOnCoordinate(layout.Coodinate);
        // Coordinates without a cell on the board are skipped. When patching, so are cells that
        // already have a record, which keeps their healing progress and objects untouched.
        if (!cell || (placing.onlyMissingRecords && cell->Celldata())) continue;

        const std::shared_ptr<CampCellData> record = Global::DataMgr().AllocCampCellData(campType);
        record->SetAreaid(_areaid);
        record->SetPosition(cell->PosX(), cell->PosY());
        record->SetMissionCell(false);
        // The layout's energy is the healing the cell asks for: with 5 it starts at 0 of 5 and
        // needs healing, with 0 it needs none.
        record->SetRequiredHealCount(layout.Energy);
        record->SetCurrentHeal(0);
        record->SetRequiredHeal(layout.Energy != 0);
        record->SetDisabled(placing.forcedisable);
        record->SetDeactivated(placing.deactivated);
        cell->SetData(record);
        _targetCells.push_back(cell);
        recorded.emplace_back(&layout, cell);
    }
    // Only once every cell has its record, so that a large object finds all of its footprint.
    for (const auto& [layout, cell] : recorded) {
        if (layout->ObjectID != 0) PlaceObject(*layout, *cell, placing);
    }
}

void CampSkillAreaBase::PlaceObject(const CellData& layout, CampCell& cell, const Placing& placing) const {
    // Premium land passes 0 in place of the layout's unlock area, and further down it also skips
    // the filling of silhouettes.
    const int unlockAreaID = placing.premium ? 0 : layout.UnlockAreaID;
    const Handle<CampObjectBase> object = CampEngine::Mod_ObjectFct().Make(layout.ObjectID, layout.FixedChestContentsID,
                                                                           layout.FixedQuestID, unlockAreaID);
    if (!object) return;

    // If the object does not fit its cell, it goes into a bubble instead of being lost, and the
    // steps below, which assume an attached object, are left out.
    if (!object->TryForceAttachToCampCell(&cell, placing.attachType)) {
        SRLog::LogErrorFormat("[심각] 셀 언락 배치 실패  셀[{},{}] 오브젝트:{}", cell.PosX(), cell.PosY(),
                              layout.ObjectID);
        // In a bubble, the object is no longer this cell's to show.
        CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(object, BubbleRadius);
        return;
    }
    object->RefreshPosition();
    if (placing.hidden) object->Hide();

    // A switch cell's object holds something to be revealed later. Which kind of silhouette it is
    // decides what has to be handed over; the creature kind also takes a leftover object and a
    // reward set.
    if (layout.IsSwitchCell && !placing.premium) {
        const Handle<ConsumeBehaviour> consume = object->GetConsumeBehaviour();
        if (const auto silhouette = consume.As<SilhouetteConsume>()) {
            silhouette->SetContainedItem(layout.SilhouetteObjectID, layout.UnlockAreaID);
        } else if (const auto creatureSilhouette = consume.As<CreatureSilhouetteConsume>()) {
            creatureSilhouette->SetContainedItem(layout.SilhouetteObjectID, layout.UnlockAreaID,
                                                 layout.SilhouetteLeftoverObjectID, layout.SilhouetteRewardSetIndex);
        } else if (const auto rewardSilhouette = consume.As<EventRewardSilhouetteConsume>()) {
            rewardSilhouette->SetContainedItem(layout.SilhouetteObjectID, layout.UnlockAreaID);
        }
    }
    // Done for patched cells alone, and last, when the object is attached and its contents are
    // set.
    if (placing.onlyMissingRecords) Utils::CheckCCQuestClear(*object);
}

void CampSkillAreaBase::PrepareActivation() {
    for (const CellData& layout : _targetDatas) {
        CampCell* cell = CampEngine::GetCampCellOnCoordinate(layout.Coodinate);
        // Activation builds on records written earlier, so a cell without one is passed over. The
        // deactivated mark is cleared for all these cells now, while the queue lets UpdateMe
        // activate them at its own pace.
        if (!cell || !cell->Celldata()) continue;
        cell->Celldata()->SetDeactivated(false);
        _targetCells.push_back(cell);
    }
}

// Unlocking.

void CampSkillUnlockArea::SetSkill(int areaid, int snowflakeCount, bool forcedisable) {
    _areaid = areaid;
    _snowflakeCount = snowflakeCount;
    _forcedisable = forcedisable;
    const eCampType campType = CampEngine::CurrentCampType();
    try {
        const std::shared_ptr<AreaData> area = Global::SpecMgr().GetAreaData(campType, areaid);
        // Without a layout the queue stays empty, and UpdateMe goes straight to its closing steps.
        if (!area) return;
        _targetDatas = area->Cells;
        const int cellCount = static_cast<int>(_targetDatas.size());
        // Counts the flakes beyond one per cell: 12 flakes for 10 cells leave 2. AddSnowFlake
        // spends this number to decide which cells give more than one.
        if (_snowflakeCount > cellCount) _overCount = _snowflakeCount - cellCount;
        PreSetData({.attachType = eAttachType::MAINCAMP_UNLOCK_AREA, .forcedisable = forcedisable});
    } catch (const std::exception& error) {
        ReportAreaFailure(error, campType, areaid);
    }
}

void CampSkillUnlockArea::Ignite() {
    _timer = DELAY_BETWEEN_HEALING;
}

void CampSkillUnlockArea::UpdateMe(float delta) {
    if (IsDone() || !TimerFires(_timer, delta, DELAY_BETWEEN_HEALING)) return;
    // One cell for each firing of the timer. An area of 3 cells opens over three firings, and the
    // fourth finds the queue empty and closes the skill.
    if (CampCell* cell = GetNextCell()) return UnlockCell(*cell);

    ShowTutorial();
    Finish();
    // Saved once for the whole area, after its last cell, and before listeners in an event camp
    // hear of the unlock.
    Global::DataMgr().SaveAll(eSaveOrigin::SAVE_AREA_UNLOCK);
    if (CampEngine::CurrentCampType() == eCampType::EVENT) SignalEventAreaUnlock();
}

void CampSkillUnlockArea::UnlockCell(CampCell& cell) {
    if (const Handle<CampObjectBase>& object = cell.Campobject()) AddSnowFlake(object->GetPosition());
    cell.SetUnlock(false);
}

void CampSkillUnlockArea::Kill() {
    // An early end still gives flakes for the cells that were waiting. This must come before the
    // base method, which empties the queue.
    for (CampCell* cell : _targetCells) {
        if (const Handle<CampObjectBase>& object = cell->Campobject()) AddSnowFlake(object->GetPosition());
    }
    CampSkillAreaBase::Kill();
}

void CampSkillUnlockArea::AddSnowFlake(Vec3 basePos) {
    if (_snowflakeCount < 1) return;
    int flakes = 1;
    if (_overCount >= 1) {
        // The upper bound is exclusive, hence the + 1, so a cell gives 2 or 3. With 12 flakes for
        // 10 cells, rolls of 3 and 2 leave 7 for the other eight, one each until they run out.
        flakes = Random::Range(MinExtraFlakes, MaxExtraFlakes + 1);
        --_overCount;
    }
    // Caps the roll at what is left: with 2 flakes remaining, a roll of 3 gives 2 and leaves 0,
    // never a negative count.
    const int given = std::min(_snowflakeCount, flakes);
    _snowflakeCount = std::max(0, _snowflakeCount - flakes);
    for (int i = 0; i < given; ++i) {
        const Vec3 place(basePos.x + Random::Range(-FlakeScatter.x, FlakeScatter.x),
                         basePos.y + Random::Range(-FlakeScatter.y, FlakeScatter.y), 0);
        CampEngine::Mod_FloatingObjectMgr().AddObject(eFloatingObjType::SNOW, place, std::nullopt, false);
    }
    if (_snowflakeCount < 1) {
        _snowflakeCount = 0;
        _overCount = 0;
    }
}

void CampSkillUnlockArea::ShowTutorial() const {
    BoardTutorial& tutorials = BoardTutorial::Running();
    if (_areaid == TutorialArea) {
        tutorials.CheckAndSetDone(eTutorialType::TUTO_25);
        tutorials.CheckAndSetDone(eTutorialType::TUTO_27);
    } else if (_areaid == FirstArea) {
        tutorials.StartArea1RevealCompleteTutorial();
    }
}

void CampSkillUnlockArea::SignalEventAreaUnlock() {
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_AREA_UNLOCKED);
}

void CampSkillUnlockArea::TryGivePrejoinReward() {
    const int eventUID = Global::DataMgr().GetEventUID();
    const std::string joined = fmt::format("event_prejoined_{}", eventUID);
    const std::string rewarded = fmt::format("event_prejoined_rewarded_{}", eventUID);
    // Both flags carry the event's UID, so each event is judged by itself: the player must have
    // joined early and not yet have been rewarded.
    if (PlayerPrefsManager::GetInt(joined) != 1 || PlayerPrefsManager::GetInt(rewarded) == 1) return;

    if (const Handle<CampObjectBase> reward = CampEngine::Mod_ObjectFct().Make(PrejoinRewardObject)) {
        CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(reward, PrejoinBubbleRadius,
                                                                     CampEngine::WorldCamera().Object().Position());
    }
    PlayerPrefsManager::SetInt(rewarded, 1);
}

// Patching.

void CampSkillPatchArea::SetSkill(int areaid) {
    _areaid = areaid;
    const eCampType campType = CampEngine::CurrentCampType();
    try {
        const std::shared_ptr<AreaData> area = Global::SpecMgr().GetAreaData(campType, areaid);
        if (!area) return;
        _targetDatas = area->Cells;
        // Only cells without a record are filled in, so patching an area whose cells all have
        // theirs queues nothing.
        PreSetData({.attachType = eAttachType::MAINCAMP_UNLOCK_AREA, .onlyMissingRecords = true});
    } catch (const std::exception& error) {
        ReportAreaFailure(error, campType, areaid);
    }
}

void CampSkillPatchArea::Ignite() {
    if (!_targetCells.empty()) _timer = DELAY_BETWEEN_HEALING;
}

void CampSkillPatchArea::UpdateMe(float delta) {
    if (IsDone() || !TimerFires(_timer, delta, DELAY_BETWEEN_HEALING)) return;
    // Cells open as in an ordinary unlock, but without flakes, tutorial or save.
    if (CampCell* cell = GetNextCell()) return cell->SetUnlock(false);
    Finish();
}

// Goal areas.

void CampSkillUnlockGoalArea::SetSkill(int areaid) {
    _areaid = areaid;
    // The layout comes from the goal areas in an event camp and from the premium areas in a
    // creature camp. The main camp has neither here, so its list stays empty and nothing is
    // placed.
    switch (CampEngine::CurrentCampType()) {
        case eCampType::EVENT:
            if (const auto event = Global::SpecMgr().GetEventCampSpec())
                _targetDatas = CellsOf(event->GetGoalAreaData(areaid));
            break;
        case eCampType::SUB_CREATURE:
            if (const auto camp = Global::SpecMgr().CreatureCampSpec())
                _targetDatas = CellsOf(camp->GetPremiumAreaData(areaid));
            break;
        case eCampType::MAIN: break;
    }
    if (_targetDatas.empty()) return;
    // Its objects stay in sight under the cloud.
    PreSetData({.attachType = eAttachType::EVENTCAMP_UNLOCK_GOAL_AREA, .hidden = false, .deactivated = true});
}

void CampSkillUnlockGoalArea::Ignite() {
    _timer = DELAY_BETWEEN_HEALING;
}

void CampSkillUnlockGoalArea::UpdateMe(float delta) {
    if (IsDone() || !TimerFires(_timer, delta, DELAY_BETWEEN_HEALING)) return;
    // PreSetData has already marked the records as deactivated; this brings the cells themselves
    // into that state one by one. A later activation clears the mark through PrepareActivation.
    if (CampCell* cell = GetNextCell()) return cell->SetDeactivated();
    Finish();
}

void CampSkillActivateGoalArea::SetSkill(int areaid) {
    _areaid = areaid;
    const auto event = Global::SpecMgr().GetEventCampSpec();
    if (!event) return;
    _targetDatas = CellsOf(event->GetGoalAreaData(areaid));
    const int category = event->GetAreaCategory(areaid);
    // The category sets the pace: cells of the two special categories are activated in a single
    // update, others one after another.
    _specialCell =
        category == CampCell::EVENT_SPECIAL_CELL_CATEGORY_2 || category == CampCell::EVENT_SPECIAL_CELL_CATEGORY_1;
    PrepareActivation();
}

void CampSkillActivateGoalArea::Ignite() {
    _timer = _specialCell ? DELAY_BETWEEN_HEALING : 0;
}

void CampSkillActivateGoalArea::UpdateMe(float delta) {
    if (IsDone()) return;
    // A special area opens whole, at once.
    if (_specialCell) {
        while (CampCell* cell = GetNextCell()) cell->TryActivate();
        return FinishAndSave();
    }
    // One cell in every frame.
    if (!TimerFires(_timer, delta, 0)) return;
    if (CampCell* cell = GetNextCell()) {
        cell->TryActivate();
        return;
    }
    FinishAndSave();
}

void CampSkillActivateGoalArea::FinishAndSave() {
    // Both the special and the ordinary path end here, so the area is saved once, after all its
    // cells were tried.
    Finish();
    Global::DataMgr().SaveAll(eSaveOrigin::SAVE_AREA_UNLOCK);
}

// Premium land.

void CampSkillUnlockPremiumArea::SetSkill(int areaid) {
    _areaid = areaid;
    switch (CampEngine::CurrentCampType()) {
        case eCampType::MAIN:
            _isCreatureCamp = false;
            if (const auto camp = Global::SpecMgr().CampSpec())
                _targetDatas = CellsOf(camp->GetPremiumAreaData(areaid));
            // In the main camp this land is new, so its records and objects are made here.
            PreSetData({.attachType = eAttachType::MAINCAMP_UNLOCK_PREMIUM_AREA, .premium = true});
            break;
        case eCampType::SUB_CREATURE:
            _isCreatureCamp = true;
            if (const auto camp = Global::SpecMgr().CreatureCampSpec())
                _targetDatas = CellsOf(camp->GetPremiumAreaData(areaid));
            // In a creature camp CampSkillUnlockGoalArea lays out the same premium areas
            // beforehand in a deactivated state, so here they are only activated. Calling
            // PreSetData instead would replace those records.
            PrepareActivation();
            break;
        case eCampType::EVENT: break;
    }
}

void CampSkillUnlockPremiumArea::Ignite() {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_premium_jingle);
    _timer = DELAY_BETWEEN_HEALING;
}

void CampSkillUnlockPremiumArea::UpdateMe(float delta) {
    if (IsDone() || !TimerFires(_timer, delta, DELAY_BETWEEN_HEALING)) return;
    if (CampCell* cell = GetNextCell()) {
        // Follows the choice made in SetSkill: cells laid out beforehand are activated, new ones
        // unlocked.
        if (_isCreatureCamp) {
            cell->TryActivate();
        } else {
            cell->SetUnlock(true);
        }
        return;
    }
    ShowTutorial();
    Finish();
}

void CampSkillUnlockPremiumArea::ShowTutorial() const {
    // The first area leads to the same lesson whether it is opened as ordinary or as premium land.
    if (_areaid == FirstArea) BoardTutorial::Running().StartArea1RevealCompleteTutorial();
}
