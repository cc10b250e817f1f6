/*
 * Lays out the banner strip, fits an ad's picture into it and handles taps on it. LayOut measures
 * in pixels, converts to canvas units and stores the strip, which ShowAd then uses to scale the
 * picture. ShowAd also remembers the ad, and a tap reports and opens that remembered ad. Closing
 * just deactivates the object, so whether an ad is showing depends on both the remembered ad and
 * the active state.
 */
#include "platform_sdk/promotion/views/CrossPromotionBannerUI.h"

#include "base/Ambient.h"
#include "engine/drawing/Texture.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "platform/Device.h"
#include "platform_sdk/promotion/CrossPromotionSdk.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"
#include "platform_sdk/promotion/views/CrossPromotionUI.h"

namespace Velmora::CrossPromotion {

REGISTER_COMPONENT(CrossPromotionBannerUI);

namespace {

/// Density at which one density-independent unit is one pixel.
constexpr float BaseDotsPerInch = 160;

}  // namespace

void CrossPromotionBannerUI::Bind() {
    _uiObject = Object();
    _bannerBackground = Require<Image>("strip");
    _bannerSafeAreaBackground = Require<Image>("safeAreaBackground");
    _bannerImage = Require<Image>("picture");
    Require<Button>("tap")->OnClick.Add(this, &CrossPromotionBannerUI::OnScreenClicked);
}

void CrossPromotionBannerUI::Awake() {
    LayOut();
}

void CrossPromotionBannerUI::Update() {
    // A desktop window may change its size: the strip follows the safe area's width.
    if (_laidOutFor != World::Current().ScreenSize()) LayOut();
}

Vec2 CrossPromotionBannerUI::StripSize(float safeAreaWidth, float dotsPerInch, float bannerHeight) {
    // At 320 dots per inch a banner height of 50 becomes 320 * 50 / 160 = 100 pixels.
    return {safeAreaWidth, dotsPerInch * bannerHeight / BaseDotsPerInch};
}

float CrossPromotionBannerUI::FitScale(Vec2 strip, Vec2 texture) {
    // A texture without area would mean dividing by zero; a scale of 0 makes the picture vanish
    // instead.
    if (texture.x <= 0 || texture.y <= 0) return 0;
    float scale = strip.y / texture.y;
    // For a 1000x100 strip, a 640x100 texture keeps scale 1. A 2000x100 one would be too wide at
    // that scale, so it gets 0.5 and appears as 1000x50.
    if (scale * texture.x > strip.x) scale = strip.x / texture.x;
    return scale;
}

void CrossPromotionBannerUI::LayOut() {
    // Recorded on every layout because Update compares against it; left stale, it would cause a
    // new layout each frame.
    _laidOutFor = World::Current().ScreenSize();
    const Vec2 screen(_laidOutFor);
    const Device& device = Ambient<Device>::Get();
    const Rect safe = device.SafeArea(screen);
    // The device's values are in pixels but widgets are placed in canvas units: at a screen scale
    // of 2, 100 pixels are 50 units.
    const float unitsPerPixel = 1 / Canvas::ScreenScale();
    const Vec2 strip = StripSize(safe.Size().x, device.dotsPerInch, CrossPromotionSdk::GetBannerSize().y);
    _strip = strip * unitsPerPixel;

    // The strip stands on the bottom of the safe area, in its middle.
    Widget& stripWidget = _bannerBackground->GetWidget();
    stripWidget.SetAnchors(Anchor::Bottom);
    stripWidget.SetPivot({0.5f, 0});
    stripWidget.SetSize(_strip);
    // The anchor is the middle of the screen, so uneven side margins need a shift of half their
    // difference. With 100 pixels on the left and none on the right, the strip moves 50 pixels to
    // the right.
    stripWidget.SetAnchoredPosition(Vec2{(safe.min.x - device.insetMax.x) / 2, safe.min.y} * unitsPerPixel);

    // Its colour reaches down to the screen's edge and out to both sides, over the margins that the safe area leaves.
    Widget& margin = _bannerSafeAreaBackground->GetWidget();
    margin.SetAnchors(Anchor::StretchBottom);
    margin.SetPivot({0.5f, 0});
    margin.SetMargins({});
    margin.SetAnchoredPosition({0, 0});
    // This background starts at the screen's edge, not at the safe area, so its height is the
    // bottom margin plus the strip: 34 and 100 pixels make 134.
    margin.SetHeight((safe.min.y + strip.y) * unitsPerPixel);
}

void CrossPromotionBannerUI::ShowAd(const AdInfo& adInfo, const AdResource& resourceObject, Callback<> successCallback,
                                    Callback<> fallbackCallback) {
    const Sprite* sprite = std::get_if<Sprite>(&resourceObject);
    // Tested before anything changes, so a fallback leaves the previous ad remembered and the
    // widgets as they were.
    if (!sprite || !*sprite) return fallbackCallback();
    _adInfo = adInfo;
    _uiObject->SetActive(true);
    // Must come before the fitting below, which reads _strip; this way it reflects the current
    // screen and the banner size the SDK gives now.
    LayOut();

    const Vec2 texture(sprite->GetTexture() ? Vec2(sprite->GetTexture()->Size()) : sprite->Size());
    const float scale = FitScale(_strip, texture);
    Widget& picture = _bannerImage->GetWidget();
    // The widget keeps the texture's full size and the fit goes into the local scale alone.
    // PictureSizeInUnits and the click parameters multiply the two, so a size already fitted here
    // would be scaled twice.
    picture.SetSize(texture);
    _bannerImage->Object().SetLocalScale(scale);
    _bannerImage->SetSprite(*sprite);
    _bannerImage->Object().SetActive(true);

    const Color color = CrossPromotionSdk::GetBannerBackgroundColor();
    _bannerSafeAreaBackground->SetColor(color);
    _bannerBackground->SetColor(color);
    _bannerBackground->Object().SetActive(true);
    successCallback();
}

void CrossPromotionBannerUI::CloseAd() {
    _uiObject->SetActive(false);
}

bool CrossPromotionBannerUI::IsShowing(const AdInfo& adInfo) const {
    // The id alone does not settle it, because CloseAd leaves _adInfo set; the object must be
    // active as well.
    return _adInfo && _adInfo->Id == adInfo.Id && _uiObject->IsActive();
}

Vec2 CrossPromotionBannerUI::StripSizeInUnits() const {
    return _strip;
}

Vec2 CrossPromotionBannerUI::PictureSizeInUnits() const {
    return _bannerImage->GetWidget().Size() * _bannerImage->Object().LocalScale();
}

ClickParameters CrossPromotionBannerUI::ClickParametersFor(Vec2 pointer, Vec2 canvas, Vec2 image, Vec2 scale,
                                                           Vec2 safeArea) {
    // Brings the pointer from the safe area's scale to the canvas's. With a safe area of 800x1600
    // and a canvas of 400x800, a pointer at (400, 80) becomes (200, 40), so the screen ratios are
    // 0.5 and 0.05. A 640x100 image at scale 0.5 shows as 320x50, and the media ratios are (200 -
    // 40) / 320 = 0.5 and 40 / 50 = 0.8.
    const float kx = safeArea.x / canvas.x;
    const float ky = safeArea.y / canvas.y;
    const float x = pointer.x / kx;
    const float y = pointer.y / ky;
    const Vec2 shown = image * scale;
    return {
        {"playback_time", "0"},
        {"screen_rx", FormatRatio(x / canvas.x)},
        {"screen_ry", FormatRatio(y / canvas.y)},
        // The picture is taken as centred across and standing on the bottom edge.
        {"media_rx", FormatRatio((x - (canvas.x - shown.x) * 0.5f) / shown.x)},
        {"media_ry", FormatRatio(y / shown.y)},
    };
}

void CrossPromotionBannerUI::OnScreenClicked() {
    if (!_adInfo) return;
    // Works on a copy, so that the report and the link concern the same ad even if _adInfo is
    // replaced in between.
    const AdInfo adInfo = *_adInfo;
    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Info("[VCrossPromotionUI.OnScreenClicked] {0}, {1}, {2}", adInfo.Id, adInfo.DestinationName,
                                adInfo.LadingDestination);
    }
    const Vec2 screen(World::Current().ScreenSize());
    const Vec2 safeArea = Ambient<Device>::Get().SafeArea(screen).Size();
    const ClickParameters parameters =
        ClickParametersFor(Input::PointerPosition(), Canvas::ScreenSize(), _bannerImage->GetWidget().Size(),
                           _bannerImage->Object().LocalScale(), safeArea);
    // The pointer is null until Initialize is called; a tap then goes unreported but still opens
    // the link.
    if (_crossPromotionAnalytics) _crossPromotionAnalytics->LogAdClick(std::to_string(adInfo.Id), parameters);
    OpenLandingLink(adInfo);
}

}  // namespace Velmora::CrossPromotion
