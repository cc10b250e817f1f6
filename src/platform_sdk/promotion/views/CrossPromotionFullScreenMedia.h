#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/WidgetComponent.h"
#include "platform_sdk/promotion/Interfaces.h"

class Image;
class VideoPlayer;

namespace Velmora::CrossPromotion {

/// What a full-screen ad shows: a picture or a video.
class ICrossPromotionFullScreenResourceUI {
public:
    virtual ~ICrossPromotionFullScreenResourceUI() = default;

    virtual void Initialize(std::shared_ptr<const CrossPromotionConfig> config) = 0;
    /// Reports the resource to show, or why it could not be made ready.
    virtual void PreloadAd(const AdInfo& adInfo, const AdResource& preloadData, AdResourceCallback preparedCallback,
                           AdErrorCallback timeOutCallback) = 0;
    /// Hides the media before a new show.
    virtual void BeforeShowAd() = 0;
    virtual void ShowAd(const AdResource& resourceObject) = 0;
    virtual void CloseAd() = 0;
    virtual void SkipAd() = 0;
    /// Whether the sound button applies.
    virtual bool HasSound() const = 0;
    virtual bool IsAdPrepared() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual float GetTotalPlayTime() const = 0;
    virtual float GetNormalizedCurrentTime() const = 0;
    virtual float GetCurrentTime() const = 0;
    /// In canvas units.
    virtual Vec2 GetResourceSize() const = 0;
    /// Once a frame while the ad plays.
    virtual void UpdatePlayTime() = 0;
    virtual void OnAdFocused(bool hasFocus) = 0;
};

/// A picture ad, shown for 15 seconds.
class CrossPromotionFullScreenImage final : public WidgetComponent, public ICrossPromotionFullScreenResourceUI {
public:
    static constexpr float TotalPlayTime = 15.0f;

    void Initialize(std::shared_ptr<const CrossPromotionConfig>) override {}
    void PreloadAd(const AdInfo& adInfo, const AdResource& preloadData, AdResourceCallback preparedCallback,
                   AdErrorCallback timeOutCallback) override;
    void BeforeShowAd() override;
    void ShowAd(const AdResource& resourceObject) override;
    void CloseAd() override;
    void SkipAd() override {}
    bool HasSound() const override { return false; }
    bool IsAdPrepared() const override { return true; }
    bool IsPlaying() const override { return _currentPlayTime < TotalPlayTime; }
    float GetTotalPlayTime() const override { return TotalPlayTime; }
    float GetNormalizedCurrentTime() const override { return _currentPlayTime / TotalPlayTime; }
    float GetCurrentTime() const override { return _currentPlayTime; }
    Vec2 GetResourceSize() const override;
    void UpdatePlayTime() override;
    void OnAdFocused(bool) override {}

private:
    void Bind() override;

    Handle<Image> _image;
    float _currentPlayTime = 0;
};

/// The engine's video player with a time-out to prepare, the play time in tenths of a second, and the mute switch.
class CrossPromotionVideoPlayer final : public Component {
public:
    Vec2Int Size() const;
    bool IsPrepared() const;
    float TotalPlayTime() const { return _totalPlayTime; }
    float CurrentTime() const { return _currentPlayTime; }
    float NormalizedCurrentTime() const { return _totalPlayTime > 0 ? _currentPlayTime / _totalPlayTime : 1; }
    bool IsPlaying() const { return _currentPlayTime < _totalPlayTime; }

    /// Reads the file at `url` and prepares it. Reports `preparedCallback(adInfo, url)` once, or after `timeOut`
    /// seconds `TimeOutVideoPrepare`.
    void Prepare(const AdInfo& adInfo, const std::string& url, int timeOut, AdResourceCallback preparedCallback,
                 AdErrorCallback timeOutCallback);
    void Play();
    void Pause();
    void Skip();
    void Stop();
    void UpdatePlayTime();
    void SetDirectAudioMute(bool mute);
    bool GetDirectAudioMute() const { return _isMuted; }

    /// Seconds rounded to tenths, a tie to the even tenth.
    static float RoundToTenths(double seconds);

private:
    void Bind() override;

    void OnPrepared();
    Routine TimeOut(AdInfo adInfo, int timeOut, AdErrorCallback timeOutCallback);
    void StopTimeOut();

    Handle<VideoPlayer> _videoPlayer;
    Handle<SceneObject> _videoPlayerObject;
    /// Ends with this component, whether its object is shown or not: preparing happens out of sight.
    std::optional<Owner> _timeOutOwner;
    AdResourceCallback _preparedCallback;
    std::string _url;
    float _totalPlayTime = 0;
    float _currentPlayTime = 0;
    std::optional<AdInfo> _adInfo;
    bool _isMuted = false;
};

/// A video ad, fitted to the screen's width or height by its shape.
class CrossPromotionFullScreenVideo final : public WidgetComponent, public ICrossPromotionFullScreenResourceUI {
public:
    void Initialize(std::shared_ptr<const CrossPromotionConfig> config) override { _config = std::move(config); }
    void PreloadAd(const AdInfo& adInfo, const AdResource& preloadData, AdResourceCallback preparedCallback,
                   AdErrorCallback timeOutCallback) override;
    void BeforeShowAd() override;
    void ShowAd(const AdResource& resourceObject) override;
    void CloseAd() override;
    void SkipAd() override;
    bool HasSound() const override { return true; }
    bool IsAdPrepared() const override;
    bool IsPlaying() const override;
    float GetTotalPlayTime() const override;
    float GetNormalizedCurrentTime() const override;
    float GetCurrentTime() const override;
    Vec2 GetResourceSize() const override;
    void UpdatePlayTime() override;
    void OnAdFocused(bool hasFocus) override;
    /// Fits the video again after the screen changed, while it plays.
    void OnScreenOrientationChanged();

    CrossPromotionVideoPlayer& Player() const { return *_videoPlayer; }

    /// How a clip of this shape lies on a screen of that shape, in a canvas of the given width and height.
    struct Fit {
        Anchors anchors;
        Vec2 size;
    };
    static Fit FitFor(Vec2Int clip, Vec2 screen, Vec2 canvas);

private:
    void Bind() override;
    void FitRawImage();

    Handle<CrossPromotionVideoPlayer> _videoPlayer;
    Handle<SceneObject> _videoRawImage;
    std::shared_ptr<const CrossPromotionConfig> _config;
};

}  // namespace Velmora::CrossPromotion
