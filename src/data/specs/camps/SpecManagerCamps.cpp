#include "data/specs/SpecManager.h"

void SpecManager::InitCampLayout() {
    // TODO(data/specs)
}

void SpecManager::InitSubCreatureCampSpec() {
    // TODO(data/specs)
}

void SpecManager::ReleaseCampLayouts() {
    // TODO(data/specs)
}

std::shared_ptr<AreaData> SpecManager::GetMainCampAreaData(int /*areaID*/) {
    return nullptr;  // TODO(data/specs)
}

std::shared_ptr<AreaData> SpecManager::GetCreatureCampAreaData(int /*areaID*/) {
    return nullptr;  // TODO(data/specs)
}
