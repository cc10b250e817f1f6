#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/codec/Json.h"
#include "platform_sdk/analytics/VelmoraAnalyticsManager.h"
#include "platform_sdk/registry/Manager.h"

/// The parameters of every event of that name in a log, in order.
inline std::vector<Json> ParametersOf(const std::vector<Json>& events, std::string_view name) {
    std::vector<Json> found;
    for (const Json& event : events) {
        if (event["name"].AsString() == name) found.push_back(event["parameters"]);
    }
    return found;
}

/// Our own back end's analytics client, whose queue holds what was forwarded to it.
inline const Velmora::Analytics::VelmoraAnalyticsManager& AnalyticsClient() {
    return *static_cast<Velmora::Analytics::VelmoraAnalyticsManager*>(
        Velmora::Manager::Get<Velmora::Analytics::IVelmoraAnalyticsManager>());
}

/// The names of the events that wait in that client's queue, in order.
inline std::vector<std::string> Forwarded() {
    std::vector<std::string> names;
    for (const auto& record : AnalyticsClient().Queue()) names.push_back(record.EventData.EventName);
    return names;
}
