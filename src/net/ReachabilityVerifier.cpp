/*
 * Probes the game server over HTTP and turns each result into a status. `Update` drives it: a lost
 * network shows at once, and otherwise a probe starts when `_nextProbeAt` has passed, whose end
 * sets the time of the next.
 */
#include "net/ReachabilityVerifier.h"

#include <limits>

#include "base/Ambient.h"
#include "core/config/GameConfig.h"
#include "engine/scene/Time.h"
#include "net/packets/Probe.h"
#include "platform/http/HttpClient.h"

namespace {

constexpr double ProbeTimeoutSeconds = 5;
constexpr double SecondsBetweenProbesOnline = 30;
// Counted from the end of a probe: one that times out after 5 seconds is followed by the next 4
// seconds later, so 9 seconds lie between starts.
constexpr double SecondsBetweenProbesInTrouble = 4;

bool HasNetwork() {
    return Ambient<HttpClient>::Get().HasNetwork();
}

}  // namespace

void ReachabilityVerifier::Awake() {
    _status = HasNetwork() ? NetStatus::PendingVerification : NetStatus::Offline;
}

void ReachabilityVerifier::Update() {
    if (!HasNetwork()) {
        // Drops the probe under way, whose late answer could replace `Offline`, and makes a new
        // one due as soon as the network returns.
        ForceReverification();
        SetStatus(NetStatus::Offline);
    } else if (Time::RealNow() >= _nextProbeAt) {
        Probe();
    }
}

void ReachabilityVerifier::ForceReverification() {
    _probe.RenewLife();
    _nextProbeAt = 0;
}

void ReachabilityVerifier::Probe() {
    // Keeps `Update` from starting a second probe before this one ends.
    _nextProbeAt = std::numeric_limits<double>::infinity();
    Ambient<HttpClient>::Get().Send(
        {.url = GameConfig::GAME_SERVER_URL() + Probe::Path, .timeout = TimeSpan::FromSeconds(ProbeTimeoutSeconds)},
        {_probe, [this](const HttpResponse& response) { OnProbeEnded(response); }});
    // A routine probe leaves the last finding in force, or online features would blink off with each one.
    if (_status == NetStatus::Offline) SetStatus(NetStatus::PendingVerification);
}

void ReachabilityVerifier::OnProbeEnded(const HttpResponse& response) {
    const bool isVerified = response.IsSuccess() && response.body == Probe::Answer;
    _nextProbeAt = Time::RealNow() + (isVerified ? SecondsBetweenProbesOnline : SecondsBetweenProbesInTrouble);
    if (response.outcome == HttpOutcome::Finished) {
        SetStatus(isVerified ? NetStatus::NetVerified : NetStatus::Mismatch);
    } else {
        _lastError = response.error;
        SetStatus(NetStatus::Error);
    }
}

void ReachabilityVerifier::SetStatus(NetStatus status) {
    if (std::exchange(_status, status) != status) StatusChanged.Emit(status);
}
