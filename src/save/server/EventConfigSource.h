#pragma once

#include <memory>
#include <string>

#include "core/ServiceSlot.h"

struct EventConfigContainer;

/// The schedule of live events that arrives with the downloaded content.
class EventConfigSource {
public:
    /// The schedule under this key, at once; null when it is unknown or not on this device. `logError` reports that.
    virtual std::shared_ptr<const EventConfigContainer> LoadEventConfig(const std::string& key, bool logError) = 0;

protected:
    ~EventConfigSource() = default;
};
