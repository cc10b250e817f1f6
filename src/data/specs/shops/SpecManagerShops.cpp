#include "data/specs/SpecManager.h"

void SpecManager::InitIAPPrice() {
    // TODO(data/specs)
}

void SpecManager::InitDiamondStore() {
    // TODO(data/specs)
}

void SpecManager::InitEggStore() {
    // TODO(data/specs)
}

void SpecManager::InitPremiumLand() {
    // TODO(data/specs)
}

void SpecManager::InitFireflyMagicBox() {
    // TODO(data/specs)
}

void SpecManager::InitDailyStoreSlotSpec() {
    // TODO(data/specs)
}

void SpecManager::InitObjectStore() {
    // TODO(data/specs)
}

void SpecManager::InitEasterEventStore() {
    // TODO(data/specs)
}

void SpecManager::InitStarterPackSpec() {
    // TODO(data/specs)
}

void SpecManager::InitGachaPackSpec() {
    // TODO(data/specs)
}

void SpecManager::InitAncientTempleSpec() {
    // TODO(data/specs)
}

void SpecManager::InitWeeklyPassShopSpec() {
    // TODO(data/specs)
}

void SpecManager::DropShopTables() {
    // TODO(data/specs)
}
