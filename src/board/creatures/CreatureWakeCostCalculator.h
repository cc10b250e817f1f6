#pragma once

/// The diamonds that wake every sleeping creature of the main camp at once.
class CreatureWakeCostCalculator {
public:
    /// -1 when the sleepers or their houses cannot be listed.
    int Result() const { return -1; }  // TODO(board/creatures)
};
