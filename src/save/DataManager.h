#pragma once

#include <memory>

#include "core/ModuleBase.h"
#include "save/DataType.h"
#include "save/SaveOrigin.h"

struct MPCampData;
struct MPCampObject;
struct MPCreature;
struct MPEventCamp;
struct MPFloatingObj;
struct MPInAppPurchaseData;
struct MPKeyValuePair;
struct MPRewardData;
struct MPSubCreatureCamp;
struct MPSystemContentsData;
struct MPUserBehaviour;
struct MPUserData;
struct MPUserExperienceData;
struct SEventData;
struct SSubCreatureCampData;
struct SUserData;
struct UserMailData;

class DataManagerMono : public ModuleMonoBase {};

/// Owns the saved state, and is the only writer of its files.
class DataManager : public GlobalModuleBase<DataManagerMono> {
public:
    // clang-format off
    enum class ReadyFlag {
        None = 0,
        BasicUserData = 1,
        CampData = 2,
        ObjectData = 4,
        CreatureData = 8,
        UserBehaviour = 16,
        KeyValuePair = 32,
        UserExperience = 64,
        UserEventData = 128,
        InappData = 256,
        FloatingObjData = 512,
        RewardedData = 1024,
        SystemContentsUserData = 2048,
        SubCreatureCampData = 4096,
        Ready = 8191,
    };
    // clang-format on

    /// Writes all containers. Does nothing while saving is suspended or any of them is not ready.
    void SaveAll(eSaveOrigin requestFrom);
    void SaveSuspend(bool value) { _isSaveSuspended = value; }
    void SetReady(ReadyFlag flag) { _readyFlag |= static_cast<int>(flag); }
    bool IsReady() const { return _readyFlag == static_cast<int>(ReadyFlag::Ready); }

    /// This run is a new player's first.
    bool IsFirstPlayUser() const { return _isFirstPlayUser; }
    void SetIsFirstPlayUser(bool value) { _isFirstPlayUser = value; }

    // The containers and their main records: null until they are loaded. Whoever holds one is not told when a cloud
    // copy replaces it.

    std::shared_ptr<SUserData> CurUserData() const;
    std::shared_ptr<UserMailData> CurMailData() const;
    std::shared_ptr<SEventData> CurUserEventData() const;
    std::shared_ptr<SSubCreatureCampData> CurSubCreatureCampData() const;
    const std::shared_ptr<MPUserData>& UserData() const { return _userData; }
    const std::shared_ptr<MPEventCamp>& UserEventData() const { return _userEventData; }
    const std::shared_ptr<MPCampData>& CampData() const { return _campData; }
    const std::shared_ptr<MPCampObject>& CampObjectData() const { return _campObjectData; }
    const std::shared_ptr<MPCreature>& CreatureData() const { return _creatureData; }
    const std::shared_ptr<MPFloatingObj>& FloatingData() const { return _floatingData; }
    const std::shared_ptr<MPUserBehaviour>& UserBehaviourData() const { return _userBehaviourData; }
    const std::shared_ptr<MPKeyValuePair>& KeyValuePair() const { return _keyValuePair; }
    const std::shared_ptr<MPUserExperienceData>& UserExperienceData() const { return _userExperienceData; }
    const std::shared_ptr<MPInAppPurchaseData>& InappPurchaseData() const { return _inappPurchaseData; }
    const std::shared_ptr<MPRewardData>& RewardData() const { return _rewardData; }
    const std::shared_ptr<MPSystemContentsData>& SystemContentsUserData() const { return _systemContentsUserData; }
    const std::shared_ptr<MPSubCreatureCamp>& SubCreatureCampData() const { return _subCreatureCampData; }

    /// These four replace the record within its container, which they make if there is none.
    void SetCurUserData(std::shared_ptr<SUserData> record);
    void SetCurMailData(std::shared_ptr<UserMailData> record);
    void SetCurUserEventData(std::shared_ptr<SEventData> record);
    void SetCurSubCreatureCampData(std::shared_ptr<SSubCreatureCampData> record);
    void SetUserData(std::shared_ptr<MPUserData> data) { _userData = std::move(data); }
    void SetUserEventData(std::shared_ptr<MPEventCamp> data) { _userEventData = std::move(data); }
    void SetCampData(std::shared_ptr<MPCampData> data) { _campData = std::move(data); }
    void SetCampObjectData(std::shared_ptr<MPCampObject> data) { _campObjectData = std::move(data); }
    void SetCreatureData(std::shared_ptr<MPCreature> data) { _creatureData = std::move(data); }
    void SetFloatingData(std::shared_ptr<MPFloatingObj> data) { _floatingData = std::move(data); }
    void SetUserBehaviourData(std::shared_ptr<MPUserBehaviour> data) { _userBehaviourData = std::move(data); }
    void SetKeyValuePair(std::shared_ptr<MPKeyValuePair> data) { _keyValuePair = std::move(data); }
    void SetUserExperienceData(std::shared_ptr<MPUserExperienceData> data) { _userExperienceData = std::move(data); }
    void SetInappPurchaseData(std::shared_ptr<MPInAppPurchaseData> data) { _inappPurchaseData = std::move(data); }
    void SetRewardData(std::shared_ptr<MPRewardData> data) { _rewardData = std::move(data); }
    void SetSystemContentsUserData(std::shared_ptr<MPSystemContentsData> data) {
        _systemContentsUserData = std::move(data);
    }
    void SetSubCreatureCampData(std::shared_ptr<MPSubCreatureCamp> data) { _subCreatureCampData = std::move(data); }

    // TODO(save): the hooks, loading, the bookkeeping of board records, support and the server's information.

private:
    bool _isFirstPlayUser = false;
    bool _isSaveSuspended = false;
    int _readyFlag = 0;

    std::shared_ptr<MPUserData> _userData;
    std::shared_ptr<MPEventCamp> _userEventData;
    std::shared_ptr<MPCampData> _campData;
    std::shared_ptr<MPCampObject> _campObjectData;
    std::shared_ptr<MPCreature> _creatureData;
    std::shared_ptr<MPFloatingObj> _floatingData;
    std::shared_ptr<MPUserBehaviour> _userBehaviourData;
    std::shared_ptr<MPKeyValuePair> _keyValuePair;
    std::shared_ptr<MPUserExperienceData> _userExperienceData;
    std::shared_ptr<MPInAppPurchaseData> _inappPurchaseData;
    std::shared_ptr<MPRewardData> _rewardData;
    std::shared_ptr<MPSystemContentsData> _systemContentsUserData;
    std::shared_ptr<MPSubCreatureCamp> _subCreatureCampData;
};
