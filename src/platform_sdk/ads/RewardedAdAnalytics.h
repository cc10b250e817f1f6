#pragma once

#include <string_view>

#include "platform_sdk/ads/AdScenario.h"

/// What analytics hears from the rewarded videos, at the moment it happens; with no analytics serving, nothing is told.
class RewardedAdAnalytics {
public:
    /// A place has asked for a video, whether or not one is ready.
    virtual void AdRequested(E_ADMobRewardScenario scenario) = 0;
    /// A video is about to show: the player's last action, for the engagement report.
    virtual void AdShowing() = 0;
    /// The player has earned the reward of the video that this place asked for.
    virtual void AdRewarded(E_ADMobRewardScenario scenario) = 0;
    /// An ad has paid this much, in US dollars, through this network.
    virtual void AdRevenuePaid(std::string_view networkName, double revenue) = 0;

protected:
    ~RewardedAdAnalytics() = default;
};
