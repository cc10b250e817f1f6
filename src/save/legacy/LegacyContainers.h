#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "save/containers/Containers.h"

// The members of the old JSON files, which are only read, to be converted. Each name is a JSON member.

// TODO(save): the file names, the operations, and the old containers of objects, creatures and bubbles.

struct CampObjectData {
    int uid = 0;
    int objectID = 0;
    int x = 0;
    int y = 0;
    bool locked = false;
    std::shared_ptr<ObjectHarvestDataToSave> harvestData;
    std::shared_ptr<ObjectChargeDataToSave> chargeData;
    std::shared_ptr<ObjectSpawnDataToSave> spawnData;
    std::shared_ptr<ObjectConsumeDataToSave> consumeData;
    std::shared_ptr<DimesionDataToSave> dimensionData;
    std::shared_ptr<FireFlyMagicBoxDataToSave> fireflymboxData;
    std::shared_ptr<ObjectQuestDataToSave> questData;
    std::shared_ptr<ObjectCreationPackDataToSave> creationPackData;
    std::shared_ptr<ObjectGrowDataToSave> growData;
    std::shared_ptr<SilhouetteDataToSave> silhouetteData;
    std::shared_ptr<CreatureSilhouetteDataToSave> CCSilhouetteData;
    bool IsLookInverted = false;
    std::shared_ptr<EventRewardSilhouetteDataToSave> EventRewardSilhouetteData;
    std::int64_t CreatedDateTicks = 0;
    bool IsStatuObj = false;

    CODEC_FIELDS(uid, objectID, x, y, locked, harvestData, chargeData, spawnData, consumeData, dimensionData,
                 fireflymboxData, questData, creationPackData, growData, silhouetteData, CCSilhouetteData,
                 IsLookInverted, EventRewardSilhouetteData, CreatedDateTicks, IsStatuObj)
};

struct CampRoruzeData {
    int uid = 0;
    int creatureID = 0;
    int _stamina = 0;
    std::optional<std::string> awakeTimeInTicks;
    std::optional<std::string> sleepTimeInTicks;
    int houseUID = 0;
    int sleepDistrubed = 0;
    int focusPinTargetObjectID = 0;

    CODEC_FIELDS(uid, creatureID, _stamina, awakeTimeInTicks, sleepTimeInTicks, houseUID, sleepDistrubed,
                 focusPinTargetObjectID)
};

struct BasicUserDataContainer {
    bool isNewUser = true;
    int level = 1;
    std::int64_t newmembertime = DateTime::Now().Ticks();
    int playingTime = 0;
    std::int64_t lastsessiontime = 0;
    int _missionlevel = 0;
    int _bonusMissionCnt = 0;
    int _bonusMissionLevel = 1;
    int _maxcoin = SUserData::StartingCoin;
    int _coin = SUserData::StartingCoin;
    int _maxpearl = 0;
    int _pearl = 0;
    int _maxdiamond = SUserData::StartingDiamond;
    int _diamond = SUserData::StartingDiamond;
    double _lastPlayerStatus = 0;
    std::optional<std::string> _countryCode;
    int _creatureCampStatus = 0;
    int _ccBubbleMax = SUserData::StartingBubbleMax;
    int _ccBubbleCount = 0;
    bool _hasUsedFreeIslandUnlock = false;

    CODEC_FIELDS(isNewUser, level, newmembertime, playingTime, lastsessiontime, _missionlevel, _bonusMissionCnt,
                 _bonusMissionLevel, _maxcoin, _coin, _maxpearl, _pearl, _maxdiamond, _diamond, _lastPlayerStatus,
                 _countryCode, _creatureCampStatus, _ccBubbleMax, _ccBubbleCount, _hasUsedFreeIslandUnlock)
};

struct CampUserDataContainer {
    RecordList<CampCellData> listCells;
    RecordList<CampMissionData> _listMissionData;
    RecordList<CampUserUnlockAreaData> _listUserUnlockAreas;

    CODEC_FIELDS(listCells, _listMissionData, _listUserUnlockAreas)
};

struct UserEventDataContainer {
    int _eventUID = 0;
    int _eventSeq = 0;
    double _eventStartTime = 0;
    double _eventEndTime = 0;
    int _currency = 0;
    int _havestCnt = 0;
    int _deadLandHealedCnt = 0;
    int _mergeCnt = 0;
    int _areaUnlockedCnt = 0;
    int _playingTimeInSecond = 0;
    int _eventDiamondSpend = 0;
    bool _eventStarted = false;
    bool _eventEnded = false;
    bool _otoPurchased = false;
    std::vector<int> listClaimedTier;
    RecordList<CampCellData> listCells;
    RecordList<CampUserUnlockAreaData> listUserUnlockAreas;
    std::vector<CampObjectData> listObjects;
    std::vector<CampRoruzeData> listCreatures;
    std::vector<int> listUserGoalAreasActivated;
    std::int64_t FeverTime = 0;
    int LastClaimedTier = 0;

    CODEC_FIELDS(_eventUID, _eventSeq, _eventStartTime, _eventEndTime, _currency, _havestCnt, _deadLandHealedCnt,
                 _mergeCnt, _areaUnlockedCnt, _playingTimeInSecond, _eventDiamondSpend, _eventStarted, _eventEnded,
                 _otoPurchased, listClaimedTier, listCells, listUserUnlockAreas, listObjects, listCreatures,
                 listUserGoalAreasActivated, FeverTime, LastClaimedTier)
};

struct UserBehaviourDataContainer {
    int seqCreature = 0;
    int seqHouse = 0;
    int heavledLandCount = 0;
    int questCycleIndex = 0;
    std::vector<QuestTypeProgress> listQuestTypeProgress;
    ChestIslandData chestIsland;
    InventoryIslandData InventoryIsland;

    CODEC_FIELDS(seqCreature, seqHouse, heavledLandCount, questCycleIndex, listQuestTypeProgress, chestIsland,
                 InventoryIsland)
};

struct KeyValuePairDataContainer {
    std::vector<KeyValuePair> listKeyValues;

    CODEC_FIELDS(listKeyValues)
};

/// The positions of the bits in `UserObjectExperienceWrapper::value`.
enum class E_UserObjectExperience { DISCOVERED = 0, CHAINBOOK_UNLOCKED = 1 };

struct UserObjectExperienceWrapper {
    bool GetExp(E_UserObjectExperience type) const { return (value >> static_cast<int>(type) & 1) != 0; }

    int id = 0;
    int value = 0;

    CODEC_FIELDS(id, value)
};

struct UserExperienceDataContainer {
    std::vector<UserObjectExperienceWrapper> listObjectExp;

    CODEC_FIELDS(listObjectExp)
};

struct InAppPurchaseResultDataContainer {
    std::vector<InAppPurchaseResultData> listInAppPurchaseResult;

    CODEC_FIELDS(listInAppPurchaseResult)
};

struct RewardDataContainer {
    RecordList<RewardData> _datas;

    CODEC_FIELDS(_datas)
};

struct SystemContentsUserDataContainer {
    DiamondPassUserData diamondPass;
    WeeklyPassUserData weeklyPass;
    MPEasterEventData easterEvent;
    MPStarterPackData starterPack;
    MPAttendanceData attendance;
    MPBlackFridayData blackFriday;
    bool CheckShowCutScene = false;
    OrderedMap<int, std::shared_ptr<MPMiniEventData>> MiniEventDataDic;
    MPGachaData gacha;
    MPChestEventData chestEventData;
    MPAncientTempleData ancientTempleEventData;
    LumoraCollectionUserData lumoraCollection;

    CODEC_FIELDS(diamondPass, weeklyPass, easterEvent, starterPack, attendance, blackFriday, CheckShowCutScene,
                 MiniEventDataDic, gacha, chestEventData, ancientTempleEventData, lumoraCollection)
};
