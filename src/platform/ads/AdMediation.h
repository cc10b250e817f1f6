#pragma once

#include <string>
#include <string_view>

#include "base/Signal.h"

/// Which advertisement a notification is about.
struct AdInfo {
    std::string networkName;
    /// In US dollars.
    double revenue = 0;
};

struct AdError {
    std::string code;
    std::string message;
    std::string loadFailureInfo;
};

/// The service that finds and plays advertisements; installed through `Ambient`. It notifies on the main loop.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// The account's key with the network. It is a secret: never log it.
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetVerboseLogging(bool isVerbose) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void Initialize() = 0;
    /// Lets a developer see which networks answer.
    virtual void ShowMediationDebugger() = 0;
    virtual void SetMuted(bool isMuted) = 0;

    /// Answers later, with `OnLoaded` or `OnLoadFailed`.
    virtual void LoadRewarded(std::string_view unit) = 0;
    virtual bool IsRewardedReady(std::string_view unit) const = 0;
    /// Answers with `OnDisplayFailed`, or with `OnDisplayed` and at last `OnHidden`. A reward that was earned may come
    /// before or after that.
    virtual void ShowRewarded(std::string_view unit) = 0;

    Signal<> OnInitialized;

    Signal<const AdInfo&> OnLoaded;
    Signal<const AdError&> OnLoadFailed;
    Signal<const AdInfo&> OnDisplayed;
    Signal<const AdError&> OnDisplayFailed;
    Signal<const AdInfo&> OnClicked;
    Signal<const AdInfo&> OnRevenuePaid;
    Signal<const AdInfo&> OnHidden;
    Signal<const AdInfo&> OnRewardReceived;

    /// Revenue from banners and interstitials.
    Signal<const AdInfo&> OnOtherRevenuePaid;
};
