#pragma once

#include <memory>
#include <string>

#include "base/Handle.h"
#include "platform_sdk/promotion/Interfaces.h"

namespace Velmora::CrossPromotion {

/// Holds the address and key of one client, its config, its views and the banner's background colour.
class CrossPromotionDataController final : public ICrossPromotionDataController {
public:
    /// The test endpoint in debug mode, else the live one.
    CrossPromotionDataController(std::string adKey, bool debugMode);
    ~CrossPromotionDataController() override;

    const std::string& GetUrl() const override { return _url; }
    const std::shared_ptr<const CrossPromotionConfig>& GetConfig() const override { return _config; }
    /// Replaces any views made before. Without config there are none.
    void CreateUI(ICrossPromotionController& crossPromotionController,
                  ICrossPromotionAnalytics& crossPromotionAnalytics) override;
    ICrossPromotionUI* GetUI() const override { return _crossPromotionUI.Get(); }
    const std::string& GetAdKey() const override { return _adKey; }
    /// Made once; later calls only show it again.
    void OpenDebugger(const std::string& devKey, const std::string& liveKey) override;
    Color GetBannerBackgroundColor() const override { return _bannerBackgroundColor; }
    void SetBannerBackgroundColor(Color color) override { _bannerBackgroundColor = color; }

    /// Forgets the config and destroys the views.
    void Dispose();

private:
    std::string _url;
    std::string _adKey;
    std::shared_ptr<const CrossPromotionConfig> _config;
    Handle<ICrossPromotionUI> _crossPromotionUI;
    Handle<SceneObject> _debuggerUI;
    Color _bannerBackgroundColor{1, 1, 1, 1};
};

}  // namespace Velmora::CrossPromotion
