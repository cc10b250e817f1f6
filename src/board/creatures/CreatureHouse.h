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
    /// For the developer tools: seconds to take off the sleepers' remaining sleep at the next step, and a switch that
    /// shows the saved uid on every house.
    float debugdeltatime = 0;
    static inline bool debugToggle = false;
    void ToggleDebugging() {}
    /// Points at the button that wakes the sleepers for an advertisement.
    void ShowArrowGuidForAdButton() {}
    /// False when the creature is not waiting here.
    bool RemoveWaitingCreature(const RoruzeBase& /*creature*/) { return false; }
};
