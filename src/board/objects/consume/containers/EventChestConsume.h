#pragma once

#include "board/objects/consume/containers/ChestConsumeBase.h"

/// The paid chest of the event camp. Nothing pins its contents, so it always rolls.
class EventChestConsume final : public ChestConsumeBase {
public:
    void SetFixedContents(int id) { _fixedContentsID = id; }

protected:
    int TakeFixedContents() override { return std::exchange(_fixedContentsID, 0); }
    bool IsEventChest() const override { return true; }

private:
    int _fixedContentsID = 0;
};
