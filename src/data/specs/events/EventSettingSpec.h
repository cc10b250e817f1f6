#pragma once

/// The settings of one event.
class EventSettingSpec {
public:
    // TODO(data/specs)
    int EventLureObjectID() const { return 0; }
};
