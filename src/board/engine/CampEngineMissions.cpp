#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "core/ServiceSlot.h"

namespace {

/// The main camp, while it is the one played.
Camp* PlayedMainCamp() {
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return nullptr;
    return CampEngine::Mod_CampMgr().GetMainCamp();
}

}  // namespace

void CampEngine::StartBonusMission() {
    if (Camp* camp = PlayedMainCamp()) camp->StartMission(true);
}

bool CampEngine::IsInitMission() {
    const Camp* camp = PlayedMainCamp();
    return camp && camp->IsInitMission();
}

void CampEngine::SetNextMissionDelay(float seconds) {
    if (Camp* camp = PlayedMainCamp()) camp->SetNextMissionDelay(seconds);
}

void CampEngine::DeleteMission(int missionuid) {
    if (Camp* camp = PlayedMainCamp()) camp->DeleteMission(missionuid);
}

void CampEngine::CheckMissionIslandComplete() {
    if (Camp* camp = PlayedMainCamp()) camp->CheckMissionIslandComplete();
}

void CampEngine::CheckMissionCloudState() {
    if (Camp* camp = PlayedMainCamp()) camp->CheckMissionCloudState();
}

void CampEngine::OnMissionCleared() {
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->CancelInfo();
    CancelGuide();
    CancelHoveringObject();
    HideGridHighlight();
    SetStateIdle();
}

void CampEngine::ShowMissionAngel(Vec3 displayPos, float delay) {
    if (delay <= 0) return ShowAngel(displayPos);
    CampEngine& engine = *Registered();
    engine._bWaitAngel = true;
    engine.StartRoutine(engine.ShowAngelAfter(displayPos, delay));
}

Routine CampEngine::ShowAngelAfter(Vec3 displayPos, float delay) {
    co_await Seconds(delay);
    ShowAngel(displayPos);
}

void CampEngine::ShowAngel(Vec3 displayPos) {
    Registered()->_bWaitAngel = false;
    SetPlayShowMissionAngelModule(displayPos);
    Mod_CreatureMgr().WakeAllRoruzeMoveToAngel();
}

void CampEngine::HideMissionAngel() {
    SetPlayActivateMissionAngelModule();
}

std::vector<Handle<SceneObject>> CampEngine::GetMissionAngelPivot() {
    const Handle<Module_missionAngel> angel = MissionAngel();
    return angel ? angel->WelcomePivots() : std::vector<Handle<SceneObject>>{};
}

bool CampEngine::IsShowAngel() {
    if (!IsConstructed()) return false;
    const Handle<Module_missionAngel> angel = MissionAngel();
    return (angel && angel->IsActive()) || Registered()->_bWaitAngel;
}

void CampEngine::SetWaitAngle(bool isWaiting) {
    Registered()->_bWaitAngel = isWaiting;
}
