#pragma once

#include <string>

#include "base/EnumNames.h"
#include "base/Signal.h"
#include "engine/scene/Component.h"

struct HttpResponse;

/// `Error` is a probe that failed, and `Mismatch` one that something else answered, such as a hotel's login page.
NAMED_ENUM(NetStatus, Offline, PendingVerification, Error, Mismatch, NetVerified);

/// Finds out whether the game server can be reached, by asking it for a known text every now and then.
class ReachabilityVerifier : public Component {
public:
    NetStatus Status() const { return _status; }
    /// Why the last probe failed.
    const std::string& LastError() const { return _lastError; }
    /// Has the next frame probe, however recent the last probe is.
    void ForceReverification();

    Signal<NetStatus> StatusChanged;

private:
    void Awake() override;
    void Update() override;

    void Probe();
    void OnProbeEnded(const HttpResponse& response);
    void SetStatus(NetStatus status);

    NetStatus _status = NetStatus::Offline;
    std::string _lastError;
    /// In real seconds since the start; infinite while a probe is under way.
    double _nextProbeAt = 0;
    Owner _probe;
};
