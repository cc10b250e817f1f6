#pragma once

#include <memory>

#include "base/Callback.h"
#include "board/engine/services/InventoryIsland.h"
#include "core/board/CampEngineModule.h"

struct SCampObjectData;

/// The inventory island.
class ModuleInventory final : public CampEngineModule, public InventoryIsland {
public:
    // TODO(rewards)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    bool IsBelowRequiredPower() const override { return true; }
    bool IsOpen() const override { return false; }
    void ClickTutorial() override {}
    /// Runs the island's own lesson, on the main camp and once per player, and calls back at its end. False when it
    /// does not run; then it never calls back.
    bool ShowInventoryTutorial(Callback<> /*onEnd*/) override { return false; }
    /// Shows the inventory's popup, unless it shows already.
    void ShowInventoryPopup() override {}
    /// Takes the object's record into a free slot; false when none is free.
    bool SaveObject(const std::shared_ptr<SCampObjectData>& /*record*/, bool /*isFromBoard*/) override { return false; }
    /// No further slots can be bought.
    bool IsMaxLevel() const override { return true; }
    /// Shows the inventory's popup straight on the purchase of more slots.
    void ShowExpandPopup() override {}
    /// Turns every stored object of one chain into the object of the same level of another.
    void ChangeInventoryObject(int /*targetChainID*/, int /*parseChainID*/) {}  // TODO(rewards)
};
