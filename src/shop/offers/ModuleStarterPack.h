#pragma once

#include "core/board/CampEngineModule.h"

/// The offer for new players.
class ModuleStarterPack final : public CampEngineModule {
public:
    // TODO(shop)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// Marks the pack bought and gives its goods.
    void PurchaseStarterPackSuccess() {}  // TODO(shop)
};
