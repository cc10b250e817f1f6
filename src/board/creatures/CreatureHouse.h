#pragma once

#include <optional>

#include "board/objects/CampObjectBase.h"

/// A house in which creatures sleep and wait. Its `Terminate` first wakes them.
class CreatureHouse final : public CampObjectBase {
public:
    // TODO(board/creatures)
    /// At the start of each life.
    void InitHouse() {}

    int InSleepingCount() const { return 0; }
    /// Of the creatures that wait in it; none when no creature waits.
    std::optional<int> GetHighestWaitingLevel() const { return std::nullopt; }
    void GoOutHighestLvCreature() {}
    /// False when the creature is not waiting here.
    bool RemoveWaitingCreature(const RoruzeBase& /*creature*/) { return false; }
};
