#include "data/specs/SpecManager.h"

void SpecManager::InitDiamondPassSpec() {
    // TODO(data/specs)
}

void SpecManager::InitWeeklyPassSpec() {
    // TODO(data/specs)
}

void SpecManager::DropPassTables() {
    // TODO(data/specs)
}
