#pragma once

#include <map>
#include <string>
#include <string_view>

#include "analytics/dispatch/AppEventBase.h"
#include "base/time/DateTime.h"
#include "core/ProcessState.h"

struct FirstTimeUserData;

// What a new player does in their first session. Each event waits for the social platform and leaves our own back end
// out. Send them through the manager, which keeps a failure from the caller:
//
//     AppEventManager::Instance().SendFresh<FirstSessionGrabIslandAppEvent>(islandGroupID, cells);

/// A level has been unlocked; the time is kept for its clearing.
class FirstSessionUnlockLevelAppEvent : public AppEvent<FirstSessionUnlockLevelAppEvent> {
public:
    static constexpr char APPEVENT_NAME[] = "FIRST_SESSION_UNLOCK_LEVEL";
    void Fill(std::string_view level);
};

/// A level has been cleared, with the seconds since it was unlocked.
class FirstSessionClearLevelAppEvent : public AppEvent<FirstSessionClearLevelAppEvent> {
public:
    static constexpr char APPEVENT_NAME[] = "FIRST_SESSION_CLEAR_LEVEL";
    /// When each level was unlocked, on the local clock. A level unlocked again keeps its first time.
    static inline ProcessValue<std::map<std::string, DateTime, std::less<>>> levelstartdict;
    void Fill(std::string_view level);
};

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

/// Dead land has been healed; the saved count of healings grows by one.
class FirstSessionHealDeadLandAppEvent : public AppEvent<FirstSessionHealDeadLandAppEvent> {
public:
    static constexpr char APPEVENT_NAME[] = "FIRST_SESSION_HEAL_DEAD_LAND";
    void Fill(int areaID);
};

class FirstSessionRemoveCloudAppEvent : public AppEvent<FirstSessionRemoveCloudAppEvent> {
public:
    static constexpr char APPEVENT_NAME[] = "FRIST_SESSION_REMOVE_CLOUD";
    void Fill(int areaID, int playableLevel);
};

class FirstSessionUsePotionAppEvent : public AppEvent<FirstSessionUsePotionAppEvent> {
public:
    static constexpr char APPEVENT_NAME[] = "FIRST_SESSION_USE_POTION";
    void Fill(int level, int healPower);
};

/// A harvest, counted since the process started.
class FtueHarvestAppEvent : public AppEvent<FtueHarvestAppEvent> {
public:
    static constexpr char APPEVENT_NAME[] = "FTUE_HARVEST";
    static inline ProcessValue<int> NUMBER_OF_HARVEST_SOFAR;
    void Fill(int islandID);
};

/// The steps of a new player's first level, in the order in which they can happen.
enum class E_FTUEBEHAVIORS { LEVELSTART, LEVELCLEAR, OPENCHEST, MERGE, NOTHINGTOMERGEEXCEPTBOX, NOTHINGTOMERGE };

/// Each step of the first level once, and only after the steps that it needs; nothing once the game has paused.
class FtueBehavioursAppEvent : public AppEvent<FtueBehavioursAppEvent> {
public:
    static constexpr char APPEVENT_NAME[] = "FTUE_BEHAVIORS";

    void MakeAndFlushEvent(E_FTUEBEHAVIORS step);
    void Fill(const FirstTimeUserData& user, E_FTUEBEHAVIORS step);
};
