#pragma once

#include <memory>
#include <string>

struct Raw_CreatureChainSpec;
struct Raw_CreatureGeneralSpec;

/// One level of a family of creatures.
struct CreatureSpec {
    static constexpr int ID_CHAIN_FRIEND_NIGHT = 5039;
    static constexpr int ID_CREATURE_FRIEND_NIGHT = 2503901;

    static std::shared_ptr<CreatureSpec> Parse(const Raw_CreatureChainSpec& rawChainSpec,
                                               const Raw_CreatureGeneralSpec& rawSpec);

    int ChainID = 0;
    int StrIdChainName = 0;
    std::string SkinName;
    int CreatureID = 0;
    int Level = 0;
    int StrIdName = 0;
    int StrIdDesc = 0;
    int StrIdWhereToGet = 0;
    int MaxStamina = 0;
    /// What a new creature has on top of `MaxStamina`.
    int InitStamina = 0;
    int Power = 0;
    float MoveSpeed = 0;
    float HarvestSpeed = 0;
    float RecoverySpeed = 0;
    bool IsDimensionable = false;
    /// The price of opening a seal that holds this creature.
    int DimensionPrice = 0;
};
