#pragma once

#include <memory>
#include <string>

#include "base/codec/Json.h"
#include "engine/scene/Component.h"
#include "platform_sdk/promotion/Interfaces.h"

class Button;
class Label;

namespace Velmora::CrossPromotion {

class CrossPromotionDataController;
class CrossPromotionResources;
class DebugToolView;

/// The debug tool's own events: its client reports here, never to the game's listeners.
class DebugToolCallbacks final : public ICrossPromotionInternalCallbacks {
public:
    Signal<> Initialized;
    Signal<const ErrorInfo&> InitializeFailed;
    Signal<const AdInfo&> BannerLoaded;
    Signal<const AdErrorInfo&> BannerLoadFailed;
    Signal<const AdInfo&> BannerDisplayFinished;
    Signal<const AdInfo&> BannerDisplayClosed;
    Signal<> BannerFallback;
    Signal<const AdInfo&> InterstitialLoaded;
    Signal<const AdErrorInfo&> InterstitialLoadFailed;
    Signal<const AdInfo&> InterstitialDisplayFinished;
    Signal<const AdInfo&> InterstitialDisplayClosed;
    Signal<> InterstitialFallback;
    Signal<const AdInfo&> RewardLoaded;
    Signal<const AdErrorInfo&> RewardLoadFailed;
    Signal<const AdInfo&> RewardDisplayFinished;
    Signal<const AdInfo&> RewardDisplayClosed;
    Signal<> RewardFallback;

    const Signal<>& OnInitializedEvent() const override { return Initialized; }
    const Signal<const ErrorInfo&>& OnInitializeFailedEvent() const override { return InitializeFailed; }
    const Signal<const AdInfo&>& OnBannerLoadedEvent() const override { return BannerLoaded; }
    const Signal<const AdErrorInfo&>& OnBannerLoadFailedEvent() const override { return BannerLoadFailed; }
    const Signal<const AdInfo&>& OnBannerDisplayFinishedEvent() const override { return BannerDisplayFinished; }
    const Signal<const AdInfo&>& OnBannerDisplayClosedEvent() const override { return BannerDisplayClosed; }
    const Signal<>& OnBannerFallbackEvent() const override { return BannerFallback; }
    const Signal<const AdInfo&>& OnInterstitialLoadedEvent() const override { return InterstitialLoaded; }
    const Signal<const AdErrorInfo&>& OnInterstitialLoadFailedEvent() const override { return InterstitialLoadFailed; }
    const Signal<const AdInfo&>& OnInterstitialDisplayFinishedEvent() const override {
        return InterstitialDisplayFinished;
    }
    const Signal<const AdInfo&>& OnInterstitialDisplayClosedEvent() const override { return InterstitialDisplayClosed; }
    const Signal<>& OnInterstitialFallbackEvent() const override { return InterstitialFallback; }
    const Signal<const AdInfo&>& OnRewardLoadedEvent() const override { return RewardLoaded; }
    const Signal<const AdErrorInfo&>& OnRewardLoadFailedEvent() const override { return RewardLoadFailed; }
    const Signal<const AdInfo&>& OnRewardDisplayFinishedEvent() const override { return RewardDisplayFinished; }
    const Signal<const AdInfo&>& OnRewardDisplayClosedEvent() const override { return RewardDisplayClosed; }
    const Signal<>& OnRewardFallbackEvent() const override { return RewardFallback; }

    /// The five events of one placement.
    struct Placement {
        Signal<const AdInfo&>& loaded;
        Signal<const AdErrorInfo&>& loadFailed;
        Signal<const AdInfo&>& displayFinished;
        Signal<const AdInfo&>& displayClosed;
        Signal<>& fallback;
    };
    Placement For(AdType adType);
};

/// The SDK's version, the operating system and the key in use, masked.
class DebugToolInfoView final : public Component {
public:
    static constexpr char SdkVersion[] = "1.2.0";

    void UpdateUI(const std::string& adKey);

private:
    void Bind() override;

    Handle<Label> _sdkVersion;
    Handle<Label> _osText;
    Handle<Label> _keyText;
};

/// The server that the tool talks to, and the switch to the other one.
class DebugToolEnvironmentView final : public Component {
public:
    void UpdateUI();
    void OnTestUrlButtonClicked();
    void OnLiveUrlButtonClicked();

private:
    void Bind() override;

    Handle<DebugToolView> _view;
    Handle<Label> _urlText;
    Handle<SceneObject> _testButton;
    Handle<SceneObject> _liveButton;
};

/// A page's state line and the record of its latest event.
class DebugToolLogView final : public Component {
public:
    void SetStateText(const std::string& text);
    void SetLogsText(const std::string& text);

private:
    void Bind() override;

    Handle<Label> _stateText;
    Handle<Label> _logsText;
    std::string _logStringBuilder;
};

/// One placement's page: load, show (and for the banner hide), the placement's ratio, and its events as they come.
class DebugToolAdView : public Component {
public:
    virtual void Show();
    virtual void Hide();

    /// The log text of an event: its state, and its record as indented JSON.
    static std::string LogText(const std::string& state, const Json& record);
    static Json ToJson(const AdInfo& adInfo);
    static Json ToJson(const AdErrorInfo& errorInfo);

protected:
    virtual AdType Placement() const = 0;
    /// "Banner", "Interstitial" or "Reward".
    virtual const char* Title() const = 0;

private:
    void Bind() override;
    void Awake() override;

    void SetButtonState(bool isAdLoaded);
    void ShowPlacementRatio();
    void OnLoaded(const AdInfo& adInfo);
    void OnLoadFailed(const AdErrorInfo& errorInfo);
    void OnDisplayFinished(const AdInfo& adInfo);
    void OnDisplayClosed(const AdInfo& adInfo);
    void OnFallback();
    void Report(const std::string& state, const std::string& log);

    Handle<DebugToolView> _debugToolView;
    Handle<SceneObject> _viewObject;
    Handle<DebugToolLogView> _logView;
    Handle<Button> _loadButton;
    Handle<Button> _showButton;
    Handle<Button> _hideButton;
    Handle<Label> _placementValueText;
    bool _isListening = false;
};

class DebugToolBannerView final : public DebugToolAdView {
    AdType Placement() const override { return AdType::Banner; }
    const char* Title() const override { return "Banner"; }
};

class DebugToolInterstitialView final : public DebugToolAdView {
    AdType Placement() const override { return AdType::Interstitial; }
    const char* Title() const override { return "Interstitial"; }
};

class DebugToolRewardView final : public DebugToolAdView {
    AdType Placement() const override { return AdType::Reward; }
    const char* Title() const override { return "Reward"; }
};

/// A button that acts on one placement of the tool's client. Properties: `adType`.
class DebugToolAdAction : public Component {
protected:
    void Configure(const Properties& properties) override;
    void Bind() override;
    virtual void Act(ICrossPromotionController& controller) = 0;

    Handle<DebugToolView> _debugToolView;
    AdType _adType = AdType::None;
};

class DebugToolAdLoadButton final : public DebugToolAdAction {
public:
    void OnLoadButtonClicked();

private:
    void Act(ICrossPromotionController& controller) override { controller.Load(_adType); }
};

class DebugToolAdShowButton final : public DebugToolAdAction {
public:
    void OnShowButtonClicked();

private:
    void Act(ICrossPromotionController& controller) override { controller.Show(_adType); }
};

class DebugToolAdCloseButton final : public DebugToolAdAction {
public:
    void OnCloseButtonClicked();

private:
    void Act(ICrossPromotionController& controller) override { controller.Close(_adType); }
};

/// Opens a page, and is usable only while the tool's client is initialized. Properties: `page`, the page's name.
class DebugToolAdViewShowButton final : public Component {
public:
    void OnOpenView();

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<DebugToolView> _debugToolView;
    Handle<DebugToolAdView> _adView;
    Handle<Button> _button;
    std::string _page;
};

/// The developers' window on the cross-promotion client: a second client of its own, against the test or the live
/// server, that they initialise, load, show and close placement by placement while its events are shown.
class DebugToolView final : public ICrossPromotionDebugView {
public:
    DebugToolView();

    /// Only the first call with both keys counts.
    void Initialize(const std::string& devKey, const std::string& liveKey, bool debugMode) override;
    /// Drops the client, its views and the cached files, and builds a new one against the test or the live server.
    void ResetCrossPromotion(bool debugMode);
    void OnInitializeButtonClicked();
    /// Only hides the tool: it goes on running.
    void OnCloseButtonClicked();

    ICrossPromotionController* Controller() const { return _controller.get(); }
    DebugToolCallbacks& ToolCallbacks() const { return *_toolCallbacks; }
    ICrossPromotionDataController* DataController() const;
    const ICrossPromotionAdPlacementRatioContainer* AdPlacementRatioContainer() const {
        return _adPlacementRatioContainer;
    }
    bool DebugMode() const { return _debugMode; }
    const std::string& CurrentKey() const { return _debugMode ? _devKey : _liveKey; }

private:
    void Bind() override;
    void OnDestroy() override;
    void OnInitialized();
    void OnInitializeFailed(const ErrorInfo& errorInfo);
    void EnablePageButtons(bool enable);
    void DisposeClient();

    Handle<SceneObject> _uiObject;
    Handle<Button> _initializeButton;
    Handle<Label> _initializeStateText;
    Handle<DebugToolInfoView> _infoView;
    Handle<DebugToolEnvironmentView> _environmentView;
    Handle<Button> _openInterstitialViewButton;
    Handle<Button> _openRewardViewButton;
    Handle<Button> _openBannerViewButton;
    std::shared_ptr<DebugToolCallbacks> _toolCallbacks;
    std::shared_ptr<ICrossPromotionController> _controller;
    std::shared_ptr<CrossPromotionDataController> _dataController;
    std::shared_ptr<ICrossPromotionNetworks> _networks;
    std::shared_ptr<CrossPromotionResources> _resources;
    std::shared_ptr<ICrossPromotionAnalytics> _analytics;
    const ICrossPromotionAdPlacementRatioContainer* _adPlacementRatioContainer = nullptr;
    std::string _devKey;
    std::string _liveKey;
    bool _debugMode = true;
};

}  // namespace Velmora::CrossPromotion
