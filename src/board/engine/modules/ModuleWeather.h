#pragma once

#include <map>
#include <optional>
#include <set>

#include "core/Dice.h"
#include "core/board/CampEngineModule.h"
#include "engine/streams/Subject.h"

/// The rain, in which some chains may produce an item one level higher. It stays off until `SetData` and
/// `CheckCondition` are called.
class ModuleWeather final : public CampEngineModule {
public:
    /// The creature power that the boost needs, and the mission level that must be exceeded.
    static constexpr int EnableCreaturePower = 30;
    static constexpr int LimitLevel = 10;

    void Construct() override {}
    void Init() override {}
    void Release() override { StopWatchingPower(); }
    void Destroy() override {}

    void SetData();
    void CheckCondition();

    /// What an object of this chain yields in place of `objectID`.
    int GetBoostHarvest(int chainID, int objectID) const { return Boost(_harvestData, chainID, objectID); }
    int GetBoostTab(int chainID, int objectID) const { return Boost(_tabData, chainID, objectID); }
    int GetBoostSpawn(int chainID, int objectID) const { return Boost(_spawnData, chainID, objectID); }
    /// The boosted successor of an item, or the item itself.
    int GetBoostData(int objectID) const;
    bool TryRoll() const;

    /// The boost is on, and its button is shown.
    ReactiveValue<bool> IsEnable;
    ReactiveValue<bool> IsIconEnable;

private:
    int Boost(const std::set<int>& chains, int chainID, int objectID) const;
    void OnLevelCleared();
    void OnChangedCreaturePower();
    void StopWatchingPower();

    std::map<int, int> _boostDictionary;
    std::set<int> _harvestData;
    std::set<int> _tabData;
    std::set<int> _spawnData;
    std::optional<Dice> _dice;
    bool _checkCreaturePower = false;
};
