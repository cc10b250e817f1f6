#pragma once

/// The merges that the board is still playing. Their results belong in a save, so the save finishes them first. The
/// board engine provides it while it exists.
class PendingMergeDelivery {
public:
    virtual ~PendingMergeDelivery() = default;

    /// Delivers at once the results of the merges still in flight; nothing while the board has no modules.
    virtual void DeliverPendingMerges() = 0;
};
