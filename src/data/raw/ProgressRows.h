#pragma once

#include "base/codec/Fields.h"
#include "data/raw/RowText.h"

/// A task that a statue sets.
struct Raw_QuestSpec {
    int qid = 0;
    /// Only activated quests enter their groups.
    bool activated = false;
    /// A `QuestType`.
    int qType = 0;
    int targetID = 0;
    int targetType = 0;
    int qLv = 0;
    int goalCount = 0;
    int imageID = 0;
    int rewardLv = 0;
    /// The weight with which it is picked from a group.
    int rate = 0;
    /// Separated by commas.
    RowText groupIDs;
    int strIdName = 0;
    int strIdDesc = 0;
    /// An object or creature that must have been discovered, or 0.
    int reqUnlock = 0;
    /// 0 for any.
    int targetLevel = 0;

    CODEC_FIELDS(qid, activated, qType, targetID, targetType, qLv, goalCount, imageID, rewardLv, rate, groupIDs,
                 strIdName, strIdDesc, reqUnlock, targetLevel)
};

/// The quest group that serves one turn of the quest cycle.
struct Raw_QuestGroupCycleSpec {
    int id = 0;
    int groupID = 0;

    CODEC_FIELDS(id, groupID)
};

/// The chest that one turn of the mana cycle gives.
struct Raw_ManaStoneChestCycleSpec {
    int id = 0;
    /// The chain of the chest.
    int chestType = 0;

    CODEC_FIELDS(id, chestType)
};

/// The mana that one step needs.
struct Raw_ManaStoneSequenceSpec {
    int id = 0;
    int reqMana = 0;

    CODEC_FIELDS(id, reqMana)
};

/// A task of the diamond pass.
struct Raw_DiamondPassQuestSpec {
    int sqID = 0;
    /// Only activated quests enter their groups.
    bool activated = false;
    /// A `QuestType`.
    int qType = 0;
    int targetID = 0;
    int targetType = 0;
    int qLv = 0;
    int goalCount = 0;
    int imageID = 0;
    int rewardLv = 0;
    /// The weight with which it is picked from a group.
    int rate = 0;
    /// Separated by commas.
    RowText groupIDs;
    int strIdName = 0;
    int strIdDesc = 0;
    /// An object or creature that must have been discovered, or 0.
    int reqUnlock = 0;
    /// Further targets, separated by commas.
    RowText eventTargetID;

    CODEC_FIELDS(sqID, activated, qType, targetID, targetType, qLv, goalCount, imageID, rewardLv, rate, groupIDs,
                 strIdName, strIdDesc, reqUnlock, eventTargetID)
};

/// One step of a season: its quest, its free reward (1) and its premium reward (2).
struct Raw_DiamondPassSeasonMilestoneSpec {
    /// From 1.
    int id = 0;
    int sqID = 0;
    int rewardID1 = 0;
    int rewardID1Count = 0;
    int rewardID2 = 0;
    int rewardID2Count = 0;
    int DiamondCount = 0;

    CODEC_FIELDS(id, sqID, rewardID1, rewardID1Count, rewardID2, rewardID2Count, DiamondCount)
};

/// A listed user.
struct Raw_Blacklist {
    int id = 0;
    int uid = 0;

    CODEC_FIELDS(id, uid)
};
