#pragma once

#include "base/Callback.h"
#include "core/SingletonForGameObject.h"
#include "platform_sdk/ads/AdScenario.h"

struct AdError;
struct AdInfo;

/// The game's one channel for rewarded videos. It keeps a video loaded, shows it on request, and tells the caller how
/// that ended. It lives through restarts.
class GoogleMobileAdsManager : public SingletonForGameObject<GoogleMobileAdsManager> {
public:
    /// Called at every start of the lobby; after the first, it only renews the user's id.
    void Initialize();

    /// A request ends in one of `onComplete` (the reward is earned), `onCancel` (closed early) and `onFail`. A reward
    /// that arrives only after the video has closed still runs `onComplete`, after `onCancel`.
    void ShowRewardAds(E_ADMobRewardScenario scenario, Callback<> onStart, Callback<> onComplete, Callback<> onCancel,
                       Callback<E_ADMobFailureCause> onFail);

private:
    /// The callbacks of the last request that found a video ready.
    struct Request {
        Callback<> onStart;
        Callback<> onComplete;
        Callback<> onCancel;
        Callback<E_ADMobFailureCause> onFail;
    };

    void CorvantaAwake() override;

    void OnSdkInitializedEvent();
    void InitializeRewardedAd();
    void InitializeCallback();
    void LoadRewardedAdWithDelay(float delay);
    Routine LoadRewardedAd(float delay);

    void OnRewardedAdLoadedEvent(const AdInfo& ad);
    void OnRewardedAdLoadFailedEvent(const AdError& error);
    void OnRewardedAdDisplayedEvent(const AdInfo& ad);
    void OnRewardedAdFailedToDisplayEvent(const AdError& error);
    void OnRewardedAdClickedEvent(const AdInfo& ad);
    void OnRewardedAdHiddenEvent(const AdInfo& ad);
    void OnRewardedAdReceivedRewardEvent(const AdInfo& ad);
    void OnRewardedAdRevenuePaidEvent(const AdInfo& ad);
    void OnAdRevenuePaidEvent(const AdInfo& ad);

    Request _request;
    E_ADMobRewardScenario _currentAdScenario{};
    int _retryAttempt = 0;
    bool _nowLoading = false;
    bool _isSdkStarted = false;
};
