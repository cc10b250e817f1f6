#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/WidgetComponent.h"
#include "platform_sdk/promotion/Interfaces.h"

class Image;

namespace Velmora::CrossPromotion {

class CrossPromotionBannerUI;
class CrossPromotionFullScreenImage;
class CrossPromotionFullScreenVideo;
class CrossPromotionVideoPlayer;
class ICrossPromotionFullScreenResourceUI;

/// A bar or ring that fills from 0 to 1.
class CrossPromotionGaugeUI final : public Component {
public:
    void EnableUI(bool enable);
    void UpdateGauge(float gauge);
    float Gauge() const;

private:
    void Bind() override;

    Handle<Image> _gaugeImage;
};

/// Switches the video's sound on and off, and shows which it is.
class CrossPromotionSoundButton final : public Component {
public:
    void SetVideoPlayer(Handle<CrossPromotionVideoPlayer> videoPlayer) { _videoPlayer = std::move(videoPlayer); }
    void EnableUI(bool enable);
    void SetMute(bool mute);
    void ToggleSound();

private:
    void Bind() override;

    Handle<SceneObject> _soundOnObject;
    Handle<SceneObject> _soundOffObject;
    Handle<CrossPromotionVideoPlayer> _videoPlayer;
};

/// A full-screen placement's view: plays the ad's picture or video, counts its play time on the ads' own clock, offers
/// the skip button once the ad may be skipped and the close button at its end, and reports skip, finish and click.
/// The show's success callback runs once: when the ad has played 30 seconds, at its end, or on a skip.
class CrossPromotionFullScreenUI : public Component {
public:
    /// Seconds after which a longer ad counts as watched.
    static constexpr float FinishTime = 30.0f;

    void Initialize(ICrossPromotionController& crossPromotionController,
                    ICrossPromotionAnalytics& crossPromotionAnalytics,
                    std::shared_ptr<const CrossPromotionConfig> config);
    void PreloadAd(const AdInfo& adInfo, const AdResource& preloadData, AdResourceCallback preparedCallback,
                   AdErrorCallback timeOutCallback);
    /// Calls `fallbackCallback` and stays hidden when the ad cannot be shown now.
    virtual void ShowAd(const AdInfo& adInfo, const AdResource& resourceObject, Callback<> successCallback,
                        Callback<> fallbackCallback);
    void CloseAd();
    bool IsShowing(const AdInfo& adInfo) const;

    void OnScreenClicked();
    void OnSkipButtonClicked();
    void OnCloseButtonClicked();

    /// What the click report says of a pointer at `pointer` (screen pixels from the bottom left).
    static ClickParameters ClickParametersFor(Vec2 pointer, Vec2 canvas, Vec2 media, Vec2 safeArea, float playbackTime);

    // For tests and the driver.
    bool IsSkipShown() const;
    bool IsCloseShown() const;
    const std::optional<AdInfo>& ShownAd() const { return _adInfo; }
    float CurrentTime() const { return _currentTime; }
    CrossPromotionFullScreenVideo& Video() const { return *_fullScreenVideo; }

protected:
    virtual AdType PlacementType() const = 0;
    virtual void OnVideoEnd();
    void StopVideoEndWaitingCoroutine();

private:
    void Bind() override;
    void OnFocus(bool focused) override;

    Routine WaitingForVideoEnd();
    void ReportFinish();
    void InvokeSuccess();

    Handle<SceneObject> _uiObject;
    Handle<CrossPromotionFullScreenImage> _fullScreenImage;
    Handle<CrossPromotionFullScreenVideo> _fullScreenVideo;
    Handle<SceneObject> _closeObject;
    Handle<CrossPromotionSoundButton> _soundButton;
    Handle<CrossPromotionGaugeUI> _bottomPlayTimeUI;
    Handle<SceneObject> _skipObject;
    Handle<CrossPromotionGaugeUI> _circlePlayTimeUI;
    ICrossPromotionController* _crossPromotionController = nullptr;
    ICrossPromotionAnalytics* _crossPromotionAnalytics = nullptr;
    std::optional<AdInfo> _adInfo;
    ICrossPromotionFullScreenResourceUI* _fullScreenResourceUI = nullptr;
    Callback<> _successCallback;
    bool _videoFinishEventOccured = false;
    bool _adEnded = false;
    RoutineHandle _waitingForVideoEndCoroutine;
    bool _skippable = false;
    float _totalPlayTime = 0;
    float _currentTime = 0;
    bool _adPaused = false;
};

class CrossPromotionInterstitialUI final : public CrossPromotionFullScreenUI {
    AdType PlacementType() const override { return AdType::Interstitial; }
};

class CrossPromotionRewardUI final : public CrossPromotionFullScreenUI {
    AdType PlacementType() const override { return AdType::Reward; }
};

/// The root of the client's views: hands each placement's ads to its view.
class CrossPromotionUI final : public ICrossPromotionUI {
public:
    void Initialize(ICrossPromotionController& crossPromotionController,
                    ICrossPromotionAnalytics& crossPromotionAnalytics,
                    std::shared_ptr<const CrossPromotionConfig> config) override;
    void Preload(const AdInfo& adInfo, const AdResource& preloadData, AdResourceCallback preparedCallback,
                 AdErrorCallback timeOutCallback) override;
    void Show(const AdInfo& adInfo, const AdResource& resourceObject, Callback<> successCallback,
              Callback<> fallbackCallback) override;
    void Close(AdType adType) override;
    bool IsShowing(const AdInfo& adInfo) const override;

    CrossPromotionBannerUI& Banner() const { return *_bannerUI; }
    CrossPromotionFullScreenUI& Interstitial() const { return *_interstitialUI; }
    CrossPromotionFullScreenUI& Reward() const { return *_rewardUI; }

private:
    void Bind() override;
    void Awake() override;
    void OnScreenChanged();

    Handle<CrossPromotionBannerUI> _bannerUI;
    Handle<CrossPromotionInterstitialUI> _interstitialUI;
    Handle<CrossPromotionRewardUI> _rewardUI;
};

/// "0.####": at most four decimals, rounded with a tie to even, no trailing zeros, a point for the decimals.
std::string FormatRatio(float value);

/// Opens an ad's landing link with the device's link opener, which takes only web links, one argument, no shell.
void OpenLandingLink(const AdInfo& adInfo);

}  // namespace Velmora::CrossPromotion
