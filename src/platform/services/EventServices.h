#pragma once

#include <string_view>

#include "base/Callback.h"
#include "base/codec/Json.h"

// The outside services that take events, each installed through `Ambient`. A callback given to one runs on the main
// loop, perhaps before the call returns.

/// Something that takes named events with ordered parameters.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void LogEvent(std::string_view name, Json::Object parameters = {}) = 0;
};

/// Measures how the game is played.
class AnalyticsService : public EventSink {
public:
    /// Answers whether the service can run on this device.
    virtual void CheckDependencies(Callback<bool> onChecked) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
};

/// Tells which campaign brought a player.
class AttributionService : public EventSink {
public:
    virtual void Initialize() = 0;
    /// A value that goes with every later event.
    virtual void SetGlobalProperty(std::string_view key, std::string_view value, bool overrideExisting) = 0;
};

/// The social platform's client.
class SocialService : public EventSink {
public:
    virtual bool IsInitialized() const = 0;
    /// `onDone` runs whether or not it worked.
    virtual void Initialize(Callback<> onDone) = 0;
    virtual void ReportActivation() = 0;
};

/// Drives messages to players from what they do.
class MarketingService : public EventSink {};
