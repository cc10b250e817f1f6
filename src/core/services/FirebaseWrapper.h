#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"

/// The game's one way into the crash-reporting, analytics and remote-configuration service.
namespace FirebaseWrapper {

/// Starts the service and asks for the remote configuration, which sets three switches of `GameConst`.
void Initialize();
/// Whether the service has reported itself available. Until then, analytics events are dropped.
bool CheckInit();

/// Leaves a breadcrumb for the next crash report.
void Log(std::string_view message);
/// Reports an error that the game has survived.
void LogException(const std::exception& error);
void SetCustomKey(std::string_view key, std::string_view value);
void SetUserId(std::string_view id);

void AnalyticsLog(std::string_view name, const OrderedMap<std::string, std::string>& parameters = {});

}  // namespace FirebaseWrapper
