#pragma once

#include "base/Callback.h"

/// Asks the player whether advertisers may follow them across apps; installed through `Ambient`.
class TrackingPermission {
public:
    virtual ~TrackingPermission() = default;
    virtual void Request(Callback<bool> onAnswered) = 0;
};

/// The form for a platform with no such prompt: the answer is no, at once.
class NoTrackingPermission : public TrackingPermission {
public:
    void Request(Callback<bool> onAnswered) override { onAnswered(false); }
};
