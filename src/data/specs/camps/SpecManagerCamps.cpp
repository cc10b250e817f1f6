/*
 * Builds the main camp's layout from its raw table, releases both camps' layouts, and hands out
 * their areas.
 */
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"

void SpecManager::InitCampLayout() {
    _campSpec = std::make_shared<::CampSpec>();
    _campSpec->ParseData(*RawDataManager::RawMainCampData());
}

void SpecManager::ReleaseCampLayouts() {
    // The member is emptied before the widgets go back, so lookups already answer null during the
    // release.
    if (const auto camp = std::exchange(_campSpec, nullptr)) camp->ReleaseAreaData();
    if (const auto camp = std::exchange(_creatureCampSpec, nullptr)) camp->ReleaseAreaData();
}

std::shared_ptr<AreaData> SpecManager::GetMainCampAreaData(int areaID) {
    // Null means that there is no layout; an unknown id gets a new, empty area instead.
    return _campSpec ? _campSpec->GetAreaData(areaID) : nullptr;
}

std::shared_ptr<AreaData> SpecManager::GetCreatureCampAreaData(int areaID) {
    return _creatureCampSpec ? _creatureCampSpec->GetAreaData(areaID) : nullptr;
}
