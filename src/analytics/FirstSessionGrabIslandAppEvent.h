#pragma once

#include "analytics/dispatch/AppEventBase.h"
#include "core/ProcessState.h"

/// Reports the land that a new player gains, one island group at a time.
class FirstSessionGrabIslandAppEvent : public AppEvent<FirstSessionGrabIslandAppEvent> {
public:
    static constexpr char APPEVENT_NAME[] = "FIRST_SESSION_GRAB_ISLAND";

    /// The size of the player's island, in cells.
    static inline ProcessValue<int> CURRENTSIZE;
    /// The islands grabbed so far.
    static inline ProcessValue<int> COUNTSOFAR;

    /// Adds the group's cells to the island and counts it.
    void Fill(int islandGroupID, int cellCount);
};
