/*
 * Holds the weighted objects for generated missions and draws from them. AddValue files each row
 * twice: in one dice for the whole category, and by chain and level so that draws can be limited.
 * The limited draws ask `_facts` for the board level at the time of the draw, so their results
 * follow the player's progress. An empty result means that there was nothing to draw.
 */
#include "data/specs/missions/LevelTemplateObjectPoolSpec.h"

#include <algorithm>

#include "base/Random.h"
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "data/raw/LandRows.h"

void LevelTemplateChainPool::AddObject(int level, DiceFaceInfo face) {
    // `try_emplace` leaves an existing entry alone, so with two rows for one level the first face
    // stays and the second is only logged.
    if (!_dicDicFaces.try_emplace(level, face).second) SRLog::LogError("이미 키가 있다");
}

void LevelTemplateChainPool::GetAllDiceFaceInfo(Dice& dice) const {
    for (const auto& [level, face] : _dicDicFaces) dice.AddDiceRate(face);
}

void LevelTemplateChainPool::GetUserHasAppliedObjectList(int highestLevel, Dice& dice) const {
    for (const auto& [level, face] : _dicDicFaces) {
        if (level <= highestLevel) dice.AddDiceRate(face);
    }
}

std::optional<PooledChainRange> LevelTemplateChainPool::GetUserHasAppliedChainRange(int highestLevel) const {
    std::vector<int> levels;
    for (const auto& [level, face] : _dicDicFaces) {
        if (level <= highestLevel) levels.push_back(level);
    }
    // `minmax` must not be given an empty range. With pooled levels 2, 4 and 5 and a highest level
    // of 4, the result has length 2, minimum 2 and maximum 4.
    if (levels.empty()) return std::nullopt;
    const auto [lowest, highest] = std::ranges::minmax(levels);
    return PooledChainRange{_chainID, static_cast<int>(levels.size()), lowest, highest};
}

void LevelTemplateObjectPoolSpec::AddValue(const Raw_LevelTemplateObjectPoolSpec& row) {
    const auto category = static_cast<Category>(row.type);
    const DiceFaceInfo face{.rate = row.weight, .value = row.objectID};
    _dicDice[category].AddDiceRate(face);

    const auto [chainID, level] = Utils::ParseObjectID(row.objectID);
    ChainPools& chains = _dicChainPool[category];
    // The first argument is the key, the second goes to the pool's constructor. For a chain that
    // is already there this does nothing, and its levels are kept.
    chains.try_emplace(chainID, chainID);
    chains.at(chainID).AddObject(level, face);
}

const LevelTemplateObjectPoolSpec::ChainPools& LevelTemplateObjectPoolSpec::ChainsOf(Category type) const {
    // A category without rows gives an empty map, so the loops over it need no check.
    return ValueOrEmpty(_dicChainPool, type);
}

std::optional<int> LevelTemplateObjectPoolSpec::TryPoolObjectIDAllRandom(Category type) const {
    const Dice* dice = FindValue(_dicDice, type);
    return dice ? dice->TryRollDice() : std::nullopt;
}

std::optional<int> LevelTemplateObjectPoolSpec::TryPoolObjectIDUserHasApplied(Category type, int levelOffset) const {
    Dice dice;
    for (const auto& [chainID, pool] : ChainsOf(type)) {
        // With level 5 on the board and an offset of 2, levels up to 3 are added. A chain that is
        // not on the board counts as 0, and an offset can take the limit below zero.
        pool.GetUserHasAppliedObjectList(_facts.boardLevel(chainID) - levelOffset, dice);
    }
    const std::optional<int> objectID = dice.TryRollDice();
    return objectID ? objectID : TryPoolObjectIDAllRandom(type);
}

std::optional<PooledChainRange> LevelTemplateObjectPoolSpec::TryPoolChainUserHasApplied(
    Category type, int levelOffset, int chainLength, const std::vector<int>& excludeChains) const {
    std::vector<PooledChainRange> ranges;
    for (const auto& [chainID, pool] : ChainsOf(type)) {
        if (std::ranges::find(excludeChains, chainID) != excludeChains.end()) continue;
        const auto range = pool.GetUserHasAppliedChainRange(_facts.boardLevel(chainID) - levelOffset);
        if (range) ranges.push_back(*range);
    }
    // Must come before the search for the longest range, which needs at least one element. Unlike
    // the single-object draw, this one has no fallback to the whole category.
    if (ranges.empty() || chainLength <= 0) return std::nullopt;

    // For lengths 2, 3 and 5, asking for 4 keeps only the 5, while asking for 7 lowers the wish to
    // 5. The longest range always passes, so the pick below has something to choose from.
    const int wanted = std::min(chainLength, std::ranges::max(ranges, {}, &PooledChainRange::length).length);
    std::erase_if(ranges, [wanted](const PooledChainRange& range) { return range.length < wanted; });
    return Random::Pick(ranges);
}

std::optional<int> LevelTemplateObjectPoolSpec::TryStartClusterObjectIDOrbExcluded() const {
    Dice dice;
    for (const auto& [chainID, pool] : ChainsOf(Category::START)) {
        // The player's level plays no part here: every pooled START level of a chain that is not
        // an orb can be drawn.
        if (!_facts.isOrb(chainID)) pool.GetAllDiceFaceInfo(dice);
    }
    return dice.TryRollDice();
}
