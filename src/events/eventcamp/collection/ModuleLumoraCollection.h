#pragma once

#include "board/engine/services/CardCollection.h"
#include "core/board/CampEngineModule.h"

/// The card collection.
class ModuleLumoraCollection final : public CampEngineModule, public CardCollection {
public:
    // TODO(events/eventcamp)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    void OnMergeCompleted(int /*mergeLevel*/, Vec3 /*spawnPos*/) override {}
    void OpenCardPackByID(int /*cardPackID*/, int /*count*/) override {}
    bool IsSeasonActive() const override { return false; }
    int GetPackTierByID(int /*cardPackID*/) const override { return 0; }  // TODO(events/eventcamp)
    bool CanParticipate() const override { return false; }
    int CurrentSeasonID() const override { return 0; }
};
