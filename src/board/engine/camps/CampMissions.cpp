#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/FunnelSteps.h"
#include "analytics/UserEngagementEvent.h"
#include "base/Log.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampUtility.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/AutoMissionCheat.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/MissionIsland.h"
#include "board/extras/missions/ModuleBlackHoleManager.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/events/SimpleEventType.h"
#include "core/popups/Popups.h"
#include "core/prompts/LikeDelivationManager.h"
#include "core/prompts/ReviewDelivationManager.h"
#include "core/resources/E_Resource.h"
#include "core/services/FirebaseWrapper.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/RandomPicks.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/missions/LevelTemplateSpec.h"
#include "data/specs/missions/MissionSpec.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "net/cloud/CloudDataManager.h"
#include "save/DataManager.h"
#include "save/SaveOrigin.h"
#include "save/camps/CampCellData.h"
#include "save/camps/MPCampData.h"
#include "save/player/SUserData.h"

namespace {

constexpr float BubbleRadius = 100;
constexpr float WoodSignBubbleRadius = 50;

/// The angel comes this long after an island is found clear, and touches herself this long after the clear: what is
/// left of it once she is down is the player's time to tap her.
constexpr float AngelDelay = 3;
constexpr float AutoTouchDelay = 7;
/// How long before her own touch she shows that it is coming: long enough to see and tap, short enough that it reads
/// as now.
constexpr float AboutToActLead = 2;
/// The mission whose closing lesson tells the player to tap the angel: only there does an arrow over her ask for it.
/// Elsewhere she touches herself in her time, and an arrow would ask for a tap that is never needed.
constexpr int AngelTouchLessonMission = 3;
/// The nappers that a new island's rise woke: some of several, all of several, the only one, one of several.
constexpr int WokenSomeByTheRiseText = 511860;
constexpr int WokenAllByTheRiseText = 511861;
constexpr int WokenTheOneByTheRiseText = 511862;
constexpr int WokenOneByTheRiseText = 511863;
/// "The island is still being healed: press again once the angel has finished."
constexpr int ClearStillPlaysText = 512053;

/// The words true of the rise's wake-up: how many it woke, and whether others nap on.
int WokenByTheRiseText(int woken, int stillNapping) {
    if (stillNapping > 0) return woken == 1 ? WokenOneByTheRiseText : WokenSomeByTheRiseText;
    return woken == 1 ? WokenTheOneByTheRiseText : WokenAllByTheRiseText;
}

/// The island rises over this long, each object showing a while after its tile.
constexpr float RiseSpread = 2;
constexpr float ObjectRevealDelay = 1.7f;
constexpr float ObjectRevealEnd = 1.907f;
constexpr float RiseSeconds = 3;
/// With more objects than this, one looping sound stands for theirs.
constexpr int MaxObjectSounds = 10;

/// The waits before the next island, by mission level.
constexpr int LastQuickMission = 10;
constexpr int LastMidMission = 20;
constexpr float QuickCoolTime = 1;
constexpr float MidCoolTime = 1800;
constexpr float LongCoolTime = 10800;
/// A stored waiting time outside this range is not believed.
constexpr int ShortestWait = 1;
constexpr int FallbackWait = 5;

constexpr int LastTutorialMission = 10;
constexpr int OrbChain = 2001;
constexpr int TreeChain = 1001;

SUserData& User() {
    return *Global::DataMgr().CurUserData();
}

std::shared_ptr<CampCellData> NewCellRecord() {
    return Global::DataMgr().AllocCampCellData(CampEngine::CurrentCampType());
}

bool IsAngelReady() {
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    return angel && angel->IsReadyToClick();
}

void HideGuides(int chainID, void (CampObjectBase::*hide)()) {
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return;
    for (const auto& object : camp->GetAllObjects(chainID, 0)) ((*object).*hide)();
}

void HideOrbArrows() {
    HideGuides(OrbChain, &CampObjectBase::HideArrowGuide);
}

void HideTreeDoubleTapGuides() {
    HideGuides(TreeChain, &CampObjectBase::HideDoubleTabGuide);
}

}  // namespace

Camp::~Camp() {
    // Her own touch runs on the global runner, which outlives the camp.
    StopAutoTouchAngelCoroutine();
}

void Camp::Release() {
    CampBase::Release();
    if (const auto spec = Global::SpecMgr().CampSpec()) spec->ReleaseAreaData();
    _nextMissionDelayTween.Kill();
    _raising.RenewLife();
    StopAutoTouchAngelCoroutine();
    _sayingSheWent.Stop();
}

// Starting an island.

void Camp::StartMission(bool isBonusMission) {
    if (isBonusMission) _nextMissionDelayTween.Kill();
    UserEngagementEvent::ParameterAction = EngagementActionType::MissionIsland_Summon;

    const SUserData& user = User();
    const int level = isBonusMission ? user.BonusMissionLevel : user.Missionlevel;
    ClearMissionArea();
    if (const auto spec = Global::SpecMgr().TryGetMissionSpec(isBonusMission, level)) {
        AppEventManager::Instance().MissionAppered(level, isBonusMission, false, -1, -1, -1, "None");
        StartPresetMission(level, spec);
    } else {
        StartAutoGeneratedMission(level, 0);
    }
}

void Camp::RestartMission(bool isBonusMission) {
    ClearMission();
    StartMission(isBonusMission);
}

void Camp::ClearMissionArea() {
    for (const LandData& land : Global::SpecMgr().CampSpec()->MissionAreaCells) {
        CampCell* cell = GetCell(land.Pos);
        if (!cell) continue;
        if (const auto& record = cell->Celldata()) {
            record->SetAreaid(0);
            record->SetRequiredHeal(false);
            record->SetRequiredHealCount(0);
            record->SetDisabled(true);
            record->SetMissionCell(true);
        }
        cell->ClearObjects();
        cell->SetHide();
        cell->MarkAsSunk();
    }
}

void Camp::CreateMissionIsland(int uid, std::shared_ptr<MissionSpec> spec, std::shared_ptr<CampMissionData> record) {
    if (!record) record = Global::DataMgr().CampData()->AllocMissionData(uid, spec->IsBonusMission, false);
    _missionIsland = std::make_unique<MissionIsland>(uid, std::move(spec), std::move(record));
    _isPurifying = false;
}

MissionIslandAuto& Camp::CreateAutoMissionIsland(int uid, int templateID, std::shared_ptr<LevelTemplateSpec> spec,
                                                 std::shared_ptr<CampMissionData> record) {
    if (!record) {
        record = Global::DataMgr().CampData()->AllocMissionData(uid, false, true);
        record->templateID = templateID;
    }
    auto island = std::make_unique<MissionIslandAuto>(uid, std::move(spec), std::move(record));
    MissionIslandAuto& made = *island;
    _missionIsland = std::move(island);
    _isPurifying = false;
    return made;
}

void Camp::StartPresetMission(int level, const std::shared_ptr<MissionSpec>& spec) {
    CreateMissionIsland(level, spec, nullptr);
    CellList raised = MakeMissionCellData(*spec, level);
    PlacePresetObjects(*spec);
    InitMissionComplete(std::move(raised));
}

void Camp::FillMissionCellRecord(CampCell& cell, int areaid, int cellID, int energy, int cloudSequence) {
    if (!cell.Celldata()) cell.SetData(NewCellRecord());
    CampCellData& record = *cell.Celldata();
    record.SetDisabled(false);
    record.SetAreaid(areaid);
    record.SetCellID(cellID);
    record.SetCloudUnlockSequence(cloudSequence);
    record.SetPosition(cell.PosX(), cell.PosY());
    record.SetMissionCell(true);
    record.SetBonusMissionCell(true);
    record.SetRequiredHealCount(energy);
    record.SetCurrentHeal(0);
    record.SetRequiredHeal(energy != 0);
    cell.ApplyData();
    cell.InitGrid(true);

    if (const Handle<CampObjectBase> occupant = cell.Campobject()) {
        CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(occupant, BubbleRadius);
    }
}

CellList Camp::MakeMissionCellData(const MissionSpec& spec, int level) {
    CellList raised;
    for (const MissionCellSpec& entry : spec.MissionCells) {
        if (entry.Energy == MissionEnergy::NoCell) continue;
        CampCell* cell = GetCell(entry.Coordinate);
        if (!cell) continue;
        cell->RefreshMissionCellGrid(spec.IsBonusMission);
        _missionIsland->AddCell(*cell);
        raised.push_back(cell);
        FillMissionCellRecord(*cell, level, entry.CellID, entry.Energy, entry.UnlockSequence);
    }
    return raised;
}

void Camp::PlacePresetObjects(const MissionSpec& spec) {
    for (const MissionCellSpec& entry : spec.MissionCells) {
        if (entry.Energy == MissionEnergy::NoCell || entry.ObjectID == 0) continue;
        CampCell* cell = GetCell(entry.Coordinate);
        // A clouded cell gets its object when its cloud lifts.
        if (!cell || !cell->Celldata() || entry.UnlockSequence != 0) continue;

        const Handle<CampObjectBase> object =
            CampEngine::Mod_ObjectFct().Make(entry.ObjectID, entry.FixedChestContentsID, entry.FixedQuestID);
        if (!object) continue;
        object->SetSuspendDiscover();
        if (object->TryForceAttachToCampCell(cell, eAttachType::INITIALIZE_PRESET_MISSION)) {
            object->RefreshPosition();
        } else {
            CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(object, BubbleRadius);
        }
    }
}

bool Camp::StartAutoGeneratedMission(int level, int templateID) {
    const SpecManager& specs = Global::SpecMgr();
    const auto levelTemplate =
        templateID != 0 ? specs.TryGetLevelTemplateSpec(templateID) : specs.TestGetRandomTemplate();
    if (!levelTemplate) {
        AutoMissionCheat::CURRENT_TEMPLATE_LEVEL = 0;
        return false;
    }
    AutoMissionCheat::CURRENT_TEMPLATE_LEVEL = levelTemplate->templateID;
    MissionIslandAuto& island = CreateAutoMissionIsland(level, levelTemplate->templateID, levelTemplate, nullptr);
    GenerateAutoIsland(island, false);
    if (island.Userdata) {
        AppEventManager::Instance().MissionAppered(User().Missionlevel, false, true, levelTemplate->templateID,
                                                   island.Userdata->totalHealAmount, 0, "None");
    }
    return true;
}

void Camp::GenerateAutoIsland(MissionIslandAuto& island, bool reportNoCells) {
    const LevelTemplateSpec& levelTemplate = *island.specTemplate;
    const int templateID = levelTemplate.templateID;
    CellList cells;
    int totalHealAmount = 0;
    GenerateEmptyCluster(templateID, levelTemplate.emptyCellCluster.get(), cells);
    GenerateNormalCluster(templateID, levelTemplate.dictNormalChainClusters, cells);
    GenerateRewardCluster(templateID, levelTemplate.listRewardClusters, cells);
    GenerateQuestCluster(templateID, levelTemplate.listQuestClusters, cells);
    GenerateStartCluster(templateID, levelTemplate.listStartClusters, cells, totalHealAmount);

    CheckMissionValidation(cells);
    if (reportNoCells) AppEventManager::Instance().SendErrorLoadAutoMission(eLoadAutoMission::NONE_CELLS);
    island.SetAutoIslandMeta(templateID, 0, "None", totalHealAmount);
    InitMissionComplete(std::move(cells));
}

void Camp::CheckMissionValidation(const CellList& cells) {
    for (CampCell* cell : cells) {
        if (!cell->IsCompleteDead()) continue;
        const Handle<CampObjectBase>& occupant = cell->Campobject();
        if (occupant && occupant->IsMergeable()) continue;
        // Nothing here could be merged on the cell: it heals like ordinary dead land instead.
        if (const auto& record = cell->Celldata()) record->SetRequiredHealCount(1);
        cell->ApplyData();
        cell->InitGrid(true);
    }
}

void Camp::InitMissionComplete(CellList cells) {
    Utility::ShuffleList(cells);
    const int count = static_cast<int>(cells.size());
    if (count == 0) SRLog::LogError("A mission island rises without cells");
    const float step = count > 0 ? RiseSpread / static_cast<float>(count) : 0;

    int objects = 0;
    float firstObjectTime = 0;
    float lastObjectTime = 0;
    for (int i = 0; i < count; ++i) {
        if (cells[i]->IsEmpty()) continue;
        if (objects++ == 0) firstObjectTime = static_cast<float>(i) * step + ObjectRevealDelay;
        lastObjectTime = static_cast<float>(i) * step + ObjectRevealEnd;
    }
    const bool isOneLoop = objects > MaxObjectSounds;

    const bool isBonusIsland = _missionIsland && _missionIsland->IsBonusMission();
    for (int i = 0; i < count; ++i) {
        cells[i]->SetStatus();
        cells[i]->RaiseToTop(isBonusIsland, static_cast<float>(i) * step, !isOneLoop);
    }

    CampEngine::Mod_BlackHoleMgr().BlackHoleFadeInOut(false);
    auto& sfx = Global::SoundMgr().Sfx();
    sfx.Play(E_SFX::tovo_sfx_island_up);
    if (isOneLoop) {
        Tweens::DelayedCall(firstObjectTime, {_raising, [&sfx] { sfx.PlayLoop(E_SFX::tovo_sfx_island_obj_appear); }});
        Tweens::DelayedCall(lastObjectTime, {_raising, [&sfx] { sfx.StopLoop(E_SFX::tovo_sfx_island_obj_appear); }});
    }
    Tweens::DelayedCall(RiseSeconds, {_raising, [this] { CompleteRaisingMissionIslande(); }});
}

void Camp::StartMissionLesson() {
    BoardTutorial::Running().StartMissionLesson(User().Missionlevel);
}

void Camp::CompleteRaisingMissionIslande() {
    StartMissionLesson();
    CampEngine::Mod_QuestMgr().OnInitMissionComplete();
    EventManager::TriggerSimpleEvent(SimpleEventType::START_MISSION);
}

// Loading an island.

void Camp::LoadPresetMission(std::shared_ptr<CampMissionData> record, std::shared_ptr<MissionSpec> spec) {
    if (!spec) {
        SRLog::LogError("A saved mission island has no design");
        ClearMissionArea();
        SetWaitingForNextMission();
        return;
    }
    const bool isBonus = spec->IsBonusMission;
    if (!record) {
        ClearMissionArea();
        if (isBonus) {
            CampEngine::Mod_BlackHoleMgr().BlackHoleFadeInOut(true);
        } else {
            SetWaitingForNextMission();
        }
        return;
    }
    if (isBonus && !record->_isBonusMission) record->TEMP_SET_ISBONUSLEVEL();

    CreateMissionIsland(record->uid, spec, record);
    for (const MissionCellSpec& entry : spec->MissionCells) {
        if (entry.Energy == MissionEnergy::NoCell) continue;
        CampCell* cell = GetCell(entry.Coordinate);
        if (!cell || !cell->Celldata()) continue;
        cell->RefreshMissionCellGrid(isBonus);
        const bool isClouded = isBonus && cell->Celldata()->IsCloudedCell();
        if (!isClouded && IsCompromisedCellData(*cell)) {
            // The saved island no longer fits its design: it is made afresh.
            ClearMission();
            StartMission(isBonus);
            return;
        }
        _missionIsland->AddCell(*cell);
    }
    CampEngine::Mod_BlackHoleMgr().BlackHoleFadeInOut(false);
}

bool Camp::IsCompromisedCellData(const CampCell& cell) {
    if (cell.IsCompleteDead() && cell.IsEmpty()) {
        Log::Info("Mission Compromised = CompleteDead");
        return true;
    }
    if (cell.IsRequiredHeal() && cell.IsEmpty()) {
        Log::Info("Mission Compromised = Required heal");
        return true;
    }
    if (cell.Isdisabled()) {
        Log::Info("Mission Compromised = cell.isdisabled");
        return true;
    }
    return false;
}

void Camp::LoadAutoMission(std::shared_ptr<CampMissionData> record, std::shared_ptr<LevelTemplateSpec> levelTemplate) {
    if (!record || !levelTemplate) {
        SRLog::LogError("A saved generated island has no record or no template");
        return;
    }
    const int templateID = record->templateID;
    MissionIslandAuto& island = CreateAutoMissionIsland(record->uid, templateID, levelTemplate, record);

    const Vec2Int origin = CampEngineConfig::MissionIslandOrigin();
    for (int x = origin.x; x < origin.x + CampEngineConfig::MISSION_ISLAND_WIDTH; ++x) {
        for (int y = origin.y; y < origin.y + CampEngineConfig::MISSION_ISLAND_LENGTH; ++y) {
            CampCell* cell = GetCell(x, y);
            const CampCellData* data = cell ? cell->Celldata().get() : nullptr;
            if (!data || !data->IsMissionCell() || data->Areaid() != templateID) continue;
            cell->RefreshMissionCellGrid(false);
            island.AddCell(*cell);
        }
    }
    if (island.Cells.empty()) GenerateAutoIsland(island, true);
    CheckMissionValidation(island.Cells);
    CampEngine::Mod_BlackHoleMgr().BlackHoleFadeInOut(false);
}

// Between islands.

void Camp::ClearMission() {
    if (!_missionIsland) return;
    _missionIsland->Delete();
    _missionIsland->Destroy();
    _missionIsland.reset();
    _isPurifying = false;
}

void Camp::DeleteMission(int missionuid) {
    if (!_missionIsland || _missionIsland->UID != missionuid) return;
    ClearMission();
    if (User().IsPlayableBonusMission()) return;
    const float coolTime = GetMissionCoolTime();
    StartNextMissionTimer(coolTime);
    CampUtility::SetNextMissionOpenTime(coolTime);
}

float Camp::GetMissionCoolTime() {
    const int level = User().Missionlevel;
    if (level <= LastQuickMission) return QuickCoolTime;
    if (level <= LastMidMission) return MidCoolTime;
    return LongCoolTime;
}

void Camp::SetWaitingForNextMission() {
    int delay = CampUtility::GetRemainedTimeForNextMissionOpen();
    if (delay < ShortestWait || delay > static_cast<int>(LongCoolTime)) {
        CampUtility::SetNextMissionOpenTime(FallbackWait);
        delay = FallbackWait;
    }
    CampEngine::Mod_BlackHoleMgr().BlackHoleFadeInOut(true);
    StartNextMissionTimer(static_cast<float>(delay));
}

void Camp::SetNextMissionDelay(float seconds) {
    StartNextMissionTimer(seconds);
    CampUtility::SetNextMissionOpenTime(seconds);
}

void Camp::StartNextMissionTimer(float seconds) {
    _nextMissionDelayTween.Kill();
    _nextMissionDelayTween = Tweens::DelayedCall(seconds, {this, &Camp::NextMissionTimerDone});
}

void Camp::NextMissionTimerDone() {
    _nextMissionDelayTween.Kill();
    StartMission(false);
    // The rise wakes a few nappers by the island's rules, with no sign of its own: their nap clocks would just go.
    ModuleCreatureManager& creatures = CampEngine::Mod_CreatureMgr();
    const int woken = creatures.WakeAllRoruzeUp(GameConst::WAKEUP_CREATURE_MISSION_APPEARED.Get(), false);
    if (woken > 0) ToastMessage::ShowScreenMessage(WokenByTheRiseText(woken, creatures.CountNappers()));
}

// Completion.

bool Camp::IsMissionIslandHealed() const {
    return _isClearMission || _isPurifying || (_missionIsland && _missionIsland->IsAlreadyCleared());
}

void Camp::CheckMissionIslandComplete() {
    if (!_missionIsland || _isPurifying) return;
    Vec3 angelPos{0};
    int cellIdx = 0;
    _isClearMission = _missionIsland->CheckCleared(angelPos, cellIdx);
    if (!_isClearMission) return;

    const int level = User().Missionlevel;
    BoardTutorial& tutorials = BoardTutorial::Running();
    if (level == 3 && !tutorials.IsTutorialDone(eTutorialType::TUTORIALMISSION3CLEAR)) {
        tutorials.StartMission3ClearTutorial(
            {this, [this, angelPos, cellIdx] { MissionClear(angelPos, cellIdx, AngelDelay); }});
    } else {
        MissionClear(angelPos, cellIdx, AngelDelay);
    }
}

void Camp::CheckMissionIslandCompleteByMerge(eChainType chainType, int level, Vec3 displayPos) {
    if (!_missionIsland || _isPurifying || _isClearMission) return;
    const MissionIsland& island = *_missionIsland;
    // The lessons' shortcuts belong to the designed lessons, not to bonus islands that share their numbers.
    if (island.type != E_MISSIONISLAND_TYPE::PRESET_NORMAL || !island.Specdata || island.IsBonusMission()) return;
    if (island.IsAlreadyCleared() || island.UID != 2) return;
    if (chainType != eChainType::TREE_OF_LIFE || level != 2) return;
    BoardTutorial::Running().StartMission2ClearTutorial({this, [this, displayPos] { ClearByShortcut(displayPos); }});
}

void Camp::CheckMissionIslandCompleteByFloatingObject(const std::vector<Handle<CampObjectBase>>& relocateds,
                                                      Vec3 displayPos) {
    if (!_missionIsland || _isPurifying || _isClearMission) return;
    const MissionIsland& island = *_missionIsland;
    if (!island.Specdata || island.IsBonusMission() || island.IsAlreadyCleared() || island.UID != 1) return;
    const bool isFirstTree = std::ranges::any_of(relocateds, [](const Handle<CampObjectBase>& object) {
        return object && object->ChainType() == eChainType::TREE_OF_LIFE && object->Level() == 1;
    });
    if (isFirstTree) ClearByShortcut(displayPos);
}

void Camp::CheckMissionIslandCompleteByLanding() {
    // Only an island with nothing left to heal can be waiting for its tree; the test picks the angel's cell at random,
    // and is not asked while the land is still dead.
    if (!_missionIsland || _isPurifying || _isClearMission || _missionIsland->IsAlreadyCleared()) return;
    if (std::ranges::any_of(_missionIsland->Cells, [](const CampCell* cell) { return cell->IsRequiredHeal(); })) return;
    CheckMissionIslandComplete();
}

void Camp::ClearByShortcut(Vec3 displayPos) {
    if (!_missionIsland || _isPurifying) return;
    _isClearMission = true;
    MissionClear(displayPos, _missionIsland->GetCellIndexByDisplayPosition(displayPos), AngelDelay);
}

void Camp::CheckMissionCloudState() {
    if (!_missionIsland || !_missionIsland->IsBonusMission()) return;
    if (_missionIsland->TryCountingCloudedCell()) _missionIsland->DecreaseCloudUnlockSequence();
}

// The angel.

void Camp::MissionClear(Vec3 angelPos, int cellIdx, float delay) {
    if (!_missionIsland || _isPurifying || _missionIsland->IsAlreadyCleared()) return;
    if (Popups* popups = ServiceSlot<Popups>::Get(); popups && popups->IsShow(E_Resource::Event_PopupProgress)) {
        popups->Hide(E_Resource::Event_PopupProgress);
    }
    CheckFirebaseLogOnTutorial();
    CheckClearTutorial();

    _isClearMissionEffect = true;
    if (_isCompleteShowAngel) return;
    _isCompleteShowAngel = true;
    // A lesson's tree may stand off the island; the purification then starts at its first cell.
    const int cellCount = static_cast<int>(_missionIsland->Cells.size());
    _angelCellIdx = cellIdx >= 0 && cellIdx < cellCount ? cellIdx : 0;
    if (const Handle<Module_missionAngel> angel = CampEngine::MissionAngel()) {
        angel->SetAsksForTouch(!_missionIsland->IsBonusMission() && User().Missionlevel == AngelTouchLessonMission);
    }
    CampEngine::ShowMissionAngel(angelPos, delay);

    StopAutoTouchAngelCoroutine();
    _autoTouchAngleCoroutine = Global::StartCoroutine(OnAutoTouchAngel(AutoTouchDelay));
}

void Camp::SayTheClearStillPlays() {
    // The press is refused until the island is clear; without a word it would look like a dead button.
    ToastMessage::ShowAnswerOverTheWindow(Utils::GetLocalString(ClearStillPlaysText));
}

void Camp::AngelAboutToAct() {
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    if (angel && !angel->IsAboutToAct()) angel->PlayAboutToAct();
}

void Camp::StopAutoTouchAngelCoroutine() {
    _autoTouchAngleCoroutine.Stop();
    _autoTouchAngleCoroutine = {};
}

Routine Camp::OnAutoTouchAngel(float delay) {
    // Her clock runs from the clear, whatever is over the board. The bar under her hem shows what is left of it from
    // when a tap on her counts: full then, empty as her own touch comes.
    std::optional<float> readyAt;
    for (float waited = 0; waited < delay;) {
        co_await NextFrame();
        waited = std::min(waited + Time::Delta(), delay);
        if (!readyAt && IsAngelReady()) readyAt = waited;
        if (!readyAt) continue;
        const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
        if (angel && delay > *readyAt) angel->ShowWaitLeft((delay - waited) / (delay - *readyAt));
        if (delay - waited <= AboutToActLead) AngelAboutToAct();
    }
    while (_missionIsland && !IsAngelReady()) co_await NextFrame();
    OnTouchAngel(false);
}

void Camp::OnTouchAngel(bool isTouch) {
    if (!_missionIsland) return;
    if (_isPurifying) {
        if (isTouch) SayTooLateForATap();
        return;
    }
    if (!IsAngelReady()) {
        if (isTouch) SayStillComingDown();
        return;
    }
    StopAutoTouchAngelCoroutine();
    _isClearMission = false;
    _isCompleteShowAngel = false;
    _isPurifying = true;
    CampEngine::HideMissionAngel();
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    if (isTouch) {
        SayWhoSentTheIslandHome(angel, true);
    } else {
        _sayingSheWent = StartRoutine(this, SayOnceSheHasGone(angel));
    }
    PlaceWoodSign(_missionIsland->FindEmptyCell());
    // She may have come on a cell in sight rather than on the one picked for her: the healing spreads from where the
    // player sees her.
    const auto& cells = _missionIsland->Cells;
    const auto standing = std::ranges::find_if(cells, [&](const CampCell* cell) {
        return angel && Vec2(cell->DisplayPos()) == Vec2(angel->Object().Position());
    });
    if (standing != cells.end()) _angelCellIdx = static_cast<int>(standing - cells.begin());
    _missionIsland->PurifyLand(_angelCellIdx, {this, &Camp::OnPurifyComplete});
}

void Camp::SayStillComingDown() {
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    // Only while she comes down: once she has been touched she is going, and her going says what it is.
    if (!angel || !angel->IsActive() || angel->IsLeaving()) return;
    ToastMessage::ShowWordsToReadBeside(StillComingDownText, angel->OverHerHead(), angel->UnderHerFeet());
}

void Camp::SayTooLateForATap() {
    // A tap made as she rises would seem to have sent her, and the words that she went herself, once she has gone, to
    // answer it: these say at once that she was already on her way, and that nothing is lost. A second tap, or one in
    // the rise that the player's own tap began, finds its words already said.
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    if (!angel || !angel->IsActive() || !_sayingSheWent.IsRunning()) return;
    _sayingSheWent.Stop();
    ToastMessage::ShowWordsToReadBeside(TooLateForATapText, angel->OverHerHead(), angel->UnderHerFeet());
}

Routine Camp::SayOnceSheHasGone(Handle<Module_missionAngel> angel) {
    // Words that she went herself, read while she still rises and fades, tell of what has not happened yet.
    while (angel && angel->IsActive()) co_await NextFrame();
    SayWhoSentTheIslandHome(angel, false);
}

void Camp::SayWhoSentTheIslandHome(const Handle<Module_missionAngel>& angel, bool isTouch) {
    // Her going looks the same whoever set it off; a player who tapped her just as her own time ran out could not tell
    // whether the tap counted. A tap may come a second after she came, and would put the words on the nappers that
    // her coming woke out of sight before they are read: its answer then says both.
    if (!angel) return;
    const bool isWokenStillRead = ToastMessage::IsStillReading(ModuleCreatureManager::WokenByTheClearText);
    const int words = !isTouch           ? SentHomeByHerselfText
                      : isWokenStillRead ? SentHomeByYourTouchWithTheWokenText
                                         : SentHomeByYourTouchText;
    ToastMessage::ShowWordsToReadBeside(words, angel->OverHerHead(), angel->UnderHerFeet());
}

void Camp::KeepTheWordsOffTheBubblesGoingHome(std::size_t bubblesBefore) {
    // The words on who sent the island home are still read as its things leave in bubbles: those fly up under where
    // the words stood, and the player watches them go.
    const auto& floating = CampEngine::Mod_FloatingObjectMgr().FloatingObjs();
    if (floating.size() <= bubblesBefore) return;
    const bool isSaidWhoSentIt = std::ranges::any_of(
        std::array{SentHomeByHerselfText, SentHomeByYourTouchText, SentHomeByYourTouchWithTheWokenText},
        ToastMessage::IsStillReading);
    if (!isSaidWhoSentIt) return;
    ToastMessage::KeepInSightOnTheBoard(
        [going = ModuleFloatingObjectManager::FloatingList(
             floating.begin() + static_cast<std::ptrdiff_t>(bubblesBefore), floating.end())] {
            std::vector<Rect> glasses;
            for (const Handle<FloatingObj>& bubble : going) {
                const std::optional<Rect> glass = bubble ? bubble->PictureBounds() : std::nullopt;
                if (glass) glasses.push_back(*glass);
            }
            return glasses;
        });
}

void Camp::PlaceWoodSign(CampCell* origin) {
    const auto placeSign = [this, origin](int objectID) {
        if (CampEngine::TrySpawnAndMoveObjectToNearCellBubblingGuranteed(origin, objectID,
                                                                         eAttachType::MISSIONISLAND_WOODSIGN)) {
            return;
        }
        if (_missionIsland->Cells.empty()) return;
        if (const Handle<CampObjectBase> sign = CampEngine::Mod_ObjectFct().Make(objectID)) {
            CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(sign, WoodSignBubbleRadius,
                                                                         _missionIsland->Cells.front()->DisplayPos());
        }
    };

    ReviewDelivationManager& review = Global::ReviewMgr();
    LikeDelivationManager& like = Global::LikeMgr();
    if (review.IsAbleWoodSign() && !review.IsFirstReviewStep() && CampEngine::CurrentCampType() == eCampType::MAIN) {
        placeSign(GameConst::WOOD_SIGN_REVIEW_ID);
        AppEventManager::Instance().SendRatingObjectCreated(review.IsFirstReviewStep(), review.ReviewState(),
                                                            eRatingObjectCreatedPlacement::SPRING_GODDES_TAPPED);
        review.SetReviewStep(REVIEW_STEP::WOODSIGN);
    } else if (like.IsAbleWoodSign() && !like.IsFirstLikeStep()) {
        placeSign(GameConst::WOOD_SIGN_LIKE_ID);
        AppEventManager::Instance().SendFanPageObjectCreated(like.IsFirstLikeStep(), like.LikeState(),
                                                             eRatingObjectCreatedPlacement::SPRING_GODDES_TAPPED);
        like.SetLikeStep(LIKE_STEP::WOODSIGN);
    }
}

void Camp::OnPurifyComplete() {
    if (!_missionIsland) return;
    CampEngine::SetMissionCleared({this, [this] { _isClearMissionEffect = false; }});

    MissionIsland& island = *_missionIsland;
    const std::shared_ptr<CampMissionData> record = island.Userdata;
    const bool isAuto = island.type == E_MISSIONISLAND_TYPE::AUTO_NORMAL;
    const bool isBonus = island.IsBonusMission();
    const std::size_t bubblesBefore = CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size();
    island.Clear();
    KeepTheWordsOffTheBubblesGoingHome(bubblesBefore);
    CampEngine::SetWaitAngle(false);
    EventManager::TriggerEvent(QuestEvent(QuestType::CLEAR_MISSION));

    SUserData& user = User();
    AppEventManager& events = AppEventManager::Instance();
    if (isBonus) {
        user.AddBonusMissionLevel();
        events.MissionCleared(user.BonusMissionLevel - 1, true, false, -1, -1, -1, "None");
    } else {
        user.AddBonusMissionCount();
        user.AddMissionlevel();
        if (isAuto && record) {
            events.MissionCleared(user.Missionlevel - 1, false, true, record->templateID, record->totalHealAmount, 0,
                                  "None");
        } else {
            events.MissionCleared(user.Missionlevel - 1, false, isAuto, -1, -1, -1, "None");
        }
        events.FTueFunnelMissionCleared(user.Missionlevel);
    }

    Global::DataMgr().CampData()->ClearAllMissionData();
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_TOUCH_ANGEL);
    _isPurifying = false;
}

// The tutorial's share of a clear.

void Camp::CheckFirebaseLogOnTutorial() const {
    const int level = User().Missionlevel;
    if (level > LastTutorialMission || Global::CloudDataMgr().IsCloudConflict) return;
    if (!Global::DataMgr().IsFirstPlayUser()) return;
    FirebaseWrapper::AnalyticsLog(fmt::format("New_user_mission_{}_cleared", level));
}

void Camp::CheckClearTutorial() const {
    constexpr float FocusSeconds = 0.3f;
    constexpr float FocusSize = 500;
    static constexpr Vec2Int AfterFirstMission{16, 16};

    AppEventManager& events = AppEventManager::Instance();
    BoardTutorial& tutorials = BoardTutorial::Running();
    switch (User().Missionlevel) {
        case 1: {
            // The next island rises while the view rests here.
            const Vec2 at(CampEngine::CellPositionToWorldPosition(AfterFirstMission));
            // The clear comes with a tap that popped the last bubble: the view moves once that tap has landed.
            ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
            cameras.AfterFingerLifts(
                {&cameras,
                 [at] { CampEngine::SetCameraFocusOnPoint(FocusSeconds, FocusSeconds, at.x, at.y, FocusSize); }});
            break;
        }
        case 3:
            HideOrbArrows();
            HideTreeDoubleTapGuides();
            break;
        case 4:
            events.SendTutorialFTUE(FtueType::FTUE_16);
            tutorials.DisposeTutorialObserver();
            HideOrbArrows();
            HideTreeDoubleTapGuides();
            break;
        case 5:
            events.SendTutorialFTUE(FtueType::FTUE_25);
            tutorials.DisposeTutorialObserver();
            HideOrbArrows();
            HideTreeDoubleTapGuides();
            break;
        case 6: events.SendTutorialFTUE(FtueType::FTUE_27); break;
        case 7: events.SendTutorialFTUE(FtueType::FTUE_31); break;
        case 8: events.SendTutorialFTUE(FtueType::FTUE_36); break;
        case 9: events.SendTutorialFTUE(FtueType::FTUE_38); break;
        case 10: tutorials.StartMission10ClearTutorial(); break;
        default: break;
    }
}

// The creatures' power and the areas it opens.

void Camp::OnTotalCreaturePowerChanged() {
    const auto campSpec = Global::SpecMgr().CampSpec();
    const auto campData = Global::DataMgr().CampData();
    if (!campSpec || !campData) return;
    const CampSpec& spec = *campSpec;
    const MPCampData& saved = *campData;
    const int power = CampEngine::Mod_CreatureMgr().Totalpower();

    std::vector<AreaData*> locked;
    for (const auto& area : spec.Areas) {
        if (saved.IsAreaUnlocked(area->ID)) continue;
        if (power >= area->GetOpenConditionCount()) {
            if (area->ID == 0) {
                area->Clear();
            } else {
                area->ShowReady();
            }
        } else {
            if (area->IsShowReady()) area->ResetReady();
            locked.push_back(area.get());
        }
    }

    constexpr size_t ShownConditions = 3;
    std::ranges::stable_sort(locked, {}, [](AreaData* area) { return area->GetOpenConditionCount(); });
    for (size_t i = 0; i < locked.size(); ++i) {
        if (i < ShownConditions) {
            locked[i]->ShowCondition(power);
        } else if (locked[i]->IsShowStatus()) {
            locked[i]->ResetStatus();
        }
    }

    if (power < 1) return;
    for (const auto& premium : spec.PremiumAreas) {
        if (saved.IsAreaUnlocked(premium->ID)) continue;
        if (power < premium->GetOpenConditionCount()) {
            premium->ShowCondition(power);
        } else {
            premium->ShowReady();
        }
    }
}

bool Camp::IsMissionCell(int missionID, const CampCell* cell) {
    const CampCellData* record = cell ? cell->Celldata().get() : nullptr;
    return record && record->IsMissionCell() && record->Areaid() == missionID;
}

bool Camp::IsMissioncellNullorEmpty(const CampCell* cell) {
    return !cell || !cell->Celldata();
}
