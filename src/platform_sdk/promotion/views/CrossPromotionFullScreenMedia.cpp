/*
 * Plays the media of a full-screen ad, a picture or a video, behind one interface. A picture is
 * ready at once and counts its time by frames; a video goes through a player component that loads
 * the file, races the preparation against a time-out and reports whichever comes first. The
 * expected order is preload, hide, show, a time update per frame, then close. The player's pending
 * ad info doubles as the mark that a preparation is still open, so the first outcome clears it and
 * the other finds nothing to do.
 */
#include "platform_sdk/promotion/views/CrossPromotionFullScreenMedia.h"

#include <cmath>

#include "base/files/FileSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"
#include "platform_sdk/promotion/util/TimeScale.h"

namespace Velmora::CrossPromotion {

REGISTER_COMPONENT(CrossPromotionFullScreenImage);
REGISTER_COMPONENT(CrossPromotionFullScreenVideo);
REGISTER_COMPONENT(CrossPromotionVideoPlayer);

// The picture

void CrossPromotionFullScreenImage::Bind() {
    _image = Require<Image>();
}

void CrossPromotionFullScreenImage::PreloadAd(const AdInfo& adInfo, const AdResource& preloadData,
                                              AdResourceCallback preparedCallback, AdErrorCallback) {
    preparedCallback(adInfo, preloadData);
}

void CrossPromotionFullScreenImage::BeforeShowAd() {
    Object().SetActive(false);
}

// A resource that holds no sprite gives an empty one, so the last ad's picture does not stay on
// screen.
void CrossPromotionFullScreenImage::ShowAd(const AdResource& resourceObject) {
    const Sprite* sprite = std::get_if<Sprite>(&resourceObject);
    _image->SetSprite(sprite ? *sprite : Sprite());
    Object().SetActive(true);
    _currentPlayTime = 0;
}

void CrossPromotionFullScreenImage::CloseAd() {
    Object().SetActive(false);
}

Vec2 CrossPromotionFullScreenImage::GetResourceSize() const {
    return GetWidget().Size();
}

// The sum is not capped at TotalPlayTime: a frame that ends at 15.3 seconds makes the normalized
// time 1.02.
void CrossPromotionFullScreenImage::UpdatePlayTime() {
    _currentPlayTime += TimeScale::DeltaTime();
}

// The video player

void CrossPromotionVideoPlayer::Bind() {
    _videoPlayer = Require<VideoPlayer>();
    _videoPlayerObject = Object();
    _videoPlayer->OnPrepared.Add(this, &CrossPromotionVideoPlayer::OnPrepared);
}

Vec2Int CrossPromotionVideoPlayer::Size() const {
    return _videoPlayer->PictureSize();
}

bool CrossPromotionVideoPlayer::IsPrepared() const {
    return _videoPlayer->IsPrepared();
}

// Works on whole tenths: 12.34 becomes 123.4, then 123, then 12.3; the tie 0.25 becomes 2.5, then
// 2, then 0.2.
float CrossPromotionVideoPlayer::RoundToTenths(double seconds) {
    // nearbyint rounds a tie to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(seconds * 10) / 10);
}

// A call while another preparation is open replaces it, and the earlier callbacks are dropped
// without a report.
void CrossPromotionVideoPlayer::Prepare(const AdInfo& adInfo, const std::string& url, int timeOut,
                                        AdResourceCallback preparedCallback, AdErrorCallback timeOutCallback) {
    _adInfo = adInfo;
    _preparedCallback = std::move(preparedCallback);
    // Stop() switches this object off, so each preparation switches it on again.
    _videoPlayerObject->SetActive(true);
    _url = url;
    // The time-out runs before the file is read: the engine prepares at once, and a file that it cannot read leaves
    // the preparation to end by the time-out.
    StopTimeOut();
    _timeOutOwner.emplace();
    ::StartRoutine(*_timeOutOwner, TimeOut(adInfo, timeOut, std::move(timeOutCallback)));
    // The routine has then already reported and emptied _adInfo, so the file is not read.
    if (!_adInfo) return;  // a time-out of zero seconds

    try {
        _videoPlayer->Prepare(Files::Read(url));
    } catch (const FileError& error) {
        CrossPromotionLog::Error(error);
    }
}

void CrossPromotionVideoPlayer::OnPrepared() {
    // Empty when the time-out or Stop() came first; a late signal from the engine then reports
    // nothing.
    const std::optional<AdInfo> adInfo = std::exchange(_adInfo, std::nullopt);
    if (!adInfo) return;
    StopTimeOut();
    // The callback leaves the member before it runs, so it may call Prepare() again without its
    // new callback being lost.
    const AdResourceCallback prepared = std::exchange(_preparedCallback, {});
    prepared(*adInfo, AdResource(_url));
}

Routine CrossPromotionVideoPlayer::TimeOut(AdInfo adInfo, int timeOut, AdErrorCallback timeOutCallback) {
    float elapsed = 0;
    while (elapsed < static_cast<float>(timeOut)) {
        co_await NextFrame();
        elapsed += TimeScale::DeltaTime();
    }
    // The request is closed before the report, so that the callback can start another one and a
    // late OnPrepared() finds none.
    _url.clear();
    _videoPlayer->Stop();
    _preparedCallback = {};
    _adInfo.reset();
    // This routine ends with the owner that it is told to drop; it must not resume after the report.
    _timeOutOwner.reset();
    timeOutCallback(AdErrorInfo(adInfo.PlacementType, AdErrorType::TimeOutVideoPrepare, "Time out to prepare video."));
}

void CrossPromotionVideoPlayer::StopTimeOut() {
    _timeOutOwner.reset();
}

// Also runs when the focus returns; the current time then reads 0 until the next UpdatePlayTime()
// fetches the player's position.
void CrossPromotionVideoPlayer::Play() {
    _videoPlayer->Play();
    _totalPlayTime = RoundToTenths(_videoPlayer->Duration());
    _currentPlayTime = 0;
}

void CrossPromotionVideoPlayer::Pause() {
    _videoPlayer->Pause();
}

void CrossPromotionVideoPlayer::Skip() {
    _videoPlayer->Pause();
    _videoPlayer->Seek(_videoPlayer->Duration());
    // Equal times make IsPlaying() false and the normalized time 1.
    _currentPlayTime = _totalPlayTime;
}

// Gives up an open preparation without calling either of its callbacks.
void CrossPromotionVideoPlayer::Stop() {
    _currentPlayTime = _totalPlayTime;
    _videoPlayer->Stop();
    _url.clear();
    _preparedCallback = {};
    _adInfo.reset();
    StopTimeOut();
    _videoPlayerObject->SetActive(false);
}

void CrossPromotionVideoPlayer::SetDirectAudioMute(bool mute) {
    _isMuted = mute;
    _videoPlayer->SetMuted(mute);
}

// Position and length are rounded alike, so a clip of 12.34 seconds lasts 12.3 here and already
// counts as played at 12.26.
void CrossPromotionVideoPlayer::UpdatePlayTime() {
    _currentPlayTime = RoundToTenths(_videoPlayer->Time());
}

// The video view

void CrossPromotionFullScreenVideo::Bind() {
    _videoPlayer = Require<CrossPromotionVideoPlayer>("rawImage");
    _videoRawImage = Require("rawImage");
}

void CrossPromotionFullScreenVideo::PreloadAd(const AdInfo& adInfo, const AdResource& preloadData,
                                              AdResourceCallback preparedCallback, AdErrorCallback timeOutCallback) {
    const std::string* path = std::get_if<std::string>(&preloadData);
    // Without a config the time-out is 0, which reports the time-out error at once.
    const int timeOut = _config ? _config->VideoLoadingTimeOut() : 0;
    _videoPlayer->Prepare(adInfo, path ? *path : std::string(), timeOut, std::move(preparedCallback),
                          std::move(timeOutCallback));
}

void CrossPromotionFullScreenVideo::BeforeShowAd() {
    _videoRawImage->SetActive(false);
}

void CrossPromotionFullScreenVideo::ShowAd(const AdResource&) {
    // Fitted while still hidden, so the picture does not appear first at the size of an earlier
    // clip.
    FitRawImage();
    _videoPlayer->Play();
    _videoRawImage->SetActive(true);
}

void CrossPromotionFullScreenVideo::CloseAd() {
    _videoPlayer->Stop();
    _videoRawImage->SetActive(false);
}

void CrossPromotionFullScreenVideo::SkipAd() {
    _videoPlayer->Skip();
}

bool CrossPromotionFullScreenVideo::IsAdPrepared() const {
    return _videoPlayer->IsPrepared();
}

bool CrossPromotionFullScreenVideo::IsPlaying() const {
    return _videoPlayer->IsPlaying();
}

float CrossPromotionFullScreenVideo::GetTotalPlayTime() const {
    return _videoPlayer->TotalPlayTime();
}

float CrossPromotionFullScreenVideo::GetNormalizedCurrentTime() const {
    return _videoPlayer->NormalizedCurrentTime();
}

float CrossPromotionFullScreenVideo::GetCurrentTime() const {
    return _videoPlayer->CurrentTime();
}

Vec2 CrossPromotionFullScreenVideo::GetResourceSize() const {
    return Widget::Of(*_videoRawImage).Size();
}

void CrossPromotionFullScreenVideo::UpdatePlayTime() {
    _videoPlayer->UpdatePlayTime();
}

void CrossPromotionFullScreenVideo::OnAdFocused(bool hasFocus) {
    if (hasFocus) {
        _videoPlayer->Play();
    } else {
        _videoPlayer->Pause();
    }
}

void CrossPromotionFullScreenVideo::OnScreenOrientationChanged() {
    if (_videoPlayer->IsPlaying() && _videoRawImage->IsActive()) FitRawImage();
}

// Compares width over height and keeps the clip's shape inside the canvas. A 1920x1080 clip (1.78)
// on a 1080x2400 screen (0.45) takes the full width, and on a canvas of the same size becomes
// 1080x607.5; a 1080x1920 clip on a 2400x1080 screen takes the full height and is 607.5 wide.
CrossPromotionFullScreenVideo::Fit CrossPromotionFullScreenVideo::FitFor(Vec2Int clip, Vec2 screen, Vec2 canvas) {
    // A clip or a screen without a size would lead to a division by zero below; the whole canvas
    // is filled instead.
    if (clip.x <= 0 || clip.y <= 0 || screen.x <= 0 || screen.y <= 0) return {Anchor::Stretch, canvas};
    const float clipAspect = static_cast<float>(clip.x) / static_cast<float>(clip.y);
    const float screenAspect = screen.x / screen.y;
    if (clipAspect > screenAspect) return {Anchor::StretchX, {canvas.x, canvas.x / clipAspect}};
    if (clipAspect < screenAspect) return {Anchor::StretchY, {canvas.y * clipAspect, canvas.y}};
    return {Anchor::Stretch, canvas};
}

void CrossPromotionFullScreenVideo::FitRawImage() {
    // The canvas follows the screen, so its own size is the screen's width and height over its scale.
    const Fit fit = FitFor(_videoPlayer->Size(), Vec2(World::Current().ScreenSize()), Canvas::ScreenSize());
    Widget& raw = Widget::Of(*_videoRawImage);
    raw.SetAnchors(fit.anchors);
    raw.SetMargins({});
    raw.SetAnchoredPosition({0, 0});
    raw.SetSize(fit.size);
}

}  // namespace Velmora::CrossPromotion
