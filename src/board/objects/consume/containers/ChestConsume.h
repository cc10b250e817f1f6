#pragma once

#include "board/objects/consume/containers/ChestConsumeBase.h"

/// A chest of the board. Its pinned contents are saved with it.
class ChestConsume final : public ChestConsumeBase {
public:
    void SetFixedContents(int id);

protected:
    int TakeFixedContents() override;
    bool IsEventChest() const override { return false; }
};
