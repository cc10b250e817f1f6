#pragma once

#include "base/EnumNames.h"
#include "engine/routines/Routine.h"
#include "platform/ads/AdMediation.h"

NAMED_ENUM(AdFailure, None, Load, Display);

/// The desktop has no advertising network, so this plays the template "TestAdvertisement" for every video.
class StandInAdMediation : public AdMediation, public Owner {
public:
    /// Makes every later load, or every later showing, fail.
    void SetFailure(AdFailure failure) { _failure = failure; }

    void SetSdkKey(std::string_view) override {}
    void SetVerboseLogging(bool isVerbose) override { _isVerbose = isVerbose; }
    void SetUserId(std::string_view) override {}
    void Initialize() override { OnInitialized.Emit(); }
    /// Tells in the log that its one network is the test screen, and whether an advertisement waits.
    void ShowMediationDebugger() override;
    void SetMuted(bool) override {}

    void LoadRewarded(std::string_view unit) override;
    bool IsRewardedReady(std::string_view) const override { return _isLoaded; }
    void ShowRewarded(std::string_view unit) override;

private:
    Routine Load();
    Routine Show();

    AdFailure _failure = AdFailure::None;
    bool _isLoaded = false;
    bool _isVerbose = false;
};
