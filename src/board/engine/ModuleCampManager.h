#pragma once

#include "board/engine/CampEngineModule.h"

class CreatureCamp;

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
    /// Null in the other camps.
    CreatureCamp* GetCreatureCamp() const { return nullptr; }
    void OnTotalCreaturePowerChanged() {}
};
