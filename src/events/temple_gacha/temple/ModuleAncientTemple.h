#pragma once

#include "analytics/sources/AncientTempleAcquisitionSource.h"
#include "core/board/CampEngineModule.h"

/// The ancient temple event.
class ModuleAncientTemple final : public CampEngineModule {
public:
    // TODO(events/temple_gacha)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
