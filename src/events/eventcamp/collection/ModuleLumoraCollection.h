#pragma once

#include "core/board/CampEngineModule.h"

/// The card collection.
class ModuleLumoraCollection final : public CampEngineModule {
public:
    // TODO(events/eventcamp)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    void OnMergeCompleted(int /*mergeLevel*/, Vec3 /*spawnPos*/) {}
    void OpenCardPackByID(int /*cardPackID*/, int /*count*/) {}
    bool IsSeasonActive() const { return false; }
    bool CanParticipate() const { return false; }
    int CurrentSeasonID() const { return 0; }
};
