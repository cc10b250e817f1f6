/*
 * Turns logged events into numbered records in a queue and sends them from its front. Applying a
 * configuration restores the saved queue first and then logs the registration event if that is
 * still due. SendEvent appends a record, saves the queue and calls SendEventData, which does
 * nothing while _isSending is set. OnDelivered then either removes the record and starts the next
 * one, or leaves _isSending set and starts RetryAfter, which clears it and tries again. Initialize
 * and LogEvent queue nothing until a usable configuration has been applied.
 */
#include "platform_sdk/analytics/VelmoraAnalyticsManager.h"

#include <algorithm>
#include <climits>

#include "base/Ambient.h"
#include "base/codec/Codec.h"
#include "core/resources/ShippedResources.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/http/HttpClient.h"
#include "platform_sdk/analytics/AppEventConst.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/services/ResourcesAssetManager.h"
#include "platform_sdk/util/CoroutineManager.h"
#include "platform_sdk/util/Log.h"
#include "platform_sdk/util/WebRequestUtil.h"

namespace Velmora::Analytics {
namespace {

constexpr char ConfigNotLoadedOnInitialize[] =
    "[VelmoraAnalyticsManager.Initialize] Config file is not loaded properly.";
constexpr char ConfigNotLoadedOnLogEvent[] = "[VelmoraAnalyticsManager.LogEvent] Config file is not loaded properly.";

}  // namespace

VelmoraAnalyticsManager::VelmoraAnalyticsManager(std::shared_ptr<IAssetManager> assetManager,
                                                 std::shared_ptr<IVelmoraAnalyticsLocalBackUp> analyticsLocalBackUp,
                                                 ICoroutineManager& /*coroutineManager*/,
                                                 std::shared_ptr<IUserInformation> userInformation)
    : _analyticsLocalBackUp(std::move(analyticsLocalBackUp)),
      _assetManager(std::move(assetManager)),
      _userInformation(std::move(userInformation)) {}

// The configuration.

void VelmoraAnalyticsManager::LoadConfig(const std::string& configFileName, Callback<> loadedCallback) {
    // Keeps its own copy of loadedCallback for when the asset arrives; the configuration is in
    // place before the callback runs.
    const auto apply = [this, loadedCallback](std::shared_ptr<VelmoraAnalyticsConfig> config) {
        ApplyConfig(std::move(config));
        loadedCallback();
    };
    _assetManager->LoadAsset<VelmoraAnalyticsConfig>(configFileName, {}, {this, apply});
}

void VelmoraAnalyticsManager::LoadConfigImmediately(const std::string& configFileName, Callback<> loadedCallback) {
    // Stays null when the file cannot be read or parsed. The callback gets no sign of that, so its
    // call does not prove that a configuration was loaded.
    std::shared_ptr<VelmoraAnalyticsConfig> config;
    try {
        config = std::make_shared<VelmoraAnalyticsConfig>(
            Codec::FromJsonText<VelmoraAnalyticsConfig>(Files::ReadText(ShippedResources::PathOf(configFileName))));
    } catch (const std::exception& error) {
        Log::Error(error);
    }
    ApplyConfig(std::move(config));
    loadedCallback();
}

void VelmoraAnalyticsManager::SetUpConfig(std::shared_ptr<VelmoraAnalyticsConfig> config) {
    ApplyConfig(std::move(config));
}

void VelmoraAnalyticsManager::ApplyConfig(std::shared_ptr<VelmoraAnalyticsConfig> config) {
    _config = std::move(config);
    // Every start of the game applies it again. A delivery under way goes on: sending its record a second time would
    // let the second success take away a record that was never sent.
    if (!_isDelivering && !_retryWait.IsRunning()) _isSending = false;
    RestoreSendEvent();
    LogRegisteredEvent();
}

// Both values go through the settings, so a key set there makes a configuration usable even when
// its own key field is empty.
bool VelmoraAnalyticsManager::IsConfigUsable() const {
    return _config && !_config->URL().empty() && !_config->APIKey().empty();
}

void VelmoraAnalyticsManager::RestoreSendEvent() {
    std::optional<std::vector<AppEventSend>> restored;
    try {
        restored = _analyticsLocalBackUp->LoadRestoreData();
    } catch (const std::exception& error) {
        // The records in a damaged file are lost either way; the next save replaces it.
        Log::Error("[VelmoraAnalyticsManager.RestoreSendEvent] The backup of the queue cannot be read: {}",
                   error.what());
        _sendDataList.clear();
        return;
    }
    if (!restored || restored->empty()) return;

    _sendDataList = std::move(*restored);
    // Numbering goes on above the restored records: with indexes 4, 9 and 7 the next event gets
    // 10, so RemoveDelivered can tell new records from old.
    _eventIndex = GetHighestEventIndexFromSendDataList();
    SendEventData();
}

int VelmoraAnalyticsManager::GetHighestEventIndexFromSendDataList() const {
    int highest = 1;
    for (const AppEventSend& record : _sendDataList) highest = std::max(highest, record.Index);
    return highest;
}

void VelmoraAnalyticsManager::LogRegisteredEvent() {
    if (!IsConfigUsable()) return Log::Error(ConfigNotLoadedOnInitialize);
    if (!_config->SendRegisteredEvent() || LoadRegisteredEventRecordData()) return;

    // Marked when it is queued: the backup carries it to a later start until it is delivered.
    SendEvent(AppEventConst::Register, std::nullopt, Ambient<Device>::Get().id, std::vector<EventParam>{});
    // Set only after the event is queued: an app that ends between the two steps logs the
    // registration again at a later start instead of losing it.
    SaveRegisteredEventRecordData(true);
}

// Either mark is enough: the stored preference, or the configuration's flag, which the shipped
// resource can set too. Needs a configuration, which LogRegisteredEvent checks first.
bool VelmoraAnalyticsManager::LoadRegisteredEventRecordData() const {
    return Ambient<PreferenceStore>::Get().GetInt(RegisteredEventRecordDataKey, 0) == 1 ||
           _config->CheckRegisteredEvent;
}

void VelmoraAnalyticsManager::SaveRegisteredEventRecordData(bool isRecorded) {
    _config->CheckRegisteredEvent = isRecorded;
    PreferenceStore& preferences = Ambient<PreferenceStore>::Get();
    preferences.SetInt(RegisteredEventRecordDataKey, isRecorded ? 1 : 0);
    preferences.Flush();
}

// Events.

void VelmoraAnalyticsManager::Initialize() {
    if (!IsConfigUsable()) return Log::Error(ConfigNotLoadedOnInitialize);
    // Without a user id the event is skipped, unless the configuration says to ignore that.
    if (_config->SendSessionStartEvent() &&
        (_config->IgnoreUserIdForSessionStartEvent() || _userInformation->IsUserIdValid())) {
        LogEvent(AppEventConst::SessionStart, std::nullopt);
    }
}

void VelmoraAnalyticsManager::LogEvent(const std::string& eventName,
                                       std::optional<std::vector<EventParam>> eventParams) {
    if (!IsConfigUsable()) return Log::Error(ConfigNotLoadedOnLogEvent);
    // The record gets its own copies of the ids, so a change of user before delivery does not
    // alter events already queued.
    SendEvent(eventName, _userInformation->UserId(), _userInformation->PUserId(), std::move(eventParams));
}

void VelmoraAnalyticsManager::SendEvent(const std::string& eventName, std::optional<std::string> userId,
                                        std::optional<std::string> pUserId,
                                        std::optional<std::vector<EventParam>> eventParam) {
    if (eventName.empty()) return Log::Error("[VelmoraAnalyticsManager.SendEvent] EventName is Empty!");
    if (!_config || _config->APIKey().empty()) {
        return Log::Error("[VelmoraAnalyticsManager.SendEvent] Config is Null or ApiKey is Empty!");
    }
    _sendDataList.emplace_back(GetNetIndex(), std::move(userId), std::move(pUserId), eventName, std::move(eventParam));
    SaveQueue();
    SendEventData();
}

int VelmoraAnalyticsManager::GetNetIndex() {
    // Going from INT_MAX to 1 avoids signed overflow; from the initial 0 the first index is 1.
    _eventIndex = _eventIndex == INT_MAX ? 1 : _eventIndex + 1;
    return _eventIndex;
}

// Delivery.

void VelmoraAnalyticsManager::SendEventData() {
    // _isSending covers both a request and the wait after a failure, so a new event cannot
    // overtake the head of the queue.
    if (_isSending || _sendDataList.empty()) return;
    SendEventCoroutine(_sendDataList.front());
}

void VelmoraAnalyticsManager::SendEventCoroutine(const AppEventSend& sendData) {
    _isSending = true;
    _isDelivering = true;
    HttpRequest request{.method = HttpMethod::Put,
                        .url = _config->URL(),
                        .headers = {{"Content-Type", "application/json"}, {"x-api-key", _config->APIKey()}},
                        .body = sendData.ToByteEventParams()};
    // Captures a copy of the record: sendData refers to the first element of the queue, which a
    // later append may move or a restore may replace before the response comes.
    const auto onDone = [this, sendData](const HttpResponse& response) { OnDelivered(sendData, response); };
    Ambient<HttpClient>::Get().Send(std::move(request), {this, onDone});
}

void VelmoraAnalyticsManager::OnDelivered(const AppEventSend& sendData, const HttpResponse& response) {
    _isDelivering = false;
    if (WebRequestUtil::IsWebRequestSuccess(response)) {
        _retryCount = 0;
        _isSending = false;
        RemoveDelivered(sendData);
        SendEventData();
    } else {
        ++_retryCount;
        // The wait grows linearly: with a retry duration of 5 it is 5, 10, then 15 seconds. A
        // success resets the count.
        const float wait = _config->RetryDuration() * static_cast<float>(_retryCount);
        // Events logged during the wait are queued and saved, not sent.
        _retryWait = StartRoutine(this, RetryAfter(wait));
    }
    // After a success this takes the record out of the file. If the app ends before that, the
    // record is restored and sent again at the next start.
    SaveQueue();
}

Routine VelmoraAnalyticsManager::RetryAfter(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
    _isSending = false;
    SendEventData();
}

void VelmoraAnalyticsManager::RemoveDelivered(const AppEventSend& delivered) {
    const auto isDelivered = [&](const AppEventSend& record) {
        // The name is compared too, because an index can recur after the wrap to 1.
        return record.Index == delivered.Index && record.EventData.EventName == delivered.EventData.EventName;
    };
    // Searches instead of erasing the head, since RestoreSendEvent may have replaced or cleared
    // the queue while the request was out. No match removes nothing.
    if (const auto found = std::ranges::find_if(_sendDataList, isDelivered); found != _sendDataList.end()) {
        _sendDataList.erase(found);
    }
}

void VelmoraAnalyticsManager::SaveQueue() {
    // The queue in memory stays right; the file catches up with the next change.
    try {
        _analyticsLocalBackUp->SaveRestoreFile(_sendDataList);
    } catch (const std::exception& error) {
        Log::Error(error);
    }
}

}  // namespace Velmora::Analytics
