/*
 * Holds the registered services in a list keyed by their type. Calls without a type argument go
 * through the whole list, while the template calls of the interface reach one entry through Find.
 */
#include "platform_sdk/analytics/AnalyticsManager.h"

#include <algorithm>
#include <stdexcept>

namespace Velmora::Analytics {

void AnalyticsManager::RegisterService(std::shared_ptr<IAnalyticsService> service) {
    if (!service) throw std::invalid_argument("Value cannot be null. (Parameter 'service')");
    const IAnalyticsService& registered = *service;
    // Taken through a reference, typeid gives the class of the object itself rather than the
    // interface, so each implementation gets its own key.
    const std::type_index type = typeid(registered);
    if (Find(type)) throw std::invalid_argument("An item with the same key has already been added.");
    _serviceTable.emplace_back(type, std::move(service));
}

void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsArgs& args) {
    // A copy, so that a service that registers another while it logs does not pull the list from under the loop.
    const auto services = _serviceTable;
    for (const auto& [type, service] : services) service->LogEvent(eventName, args);
}

void AnalyticsManager::LogIAPEvent(const std::string& eventName, const AnalyticsArgs& args, const std::any& product,
                                   bool isRestored) {
    const auto services = _serviceTable;
    for (const auto& [type, service] : services) service->LogIAPEvent(eventName, args, product, isRestored);
}

// The match is on the exact class: asking for a base class of a registered service finds nothing.
IAnalyticsService* AnalyticsManager::Find(std::type_index type) const {
    const auto found = std::ranges::find(_serviceTable, type, &decltype(_serviceTable)::value_type::first);
    return found == _serviceTable.end() ? nullptr : found->second.get();
}

}  // namespace Velmora::Analytics
