#pragma once

#include <vector>

#include "base/Handle.h"

class CreatureHouse;
class RoruzeBase;
struct SleepInfo;

/// How a wake of the sleeping creatures is paid: free once, in the lesson that shows the wake, then by a video where
/// one is offered and the network is on, else in diamonds.
enum class eCreatureWakeWay { FREE, AD, DIAMOND };

/// The way that a press of the wake button takes now; `isActiveAd` tells whether the button offers a video.
eCreatureWakeWay CreatureWakeWay(bool isActiveAd);

/// Prices, in diamonds, the waking of every sleeping creature at once: the more of its sleep is left and the more
/// stamina it gets back, the dearer a creature.
class CreatureWakeCostCalculator {
public:
    static constexpr float STAMINA_PER_COST = 1;
    static constexpr float MIN_WAKE_COST = 1;
    static constexpr float POWER_OFFSET = 1.3f;

    /// A queued sleeper, with its house.
    struct SleepCreature {
        Handle<RoruzeBase> Roruze;
        const SleepInfo* SleepInfo = nullptr;
        Handle<CreatureHouse> House;
    };

    /// -1 when there is no sleeper or no house.
    int Result() const;
    static std::vector<SleepCreature> MatchSleepingCreatures(const std::vector<Handle<RoruzeBase>>& sleepers,
                                                             const std::vector<Handle<CreatureHouse>>& houses);
    static int GetWakeCost(const SleepCreature& sleeper);
};
