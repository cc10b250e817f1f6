#pragma once

/// The little island at the edge of the main camp that collects chests while the player is away.
class ChestIslandManager {
public:
    static ChestIslandManager& Instance() {
        static ChestIslandManager instance;
        return instance;
    }

    // TODO(board/objects)
    void Initialize() {}
    /// Brings the island up beside the main camp, for a player who has met the first creature.
    void ActivateChestIsland() {}
    void Release() {}
    bool IsCompleted() const { return false; }
    /// The player taps the island.
    void OnClick() {}
};
