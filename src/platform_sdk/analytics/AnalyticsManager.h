#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Velmora::Analytics {

/// The parameters of an event, by name.
using AnalyticsArgs = std::map<std::string, std::any>;

/// One analytics service behind the hub.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsArgs& args) = 0;
    /// `product` is the store's record of what was bought, handed on as it came.
    virtual void LogIAPEvent(const std::string& eventName, const AnalyticsArgs& args, const std::any& product,
                             bool isRestored) = 0;
};

/// Fans analytics calls out to the services registered with it, each under its own type, or to one of them.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    /// Throws for a second service of the same type; the first stays.
    virtual void RegisterService(std::shared_ptr<IAnalyticsService> service) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsArgs& args) = 0;
    virtual void LogIAPEvent(const std::string& eventName, const AnalyticsArgs& args, const std::any& product,
                             bool isRestored) = 0;

    /// Each service is initialised on its own; there is no call for all of them.
    template <typename T>
    void Initialize() {
        if (IAnalyticsService* service = Find(typeid(T))) service->Initialize();
    }

    template <typename T>
    void LogEvent(const std::string& eventName, const AnalyticsArgs& args) {
        if (IAnalyticsService* service = Find(typeid(T))) service->LogEvent(eventName, args);
    }

    template <typename T>
    void LogIAPEvent(const std::string& eventName, const AnalyticsArgs& args, const std::any& product,
                     bool isRestored) {
        if (IAnalyticsService* service = Find(typeid(T))) service->LogIAPEvent(eventName, args, product, isRestored);
    }

protected:
    virtual IAnalyticsService* Find(std::type_index type) const = 0;
};

/// The hub. Services are called in the order in which they were registered; one that throws ends the round, and the
/// services after it hear nothing.
class AnalyticsManager final : public IAnalyticsManager {
public:
    void RegisterService(std::shared_ptr<IAnalyticsService> service) override;
    void LogEvent(const std::string& eventName, const AnalyticsArgs& args) override;
    void LogIAPEvent(const std::string& eventName, const AnalyticsArgs& args, const std::any& product,
                     bool isRestored) override;

    using IAnalyticsManager::Initialize;
    using IAnalyticsManager::LogEvent;
    using IAnalyticsManager::LogIAPEvent;

private:
    IAnalyticsService* Find(std::type_index type) const override;

    std::vector<std::pair<std::type_index, std::shared_ptr<IAnalyticsService>>> _serviceTable;
};

}  // namespace Velmora::Analytics
