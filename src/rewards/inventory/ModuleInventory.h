#pragma once

#include "base/Callback.h"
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
    /// Runs the island's own lesson, on the main camp and once per player, and calls back at its end. False when it
    /// does not run; then it never calls back.
    bool ShowInventoryTutorial(Callback<> /*onEnd*/) { return false; }
    /// Shows the inventory's popup, unless it shows already.
    void ShowInventoryPopup() {}
};
