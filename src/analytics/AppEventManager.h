#pragma once

#include <vector>

#include "core/SingletonForGameObject.h"

/// Has one method for each app event that the game reports.
class AppEventManager : public SingletonForGameObject<AppEventManager> {
public:
    // TODO(analytics)
    void SendCCDioramaDonatingAppEvent(int /*dioramaID*/, bool /*isFirstDonating*/) {}
    void SendCCDioramaDoneAppEvent(int /*dioramaID*/, int /*clearHours*/) {}
    void SendMiniEventNewVersionSave(int /*currentPoint*/, const std::vector<int>& /*claimedRewards*/) {}
};
