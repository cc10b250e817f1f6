#pragma once

#include "board/engine/CampEngineModule.h"

/// The relics that creatures wear.
class ModuleRelic final : public CampEngineModule {
public:
    // TODO(board/creatures)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    void AddRelic(int /*relicId*/) {}
    /// Also gives the relic, or 0.
    bool IsEquippedOnCreature(int /*creatureChainID*/, int& relicID) const {
        relicID = 0;
        return false;
    }
};
