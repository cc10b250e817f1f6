#pragma once

#include "base/codec/Fields.h"
#include "data/raw/RowText.h"

/// One setting of an event.
struct Raw_EventSettingSpec {
    RowText key;
    RowText value;

    CODEC_FIELDS(key, value)
};

/// A cell of an event camp.
struct Raw_EventLandData {
    int id = 0;
    int coordX = 0;
    int coordY = 0;
    /// Its area, or one of the reserved values of the camp layout.
    int areaSeq = 0;
    /// The heal needed.
    int unlockEnergy = 0;
    int objectID = 0;
    int isCoveredBy = 0;
    int fixedQuestID = 0;
    int fixedChestContentsID = 0;
    bool isSwitchCell = false;
    int silhouetteObjectID = 0;
    int unlockAreaID = 0;

    CODEC_FIELDS(id, coordX, coordY, areaSeq, unlockEnergy, objectID, isCoveredBy, fixedQuestID, fixedChestContentsID,
                 isSwitchCell, silhouetteObjectID, unlockAreaID)
};

/// An area of an event camp.
struct Raw_EventLandUnlockData {
    int id = 0;
    int areaSeq = 0;
    RowText tileImageID;
    int areaCategory = 0;

    CODEC_FIELDS(id, areaSeq, tileImageID, areaCategory)
};

/// The reward of one tier, and how it stands in the camp.
struct Raw_EventRewardSpec {
    int tier = 0;
    /// The points needed.
    int pt = 0;
    /// The object given.
    int rwd = 0;
    int count = 0;
    /// The area in which it stands.
    int rocation = 0;
    float scale = 0;
    float coordx = 0;
    float coordy = 0;

    CODEC_FIELDS(tier, pt, rwd, count, rocation, scale, coordx, coordy)
};

/// A one-time offer of an event.
struct Raw_EventIAPSpec {
    int iid = 0;
    int strIdName = 0;
    RowText price;
    int count = 0;
    int bonusID_1 = 0;
    int bonusCount_1 = 0;
    int bonusID_2 = 0;
    int bonusCount_2 = 0;
    int strIdTag = 0;
    RowText pid_aos;
    RowText pid_ios;
    RowText pid_amz;

    CODEC_FIELDS(iid, strIdName, price, count, bonusID_1, bonusCount_1, bonusID_2, bonusCount_2, strIdTag, pid_aos,
                 pid_ios, pid_amz)
};
