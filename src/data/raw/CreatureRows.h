#pragma once

#include "base/codec/Fields.h"
#include "data/raw/RowText.h"

/// A family of creatures.
struct Raw_CreatureChainSpec {
    int chainID = 0;
    int strIdChainName = 0;
    int strIdWhereToGet = 0;
    RowText skinName;

    CODEC_FIELDS(chainID, strIdChainName, strIdWhereToGet, skinName)
};

/// One level of a family of creatures.
struct Raw_CreatureGeneralSpec {
    int creatureID = 0;
    int strIdName = 0;
    int strIdDesc = 0;
    int rarity = 0;
    int maxStamina = 0;
    /// What a new creature has on top of `maxStamina`.
    int initStamina = 0;
    int power = 0;
    float moveSpeed = 0;
    float harvestSpeed = 0;
    float recoverySpeed = 0;
    bool dimensionable = false;
    int dimensionPrice = 0;

    CODEC_FIELDS(creatureID, strIdName, strIdDesc, rarity, maxStamina, initStamina, power, moveSpeed, harvestSpeed,
                 recoverySpeed, dimensionable, dimensionPrice)
};

/// The dice of creatures that hatch from merged eggs.
struct Raw_EggMergeSpec {
    int objID = 0;
    RowText result;

    CODEC_FIELDS(objID, result)
};

/// How much faster creatures recover in a house.
struct Raw_HouseSpec {
    int objID = 0;
    float bonusStat = 0;

    CODEC_FIELDS(objID, bonusStat)
};

/// The dice of how many eggs a nest holds, and of which.
struct Raw_NestSpec {
    int objID = 0;
    RowText eggCountRate;
    RowText result;

    CODEC_FIELDS(objID, eggCountRate, result)
};
