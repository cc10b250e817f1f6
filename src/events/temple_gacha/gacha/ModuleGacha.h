#pragma once

#include <string>

#include "board/engine/CampEngineModule.h"

/// The seasonal draws.
class ModuleGacha final : public CampEngineModule {
public:
    // TODO(events/temple_gacha)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    void AddCurrency(int /*count*/, const std::string& /*source*/) {}
};
