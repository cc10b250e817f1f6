#pragma once

#include "base/codec/Fields.h"
#include "data/raw/RowText.h"

/// One setting of the creature camp.
struct Raw_CCSettingSpec {
    RowText key;
    RowText value;

    CODEC_FIELDS(key, value)
};

/// A chest that a finished silhouette gives.
struct Raw_CCSilhouetteChestSpec {
    int chestID = 0;
    int strIdDesc = 0;
    int unlockCurrencyType = 0;
    int unlockPrice = 0;
    RowText rewardQuestIndex;
    bool isRandom = false;
    int minCount = 0;
    int maxCount = 0;
    RowText result;
    /// Objects, separated by commas.
    RowText dimensionResult;

    CODEC_FIELDS(chestID, strIdDesc, unlockCurrencyType, unlockPrice, rewardQuestIndex, isRandom, minCount, maxCount,
                 result, dimensionResult)
};

/// A cell of the creature camp.
struct Raw_CCLandData {
    int id = 0;
    int coordX = 0;
    int coordY = 0;
    /// Its area, or one of the reserved values of the camp layout.
    int areaSeq = 0;
    /// The heal needed.
    int unlockEnergy = 0;
    int objectID = 0;
    int isCoveredBy = 0;
    bool isSwitch = false;
    int fixedQuestID = 0;
    int silhouetteObjectID = 0;
    int silhouetteLeftoverObjectID = 0;
    int silhouetteRewardSetIndex = 0;
    int unlockAreaID = 0;
    int fixedChestContentsID = 0;

    CODEC_FIELDS(id, coordX, coordY, areaSeq, unlockEnergy, objectID, isCoveredBy, isSwitch, fixedQuestID,
                 silhouetteObjectID, silhouetteLeftoverObjectID, silhouetteRewardSetIndex, unlockAreaID,
                 fixedChestContentsID)
};

/// An area of the creature camp.
struct Raw_CCLandUnlockData {
    int id = 0;
    int areaSeq = 0;
    RowText tileImageID;
    int areaCategory = 0;
    RowText landColor;
    int landDecoration = 0;

    CODEC_FIELDS(id, areaSeq, tileImageID, areaCategory, landColor, landDecoration)
};

/// What an object can do in the creature camp.
struct Raw_CreatureObjectSpec {
    int objID = 0;
    int healPower = 0;
    bool isFlippable = false;
    /// One or two colour codes, separated by a comma.
    RowText dyeColor;
    int dyeDecoration = 0;
    int dyeRange = 0;

    CODEC_FIELDS(objID, healPower, isFlippable, dyeColor, dyeDecoration, dyeRange)
};

/// A set of areas and the rewards for finishing it, each separated by commas.
struct Raw_CCDioramaSpec {
    int ID = 0;
    RowText areaSet;
    RowText rewardContent;

    CODEC_FIELDS(ID, areaSet, rewardContent)
};
