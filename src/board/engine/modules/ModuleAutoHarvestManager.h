#pragma once

#include "core/board/CampEngineModule.h"

/// Sends idle creatures to harvest on their own, every few seconds, for as long as a camp session lasts.
class ModuleAutoHarvestManager final : public CampEngineModule {
public:
    void Construct() override {}
    void Init() override;
    void Release() override;
    void Destroy() override {}

private:
    Routine AutoHarvest();
    static float Interval();

    RoutineHandle _coroutineAutoHarvest;
};
