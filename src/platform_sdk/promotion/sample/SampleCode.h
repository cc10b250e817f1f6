#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform_sdk/promotion/AdTypes.h"

class Label;

namespace Velmora::CrossPromotion {

struct ErrorInfo;

/// A demonstration of the cross-promotion client for whoever builds it into an app: initialise with a sample key on
/// the test server, load and show each placement, hide the banner and open the debug tool, while a line names each of
/// the client's events as it comes.
class SampleCode final : public Component {
public:
    /// The sample keys are settings, "promotion.sampleIosKey" and "promotion.sampleAndroidKey"; these are their values
    /// when nothing else is set.
    static constexpr char SampleIosKey[] = "Hn5tKw2PqZ8rVx6L";
    static constexpr char SampleAndroidKey[] = "dR7mYs3JkT9bNe4W";

    /// The iPhone's key on an iPhone, the Android one everywhere else.
    static std::string GetSdkKey();

    void OnInitializeClicked();
    void OnLoadInterstitialClicked();
    void OnShowInterstitialClicked();
    void OnLoadBannerClicked();
    void OnShowBannerClicked();
    void OnHideBannerClicked();
    void OnLoadRewardClicked();
    void OnShowRewardClicked();
    void OnDebuggerClicked();

    const std::string& LogText() const { return _logText; }
    bool IsLoadingShown() const;

private:
    void Bind() override;
    void Awake() override;

    void SetLogText(const std::string& message);
    void ShowLoading(bool show);
    /// The log line of an event, and whether it ends the busy indicator.
    void Note(const std::string& message, bool hidesLoading);

    Handle<Label> _log;
    Handle<SceneObject> _loadingUI;
    std::string _logText;
};

}  // namespace Velmora::CrossPromotion
