#include "base/Guard.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "core/LobbySession.h"
#include "save/DataManager.h"
#include "save/containers/ContainerBase.h"
#include "save/logs/MPSpecification.h"
#include "save/server/EventDataInfo.h"
#include "save/storage/ContainerKind.h"

namespace {

void ReportCreatureCampVisit() {
    if (!CampEngine::IsConstructed() || CampEngine::CurrentCampType() != eCampType::SUB_CREATURE) return;
    if (const auto camp = CampEngine::Mod_CampMgr().GetCreatureCamp()) camp->SendAccumulatedAppEvent();
}

}  // namespace

DataManager::DataManager()
    : _specification(std::make_shared<MPSpecification>()), _eventDataInfo(std::make_shared<::EventDataInfo>()) {}

void DataManager::OnAppDestroy() {
    const bool isReady = IsReady();
    // Before the first load there is nothing to miss.
    const bool hasLoaded = !MpDatas().empty();
    // From here on nothing may be saved: the containers are about to be blank.
    _readyFlag = 0;
    _specification->Clear();
    for (const ContainerKind& kind : ContainerKind::All()) {
        if (const auto container = kind.operations.get(*this)) {
            container->Clear();
        } else if (hasLoaded) {
            Log::Warning("MpDatas item value({}) is null. Ready ? {}", kind.type, Text::ToString(isReady));
        }
        kind.operations.set(*this, nullptr);
    }
    GlobalModuleBase::OnAppDestroy();
}

void DataManager::OnAppPause(bool paused) {
    if (!paused || !LobbySession::IsSceneStarted) return;
    // The results of merges still in flight belong in the save; without this they are in neither cell nor record.
    Guard("FinishPendingMergeResults", [] { CampEngine::FinishPendingMergeResults(); });
    SaveAll(eSaveOrigin::SAVE_ALL_FROM_PAUSE);
    ReportCreatureCampVisit();
}

void DataManager::OnAppQuit() {
    // A fault on the board must not cost the player the last save.
    Guard("FinishPendingMergeResults", [] { CampEngine::FinishPendingMergeResults(); });
    Guard("ReleaseAllCreatures", [] {
        if (CampEngine::IsConstructed()) CampEngine::Mod_CreatureMgr().ReleaseAllCreatures(true);
    });
    SaveAll(eSaveOrigin::SAVE_ALL_FROM_APPLICATION_QUIT);
    ReportCreatureCampVisit();
}

OrderedMap<eDataType, std::shared_ptr<ContainerBase>> DataManager::MpDatas() const {
    OrderedMap<eDataType, std::shared_ptr<ContainerBase>> containers;
    for (const ContainerKind& kind : ContainerKind::All()) {
        if (auto container = kind.operations.get(*this)) containers[kind.type] = std::move(container);
    }
    return containers;
}
