#pragma once

#include "analytics/sources/AncientTempleAcquisitionSource.h"
#include "board/engine/services/TempleCurrency.h"
#include "core/board/CampEngineModule.h"

/// The ancient temple event.
class ModuleAncientTemple final : public CampEngineModule, public TempleCurrency {
public:
    // TODO(events/temple_gacha)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    bool GetActiveState() const override { return false; }  // TODO(events/temple_gacha)
    void AddCurrency(int /*amount*/, AncientTempleAcquisitionSource /*source*/) override {
    }  // TODO(events/temple_gacha)
};
