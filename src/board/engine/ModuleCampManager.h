#pragma once

#include "board/engine/CampEngineModule.h"

/// Builds the current camp and opens its areas.
class ModuleCampManager final : public CampEngineModule {
public:
    // TODO(board/engine)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// False when the area was open already.
    bool OpenCampArea(int /*areaID*/, int /*snowflakeCount*/) { return false; }
    void OnTotalCreaturePowerChanged() {}
};
