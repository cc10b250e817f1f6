#pragma once

#include "base/Geometry.h"

/// A cell of an area, as it is when the area opens. An id of 0 means none.
struct CellData {
    Vec2Int Coodinate{0};
    /// The heal needed.
    int Energy = 0;
    int ObjectID = 0;
    /// Stays 0 in the main camp, as does everything from `IsSwitchCell` on.
    int AreaSeq = 0;
    int FixedQuestID = 0;
    int FixedChestContentsID = 0;
    bool IsSwitchCell = false;
    int SilhouetteObjectID = 0;
    int SilhouetteLeftoverObjectID = 0;
    int SilhouetteRewardSetIndex = 0;
    int UnlockAreaID = 0;
    bool Islocked = false;
};
