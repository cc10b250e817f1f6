#pragma once

#include "base/codec/Fields.h"

/// A cell of the main camp.
struct Raw_LandData {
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

    CODEC_FIELDS(id, coordX, coordY, areaSeq, unlockEnergy, objectID, isCoveredBy, fixedQuestID, fixedChestContentsID)
};

/// What it takes to open an area of the main camp.
struct Raw_LandUnlockData {
    int id = 0;
    int areaSeq = 0;
    int requiredPower = 0;
    int countSnowflakes = 0;

    CODEC_FIELDS(id, areaSeq, requiredPower, countSnowflakes)
};

/// A cell of a designed mission, placed relative to the mission island.
struct Raw_MissionData {
    int id = 0;
    int missionKeyMissionNumber = 0;
    int x = 0;
    int y = 0;
    /// The heal needed; -1 for completely dead land, -999 for no cell at all.
    int energy = 0;
    int objectID = 0;
    int isCoveredBy = 0;
    int fixedQuestID = 0;
    int fixedChestContentsID = 0;

    CODEC_FIELDS(id, missionKeyMissionNumber, x, y, energy, objectID, isCoveredBy, fixedQuestID, fixedChestContentsID)
};

/// A cell of a bonus mission.
struct Raw_BonusMissionData {
    int id = 0;
    int missionKeyMissionNumber = 0;
    int x = 0;
    int y = 0;
    /// The heal needed; -1 for completely dead land, -999 for no cell at all.
    int energy = 0;
    int objectID = 0;
    int isCoveredBy = 0;
    /// The step at which its cloud lifts; 0 for no cloud.
    int unlockSequence = 0;
    int fixedQuestID = 0;
    int fixedChestContentsID = 0;

    CODEC_FIELDS(id, missionKeyMissionNumber, x, y, energy, objectID, isCoveredBy, unlockSequence, fixedQuestID,
                 fixedChestContentsID)
};

/// A cell of a layout from which missions are generated.
struct Raw_LevelTemplateDataSpec {
    int id = 0;
    int templateID = 0;
    int x = 0;
    int y = 0;
    /// The heal needed; -1 for completely dead land, -999 for no cell at all.
    int energy = 0;
    /// Kind * 1000 + main number * 10 + sub number. The three fields that follow are not read.
    int clusterID = 0;
    int clusterType = 0;
    int clusterNumber = 0;
    int clusterSubNumber = 0;

    CODEC_FIELDS(id, templateID, x, y, energy, clusterID, clusterType, clusterNumber, clusterSubNumber)
};

/// An object that generated missions may hold.
struct Raw_LevelTemplateObjectPoolSpec {
    int id = 0;
    int objectID = 0;
    /// An `E_LEVELTEMPLATE_OBJECTPOOL_CATEGORY`.
    int type = 0;
    int weight = 0;

    CODEC_FIELDS(id, objectID, type, weight)
};
