#pragma once

#include "base/codec/Fields.h"
#include "data/raw/RowText.h"

enum class eChainType;

/// A family of objects that merge into each other level by level.
struct Raw_ChainSpec {
    int chainID = 0;
    /// The number of levels.
    int totalChainCount = 0;
    bool showChainList = false;
    int strIdChainName = 0;
    RowText skinName;
    /// An `eConsumeType`.
    int consumeType = 0;
    /// Every level wears `skinName` itself, not "{skinName}_{level}".
    bool commonSkin = false;
    eChainType chainType{};

    CODEC_FIELDS(chainID, totalChainCount, showChainList, strIdChainName, skinName, consumeType, commonSkin, chainType)
};

/// One level of a chain. Its id holds the chain and, in the last two digits, the level.
struct Raw_ObjectGeneralSpec {
    int objID = 0;
    int strIdObjName = 0;
    int strIdObjectLvName = 0;
    int strIdDesc = 0;
    int rarity = 0;
    /// An `eSizeType`.
    int sizeType = 0;
    /// -1 for an object that never merges.
    int mergeResult = 0;
    /// Dice of what a merge yields.
    RowText mergeRandomResult;
    /// The weights of 0, 1, 2... bonus results, separated by commas.
    RowText bonusRate;
    /// Dice of the bonus objects.
    RowText bonusResult;
    /// The object left behind when this one goes.
    int extraReward = 0;
    int sellPrice = 0;
    bool sellConfirm = false;
    int dimensionPrice = 0;
    /// A merge may shut its result in a mysterious seal.
    bool dimensionable = false;
    bool harvestable = false;
    /// It charges up items for a tap to release.
    bool farmable = false;
    bool spawnable = false;
    /// The chest contents that it may open into, separated by commas.
    RowText chestId;
    bool isLumora = false;
    bool growable = false;

    CODEC_FIELDS(objID, strIdObjName, strIdObjectLvName, strIdDesc, rarity, sizeType, mergeResult, mergeRandomResult,
                 bonusRate, bonusResult, extraReward, sellPrice, sellConfirm, dimensionPrice, dimensionable,
                 harvestable, farmable, spawnable, chestId, isLumora, growable)
};

/// What a chest costs and holds. The three results are dice.
struct Raw_ChestSpec {
    int chestID = 0;
    int strIdDesc = 0;
    /// An `eCurrencyType`.
    int unlockCurrencyType = 0;
    int unlockPrice = 0;
    /// From 1 up, opening also makes a mysterious seal.
    int dimensionCount = 0;
    RowText dimensionResult;
    int fixedCount = 0;
    RowText fixedResult;
    /// `result` is rolled `minCount` to `maxCount` times; otherwise each of its faces is given once.
    bool isRandom = false;
    int minCount = 0;
    int maxCount = 0;
    RowText result;

    CODEC_FIELDS(chestID, strIdDesc, unlockCurrencyType, unlockPrice, dimensionCount, dimensionResult, fixedCount,
                 fixedResult, isRandom, minCount, maxCount, result)
};

/// How much an object gives when it is used up.
struct Raw_ObjectConsumeSpec {
    int objID = 0;
    int amount = 0;
    int orbSplitCount = 0;

    CODEC_FIELDS(objID, amount, orbSplitCount)
};

/// An object that hands out a fixed set of items.
struct Raw_ObjectCreationPackSpec {
    int id = 0;
    int objectID = 0;
    /// A `CreationCategoryType`.
    int category = 0;
    /// A `CreationActionType`.
    int interation = 0;
    /// Dice whose rates are the counts of the items.
    RowText result;

    CODEC_FIELDS(id, objectID, category, interation, result)
};

/// An object that turns into another after some seconds.
struct Raw_ObjectGrowSpec {
    int id = 0;
    int objectID = 0;
    int growTime = 0;
    int resultID = 0;

    CODEC_FIELDS(id, objectID, growTime, resultID)
};

/// An object that creatures harvest.
struct Raw_ObjectHarvestSpec {
    int objID = 0;
    int concurrentHarvestCnt = 0;
    int cooltime = 0;
    float harvestTime = 0;
    RowText result;
    /// -1 for no limit.
    int harvestLimit = 0;

    CODEC_FIELDS(objID, concurrentHarvestCnt, cooltime, harvestTime, result, harvestLimit)
};

/// An object that drops others on free cells by itself.
struct Raw_ObjectSpawnSpec {
    int objID = 0;
    int minTime = 0;
    int maxTime = 0;
    RowText result;
    /// -1 for no limit.
    int spawnLimit = 0;

    CODEC_FIELDS(objID, minTime, maxTime, result, spawnLimit)
};

/// An object that charges up items for a tap to release.
struct Raw_ObjectTapSpec {
    int objID = 0;
    int maxChargeCount = 0;
    int minTime = 0;
    int maxTime = 0;
    RowText result;
    /// -1 for no limit.
    int tapLimit = 0;
    /// A `ChargeSpitType`.
    int spitType = 0;

    CODEC_FIELDS(objID, maxChargeCount, minTime, maxTime, result, tapLimit, spitType)
};

/// The price of turning an object into a better one.
struct Raw_ObjectUpgradeSpec {
    int id = 0;
    int objectID = 0;
    int upgradeCurrency = 0;
    int upgradeCost = 0;
    int upgradeResult = 0;

    CODEC_FIELDS(id, objectID, upgradeCurrency, upgradeCost, upgradeResult)
};
