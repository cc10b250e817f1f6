/*
 * Supplies what the promotion tests share: views that display nothing, fixed client data, ad JSON,
 * a small PNG and a recorder of the client's events. ContainerFor puts the real networks,
 * resources and analytics around the fake data controller, so just the views and the data are
 * replaced. FakeUI answers Preload at once and keeps the success callback of a show until
 * FinishShow runs it. Heard subscribes to the static events and turns them into words in the order
 * they arrive.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files/FileSystem.h"
#include "base/text/Text.h"
#include "engine/drawing/Bitmap.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/promotion/CrossPromotionAnalytics.h"
#include "platform_sdk/promotion/CrossPromotionCallbacks.h"
#include "platform_sdk/promotion/CrossPromotionController.h"
#include "platform_sdk/promotion/network/CrossPromotionNetworks.h"
#include "platform_sdk/promotion/resources/CrossPromotionResources.h"
#include "platform_sdk/promotion/util/TimeScale.h"
#include "support/FakeHttpClient.h"

namespace PromotionFakes {

using namespace Velmora::CrossPromotion;

/// The views, reduced to what the controllers see of them. A banner with a picture is finished as soon as it shows; a
/// full-screen ad when the test says so.
class FakeUI final : public ICrossPromotionUI {
public:
    void Initialize(ICrossPromotionController&, ICrossPromotionAnalytics&,
                    std::shared_ptr<const CrossPromotionConfig>) override {}

    void Preload(const AdInfo& adInfo, const AdResource& preloadData, AdResourceCallback preparedCallback,
                 AdErrorCallback timeOutCallback) override {
        // A video arrives as the path of its file and a picture as a sprite, for which this is
        // null. The text comparison therefore concerns videos alone, while videoTimesOut applies
        // to whatever is preloaded.
        const std::string* path = std::get_if<std::string>(&preloadData);
        const bool cut = !cutVideo.empty() && path && Files::Exists(*path) && Files::ReadText(*path) == cutVideo;
        if (videoTimesOut || cut) {
            timeOutCallback({adInfo.PlacementType, AdErrorType::TimeOutVideoPrepare, "Time out to prepare video."});
        } else {
            preparedCallback(adInfo, preloadData);
        }
    }

    void Show(const AdInfo& adInfo, const AdResource& resourceObject, Callback<> successCallback,
              Callback<> fallbackCallback) override {
        // Noted before the check below, so a banner that falls back is listed here too.
        shown.push_back(adInfo.Id);
        // A banner without a sprite falls back and leaves showing, resource and the kept callback
        // as they were.
        if (adInfo.PlacementType == AdType::Banner && !std::holds_alternative<Sprite>(resourceObject)) {
            return fallbackCallback();
        }
        showing = adInfo;
        resource = resourceObject;
        // Kept before a banner finishes, since FinishShow takes it from here. The ad is already
        // marked as showing by then, which is what a callback asking IsShowing will find.
        _success = std::move(successCallback);
        if (adInfo.PlacementType == AdType::Banner) FinishShow();
    }

    // Needs a show whose callback is still waiting. The callback is moved out before it runs, so
    // one that starts another show can store its own without having it wiped afterwards.
    void FinishShow() { std::exchange(_success, {})(); }
    // Ignores the type and clears whichever ad is showing, because the fake tracks one ad at a
    // time. The success callback is left alone.
    void Close(AdType) override { showing.reset(); }
    // Compares ids only, so a banner refreshed to another ad no longer counts as showing under its
    // old id.
    bool IsShowing(const AdInfo& adInfo) const override { return showing && showing->Id == adInfo.Id; }

    bool videoTimesOut = false;
    /// A video file that holds this never gets prepared, as one cut short in its download.
    std::string cutVideo;
    std::vector<int> shown;
    std::optional<AdInfo> showing;
    AdResource resource;

private:
    Callback<> _success;
};

class FakeDataController final : public ICrossPromotionDataController {
public:
    const std::string& GetUrl() const override { return url; }
    const std::shared_ptr<const CrossPromotionConfig>& GetConfig() const override { return config; }
    // Creates nothing: the view is whatever the test assigned to ui.
    void CreateUI(ICrossPromotionController&, ICrossPromotionAnalytics&) override {}
    ICrossPromotionUI* GetUI() const override { return ui; }
    const std::string& GetAdKey() const override { return key; }
    void OpenDebugger(const std::string&, const std::string&) override {}
    Color GetBannerBackgroundColor() const override { return {}; }
    void SetBannerBackgroundColor(Color) override {}

    // Includes the version, so protocol names such as session are appended directly.
    std::string url = "https://promo.test/v1";
    std::string key = "sdk-key-0123456789";
    std::shared_ptr<const CrossPromotionConfig> config = std::make_shared<CrossPromotionConfig>();
    // Not owned, and null until a test sets it. The view must outlive the controllers that fetch
    // it through GetUI.
    ICrossPromotionUI* ui = nullptr;
};

/// The parts of a client for player-1 on fake data, as the SDK puts them together.
inline InitializationContainer ContainerFor(const std::shared_ptr<FakeDataController>& data) {
    // Resources and analytics share this one object, so downloads, requests and logs all leave
    // through the same networks.
    const auto networks = std::make_shared<CrossPromotionNetworks>();
    const auto user = std::make_shared<Velmora::UserInformation>("player-1", "");
    // Designated initializers must keep the order in which the struct declares its members.
    return {.Resources = std::make_shared<CrossPromotionResources>(networks, data),
            .Networks = networks,
            .Analytics = std::make_shared<CrossPromotionAnalytics>(networks, *data, user),
            .DataController = data,
            .InternalCallbacks = std::make_shared<CrossPromotionInternalCallbacks>(),
            .UserInformation = user,
            .Config = data->config};
}

/// An ad of the seeded kind, as the server sends it.
inline std::string AdJson(int id, std::string_view placement, std::string_view resourceType,
                          std::string_view resourceUrl, int skippableAfter = 0, std::string_view postback = "") {
    // Doubled braces are literal ones in the format string. The texts go in unescaped, so a caller
    // must not pass quotes, backslashes or line breaks. The arguments follow the order of the
    // JSON, not of the parameters: the postback comes second and the placement third.
    return fmt::format(R"({{"ad_id":{},"destination_app_name":"Lanternfall","landing_type":"store",)"
                       R"("landing_destination":"https://lanternfall.test/store","impression_postback":"{}",)"
                       R"("placement_type":"{}","skippable_after":{},"start_as_muted":1,"resource_type":"{}",)"
                       R"("resource_url":"{}"}})",
                       id, postback, placement, skippableAfter, resourceType, resourceUrl);
}

inline std::string Picture() {
    // A real PNG of 8 by 4 pixels in one colour, so the client's own decoder accepts it. Tests
    // also compare a stored file with a fresh call, which relies on equal bytes each time.
    return Bitmap(Vec2Int{8, 4}, Pixel::From(Color{0.2f, 0.6f, 0.9f, 1})).ToPng();
}

/// Who heard what of the events, in order: "loaded 2001", "failed NoAdData", "fallback", ...
struct Heard : Owner {
    // The events are static, so this hears whichever controller raises them, the facade's
    // included. Loops over pointers to the events give the three placements the same words: a
    // banner and a reward ad both read as "loaded 7", and the id has to tell them apart.
    Heard() {
        using C = CrossPromotionCallbacks;
        C::OnInitializedEvent.Add(this, [this] { Note("initialized"); });
        C::OnInitializeFailedEvent.Add(
            this, [this](const ErrorInfo& error) { Note("init-failed " + EnumName(error.ErrorType)); });
        for (auto* loaded : {&C::OnBannerLoadedEvent, &C::OnInterstitialLoadedEvent, &C::OnRewardLoadedEvent}) {
            loaded->Add(this, [this](const AdInfo& ad) { Note(fmt::format("loaded {}", ad.Id)); });
        }
        for (auto* failed :
             {&C::OnBannerLoadFailedEvent, &C::OnInterstitialLoadFailedEvent, &C::OnRewardLoadFailedEvent}) {
            failed->Add(this, [this](const AdErrorInfo& error) { Note("failed " + EnumName(error.ErrorType)); });
        }
        for (auto* finished : {&C::OnBannerDisplayFinishedEvent, &C::OnInterstitialDisplayFinishedEvent,
                               &C::OnRewardDisplayFinishedEvent}) {
            finished->Add(this, [this](const AdInfo& ad) { Note(fmt::format("finished {}", ad.Id)); });
        }
        for (auto* closed :
             {&C::OnBannerDisplayClosedEvent, &C::OnInterstitialDisplayClosedEvent, &C::OnRewardDisplayClosedEvent}) {
            closed->Add(this, [this](const AdInfo& ad) { Note(fmt::format("closed {}", ad.Id)); });
        }
        for (auto* fallback : {&C::OnBannerFallbackEvent, &C::OnInterstitialFallbackEvent, &C::OnRewardFallbackEvent}) {
            // The word has no id, unlike those for loaded, finished and closed ads.
            fallback->Add(this, [this] { Note("fallback"); });
        }
    }

    void Note(std::string what) { events.push_back(std::move(what)); }
    /// What was heard since the last call.
    std::string Take() {
        std::string joined;
        // The list is emptied as it is taken, so two events give "finished 7, closed 7" and a
        // second call gives an empty string.
        for (const std::string& event : std::exchange(events, {})) joined += (joined.empty() ? "" : ", ") + event;
        return joined;
    }

    std::vector<std::string> events;
};

}  // namespace PromotionFakes
