#pragma once

/// What the board is still playing out: merges whose results have not landed, and heal still on its way to the dead
/// land. Both belong in a save, so the save finishes them first. The board engine provides it while it exists.
class PendingResultsDelivery {
public:
    virtual ~PendingResultsDelivery() = default;

    /// Delivers at once the results of the merges still in flight, then the heal that they and the board's orbs still
    /// carry; nothing while the board has no modules.
    virtual void DeliverPendingResults() = 0;
};
