/*
 * Owns the camp on the board and opens its areas. Init makes the camp that matches the current
 * camp type and loads it; Release gives it back, and GetCamp hands out a plain pointer in between.
 * The area methods share one pattern: ask the save whether the step was already taken, record it
 * there, then add a skill that carries it out on the board, so a repeated call does not add the
 * skill twice. ShowOpenedArea is apart from this and just moves the view.
 */
#include "board/engine/camps/ModuleCampManager.h"

#include "analytics/AppEventManager.h"
#include "base/CallStack.h"
#include "base/EnumNames.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camera/TouchCameraController.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/EventCamp.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/CampDisplayManager.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/services/FirebaseWrapper.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "engine/scene/World.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/camps/MPSubCreatureCamp.h"

REGISTER_CAMP_MODULE(ModuleCampManager, CampManager);

namespace {

/// Leaves a breadcrumb whenever a camp is taken or given back, with the calls that led there.
template <typename CampType>
void LogCampChange(std::string_view field, const CampType* camp) {
    // Formatting and gathering the call stack may throw; the setters log after the pointer has
    // changed, so swallowing it here leaves the new camp in place. A camp given back logs as "Set
    // _eventCamp: null / " and then the calls.
    try {
        const std::string text = camp ? fmt::format("{} / ", static_cast<const void*>(camp)) : "null / ";
        FirebaseWrapper::Log(fmt::format("Set {}: {}{}", field, text, CallStackText()));
    } catch (...) {  // NOLINT(bugprone-empty-catch): a lost breadcrumb must not keep the camp from changing
    }
}

// Tells the address alone and reads nothing through it, so it can describe a camp whose release
// broke off halfway.
template <typename CampType>
std::string Describe(const std::unique_ptr<CampType>& camp) {
    return camp ? fmt::format("{}", static_cast<const void*>(camp.get())) : "null";
}

}  // namespace

ModuleCampManager::ModuleCampManager() = default;
ModuleCampManager::~ModuleCampManager() = default;

// Takes ownership, and the camp held before is destroyed by the assignment; null ends the camp.
// The log line reads the member, since the parameter is empty after the move.
void ModuleCampManager::SetMainCamp(std::unique_ptr<Camp> camp) {
    _mainTCamp = std::move(camp);
    LogCampChange("_mainTCamp", _mainTCamp.get());
}

void ModuleCampManager::SetEventCamp(std::unique_ptr<EventCamp> camp) {
    _eventCamp = std::move(camp);
    LogCampChange("_eventCamp", _eventCamp.get());
}

void ModuleCampManager::SetCreatureCamp(std::unique_ptr<CreatureCamp> camp) {
    _creatureCamp = std::move(camp);
    LogCampChange("_creatureCamp", _creatureCamp.get());
}

// A second call does nothing until Release clears the flag. The flag goes up before the loading,
// so if a loader throws, Release still cleans up what was made.
void ModuleCampManager::Init() {
    if (_bInited) return;
    _bInited = true;
    switch (CampEngine::CurrentCampType()) {
        case eCampType::MAIN: InitMain(); break;
        case eCampType::EVENT: InitEvent(); break;
        case eCampType::SUB_CREATURE: InitSubCreatureCamp(); break;
    }
}

void ModuleCampManager::Release() {
    if (!_bInited) return;
    _bInited = false;
    // The arrows end before the camp they belong to, and outside the try, so a failing camp
    // release cannot leave them behind.
    _edgeArrows.Clear();
    try {
        ReleaseCamp();
    } catch (const std::exception& error) {
        // The failure stops here, so whoever leaves the board can go on. Exceptions not derived
        // from std::exception still pass through.
        ReportFailedRelease(error);
    }
}

// Chooses by the camp type current now, not by which pointer is set, so it must run before the
// type changes from what Init saw. Each camp's own Release comes before its destruction; if that
// throws, the pointer stays set and ReportFailedRelease can tell it from null.
void ModuleCampManager::ReleaseCamp() {
    switch (CampEngine::CurrentCampType()) {
        case eCampType::MAIN:
            if (_mainTCamp) _mainTCamp->Release();
            SetMainCamp(nullptr);
            ChestIslandManager::Instance().Release();
            break;
        case eCampType::EVENT:
            if (_eventCamp) _eventCamp->Release();
            SetEventCamp(nullptr);
            break;
        case eCampType::SUB_CREATURE:
            if (_creatureCamp) _creatureCamp->Release();
            SetCreatureCamp(nullptr);
            break;
    }
}

void ModuleCampManager::ReportFailedRelease(const std::exception& error) const {
    const eCampType type = CampEngine::CurrentCampType();
    FirebaseWrapper::SetCustomKey("ModuleCampManager.Release / CampEngine.CurrentCampType", EnumName(type));
    switch (type) {
        case eCampType::MAIN:
            FirebaseWrapper::SetCustomKey("ModuleCampManager.Release / _mainTCamp", Describe(_mainTCamp));
            FirebaseWrapper::SetCustomKey("ModuleCampManager.Release / ChestIslandManager.Instance",
                                          "ChestIslandManager");
            break;
        case eCampType::EVENT:
            FirebaseWrapper::SetCustomKey("ModuleCampManager.Release / _eventCamp", Describe(_eventCamp));
            break;
        case eCampType::SUB_CREATURE:
            FirebaseWrapper::SetCustomKey("ModuleCampManager.Release / _creatureCamp", Describe(_creatureCamp));
            break;
    }
    // Comes after the keys so that they are already set when the exception is recorded.
    FirebaseWrapper::LogException(error);
}

// Null until the camp for the current type has been made. The manager keeps ownership, so the
// pointer is good only until that camp is replaced or released; don't store it.
CampBase* ModuleCampManager::GetCamp() const {
    switch (CampEngine::CurrentCampType()) {
        case eCampType::EVENT: return _eventCamp.get();
        case eCampType::SUB_CREATURE: return _creatureCamp.get();
        case eCampType::MAIN: break;
    }
    return _mainTCamp.get();
}

void ModuleCampManager::OnTotalCreaturePowerChanged() {
    if (_mainTCamp) _mainTCamp->OnTotalCreaturePowerChanged();
}

// What the floors below the board ask.

std::optional<Vec3> ModuleCampManager::CellDisplayPos(int x, int y) const {
    const CampCell* cell = CampEngine::GetCampCell(x, y);
    if (!cell) return std::nullopt;
    return cell->DisplayPos();
}

// Three answers: none when there is no running engine or no main camp to ask, otherwise the camp's
// own true or false. IsConstructed is tested first so that IsInited is not asked of an engine that
// doesn't exist.
std::optional<bool> ModuleCampManager::IsMainCampClearMissionEffect() const {
    if (!CampEngine::IsConstructed() || !CampEngine::IsInited()) return std::nullopt;
    const Camp* mainCamp = GetMainCamp();
    if (!mainCamp) return std::nullopt;
    return mainCamp->IsClearMissionEffect();
}

void ModuleCampManager::SendCreatureCampVisit() {
    if (!CampEngine::IsConstructed()) return;
    if (const auto camp = GetCreatureCamp()) camp->SendAccumulatedAppEvent();
}

void ModuleCampManager::SendAreaOpened(int areaID) {
    AppEventManager::Instance().AreaUnlock(areaID);
}

// Areas.

namespace {

/// The view glides this long to an area just opened.
constexpr float ShowAreaSeconds = 0.6f;
/// Half of a cell's ground, around its middle: the grid's cells meet at these reaches.
constexpr Vec2 HalfGround{120, 61};
/// The main camp's land under the clouds, whose opening a lesson speaks of, in the view it leaves.
constexpr int FirstLessonArea = 1;

}  // namespace

// Gathers the ground of the area's cells into one rectangle, compares it with the part of the view
// the HUD leaves open, and then either zooms out onto its middle or glides just far enough at the
// same zoom.
void ModuleCampManager::ShowOpenedArea(int areaID) {
    const CampBase* camp = GetCamp();
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    // A lesson that opens land moves the view itself, onto what it goes on to speak of, as does a look of the game's
    // own still under way.
    const BoardTutorial& lessons = BoardTutorial::Running();
    if (!camp || !cameras.HasCamera() || lessons.IsTutorialPlaying() || lessons.IsTutorialAnimationPlay() ||
        cameras.IsBoardHeldByALook())
        return;
    if (CampEngine::CurrentCampType() == eCampType::MAIN && areaID == FirstLessonArea &&
        !lessons.IsTutorialDone(eTutorialType::TUTORIALAREA01_0))
        return;
    std::optional<Rect> land;
    for (const CampCell* cell : camp->Cells()) {
        // Cells without data don't count as land, so they can't stretch the rectangle.
        if (cell->Areaid() != areaID || !cell->Celldata()) continue;
        const Vec2 middle = Vec2(cell->DisplayPos()) + CampEngine::CellMiddle;
        const Rect ground{middle - HalfGround, middle + HalfGround};
        // The first cell starts the rectangle and later ones widen it. One cell covers 240 by 122;
        // with middles at (0, 0) and (120, 61) the land runs from (-120, -61) to (240, 122).
        land = land ? land->Including(ground.min).Including(ground.max) : ground;
    }
    if (!land) return;
    // From where the view is coming to: the least glide that shows the land whole between the HUD's bands. Land
    // larger than they leave open, as in a narrow window, is drawn back from, as far as the player may zoom out, and
    // the view goes onto its middle.
    const Vec2 centre = cameras.ComingPosition();
    const float size = cameras.ComingSize();
    // The glide is aimed for the window of its start: one resized on the way shows another part of the board and
    // stands its HUD elsewhere, so the land is aimed at again once the glide is over.
    const Vec2Int screen = World::Current().ScreenSize();
    // Keeps the window size of the start and compares it at the end. Each new aim takes its own
    // size, so the glides stop once a whole one passes without a resize.
    const Callback<> aimAgain{this, [this, areaID, screen] {
                                  if (World::Current().ScreenSize() != screen) ShowOpenedArea(areaID);
                              }};
    // The camera size is half the view's height: size 400 with aspect 1.5 gives half extents of
    // 600 by 400, a view of 1200 by 800.
    const Vec2 half{size * cameras.GetMainCamera().Aspect(), size};
    const Rect open = HudBands::OpenPartOf({centre - half, centre + half});
    const Vec2 over = land->Size() / open.Size();
    // The tighter axis decides. Land of 1500 by 600 in an open part of 1200 by 600 gives 1.25 and
    // 1, so 1.25. A result of exactly 1 still fits and takes the glide below.
    const float drawBack = std::max(over.x, over.y);
    if (drawBack > 1) {
        // The inner max keeps this from ever zooming in. Size 400 times 1.25 asks for 500; a
        // largest size of 450 cuts that to 450, and one of 380 leaves the view at 400.
        const float wider = std::min(size * drawBack, std::max(size, cameras.TouchController().LargestSize()));
        const Vec3 target = cameras.GetClampToCampBoundary(Vec3(land->Centre(), 0));
        return CampEngine::SetCameraFocusOnPoint(ShowAreaSeconds, 0, target.x, target.y, wider, aimAgain);
    }
    const Vec2 shift{HudBands::ShiftInto(land->min.x, land->max.x, open.min.x, open.max.x),
                     HudBands::ShiftInto(land->min.y, land->max.y, open.min.y, open.max.y)};
    // Nothing to move on either axis, so no glide starts and aimAgain isn't needed.
    if (shift == Vec2(0)) return;
    const Vec3 target = cameras.GetClampToCampBoundary(Vec3(centre + shift, 0));
    CampEngine::SetCameraFocusOnPoint(ShowAreaSeconds, 0, target.x, target.y, CampEngine::KeepZoom, aimAgain);
}

// The analytics calls stand before the save is asked, so they go out even for an area already
// open. The return value tells whether this call opened it.
bool ModuleCampManager::OpenCampArea(int areaID, int snowflakeCount) {
    auto& events = AppEventManager::Instance();
    events.SendAreaUnlock(areaID);
    if (areaID == 1) events.SendTutorialFTUE(FtueType::FTUE_22);

    auto& data = Global::DataMgr();
    const eCampType type = CampEngine::CurrentCampType();
    if (data.IsAreaUnlocked(type, areaID)) return false;
    // Recorded before the skill is added, so the save already counts the area as open by the time
    // the skill runs.
    data.AddUnlockAreaData(type, areaID);
    CampEngine::Mod_SkillMgr().AddCampUnlockAreaSkill(areaID, snowflakeCount, false);
    return true;
}

bool ModuleCampManager::OpenEventCampArea(int areaID, const std::string& unlockType, int posX, int posY, int questID,
                                          int objectID) {
    // Tested here as well as in OpenCampArea, because the event and the unlock count below must
    // not happen for an area already open. Don't record the unlock in this method: OpenCampArea
    // would then find it and add no skill.
    if (Global::DataMgr().IsAreaUnlocked(CampEngine::CurrentCampType(), areaID)) return false;
    AppEventManager::Instance().EventAreaUnlocked(areaID, unlockType, posX, posY, questID, objectID);
    if (const auto event = Global::DataMgr().CurUserEventData()) event->AddAreaUnlockCnt(1);
    return OpenCampArea(areaID, 0);
}

// Activation is a second step after the unlock that TryUnlockGoalArea records, and has its own
// mark in the event's save. Without an event save, or on a repeat, nothing is sent, counted or
// added.
bool ModuleCampManager::ActivateGoalArea(int areaID, const std::string& unlockType, int posX, int posY, int questID,
                                         int objectID) {
    const auto event = Global::DataMgr().CurUserEventData();
    if (!event || event->IsGoalAreaActivated(areaID)) return false;
    AppEventManager::Instance().EventAreaUnlocked(areaID, unlockType, posX, posY, questID, objectID);
    event->AddGoalAreaActivated(areaID);
    CampEngine::Mod_SkillMgr().AddCampAcitvateGoalAreaSkill(areaID);
    event->AddAreaUnlockCnt(1);
    return true;
}

bool ModuleCampManager::OpenPremiumLand(int areaID) {
    auto& data = Global::DataMgr();
    const eCampType type = CampEngine::CurrentCampType();
    if (data.IsAreaUnlocked(type, areaID)) return false;
    data.AddUnlockAreaData(type, areaID);
    CampEngine::Mod_SkillMgr().AddCampUnlockPremiumAreaSkill(areaID);
    return true;
}

// Works on the creature camp's save whatever camp is on the board, so true means the activation
// was recorded, not that a skill was added.
bool ModuleCampManager::ActivatePremiumLnadGoalArea(int areaID) {
    const auto camp = Global::DataMgr().CurSubCreatureCampData();
    if (!camp || camp->IsGoalAreaActivated(areaID)) return false;
    camp->AddGoalAreaActivated(areaID);
    // Another camp's board has no such area: the creature camp opens it from its save when it is next shown.
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) {
        CampEngine::Mod_SkillMgr().AddCampActivatePremiumAreaSkill(areaID);
    }
    return true;
}

// The event camp.

void ModuleCampManager::InitEvent() {
    auto& specs = Global::SpecMgr();
    // The spec has to be there before the EventCamp below is constructed, as its constructor takes
    // the grid's size from it; a missing one gets one more attempt at loading.
    if (!specs.GetEventCampSpec()) {
        specs.ReInitEventData();
        SRLog::LogError("이벤트스펙이 없어서 ReInitEventData() 호출함");
    }
    CampDisplayManager::Instance().ChangeToZDepthObjectContainer(true);
    SetEventCamp(std::make_unique<EventCamp>());

    // Cells come first, then what stands on them, and the areas are opened last, over a board
    // already filled.
    LoadEventCampCells();
    LoadSideCampObjects(*_eventCamp, eAttachType::LOAD_EVENT_CAMP);
    LoadEventCampCreatures();
    TryOpenInitialArea();
}

void ModuleCampManager::TryOpenInitialArea() {
    OpenCampArea(0, 0);
    TryUnlockGoalArea();
    const auto event = Global::DataMgr().CurUserEventData();
    // On a later load OpenCampArea finds area 0 in the save and adds no skill. This adds it after
    // all when there is no event save or the save does not hold the first area valid.
    if (!event || !event->IsFirstAreaValid(0)) CampEngine::Mod_SkillMgr().AddCampUnlockAreaSkill(0, 0, false);
}

void ModuleCampManager::TryUnlockGoalArea() {
    const auto spec = Global::SpecMgr().GetEventCampSpec();
    if (!spec) return;
    auto& data = Global::DataMgr();
    const eCampType type = CampEngine::CurrentCampType();
    for (const auto& area : spec->listGoalArea) {
        // Goal areas already in the save are passed over: with areas 3 and 4 listed and 3
        // recorded, just 4 gets a record and a skill.
        if (!area || data.IsAreaUnlocked(type, area->ID)) continue;
        data.AddUnlockAreaData(type, area->ID);
        CampEngine::Mod_SkillMgr().AddCampUnlockGoalAreaSkill(area->ID);
    }
}

// The creature camp.

void ModuleCampManager::InitSubCreatureCamp() {
    // Made before the spec is looked for, so GetCamp has a camp to give even when the loading
    // below is skipped.
    SetCreatureCamp(std::make_unique<CreatureCamp>());
    CampDisplayManager::Instance().ChangeToZDepthObjectContainer(false);
    if (!Global::SpecMgr().CreatureCampSpec()) return;

    LoadCreatureCampData();
    LoadSideCampObjects(*_creatureCamp, eAttachType::LOAD_CREATURE_CAMP);
    OpenCampArea(0, 0);
    InitPremiumAreas();

    // The checks wait until saved data, objects and areas are all in place.
    CheckExpansionCreatureCampArea();
    CheckDioramaClearPatch();
    CheckDioramaQuestObject();
    CheckDioramaQuestValues();
}

// Brings each premium area to the stage its save tells: unlocked on the first visit, then either
// activated or showing how its power condition stands.
void ModuleCampManager::InitPremiumAreas() {
    const auto spec = Global::SpecMgr().CreatureCampSpec();
    const auto camp = Global::DataMgr().CurSubCreatureCampData();
    if (!spec || !camp) return;
    auto& data = Global::DataMgr();
    auto& skills = CampEngine::Mod_SkillMgr();
    for (const auto& area : spec->GetPremiumAreaDatas()) {
        if (!area) continue;
        if (!data.IsAreaUnlocked(eCampType::SUB_CREATURE, area->ID)) {
            data.AddUnlockAreaData(eCampType::SUB_CREATURE, area->ID);
            skills.AddCampUnlockGoalAreaSkill(area->ID);
        }
        if (camp->IsGoalAreaActivated(area->ID)) {
            // Makes up for an activation whose cells have not followed, as when
            // ActivatePremiumLnadGoalArea ran while another camp was on the board and added no
            // skill.
            if (camp->IsGoalAreaCellDeactivated(area->ID)) skills.AddCampActivatePremiumAreaSkill(area->ID);
            continue;
        }
        const int power = CampEngine::Mod_CreatureMgr().Totalpower();
        // Reaching the condition exactly is enough: for a condition of 500, a power of 499 shows
        // the condition and 500 shows the area ready. Opening it is left to a separate call.
        if (power < area->GetOpenConditionCount()) {
            area->ShowCondition(power);
        } else {
            area->ShowReady();
        }
    }
}
