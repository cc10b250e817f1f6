#pragma once

#include "board/engine/CampEngineModule.h"

/// The inventory island.
class ModuleInventory final : public CampEngineModule {
public:
    // TODO(rewards)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    bool IsBelowRequiredPower() const { return true; }
    bool IsOpen() const { return false; }
    void ClickTutorial() {}
    /// Shows the inventory's popup, unless it shows already.
    void ShowInventoryPopup() {}
};
