/*
 * Runs a full-screen ad from show to close and reports what the user did with it. Showing picks
 * the picture or the video, resets the buttons and gauges, and starts a routine that counts the
 * play time frame by frame, moves the gauges and offers the skip. The routine and the button
 * handlers share the ad info, the finish flag and the success callback, which is emptied as it is
 * taken so that a later path cannot run it again. Clicks are turned into ratios of the screen and
 * the media, logged, and followed by the landing link.
 */
#include <cmath>

#include <fmt/format.h>

#include "base/Ambient.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "platform/Device.h"
#include "platform/LinkOpener.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"
#include "platform_sdk/promotion/util/TimeScale.h"
#include "platform_sdk/promotion/views/CrossPromotionFullScreenMedia.h"
#include "platform_sdk/promotion/views/CrossPromotionUI.h"

namespace Velmora::CrossPromotion {

REGISTER_COMPONENT(CrossPromotionGaugeUI);
REGISTER_COMPONENT(CrossPromotionSoundButton);
REGISTER_COMPONENT(CrossPromotionInterstitialUI);
REGISTER_COMPONENT(CrossPromotionRewardUI);

// Prints four decimals and strips the zeros: 0.5 goes from "0.5000" to "0.5", 10 from "10.0000" to
// "10." and then "10". The point stops the stripping, so the zeros of a whole number stay.
std::string FormatRatio(float value) {
    // Rounded as a float is, to four places with a tie to the even digit.
    const double rounded = std::nearbyint(static_cast<double>(value) * 10'000) / 10'000;
    // Negative zero equals 0 and is replaced, or -0.00001 would print with a minus sign.
    std::string text = fmt::format("{:.4f}", rounded == 0 ? 0.0 : rounded);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

void OpenLandingLink(const AdInfo& adInfo) {
    // The opener refuses anything but web links (file: links and bare paths among them) and never uses a shell.
    if (LinkOpener* opener = Ambient<LinkOpener>::TryGet()) opener->Open(adInfo.LadingDestination);
}

// Gauges and the sound button

void CrossPromotionGaugeUI::Bind() {
    _gaugeImage = Require<Image>("gauge");
}

void CrossPromotionGaugeUI::EnableUI(bool enable) {
    Object().SetActive(enable);
}

void CrossPromotionGaugeUI::UpdateGauge(float gauge) {
    _gaugeImage->SetFillAmount(gauge);
}

float CrossPromotionGaugeUI::Gauge() const {
    return _gaugeImage->FillAmount();
}

void CrossPromotionSoundButton::Bind() {
    _soundOnObject = Require("soundOn");
    _soundOffObject = Require("soundOff");
    Require<Button>()->OnClick.Add(this, &CrossPromotionSoundButton::ToggleSound);
}

void CrossPromotionSoundButton::EnableUI(bool enable) {
    Object().SetActive(enable);
}

// The mute state lives in the player and the icons follow it, so ToggleSound() reads the player to
// decide.
void CrossPromotionSoundButton::SetMute(bool mute) {
    _soundOnObject->SetActive(!mute);
    _soundOffObject->SetActive(mute);
    if (_videoPlayer) _videoPlayer->SetDirectAudioMute(mute);
}

void CrossPromotionSoundButton::ToggleSound() {
    if (_videoPlayer) SetMute(!_videoPlayer->GetDirectAudioMute());
}

// The full-screen view

void CrossPromotionFullScreenUI::Bind() {
    // The view's root is its own object, so that the play-time routine ends when the view is hidden.
    _uiObject = Object();
    _fullScreenImage = Require<CrossPromotionFullScreenImage>("image");
    _fullScreenVideo = Require<CrossPromotionFullScreenVideo>("video");
    _closeObject = Require("close");
    _soundButton = Require<CrossPromotionSoundButton>("sound");
    _bottomPlayTimeUI = Require<CrossPromotionGaugeUI>("bottomGauge");
    _skipObject = Require("skip");
    _circlePlayTimeUI = Require<CrossPromotionGaugeUI>("circleGauge");
    // Player() dereferences the video view's own handle, which must have been bound by now.
    _soundButton->SetVideoPlayer(Handle<CrossPromotionVideoPlayer>(_fullScreenVideo->Player()));

    Require<Button>("clickArea")->OnClick.Add(this, &CrossPromotionFullScreenUI::OnScreenClicked);
    Require<Button>("skip")->OnClick.Add(this, &CrossPromotionFullScreenUI::OnSkipButtonClicked);
    Require<Button>("close")->OnClick.Add(this, &CrossPromotionFullScreenUI::OnCloseButtonClicked);
}

// Both references are kept as plain pointers, so the controller and the analytics must outlive
// this view. The config goes to the video, whose time-out needs it; the picture's Initialize()
// does nothing.
void CrossPromotionFullScreenUI::Initialize(ICrossPromotionController& crossPromotionController,
                                            ICrossPromotionAnalytics& crossPromotionAnalytics,
                                            std::shared_ptr<const CrossPromotionConfig> config) {
    _crossPromotionController = &crossPromotionController;
    _crossPromotionAnalytics = &crossPromotionAnalytics;
    _fullScreenVideo->Initialize(std::move(config));
}

void CrossPromotionFullScreenUI::PreloadAd(const AdInfo& adInfo, const AdResource& preloadData,
                                           AdResourceCallback preparedCallback, AdErrorCallback timeOutCallback) {
    if (adInfo.ResourceType == AdResourceType::Video) {
        return _fullScreenVideo->PreloadAd(adInfo, preloadData, std::move(preparedCallback),
                                           std::move(timeOutCallback));
    }
    preparedCallback(adInfo, preloadData);
}

void CrossPromotionFullScreenUI::ShowAd(const AdInfo& adInfo, const AdResource& resourceObject,
                                        Callback<> successCallback, Callback<> fallbackCallback) {
    _adEnded = false;
    _adInfo = adInfo;
    // Both are hidden, as the last ad may have used the other kind.
    _fullScreenImage->BeforeShowAd();
    _fullScreenVideo->BeforeShowAd();

    switch (adInfo.ResourceType) {
        case AdResourceType::Image: _fullScreenResourceUI = _fullScreenImage.Get(); break;
        case AdResourceType::Video: _fullScreenResourceUI = _fullScreenVideo.Get(); break;
        case AdResourceType::None: _fullScreenResourceUI = nullptr; break;
    }
    // Left before the buttons, the gauges and the success callback are touched.
    if (!_fullScreenResourceUI || !_fullScreenResourceUI->IsAdPrepared()) return fallbackCallback();

    _videoFinishEventOccured = false;
    _successCallback = std::move(successCallback);

    _bottomPlayTimeUI->UpdateGauge(0);
    _soundButton->EnableUI(_fullScreenResourceUI->HasSound());
    _bottomPlayTimeUI->EnableUI(true);
    _soundButton->SetMute(adInfo.StartAsMute);
    _closeObject->SetActive(false);
    // A view that the controller closed while it could be skipped still had its skip button: the next ad must earn
    // its own.
    _skipObject->SetActive(false);
    // Must come before StartRoutine(), because the routine ends with a hidden view.
    _uiObject->SetActive(true);

    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Info("[VCrossPromotionUI.ShowAd] {0}, {1}, {2}, {3}", adInfo.Id, adInfo.PlacementType,
                                adInfo.ResourceUrl, adInfo.LadingDestination);
    }
    // Must come before the total time is read: a video learns its length in Play().
    _fullScreenResourceUI->ShowAd(resourceObject);

    _currentTime = 0;
    _skippable = adInfo.SkippableTime > 0;
    // The ad lasts at least until it can be skipped: a 10-second video with a skippable time of 15
    // runs for 15 seconds, a 30-second one with 5 keeps its 30.
    _totalPlayTime = std::max(_fullScreenResourceUI->GetTotalPlayTime(), static_cast<float>(adInfo.SkippableTime));
    _waitingForVideoEndCoroutine = StartRoutine(WaitingForVideoEnd());
    _circlePlayTimeUI->UpdateGauge(0);
    _circlePlayTimeUI->EnableUI(_skippable);
}

// Counts its own time beside the media's, so the ad ends after the total set in ShowAd() even if
// the video's position lags behind.
Routine CrossPromotionFullScreenUI::WaitingForVideoEnd() {
    // Started by the showing of an ad, which is set by then.
    const auto skippableTime = static_cast<float>(_adInfo ? _adInfo->SkippableTime : 0);
    while (_totalPlayTime > _currentTime) {
        co_await NextFrame();
        if (_adPaused) co_await While([this] { return _adPaused; });

        _currentTime += TimeScale::DeltaTime();
        _fullScreenResourceUI->UpdatePlayTime();
        _bottomPlayTimeUI->UpdateGauge(_currentTime / _totalPlayTime);
        if (_skippable) {
            // With a skippable time of 5, the ring stands at 0.4 after 2 seconds; from 5 on, the
            // skip button replaces it.
            if (_currentTime < skippableTime) {
                _circlePlayTimeUI->UpdateGauge(_currentTime / skippableTime);
            } else {
                _circlePlayTimeUI->EnableUI(false);
                _skipObject->SetActive(true);
            }
        }
        // A 45-second ad is reported just after 30 seconds and plays on; a 15-second picture is
        // reported after the loop instead.
        if (!_videoFinishEventOccured && _currentTime > FinishTime) {
            ReportFinish();
            // Set before the callback runs, so that a skip from here on is not logged as one.
            _videoFinishEventOccured = true;
            InvokeSuccess();
        }
    }
    OnVideoEnd();
    if (!_videoFinishEventOccured) {
        ReportFinish();
        InvokeSuccess();
    }
    _waitingForVideoEndCoroutine = {};
}

void CrossPromotionFullScreenUI::ReportFinish() {
    if (_adInfo && _crossPromotionAnalytics) _crossPromotionAnalytics->LogAdFinish(std::to_string(_adInfo->Id));
}

// Taken out first, so a callback that starts another show does not have the new show's callback
// wiped.
void CrossPromotionFullScreenUI::InvokeSuccess() {
    const Callback<> success = std::exchange(_successCallback, {});
    success();
}

void CrossPromotionFullScreenUI::OnVideoEnd() {
    _closeObject->SetActive(true);
    _soundButton->EnableUI(false);
    _bottomPlayTimeUI->EnableUI(false);
    _skipObject->SetActive(false);
    _adEnded = true;
}

// Ends the count without OnVideoEnd() or a finish report; the skip handler sets the buttons and
// reports by itself.
void CrossPromotionFullScreenUI::StopVideoEndWaitingCoroutine() {
    if (!_waitingForVideoEndCoroutine.IsRunning()) return;
    _waitingForVideoEndCoroutine.Stop();
    _waitingForVideoEndCoroutine = {};
    _adEnded = true;
}

// Does not run the success callback. Hiding the view also ends the play-time routine, and the log
// line needs _adInfo before it is emptied.
void CrossPromotionFullScreenUI::CloseAd() {
    if (CrossPromotionLogHandler::DebugLog && _adInfo) {
        CrossPromotionLog::Info("[VCrossPromotionUI.CloseAd] Id: {0}, Type: {1}", _adInfo->Id, _adInfo->PlacementType);
    }
    if (_fullScreenResourceUI) _fullScreenResourceUI->CloseAd();
    _uiObject->SetActive(false);
    _adInfo.reset();
}

bool CrossPromotionFullScreenUI::IsShowing(const AdInfo& adInfo) const {
    return _adInfo && _adInfo->Id == adInfo.Id && _uiObject->IsActive();
}

bool CrossPromotionFullScreenUI::IsSkipShown() const {
    return _skipObject->IsActive();
}

bool CrossPromotionFullScreenUI::IsCloseShown() const {
    return _closeObject->IsActive();
}

// The routine stops first, or it could go on to report a finish as well. A skip at 10 seconds is
// logged as a skip; at 35 the finish is already logged and the skip is not.
void CrossPromotionFullScreenUI::OnSkipButtonClicked() {
    StopVideoEndWaitingCoroutine();
    if (_fullScreenResourceUI) _fullScreenResourceUI->SkipAd();
    _skipObject->SetActive(false);
    _closeObject->SetActive(true);
    _soundButton->EnableUI(false);
    _bottomPlayTimeUI->EnableUI(false);
    if (_adInfo && !_videoFinishEventOccured) {
        if (_crossPromotionAnalytics) _crossPromotionAnalytics->LogAdSkip(std::to_string(_adInfo->Id));
        _videoFinishEventOccured = true;
    }
    InvokeSuccess();
}

void CrossPromotionFullScreenUI::OnCloseButtonClicked() {
    _circlePlayTimeUI->EnableUI(false);
    _skipObject->SetActive(false);
    _closeObject->SetActive(false);
    // The ad info is still set when the controller is called, and is dropped afterwards so that
    // later clicks report nothing.
    if (_crossPromotionController) _crossPromotionController->Close(PlacementType());
    _adInfo.reset();
}

// Turns the pointer into canvas units, then into shares of the canvas and of the media. With a
// safe area of 1080x1920 and a canvas of 540x960 the factor is 2, so (540, 480) becomes (270,
// 240): screen_rx 0.5, screen_ry 0.25. Media of 540x480 starts at height 240, which gives media_rx
// 0.5 and media_ry 0. A pointer beside the media gives a ratio below 0 or above 1. No size passed
// in may be zero.
ClickParameters CrossPromotionFullScreenUI::ClickParametersFor(Vec2 pointer, Vec2 canvas, Vec2 media, Vec2 safeArea,
                                                               float playbackTime) {
    const float kx = safeArea.x / canvas.x;
    const float ky = safeArea.y / canvas.y;
    const float x = pointer.x / kx;
    const float y = pointer.y / ky;
    return {
        {"playback_time", FormatRatio(playbackTime)},
        {"screen_rx", FormatRatio(x / canvas.x)},
        {"screen_ry", FormatRatio(y / canvas.y)},
        // The media is taken as centred on the canvas.
        {"media_rx", FormatRatio((x - (canvas.x - media.x) * 0.5f) / media.x)},
        {"media_ry", FormatRatio((y - (canvas.y - media.y) * 0.5f) / media.y)},
    };
}

void CrossPromotionFullScreenUI::OnScreenClicked() {
    if (!_adInfo) return;
    // A copy, so the report and the link do not depend on _adInfo if a call below closes the ad.
    const AdInfo adInfo = *_adInfo;
    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Info("[VCrossPromotionUI.OnScreenClicked] {0}, {1}, {2}", adInfo.Id, adInfo.DestinationName,
                                adInfo.LadingDestination);
    }
    const Vec2 screen(World::Current().ScreenSize());
    const Vec2 safeArea = Ambient<Device>::Get().SafeArea(screen).Size();
    const Vec2 media = _fullScreenResourceUI ? _fullScreenResourceUI->GetResourceSize() : Canvas::ScreenSize();
    const float playbackTime = _fullScreenResourceUI ? _fullScreenResourceUI->GetCurrentTime() : 0;
    const ClickParameters parameters =
        ClickParametersFor(Input::PointerPosition(), Canvas::ScreenSize(), media, safeArea, playbackTime);
    if (_crossPromotionAnalytics) _crossPromotionAnalytics->LogAdClick(std::to_string(adInfo.Id), parameters);
    OpenLandingLink(adInfo);
}

void CrossPromotionFullScreenUI::OnFocus(bool focused) {
    // An ended ad must not react: regaining the focus would call Play() on a video that was
    // skipped or has run out.
    if (!_adInfo || _adEnded || !_uiObject->IsActive()) return;
    _adPaused = !focused;
    if (_fullScreenResourceUI) _fullScreenResourceUI->OnAdFocused(focused);
}

}  // namespace Velmora::CrossPromotion
