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
    /// The player owns a relic of this creature chain.
    bool HasRelicOnCreature(int /*chainID*/) const { return false; }
    /// Forces the relic information popup up, on the chain.
    void ShowRelicInfo(int /*chainID*/) {}
};
