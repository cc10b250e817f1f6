#pragma once

#include "base/Geometry.h"
#include "core/Singleton.h"

/// The island beside the main camp whose chest fills with the mana of the stones that the player uses.
class ChestIslandManager : public Singleton<ChestIslandManager> {
public:
    /// Where the flights of mana end; false while there is no island.
    bool GetPivotChest(Vec3& position) const {  // TODO(objects)
        position = Vec3(0);
        return false;
    }
    /// Always keeps the mana, also while the chest is open.
    void OnEarnMana(int amount);
    bool IsCompleted() const { return false; }  // TODO(objects)

private:
    void CheckAndUpdateState() {}  // TODO(objects)
};
