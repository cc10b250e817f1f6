#include "base/Guard.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "core/LobbySession.h"
#include "core/ServiceSlot.h"
#include "core/board/CreatureRoster.h"
#include "core/board/PlayedCamp.h"
#include "data/specs/camps/CampRoster.h"
#include "save/DataManager.h"
#include "save/containers/ContainerBase.h"
#include "save/logs/MPSpecification.h"
#include "save/manager/PendingResultsDelivery.h"
#include "save/server/EventDataInfo.h"
#include "save/storage/ContainerKind.h"

namespace {

void ReportCreatureCampVisit() {
    CampRoster* camps = ServiceSlot<CampRoster>::Get();
    if (!camps || PlayedCamp::Type.Get() != eCampType::SUB_CREATURE) return;
    camps->SendCreatureCampVisit();
}

/// The results of merges and the heal still in flight belong in the save: what made them has left it already, and
/// without this they would be in neither cell nor record. A fault on the board must not cost the player the
/// save itself.
void FinishPendingResults() {
    Guard("FinishPendingResults", [] {
        if (PendingResultsDelivery* board = ServiceSlot<PendingResultsDelivery>::Get()) board->DeliverPendingResults();
    });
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
    FinishPendingResults();
    SaveAll(eSaveOrigin::SAVE_ALL_FROM_PAUSE);
    ReportCreatureCampVisit();
}

void DataManager::OnAppQuit() {
    FinishPendingResults();
    Guard("ReleaseAllCreatures", [] {
        if (CreatureRoster* creatures = ServiceSlot<CreatureRoster>::Get()) creatures->ReleaseAllCreatures(true);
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
