#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "save/containers/Containers.h"

class DataManager;

/// The head of a cloud copy. Its texts are preferences that applying the copy restores.
struct MPCloudDataInfo {
    static constexpr int CurrentDataVersionCode = 1;

    /// The head of a copy made now, one version after the last one applied.
    static MPCloudDataInfo Capture();

    int Version = 0;
    int DataVersionCode = CurrentDataVersionCode;
    std::int64_t SaveUTCTime = 0;
    std::string MissionBoosterTime;
    std::string NextMissionOpenTimeKey;
    std::string ReviewStep;
    std::string ReviewLaterTime;
    std::string ReivewState;
    std::string TotalPurchaseCount;
    /// Written with a decimal point; older copies may have a comma.
    std::string TotalSpentDollar;
    std::string IsShowRewardAd;
    std::string ShowRewardAdCount;
    /// Made by the customer-service tool.
    bool IsCSData = false;

    CODEC_FIELDS(Version, DataVersionCode, SaveUTCTime, MissionBoosterTime, NextMissionOpenTimeKey, ReviewStep,
                 ReviewLaterTime, ReivewState, TotalPurchaseCount, TotalSpentDollar, IsShowRewardAd, ShowRewardAdCount,
                 IsCSData)
};

/// The whole saved state in one value, as it goes to and comes from the cloud.
struct MPCloudDataContainer {
    static constexpr int DataVersionCode = MPCloudDataInfo::CurrentDataVersionCode;

    /// Clones of the manager's containers under a new head. Throws unless all thirteen are loaded.
    static std::shared_ptr<MPCloudDataContainer> Capture(const DataManager& data);
    /// Throws `Codec::Error` on bad input.
    static std::shared_ptr<MPCloudDataContainer> FromBase64(std::string_view text);
    std::string ToBase64() const;

    std::shared_ptr<MPCloudDataInfo> DataInfo = std::make_shared<MPCloudDataInfo>();
    std::shared_ptr<MPUserData> UserData = std::make_shared<MPUserData>();
    std::shared_ptr<MPEventCamp> UserEventData = std::make_shared<MPEventCamp>();
    std::shared_ptr<MPCampData> CampData = std::make_shared<MPCampData>();
    std::shared_ptr<MPCampObject> CampObjectData = std::make_shared<MPCampObject>();
    std::shared_ptr<MPCreature> CreatureData = std::make_shared<MPCreature>();
    std::shared_ptr<MPFloatingObj> FloatingObjDatas = std::make_shared<MPFloatingObj>();
    std::shared_ptr<MPUserBehaviour> UserBehaviourData = std::make_shared<MPUserBehaviour>();
    std::shared_ptr<MPKeyValuePair> KeyValuePairData = std::make_shared<MPKeyValuePair>();
    std::shared_ptr<MPUserExperienceData> UserExperienceData = std::make_shared<MPUserExperienceData>();
    std::shared_ptr<MPInAppPurchaseData> InAppPurchaseData = std::make_shared<MPInAppPurchaseData>();
    std::shared_ptr<MPRewardData> RewardData = std::make_shared<MPRewardData>();
    std::shared_ptr<MPSystemContentsData> SystemContentsUserData = std::make_shared<MPSystemContentsData>();
    std::shared_ptr<MPSubCreatureCamp> SubCreatureCampData = std::make_shared<MPSubCreatureCamp>();

    CODEC_FIELDS(DataInfo, UserData, UserEventData, CampData, CampObjectData, CreatureData, FloatingObjDatas,
                 UserBehaviourData, KeyValuePairData, UserExperienceData, InAppPurchaseData, RewardData,
                 SystemContentsUserData, SubCreatureCampData)
};
