#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Color.h"
#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "platform_sdk/promotion/AdTypes.h"
#include "platform_sdk/promotion/CrossPromotionConfig.h"

namespace Velmora {
class IUserInformation;
}

// How the parts of the cross-promotion client see each other. Everything runs on the main loop.
namespace Velmora::CrossPromotion {

using AdResourceCallback = Callback<const AdInfo&, const AdResource&>;
using AdErrorCallback = Callback<const AdErrorInfo&>;
/// A failed request: its kind and a message.
using RequestErrorCallback = Callback<AdErrorType, const std::string&>;
using AdInfoMap = std::map<AdType, AdInfo>;
/// The click report's values by name.
using ClickParameters = std::map<std::string, std::string>;

/// What the facade forwards to.
class ICrossPromotionController {
public:
    virtual ~ICrossPromotionController() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(AdType adType) = 0;
    virtual bool IsLoaded(AdType adType) const = 0;
    virtual void Show(AdType adType) = 0;
    virtual bool IsShowing(AdType adType) const = 0;
    virtual void Close(AdType adType) = 0;
};

class ICrossPromotionAdPlacementRatioContainer {
public:
    virtual ~ICrossPromotionAdPlacementRatioContainer() = default;

    /// Empty until the session succeeded.
    virtual const std::optional<CrossPromotion::AdPlacementRatio>& AdPlacementRatio() const = 0;
};

/// One placement: fetches an ad of its type, rolls against the ratio, and shows it.
class ICrossPromotionAdController {
public:
    virtual ~ICrossPromotionAdController() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// The ratios are empty before the session succeeded; such a show falls back.
    virtual void Show(const std::optional<CrossPromotion::AdPlacementRatio>& adPlacementRatio) = 0;
    virtual bool IsShowing() const = 0;
    virtual void Close() = 0;
};

/// One request to the promotion server, from `Send` until it ends either way.
class INetworkProtocol {
public:
    virtual ~INetworkProtocol() = default;

    virtual void Send() = 0;
    virtual bool IsSending() const = 0;
};

/// Builds and sends the four kinds of request.
class ICrossPromotionNetworks {
public:
    virtual ~ICrossPromotionNetworks() = default;

    virtual std::shared_ptr<INetworkProtocol> SendSessionProtocol(
        const std::string& url, const std::string& key, const std::string& userId, int timeOut,
        Callback<const CrossPromotion::AdPlacementRatio&> successCallback, RequestErrorCallback errorCallback) = 0;
    virtual std::shared_ptr<INetworkProtocol> SendRequestProtocol(const std::string& url, const std::string& key,
                                                                  const std::string& userId, AdType adType, int timeOut,
                                                                  Callback<const AdInfoMap&> successCallback,
                                                                  RequestErrorCallback errorCallback) = 0;
    /// The body goes to a temporary file beside `fileNameWithPath`, which takes its name only when all of it came.
    virtual std::shared_ptr<INetworkProtocol> SendDownloadProtocol(const std::string& url,
                                                                   const std::string& fileNameWithPath, int timeOut,
                                                                   Callback<> successCallback,
                                                                   RequestErrorCallback errorCallback) = 0;
    virtual std::shared_ptr<INetworkProtocol> SendAnalyticsProtocol(const std::string& url, const std::string& logType,
                                                                    const std::string& key, const std::string& adId,
                                                                    const std::string& userId,
                                                                    const std::optional<ClickParameters>& parameters,
                                                                    int timeOut) = 0;
    /// The impression postback: "{}" put to `url` followed by "/".
    virtual std::shared_ptr<INetworkProtocol> SendAnalyticsProtocol(const std::string& url, int timeOut) = 0;
};

/// Reports what happens to the ads to the server. Nothing is reported back.
class ICrossPromotionAnalytics {
public:
    virtual ~ICrossPromotionAnalytics() = default;

    virtual void LogAdLoaded(const std::string& adId) = 0;
    virtual void LogAdImpression(const std::string& adId) = 0;
    virtual void LogAdImpressionPostback(const std::string& url) = 0;
    virtual void LogAdSkip(const std::string& adId) = 0;
    virtual void LogAdFinish(const std::string& adId) = 0;
    virtual void LogAdClick(const std::string& adId, const ClickParameters& parameters) = 0;
};

/// The root of the client's views, made from the config's UI template. The placement controllers hand it an ad and
/// its prepared resource, and it calls back exactly one of success (shown to its end, watched long enough, or
/// skipped) and fallback (it cannot be shown).
class ICrossPromotionUI : public Component {
public:
    virtual void Initialize(ICrossPromotionController& crossPromotionController,
                            ICrossPromotionAnalytics& crossPromotionAnalytics,
                            std::shared_ptr<const CrossPromotionConfig> config) = 0;
    /// Prepares a video for its placement's player; reports the resource to show, or `TimeOutVideoPrepare`.
    virtual void Preload(const AdInfo& adInfo, const AdResource& preloadData, AdResourceCallback preparedCallback,
                         AdErrorCallback timeOutCallback) = 0;
    virtual void Show(const AdInfo& adInfo, const AdResource& resourceObject, Callback<> successCallback,
                      Callback<> fallbackCallback) = 0;
    /// Takes that placement's view off the screen.
    virtual void Close(AdType adType) = 0;
    /// Whether that very ad (by `Id`) is on screen.
    virtual bool IsShowing(const AdInfo& adInfo) const = 0;
};

/// The debug tool's view, made from the config's debugger template.
class ICrossPromotionDebugView : public Component {
public:
    virtual void Initialize(const std::string& devKey, const std::string& liveKey, bool isDevelopment) = 0;
};

/// Holds what the client's parts share: the address, the key, the config and the views.
class ICrossPromotionDataController {
public:
    virtual ~ICrossPromotionDataController() = default;

    virtual const std::string& GetUrl() const = 0;
    /// Null when the config resource is missing.
    virtual const std::shared_ptr<const CrossPromotionConfig>& GetConfig() const = 0;
    virtual void CreateUI(ICrossPromotionController& crossPromotionController,
                          ICrossPromotionAnalytics& crossPromotionAnalytics) = 0;
    /// Null without views.
    virtual ICrossPromotionUI* GetUI() const = 0;
    virtual const std::string& GetAdKey() const = 0;
    virtual void OpenDebugger(const std::string& devKey, const std::string& liveKey) = 0;
    virtual Color GetBannerBackgroundColor() const = 0;
    virtual void SetBannerBackgroundColor(Color color) = 0;
};

/// The prepared resources of the loaded ads, by ad id, and their files in the cache folder.
class ICrossPromotionResources {
public:
    virtual ~ICrossPromotionResources() = default;

    /// Empty when the ad has none.
    virtual AdResource GetResource(const AdInfo& adInfo) const = 0;
    /// Calls exactly one of the two.
    virtual void LoadResource(const AdInfo& adInfo, AdResourceCallback loadedCallback,
                              AdErrorCallback loadFailedCallback) = 0;
    virtual bool IsLoaded(const AdInfo& adInfo) const = 0;
    /// Forgets the resource and deletes its file.
    virtual void RemoveResource(const AdInfo& adInfo) = 0;
    /// Forgets every resource and deletes the cache folder.
    virtual void ClearAllResources() = 0;
};

/// The events through which the controllers report; the debug tool puts its own in their place.
class ICrossPromotionInternalCallbacks {
public:
    virtual ~ICrossPromotionInternalCallbacks() = default;

    virtual const Signal<>& OnInitializedEvent() const = 0;
    virtual const Signal<const ErrorInfo&>& OnInitializeFailedEvent() const = 0;
    virtual const Signal<const AdInfo&>& OnBannerLoadedEvent() const = 0;
    virtual const Signal<const AdErrorInfo&>& OnBannerLoadFailedEvent() const = 0;
    virtual const Signal<const AdInfo&>& OnBannerDisplayFinishedEvent() const = 0;
    virtual const Signal<const AdInfo&>& OnBannerDisplayClosedEvent() const = 0;
    virtual const Signal<>& OnBannerFallbackEvent() const = 0;
    virtual const Signal<const AdInfo&>& OnInterstitialLoadedEvent() const = 0;
    virtual const Signal<const AdErrorInfo&>& OnInterstitialLoadFailedEvent() const = 0;
    virtual const Signal<const AdInfo&>& OnInterstitialDisplayFinishedEvent() const = 0;
    virtual const Signal<const AdInfo&>& OnInterstitialDisplayClosedEvent() const = 0;
    virtual const Signal<>& OnInterstitialFallbackEvent() const = 0;
    virtual const Signal<const AdInfo&>& OnRewardLoadedEvent() const = 0;
    virtual const Signal<const AdErrorInfo&>& OnRewardLoadFailedEvent() const = 0;
    virtual const Signal<const AdInfo&>& OnRewardDisplayFinishedEvent() const = 0;
    virtual const Signal<const AdInfo&>& OnRewardDisplayClosedEvent() const = 0;
    virtual const Signal<>& OnRewardFallbackEvent() const = 0;
};

/// What the controller and the placement controllers are built with.
struct InitializationContainer {
    std::shared_ptr<ICrossPromotionResources> Resources;
    std::shared_ptr<ICrossPromotionNetworks> Networks;
    std::shared_ptr<ICrossPromotionAnalytics> Analytics;
    std::shared_ptr<ICrossPromotionDataController> DataController;
    std::shared_ptr<ICrossPromotionInternalCallbacks> InternalCallbacks;
    std::shared_ptr<IUserInformation> UserInformation;
    /// Taken from the data controller; null when the config resource is missing.
    std::shared_ptr<const CrossPromotionConfig> Config;
};

}  // namespace Velmora::CrossPromotion
