// The cross-promotion client, its views and the combined ad front, as scripts drive and watch them.

#include <map>
#include <memory>

#include "backend/Backend.h"
#include "driver/Driver.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/LinkOpener.h"
#include "platform_sdk/ads/CombinedAdsHarness.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/promotion/CrossPromotionCallbacks.h"
#include "platform_sdk/promotion/CrossPromotionSdk.h"
#include "platform_sdk/promotion/sample/SampleCode.h"
#include "platform_sdk/promotion/util/CrossPromotionUtils.h"
#include "platform_sdk/promotion/views/CrossPromotionBannerUI.h"
#include "platform_sdk/promotion/views/CrossPromotionUI.h"
#include "platform_sdk/promotion/views/debug/DebugTool.h"
#include "platform_sdk/util/CoroutineManager.h"

namespace {

using namespace Velmora::CrossPromotion;
namespace Ads = Velmora::Ads;

/// How often each of the client's public events has been heard since the script began to listen.
struct EventCounts : Owner {
    // Subscribes to everything at construction, so counting starts when the object is made and
    // events raised earlier are missed.
    EventCounts() {
        using C = CrossPromotionCallbacks;
        Count(C::OnInitializedEvent, "Initialized");
        Count(C::OnInitializeFailedEvent, "InitializeFailed");
        for (const auto& [name, type] :
             {std::pair{"Banner", AdType::Banner}, std::pair{"Interstitial", AdType::Interstitial},
              std::pair{"Reward", AdType::Reward}}) {
            // The name becomes the prefix of the placement's counters: "Banner" leads to
            // "BannerLoaded", "BannerLoadFailed" and so on.
            CountPlacement(name, type);
        }
    }

    // Takes signals of any signature, so events with and without arguments share one handler; only
    // the name tells the counters apart. An entry in counts first appears when its event fires, so
    // an event not yet heard is absent from the state rather than 0.
    template <typename... Args>
    void Count(Signal<Args...>& signal, const std::string& name) {
        // The handler captures this, so the object must stay where it is for as long as the
        // signals may call it; the static in Events() sees to that.
        signal.Add(this, [this, name](Args... args) {
            ++counts[name];
            // The kind of the latest failure of each placement.
            if constexpr (sizeof...(Args) == 1) {
                // Checked at compile time, because only an AdErrorInfo has the AdType and
                // ErrorType read below. A later failure of the same placement overwrites the
                // earlier one, while counts keeps the total.
                if constexpr ((std::is_same_v<std::decay_t<Args>, AdErrorInfo> && ...)) {
                    ((errors[std::string(AdTypeUtils::ToString(args.AdType))] = EnumName(args.ErrorType)), ...);
                }
            }
        });
    }

    // Each placement has its own five signals, so the switch picks the signals while the suffixes
    // stay the same for all three. A new placement needs a case here and an entry in the
    // constructor's list.
    void CountPlacement(const std::string& name, AdType type) {
        using C = CrossPromotionCallbacks;
        switch (type) {
            case AdType::Banner:
                Count(C::OnBannerLoadedEvent, name + "Loaded");
                Count(C::OnBannerLoadFailedEvent, name + "LoadFailed");
                Count(C::OnBannerDisplayFinishedEvent, name + "Finished");
                Count(C::OnBannerDisplayClosedEvent, name + "Closed");
                Count(C::OnBannerFallbackEvent, name + "Fallback");
                break;
            case AdType::Interstitial:
                Count(C::OnInterstitialLoadedEvent, name + "Loaded");
                Count(C::OnInterstitialLoadFailedEvent, name + "LoadFailed");
                Count(C::OnInterstitialDisplayFinishedEvent, name + "Finished");
                Count(C::OnInterstitialDisplayClosedEvent, name + "Closed");
                Count(C::OnInterstitialFallbackEvent, name + "Fallback");
                break;
            case AdType::Reward:
                Count(C::OnRewardLoadedEvent, name + "Loaded");
                Count(C::OnRewardLoadFailedEvent, name + "LoadFailed");
                Count(C::OnRewardDisplayFinishedEvent, name + "Finished");
                Count(C::OnRewardDisplayClosedEvent, name + "Closed");
                Count(C::OnRewardFallbackEvent, name + "Fallback");
                break;
            case AdType::None: break;
        }
    }

    std::map<std::string, int> counts;
    std::map<std::string, std::string> errors;
};

// Made on the first call, which is also when listening begins. Promote and Combined call it before
// they act, so that events raised during the action itself are counted. The counts last as long as
// the process and are not reset by init or release.
EventCounts& Events() {
    static EventCounts events;
    return events;
}

// Null until "combined start" has run. It returns a reference to the pointer itself, so that
// Combined can put a new harness in place of the old one.
std::unique_ptr<Ads::CombinedAdsHarness>& Harness() {
    static std::unique_ptr<Ads::CombinedAdsHarness> harness;
    return harness;
}

// Takes the next word from the arguments. None is turned into an error here, so callers can rely
// on getting a real placement.
AdType ReadType(Arguments& arguments) {
    const std::string word = arguments.Word();
    const AdType type = AdTypeUtils::ToAdType(word);
    if (type == AdType::None) throw DriveError(fmt::format("'{}' is none of banner, interstitial, reward", word));
    return type;
}

/// The views of the client, or of the debug tool's when asked for.
Handle<CrossPromotionUI> Views(bool ofDebugTool = false) {
    const auto all = World::Current().Scenes().FindAll<CrossPromotionUI>(Search::All);
    // Null means that no views exist: "promo init" takes it as the sign to release the old client,
    // and PromotionState then reports null.
    if (all.empty()) return nullptr;
    // The client's own views are made first, the debug tool's after them.
    return ofDebugTool ? (all.size() > 1 ? all.back() : nullptr) : all.front();
}

// Serves the interstitial and the reward view alike. "shown" needs both an ad and an active
// object, and is null otherwise; the other fields are reported either way.
Json FullScreenState(const CrossPromotionFullScreenUI& view) {
    const auto& ad = view.ShownAd();
    return Json::Object{{"shown", ad && view.Object().IsActive() ? Json(ad->Id) : Json()},
                        {"skip", view.IsSkipShown()},
                        {"close", view.IsCloseShown()},
                        {"time", view.CurrentTime()}};
}

Json ViewsState(const CrossPromotionUI& ui) {
    const CrossPromotionBannerUI& banner = ui.Banner();
    // Both sizes are read whether or not a banner is up, so a script must look at "shown" to know
    // if they describe a visible ad.
    const Vec2 strip = banner.StripSizeInUnits();
    const Vec2 picture = banner.PictureSizeInUnits();
    const auto& shown = banner.ShownAd();
    return Json::Object{
        {"interstitial", FullScreenState(ui.Interstitial())},
        {"reward", FullScreenState(ui.Reward())},
        {"banner", Json::Object{{"shown", shown && banner.Object().IsActive() ? Json(shown->Id) : Json()},
                                {"strip", Json::Array{strip.x, strip.y}},
                                {"picture", Json::Array{picture.x, picture.y}}}},
    };
}

// Asks the same question of the three placements; a plain function pointer is enough because the
// client's queries are static.
Json ByType(bool (*query)(AdType)) {
    return Json::Object{{"banner", query(AdType::Banner)},
                        {"interstitial", query(AdType::Interstitial)},
                        {"reward", query(AdType::Reward)}};
}

// Builds a fresh snapshot at each reading. Parts that do not exist yet come out as null, false or
// an empty collection instead of failing, so a script may read this key before any "promo" or
// "combined" command.
Json PromotionState(Driver&) {
    Json::Object events;
    // The map keeps the names sorted, so the order of the entries does not depend on which event
    // came first.
    for (const auto& [name, count] : Events().counts) events.emplace_back(name, count);
    Json::Object errors;
    for (const auto& [type, error] : Events().errors) errors.emplace_back(type, error);
    Json::Object combined;
    if (const auto& harness = Harness()) {
        std::map<std::string, int> results;
        // Taken by value because the text is altered below; the harness keeps its own.
        for (std::string result : harness->Results()) {
            // The results become keys with slashes for spaces: a result "A B" that is listed twice
            // ends up as "A/B" with the count 2.
            std::ranges::replace(result, ' ', '/');
            ++results[result];
        }
        for (const auto& [result, count] : results) combined.emplace_back(result, count);
    }
    Json::Array links;
    // The cast gives null both when no opener is set and when the one in use does not record, and
    // the list then stays empty.
    if (const auto* recorder = dynamic_cast<const RecordingLinkOpener*>(Ambient<LinkOpener>::TryGet())) {
        for (const std::string& link : recorder->Opened()) links.emplace_back(link);
    }
    const auto samples = World::Current().Scenes().FindAll<SampleCode>();
    const auto tools = World::Current().Scenes().FindAll<DebugToolView>(Search::All);
    const Handle<CrossPromotionUI> views = Views();
    const Handle<CrossPromotionUI> toolViews = Views(true);
    return Json::Object{
        {"initialized", CrossPromotionSdk::IsInitialized()},
        {"loaded", ByType(&CrossPromotionSdk::IsLoaded)},
        {"showing", ByType(&CrossPromotionSdk::IsShowing)},
        {"events", Json(std::move(events))},
        {"errors", Json(std::move(errors))},
        {"views", views ? ViewsState(*views) : Json()},
        {"debugViews", toolViews ? ViewsState(*toolViews) : Json()},
        {"combined", Json(std::move(combined))},
        {"combinedReady", Harness() && Harness()->IsRegistered()},
        {"links", Json(std::move(links))},
        {"sample", samples.empty() ? Json() : Json(samples.front()->LogText())},
        {"sampleBusy", samples.empty() ? Json() : Json(samples.front()->IsLoadingShown())},
        {"debugger", tools.empty() ? Json() : Json(tools.front()->Object().IsActive())},
        {"debuggerLive", tools.empty() ? Json() : Json(!tools.front()->DebugMode())},
    };
}

// Handles the verbs that take no TYPE first; whatever is left must be followed by a placement. The
// returns hand back void and serve only to end the function at the matching verb.
void Promote(Driver& driver, Arguments& arguments) {
    Events();
    const std::string verb = arguments.Word();
    if (verb == "ratios") {
        // The ratios are written straight into the backend's configuration, which is possible only
        // when it runs in this process.
        Backend* backend = driver.App().LocalBackend();
        if (!backend) throw DriveError("only the backend in this process can be told its ratios");
        // Read one at a time in the order that the help gives: "promo ratios 5 3 2" stores banner
        // 5, interstitial 3 and reward 2.
        const int banner = arguments.Integer();
        const int interstitial = arguments.Integer();
        const int reward = arguments.Integer();
        return backend->SetConfig("promotion_ratios",
                                  Json::Object{{"banner", banner}, {"interstitial", interstitial}, {"reward", reward}});
    }
    if (verb == "init") {
        // A relaunch in the same process left the client of the last world behind, without its views.
        if (!Views()) CrossPromotionSdk::Release();
        return CrossPromotionSdk::Initialize(SampleCode::GetSdkKey(), true,
                                             std::make_shared<Velmora::UserInformation>("driver", ""));
    }
    if (verb == "release") return CrossPromotionSdk::Release();
    if (verb == "debugger") {
        const std::string key = SampleCode::GetSdkKey();
        return CrossPromotionSdk::OpenDebugger(key, key);
    }
    // From here on a TYPE is required, and it is read before the verb is compared, so a wrong TYPE
    // is reported ahead of an unknown verb.
    const AdType type = ReadType(arguments);
    if (verb == "load") return CrossPromotionSdk::Load(type);
    if (verb == "show") return CrossPromotionSdk::Show(type);
    if (verb == "close") return CrossPromotionSdk::Close(type);
    throw DriveError(fmt::format("'{}' is none of init, debugger, load, show, close", verb));
}

// Keeps the harness between commands: "start" makes it and "show" uses it, so "show" fails until a
// "start" has run.
void Combined(Driver&, Arguments& arguments) {
    Events();
    const std::string verb = arguments.Word();
    if (verb == "start") {
        // Uses up all the words left, one type each. With none given the list is empty and the
        // harness gets no mock-up types.
        std::vector<Ads::AdType> mockUpTypes;
        while (!arguments.IsEmpty()) mockUpTypes.push_back(ParseEnum<Ads::AdType>(arguments.Word(), true));
        // The new harness is fully built before the assignment destroys the old one. It is stored
        // before Initialize runs, so Harness() already finds it during that call.
        Harness() = std::make_unique<Ads::CombinedAdsHarness>(mockUpTypes, SampleCode::GetSdkKey(), true,
                                                              Velmora::CoroutineManager::Instance(), nullptr,
                                                              std::make_shared<Velmora::UserInformation>("driver", ""));
        return Harness()->Initialize();
    }
    if (verb != "show") throw DriveError("say start [TYPE...] or show TYPE");
    if (!Harness()) throw DriveError("start the combined front first");
    // The combined front has an AdType enum of its own, separate from the client's, so ReadType
    // does not fit here.
    Harness()->Show(ParseEnum<Ads::AdType>(arguments.Word(), true));
}

// The first two numbers form the lower left corner and the last two the upper right: "insets 0 34
// 0 44" gives insetMin (0, 34) and insetMax (0, 44).
void SetInsets(Driver&, Arguments& arguments) {
    Device& device = Ambient<Device>::Get();
    const auto left = static_cast<float>(arguments.Number());
    const auto bottom = static_cast<float>(arguments.Number());
    const auto right = static_cast<float>(arguments.Number());
    const auto top = static_cast<float>(arguments.Number());
    // Written only after all four numbers are read, so a bad argument leaves the device's insets
    // as they were.
    device.insetMin = {left, bottom};
    device.insetMax = {right, top};
}

// These constants make the functions above known to the driver by name; nothing else in the file
// refers to them.
const Register<StateKey> PromotionKey("promotion", {PromotionState});
const Register<Command> PromoteCommand(
    "promo", {"init | release | debugger | load TYPE | show TYPE | close TYPE | ratios BANNER INTERSTITIAL REWARD",
              "drive the cross-promotion client on the test server with the sample key (TYPE is banner, "
              "interstitial or reward), or set the server's placement ratios for the next session",
              Promote});
const Register<Command> CombinedCommand(
    "combined",
    {"start [TYPE...] | show TYPE",
     "the combined ad front: the mock-up network for the TYPEs given, then the cross-promotion client", Combined});
const Register<Command> InsetsCommand("insets", {"LEFT BOTTOM RIGHT TOP",
                                                 "pixels of the screen that the safe area leaves out", SetInsets});

}  // namespace
