#include "analytics/AppEventManager.h"

// TODO(analytics): the session and the attribution calls.

void AppEventManager::Init() {
    _hasInit = true;
    setLeanplumAppevenName();
}

void AppEventManager::ResetToNewUser() {}

void AppEventManager::DelaydCallReset() {}

bool AppEventManager::IsShowRewardAd() const {
    return false;
}

void AppEventManager::SendMissionClear10(int /*mission*/) {}

void AppEventManager::SendAreaUnlock(int /*area*/) {}

void AppEventManager::SendFirstPurchaseAttribution(std::string_view /*productId*/) {}
