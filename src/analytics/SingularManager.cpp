/*
 * One random id per Init goes out both as a global property and inside each ping, so the pings of
 * one run can be grouped.
 */
#include "analytics/SingularManager.h"

#include "base/Ambient.h"
#include "base/Random.h"
#include "platform/services/EventServices.h"

namespace {

constexpr char SessionIdKey[] = "session_id";

}  // namespace

void SingularManager::Init() {
    _guid = Random::Uuid();
    AttributionService& attribution = Ambient<AttributionService>::Get();
    attribution.SetGlobalProperty(SessionIdKey, _guid, false);
    attribution.Initialize();
    Mono().StartRoutine(Ping());
}

void SingularManager::SendPing() {
    Ambient<AttributionService>::Get().LogEvent("ping", {{SessionIdKey, _guid}});
}

Routine SingularManager::Ping() {
    SendPing();
    float elapsed = 0;
    while (true) {
        // `elapsed` adds up the requested waits: eight of 15 seconds bring it to 120, and from
        // then on each wait is 120.
        const float wait = elapsed < EarlyPingDuration ? EarlyPingInterval : LatePingInterval;
        co_await Seconds(wait);
        elapsed += wait;
        SendPing();
    }
}
