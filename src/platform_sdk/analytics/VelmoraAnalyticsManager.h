#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/routines/Routine.h"
#include "platform_sdk/analytics/AppEventSend.h"
#include "platform_sdk/analytics/VelmoraAnalyticsConfig.h"
#include "platform_sdk/analytics/VelmoraAnalyticsLocalBackUp.h"
#include "platform_sdk/registry/Service.h"

struct HttpResponse;

namespace Velmora {
class IAssetManager;
class ICoroutineManager;
class IUserInformation;
}  // namespace Velmora

namespace Velmora::Analytics {

/// The client of the maker's own analytics service.
class IVelmoraAnalyticsManager : public Service {
public:
    /// Raises "session_start" when the configuration asks for it.
    virtual void Initialize() = 0;
    /// Apply the configuration of that name from the shipped resources, at once or when it has loaded.
    virtual void LoadConfigImmediately(const std::string& configFileName, Callback<> loadedCallback) = 0;
    virtual void LoadConfig(const std::string& configFileName, Callback<> loadedCallback) = 0;
    /// Queues one event with the ids of this moment. Without a configuration it is lost.
    virtual void LogEvent(const std::string& eventName, std::optional<std::vector<EventParam>> eventParams) = 0;
};

/// Queues events, keeps the queue in a backup file so that nothing is lost when the app ends, and delivers them one at
/// a time, oldest first, each with one PUT. A failed delivery is tried again after a wait that grows by the
/// configuration's retry duration each time, for as long as it takes. Its waits end with it.
class VelmoraAnalyticsManager final : public IVelmoraAnalyticsManager, public Owner {
public:
    static constexpr char RegisteredEventRecordDataKey[] = "velmora_app_event_registered_event";

    VelmoraAnalyticsManager(std::shared_ptr<IAssetManager> assetManager,
                            std::shared_ptr<IVelmoraAnalyticsLocalBackUp> analyticsLocalBackUp,
                            ICoroutineManager& coroutineManager, std::shared_ptr<IUserInformation> userInformation);

    void Initialize() override;
    void LoadConfigImmediately(const std::string& configFileName, Callback<> loadedCallback) override;
    void LoadConfig(const std::string& configFileName, Callback<> loadedCallback) override;
    void LogEvent(const std::string& eventName, std::optional<std::vector<EventParam>> eventParams) override;

    /// Applies a configuration that the caller holds already.
    void SetUpConfig(std::shared_ptr<VelmoraAnalyticsConfig> config);

    const std::vector<AppEventSend>& Queue() const { return _sendDataList; }
    bool IsSending() const { return _isSending; }

private:
    void ApplyConfig(std::shared_ptr<VelmoraAnalyticsConfig> config);
    bool IsConfigUsable() const;
    void RestoreSendEvent();
    /// At least 1.
    int GetHighestEventIndexFromSendDataList() const;
    void LogRegisteredEvent();
    bool LoadRegisteredEventRecordData() const;
    void SaveRegisteredEventRecordData(bool isRecorded);
    void SendEvent(const std::string& eventName, std::optional<std::string> userId, std::optional<std::string> pUserId,
                   std::optional<std::vector<EventParam>> eventParam);
    int GetNetIndex();
    void SendEventData();
    /// One delivery of the record at the head of the queue.
    void SendEventCoroutine(const AppEventSend& sendData);
    void OnDelivered(const AppEventSend& sendData, const HttpResponse& response);
    Routine RetryAfter(float seconds);
    void RemoveDelivered(const AppEventSend& delivered);
    void SaveQueue();

    std::shared_ptr<VelmoraAnalyticsConfig> _config;
    std::shared_ptr<IVelmoraAnalyticsLocalBackUp> _analyticsLocalBackUp;
    std::shared_ptr<IAssetManager> _assetManager;
    std::shared_ptr<IUserInformation> _userInformation;
    std::vector<AppEventSend> _sendDataList;
    /// A delivery or its wait after a failure is under way.
    bool _isSending = false;
    bool _isDelivering = false;
    RoutineHandle _retryWait;
    int _retryCount = 0;
    int _eventIndex = 0;
};

}  // namespace Velmora::Analytics
