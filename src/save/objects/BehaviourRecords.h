#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/codec/Fields.h"

// What each behaviour of a board object saves. The behaviours read and write these records in place.

struct ObjectHarvestDataToSave {
    int remainHarvestCount = 0;
    /// The seconds of cool-down left.
    std::int64_t nextHarvestTime = 0;

    CODEC_FIELDS(remainHarvestCount, nextHarvestTime)
};

struct ObjectChargeDataToSave {
    /// The only entry of `chargedItems` until the object is filled for the first time.
    static constexpr int NotFilledYet = -1;

    std::vector<int> chargedItems;
    int remainChargeableCount = 0;
    /// When the current charge began, in local ticks.
    std::int64_t chargeStarTime = 0;
    /// The seconds left of the current charge, kept while it is paused.
    std::int64_t nextChargeTime = 0;
    bool isChargePause = false;

    CODEC_FIELDS(chargedItems, remainChargeableCount, chargeStarTime, nextChargeTime, isChargePause)
};

struct ObjectSpawnDataToSave {
    int remainSpawnCount = 0;
    /// The seconds left until the next spawn; 0 when none is pending.
    std::int64_t nextSpawnTime = 0;

    CODEC_FIELDS(remainSpawnCount, nextSpawnTime)
};

struct ObjectConsumeDataToSave {
    int remainConsumeCount = 0;
    /// 0 for a chest with random contents.
    int fixedChestContentsID = 0;

    CODEC_FIELDS(remainConsumeCount, fixedChestContentsID)
};

/// A seal and the object inside it.
struct DimesionDataToSave {
    /// In local ticks.
    std::int64_t spawnTime = 0;
    int containedID = 0;

    CODEC_FIELDS(spawnTime, containedID)
};

struct FireFlyMagicBoxDataToSave {
    /// The id of the box's offer.
    int fid = 0;
    bool paymentprecessing = false;
    /// In local ticks.
    std::int64_t spawnTime = 0;

    CODEC_FIELDS(fid, paymentprecessing, spawnTime)
};

struct ObjectQuestDataToSave {
    std::string ToString() const;

    /// 0 until a quest is drawn.
    int qid = 0;
    int progress = 0;
    int targetID = 0;

    CODEC_FIELDS(qid, progress, targetID)
};

struct ObjectCreationPackDataToSave {
    /// The objects still in the pack.
    std::vector<int> items;

    CODEC_FIELDS(items)
};

struct ObjectGrowDataToSave {
    /// Local ticks when the object is made; from when it starts to grow, the seconds left.
    std::int64_t spawnTime = 0;

    CODEC_FIELDS(spawnTime)
};

/// A silhouette asks for an object, and opens an area when it is given.
struct SilhouetteDataToSave {
    int containedID = 0;
    int unlockID = 0;
    bool isTargetGiven = false;

    CODEC_FIELDS(containedID, unlockID, isTargetGiven)
};

struct EventRewardSilhouetteDataToSave : SilhouetteDataToSave {};

struct CreatureSilhouetteDataToSave : SilhouetteDataToSave {
    void Init(int id, int unlockAreaID, int leftoverObjectID, int rewardSetIndex);
    void SetFinish() { isTargetGiven = true; }

    int silhouetteLeftoverObjectID = 0;
    int silhouetteRewardSetIndex = 0;

    CODEC_FIELDS(containedID, unlockID, isTargetGiven, silhouetteLeftoverObjectID, silhouetteRewardSetIndex)
};
