#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "platform_sdk/promotion/Interfaces.h"

class Image;

namespace Velmora::CrossPromotion {

/// The banner: the ad's picture in a strip of the banner's height along the bottom of the safe area, fitted without
/// distortion, on the banner colour, which also fills the screen's margin below and beside the strip. A tap reports a
/// click and opens the ad's link; the banner stays.
class CrossPromotionBannerUI final : public Component {
public:
    void Initialize(ICrossPromotionAnalytics& crossPromotionAnalytics) {
        _crossPromotionAnalytics = &crossPromotionAnalytics;
    }
    /// Needs a picture; anything else falls back. Being put on screen counts as shown.
    void ShowAd(const AdInfo& adInfo, const AdResource& resourceObject, Callback<> successCallback,
                Callback<> fallbackCallback);
    /// The last ad stays remembered.
    void CloseAd();
    bool IsShowing(const AdInfo& adInfo) const;
    void OnScreenClicked();

    /// The scale that fits a picture of `texture` pixels into the strip: its height, unless that makes it too wide.
    static float FitScale(Vec2 strip, Vec2 texture);
    /// The strip in pixels: the safe area's width, and the banner's height at this density.
    static Vec2 StripSize(float safeAreaWidth, float dotsPerInch, float bannerHeight);
    static ClickParameters ClickParametersFor(Vec2 pointer, Vec2 canvas, Vec2 image, Vec2 scale, Vec2 safeArea);

    // For tests, the gallery and the driver.
    Vec2 StripSizeInUnits() const;
    Vec2 PictureSizeInUnits() const;
    const std::optional<AdInfo>& ShownAd() const { return _adInfo; }

private:
    void Bind() override;
    void Awake() override;
    void Update() override;
    void LayOut();

    Handle<SceneObject> _uiObject;
    Handle<Image> _bannerBackground;
    Handle<Image> _bannerSafeAreaBackground;
    Handle<Image> _bannerImage;
    std::optional<AdInfo> _adInfo;
    ICrossPromotionAnalytics* _crossPromotionAnalytics = nullptr;
    Vec2 _strip{0};
    Vec2Int _laidOutFor{0};
};

}  // namespace Velmora::CrossPromotion
