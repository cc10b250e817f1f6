/*
 * Replaces saved game state in three ways: one container made anew, the containers cleared in
 * place, or a cloud copy put in their stead. Each path finishes its changes in memory before it
 * writes, so the save holds the final state. A reset made for the cloud leaves the full save out,
 * and a new container stays in memory while saving is suspended. The cloud path lifts that
 * suspension itself, because its last step is a full save.
 */
#include "base/Ambient.h"
#include "base/codec/Codec.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/services/FirebaseWrapper.h"
#include "platform/PreferenceStore.h"
#include "save/DataManager.h"
#include "save/RecordAnalytics.h"
#include "save/containers/MPCloudDataContainer.h"
#include "save/logs/MPSpecification.h"
#include "save/storage/ContainerKind.h"

namespace {

// A zero in the local record means the value is unset and proves nothing. Local UID 5 against 7 in
// the copy is another run even when the start times agree, while a local record with both fields
// zero matches every copy.
bool IsOfAnotherRun(const SEventData& local, const SEventData& copy) {
    return (local.EventUID != 0 && local.EventUID != copy.EventUID) ||
           (local.EventStartTime != 0 && local.EventStartTime != copy.EventStartTime);
}

void RestorePreferences(const MPCloudDataInfo& info) {
    using namespace PlayerPrefsManager;
    // Text that does not parse as a whole number is stored as 0, replacing what the preference
    // held.
    const auto toInt = [](std::string_view text) { return Text::TryParse<int>(text).value_or(0); };

    SetString(MISSION_BOOSTER_TIME, info.MissionBoosterTime);
    SetString(NEXT_MISSION_OPEN_TIME_KEY, info.NextMissionOpenTimeKey);
    SetString(REVIEW_STEP, info.ReviewStep);
    SetString(REVIEW_LATER_TIME, info.ReviewLaterTime);
    SetString(PlayerPrefsManager::REVIEW_STATE, info.ReivewState);
    SetInt(IS_SHOW_REWARD_AD, toInt(info.IsShowRewardAd));
    SetInt(SHOW_REWARD_AD_COUNT, toInt(info.ShowRewardAdCount));

    PreferenceStore& unprefixed = Ambient<PreferenceStore>::Get();
    unprefixed.SetInt("TOTAL_PURCHASE_COUNT", toInt(info.TotalPurchaseCount));
    // A decimal comma becomes a point before parsing, so "12,5" is read as 12.5.
    const std::string dollars = Text::Replace(info.TotalSpentDollar, ",", ".");
    unprefixed.SetFloat("TOTAL_SPENT_DOLLAR", Text::TryParse<float>(dollars).value_or(0));
}

}  // namespace

void DataManager::CreateUserData(eDataType type) {
    const ContainerKind* kind = ContainerKind::Find(type);
    if (!kind) return SRLog::LogErrorFormat("[ CreateUserData ]Not Impl eDataType : {}", type);
    CreateInMemory(*kind);
    if (!_isSaveSuspended) SaveToPref(*kind);
}

void DataManager::CreateInMemory(const ContainerKind& kind) {
    // The container goes in first, because the branches below reach it through _campData and
    // _userData.
    kind.operations.set(*this, kind.operations.make());
    if (kind.type == eDataType::MAIN_CAMP) _campData->SetNewUserData();
    if (kind.type == eDataType::USER) {
        _userData->Data->SetNewUserData();
        if (RecordAnalytics* analytics = ServiceSlot<RecordAnalytics>::Get())
            analytics->NewPlayerDiamonds(_userData->Data->Diamond);
    }
}

void DataManager::ResetAll(bool forCloud) {
    try {
        _isFirstPlayUser = true;
        PlayerPrefsManager::SetInt(KEY_FIRSTPLAY_VERIFYER, 1);
        if (RecordAnalytics* analytics = ServiceSlot<RecordAnalytics>::Get()) analytics->NewPlayerReset();
        _specification->Clear();
        // While this key exists, LoadLatestSpecification passes over the daily snapshots and
        // rebuilds from the containers.
        PlayerPrefsManager::SetString(PlayerPrefsManager::SPECIFICATION, Codec::ToJsonText(*_specification));
        for (const auto& [type, container] : MpDatas()) container->Clear();
        if (!forCloud) SaveAll(eSaveOrigin::RESET_FROM_DEV);
    } catch (const std::exception& error) {
        SRLog::LogException(error);
    }
}

void DataManager::ApplyServerData(const MPCloudDataContainer& data) {
    FirebaseWrapper::Log("ApplyServerData Start");
    _localLoadResult.Clear();
    // SaveAll returns at once while this flag is set, so it must be lowered before the save at the
    // end.
    _isSaveSuspended = false;

    // Read before _userEventData is replaced. When the two runs differ, neither record is kept and
    // the player gets an empty event camp; without a local record the cloud's is taken.
    const auto localEvent = CurUserEventData();
    const bool isEventStale = localEvent && IsOfAnotherRun(*localEvent, *data.UserEventData->Data);
    _userEventData = isEventStale ? std::make_shared<MPEventCamp>() : data.UserEventData;
    _userData = data.UserData->Clone();
    _campData = data.CampData;
    _campObjectData = data.CampObjectData;
    _creatureData = data.CreatureData;
    _floatingData = data.FloatingObjDatas;
    _userBehaviourData = data.UserBehaviourData;
    _keyValuePair = data.KeyValuePairData;
    _userExperienceData = data.UserExperienceData;
    _inappPurchaseData = data.InAppPurchaseData;
    _rewardData = data.RewardData;
    _systemContentsUserData = data.SystemContentsUserData;
    _subCreatureCampData = data.SubCreatureCampData;
    RestorePreferences(*data.DataInfo);
    // Needs the new camp objects and creatures in place, as it collects their ids, and must
    // precede SaveAll, which stores the result as today's snapshot.
    RebuildSpecification();

    FirebaseWrapper::Log("ApplyServerData Finish");
    SaveAll(eSaveOrigin::CLOUD_DATA_LOAD);
}
