#pragma once

#include <vector>

#include "base/Handle.h"

class CampObjectBase;
class RoruzeBase;

/// What the player holds of one egg chain: its eggs on live land, by level, and its creatures.
struct CreatureHoldings {
    /// The levels of an egg chain, and of its creatures.
    static constexpr int EggLevels = 2;
    static constexpr int CreatureLevels = 8;
    /// Two egg levels and eight creature levels.
    static constexpr int KindsPerChain = EggLevels + CreatureLevels;
    /// A merge takes three equal items, or five for the larger result.
    static constexpr int SmallMerge = 3;
    static constexpr int LargeMerge = 5;

    static CreatureHoldings Of(int chainID);
    /// Of the ten eggs and creatures of the chain.
    static int CountDiscovered(int chainID);

    /// Three equal eggs, or three creatures of one kind below the top level.
    bool IsMergeable() const;
    int Total() const;

    std::vector<Handle<CampObjectBase>> eggs[EggLevels];
    std::vector<Handle<RoruzeBase>> creatures;
};
