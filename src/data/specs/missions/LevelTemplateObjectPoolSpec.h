#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "core/Dice.h"

struct Raw_LevelTemplateObjectPoolSpec;

NAMED_ENUM(E_LEVELTEMPLATE_OBJECTPOOL_CATEGORY, NORMAL_DEAD = 1, REWARD, QUEST, START, NORMAL_COMPLETEDEAD,
           NORMAL_EMPTY);

/// The pooled levels of a chain that the player is ready for.
struct PooledChainRange {
    int chainID = 0;
    /// How many there are; the pool may skip levels.
    int length = 0;
    int minLevel = 0;
    int maxLevel = 0;
};

/// The pooled objects of one chain, by level.
class LevelTemplateChainPool {
public:
    explicit LevelTemplateChainPool(int chainID) : _chainID(chainID) {}

    void AddObject(int level, DiceFaceInfo face);

    void GetAllDiceFaceInfo(Dice& dice) const;
    /// Adds the faces of the levels up to `highestLevel`.
    void GetUserHasAppliedObjectList(int highestLevel, Dice& dice) const;
    std::optional<PooledChainRange> GetUserHasAppliedChainRange(int highestLevel) const;

private:
    int _chainID;
    OrderedMap<int, DiceFaceInfo> _dicDicFaces;
};

/// The weighted objects from which generated missions are filled. A draw that applies the player's progress keeps
/// `levelOffset` levels below the best object of each chain on the board.
class LevelTemplateObjectPoolSpec {
public:
    using Category = E_LEVELTEMPLATE_OBJECTPOOL_CATEGORY;

    /// What the draws need to know of a chain.
    struct ChainFacts {
        /// The highest level on the board, 0 for none.
        std::function<int(int chainID)> boardLevel;
        std::function<bool(int chainID)> isOrb;
    };

    explicit LevelTemplateObjectPoolSpec(ChainFacts facts) : _facts(std::move(facts)) {}

    void AddValue(const Raw_LevelTemplateObjectPoolSpec& row);

    std::optional<int> TryPoolObjectIDAllRandom(Category type) const;
    /// Draws from the whole category when the player is ready for nothing in it.
    std::optional<int> TryPoolObjectIDUserHasApplied(Category type, int levelOffset) const;
    /// One of the chains with `chainLength` levels to offer, or failing that, one of the longest.
    std::optional<PooledChainRange> TryPoolChainUserHasApplied(Category type, int levelOffset, int chainLength,
                                                               const std::vector<int>& excludeChains) const;
    std::optional<int> TryStartClusterObjectIDOrbExcluded() const;
    /// Despite its name, the same draw as the one above.
    std::optional<int> TryStartClusterObjectIDOrbOnly() const { return TryStartClusterObjectIDOrbExcluded(); }

private:
    using ChainPools = OrderedMap<int, LevelTemplateChainPool>;

    const ChainPools& ChainsOf(Category type) const;

    ChainFacts _facts;
    OrderedMap<Category, Dice> _dicDice;
    OrderedMap<Category, ChainPools> _dicChainPool;
};
