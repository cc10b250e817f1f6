#pragma once

#include <memory>

#include "base/Callback.h"
#include "board/engine/CampModuleRegistry.h"

struct SCampObjectData;

/// What the inventory island offers the board, the selection bar and the lessons.
class InventoryIsland {
public:
    virtual ~InventoryIsland() = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::Inventory;

    virtual bool IsBelowRequiredPower() const = 0;
    virtual bool IsOpen() const = 0;
    virtual void ClickTutorial() = 0;
    /// Runs the island's own lesson, on the main camp and once per player, and calls back at its end. False when it
    /// does not run; then it never calls back.
    virtual bool ShowInventoryTutorial(Callback<> onEnd) = 0;
    /// Shows the inventory's popup, unless it shows already.
    virtual void ShowInventoryPopup() = 0;
    /// Takes the object's record into a free slot; false when none is free.
    virtual bool SaveObject(const std::shared_ptr<SCampObjectData>& record, bool isFromBoard) = 0;
    /// No further slots can be bought.
    virtual bool IsMaxLevel() const = 0;
    /// Shows the inventory's popup straight on the purchase of more slots.
    virtual void ShowExpandPopup() = 0;
};
