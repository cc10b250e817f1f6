#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/OrderedMap.h"
#include "base/Signal.h"
#include "base/codec/RecordCache.h"
#include "base/time/DateTime.h"
#include "core/ModuleBase.h"
#include "core/ServiceSlot.h"
#include "core/board/CampType.h"
#include "data/specs/PlayerRecordFacts.h"
#include "data/specs/events/EventInfo.h"
#include "save/DataType.h"
#include "save/SaveOrigin.h"
#include "save/logs/LocalLoadResult.h"
#include "save/server/EventCheckStatus.h"
#include "save/server/ServerInfo.h"

class ContainerBase;
class SerializeDataBase;
class CampCellData;
struct ContainerKind;
struct CreatureSpec;
struct EventDataInfo;
struct MPCampData;
struct MPCampObject;
struct MPCloudDataContainer;
struct MPCreature;
struct MPEventCamp;
struct MPFloatingObj;
struct MPInAppPurchaseData;
struct MPKeyValuePair;
struct MPRewardData;
struct MPSpecification;
struct MPSubCreatureCamp;
struct MPSystemContentsData;
struct MPUserBehaviour;
struct MPUserData;
struct MPUserExperienceData;
struct ObjectSpec;
struct SCampObjectData;
struct SCreatureData;
struct SEventData;
struct SSubCreatureCampData;
struct SUserData;
struct SideCampData;
struct UserMailData;
class SaveStoreFile;

class DataManagerMono : public ModuleMonoBase {};

/// Owns the saved state, and is the only writer of its files. Features change the containers in memory and call
/// `SaveAll`, which stores each of them twice: in the preferences, and in the day's save file. It also keeps what the
/// game server said at the login, none of which is saved.
///
/// Trouble with storage is logged and reported, never thrown. Blank state never replaces a stored copy: when no copy
/// can be read, the game runs on new containers with saving suspended.
class DataManager : public GlobalModuleBase<DataManagerMono>, public PlayerRecordFacts {
public:
    // clang-format off
    NAMED_ENUM(ReadyFlag,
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
        Ready = 8191);
    // clang-format on

    /// The preference that marks a device on which the game has been played.
    static constexpr char KEY_FIRSTPLAY_VERIFYER[] = "KFV";

    /// When, and from which mission level, the lobby shows the notice of the live stream.
    static inline const DateTime ONAIR_START{2021, 2, 5, 2};
    static inline const DateTime ONAIR_END{2021, 2, 5, 3};
    static constexpr int ONAIR_LEVEL = 5;

    DataManager();

    void OnAppDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    // What the design specs read of the records

    bool HasPassedInventoryIntroduction() const override;
    int DiamondPassUid() const override;
    int WeeklyPassUid() const override;
    bool IsAlreadyDiscoverd(int objectID) const override;
    int InAppPurchaseTier() const override;
    std::optional<int> SavedEventUID() const override;
    std::optional<int> SavedEventSkinUID() const override;

    // Loading

    /// Loads the newest copy that can be read, or makes a new player. Needs the design data; ends with `IsReady`.
    Routine Initialize();
    void SetReady(ReadyFlag flag) { _readyFlag |= static_cast<int>(flag); }
    bool IsReady() const { return _readyFlag == static_cast<int>(ReadyFlag::Ready); }
    const LocalLoadResult& LoadResult() const { return _localLoadResult; }
    void ResetLocalLoadResult() { _localLoadResult.Clear(); }

    /// This run is a new player's first.
    bool IsFirstPlayUser() const { return _isFirstPlayUser; }
    void SetIsFirstPlayUser(bool value) { _isFirstPlayUser = value; }
    /// `SetFirstPlay`, on a device that is not marked as played on.
    void CheckFirstPlayUser();
    /// Marks the device. It is a first play only if no copy of a player, readable or not, is stored.
    void SetFirstPlay();
    /// Whether the preferences hold a readable profile.
    bool CheckLocalData();

    /// Makes one container as a new player has it and, unless saving is suspended, puts it into the preferences.
    void CreateUserData(eDataType type);
    /// Goes back to a new player's state, and saves that unless a cloud copy is to follow.
    void ResetAll(bool forCloud);
    /// Takes over a cloud copy's containers, lifts any suspension and saves.
    void ApplyServerData(const MPCloudDataContainer& data);

    // Saving

    /// Writes all containers. Does nothing while saving is suspended or any of them is not ready. True only when the
    /// save holds the state of now, both copies on the disk; a failure is logged as well.
    bool SaveAll(eSaveOrigin requestFrom);
    /// Without those two checks.
    void SaveAllUserDataOnce(eSaveOrigin requestFrom) { SaveUserDataOnceInternal(eDataType::ALL, requestFrom); }
    /// Writes one container into a file of its own, unless saving is suspended.
    void SaveUserDataInternal(eDataType type);
    void SaveSuspend(bool value) { _isSaveSuspended = value; }
    bool IsSaveSuspended() const { return _isSaveSuspended; }

    // The containers and their main records: null until they are loaded. Whoever holds one is not told when a cloud
    // copy replaces it.

    std::shared_ptr<SUserData> CurUserData() const;
    /// The player's mission level, 0 before the player's record is loaded.
    int MissionLevel() const;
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

    /// The loaded containers.
    OrderedMap<eDataType, std::shared_ptr<ContainerBase>> MpDatas() const;

    // The board adds and removes its records through these, which pick the camp's container and keep the footprint.

    std::shared_ptr<SCampObjectData> AllocCampObjectData(eCampType campType, ObjectSpec& spec);
    void AddCampObjectData(eCampType campType, std::shared_ptr<SCampObjectData> data);
    void RemoveCampObjectData(eCampType campType, std::shared_ptr<SCampObjectData> data);
    std::shared_ptr<CampCellData> AllocCampCellData(eCampType campType);
    void DeallocCampCellData(eCampType campType, std::shared_ptr<CampCellData> data);
    void AddUnlockAreaData(eCampType campType, int unlockAreaID);
    bool IsAreaUnlocked(eCampType campType, int areaID) const;
    /// Null for the creature camp, which saves no creatures.
    std::shared_ptr<SCreatureData> AllocCampCreatureData(eCampType campType, const CreatureSpec& spec);
    void RemoveCampCreatureData(eCampType campType, std::shared_ptr<SCreatureData> data);
    /// Takes a floating object, a relic, or a creature or object of the main camp.
    void AddObj(std::shared_ptr<SerializeDataBase> data);
    /// Likewise, but no relic.
    void RemoveObj(std::shared_ptr<SerializeDataBase> data);
    void ClearEventFloatingObjs();

    // Customer support

    /// The footprint: how many objects and creatures of each design the main camp holds.
    const MPSpecification& Specification() const { return *_specification; }
    /// A ZIP archive of every stored copy, the snapshots of the footprint, the logs and a report on the device.
    std::optional<Bytes> TryGetZipActualSaveFilesByteArray() const;
    std::optional<std::string> TryGetZipActualSaveFilesBase64String() const;
    /// A container's copy in the preferences, in the form of a save file.
    std::optional<Bytes> LoadBytesForCS(std::string_view key) const;
    OrderedMap<std::string, Bytes> GetAllSpecificationJson() const;
    OrderedMap<std::string, Bytes> GetAllSpecificationBytes() const;

    // The server's clock and the player's standing. A time given as a number is in Unix seconds.

    /// 0 is ignored.
    void SetServerTime(double serverTime);
    /// The server's time at the login; 0 before it.
    double ServerTime() const { return _serverTime; }
    /// How far the server's clock was ahead of the device's at the login.
    TimeSpan UtcTimeSpan() const { return _utcTimeSpan; }
    /// Runs on from the login whatever is done to the device's clock. Before a login it is near the year 1.
    DateTime GetServerUtcNow() const;
    double ServeUtcTime() const { return _serveUtcTime; }
    void SetServeUtcTime(double time) { _serveUtcTime = time; }
    /// As "yyyy-MM-dd".
    const std::string& InstallUtcTime() const { return _installUtcTime; }
    void SetInstallUtcTime(std::string date) { _installUtcTime = std::move(date); }
    int VIP() const { return _vip; }
    void SetVip(int vip) { _vip = vip; }
    /// The server has asked for the saved state to be checked.
    bool IsCheck() const { return _isCheck; }
    void SetCheck(bool value = true) { _isCheck = value; }

    // The subscription and the limited-period pack: all zeros until the server reports one.

    void AddSubscriptionInfo(SubscriptionServerInfo data) { RefreshSubscriptionInfo(std::move(data)); }
    void RefreshSubscriptionInfo(SubscriptionServerInfo data);
    /// There is one subscription, whatever the product.
    const SubscriptionServerInfo& GetServerSubscriptionInfo(std::string_view /*pid*/ = {}) const { return _subsInfo; }
    DateTime GetServerSubscriptionStartDate() const;
    DateTime GetServerSubscriptionExpireDate() const;
    void AddPeriodInfo(PeriodServerInfo data) { RefreshPeriodInfo(data); }
    void RefreshPeriodInfo(PeriodServerInfo data);
    const PeriodServerInfo& GetServerPeriodInfo() const { return _periodInfo; }
    DateTime GetServerPeriodStartDate() const;
    DateTime GetServerPeriodExpireDate() const;
    DateTime GetServerPeriodRewardDate() const;

    // Live events. The dates of the event camp are on the device's UTC clock.

    /// Empty until the login.
    const ::EventDataInfo& EventDataInfo() const { return *_eventDataInfo; }
    void SetEventDataInfo(const ::EventDataInfo& data);
    /// Fires after each `SetEventDataInfo`.
    Signal<>& RefreshEventDataSubject() { return _refreshEventDataSubject; }
    /// Works out the current event from the downloaded schedule and the server's time.
    void SetEventConfig();
    void SetEventInfo(const EventInfo& info);
    const EventInfo& GetEventInfo() const { return _eventInfo; }
    int GetEventUID() const { return _eventInfo.id; }
    int GetEventSkinUID() const { return _eventInfo.skin_id; }
    /// An event is scheduled, and its design data is built.
    bool HasEventInfo() const;
    DateTime GetEventStartTime() const;
    DateTime GetEventEndTime() const;
    /// Of the run that the saved event camp belongs to.
    DateTime GetEventLocalDataStartTime() const;
    DateTime GetEventLocalDataEndTime() const;
    /// The time left, for display; empty without an event.
    std::string GetStrEventEndTime() const;
    eEventCheckStatus GetEventPeriodStatus() const;
    /// The event can be joined now: it runs, the device is online and, in the main camp, the creatures are strong
    /// enough. `status` gets the `eEventCheckStatus` bits that say why or why not.
    bool AbleEvent(int& status) const;
    bool AbleEvent() const {
        int status = 0;
        return AbleEvent(status);
    }
    /// The event has not begun on the device's clock.
    bool IsWaitEventTime() const;
    /// From the device's UTC now; negative once passed.
    TimeSpan GetLefttimeUntilEventStart() const;
    TimeSpan GetLeftTimeUntilEventEnd() const;
    /// The saved event camp belongs to a run that is over.
    bool CheckLocalDataEventEnd() const;
    /// It is the week before the event.
    bool IsEventPreJoinPeriod() const;
    /// The event's one-time offer is still open.
    bool IsOTOPurchasable() const;

private:
    friend class LocalLoader;

    void TakeInRepairFile();
    Routine LoadLocalFile();
    void ReportLoadError();
    void CheckAndHandlingBackupUserDataLoadError();
    void CreateInMemory(const ContainerKind& kind);

    /// True when the day's file was written with every container of the mask as it is now.
    bool SaveUserDataOnceInternal(eDataType mask, eSaveOrigin requestFrom);
    /// Gives the Base64 text that it stored, if any.
    std::optional<std::string> SaveToPref(const ContainerKind& kind);
    /// Null when the container could not be written, which is logged.
    std::optional<Bytes> Serialize(const ContainerKind& kind);
    /// Throws `FileError`.
    void WriteDailyFile(const SaveStoreFile& file, eSaveOrigin requestFrom);

    void SaveSpecification() const;
    void LoadLatestSpecification();
    void RebuildSpecification();

    /// Null for the main camp.
    std::shared_ptr<SideCampData> SideCamp(eCampType campType) const;
    DateTime OnDeviceClock(double serverTime) const;

    bool _isFirstPlayUser = false;
    bool _isSaveSuspended = false;
    /// The newest daily file could not be loaded, so the next save starts another and leaves it for support.
    bool _isNewestFileDamaged = false;
    int _readyFlag = 0;
    LocalLoadResult _localLoadResult;
    std::shared_ptr<MPSpecification> _specification;
    /// What a container's last save wrote, for the next to take where nothing changed.
    struct SaveCache {
        /// The bytes of its records, and its compressed form.
        Codec::RecordCache records;
        /// The stored bytes, and the text they were given in the preferences.
        Bytes stored;
        std::string text;
    };
    std::map<eDataType, SaveCache> _saveCaches;

    double _serverTime = 0;
    /// The monotonic clock's reading when `_serverTime` arrived.
    TimeSpan _serverTimeArrival;
    TimeSpan _utcTimeSpan;
    double _serveUtcTime = 0;
    std::string _installUtcTime;
    int _vip = 0;
    bool _isCheck = false;
    SubscriptionServerInfo _subsInfo;
    PeriodServerInfo _periodInfo;
    std::shared_ptr<::EventDataInfo> _eventDataInfo;
    Signal<> _refreshEventDataSubject;
    EventInfo _eventInfo;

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
    ServiceSlot<PlayerRecordFacts>::Binding _playerRecordFactsBinding{*this};
};
