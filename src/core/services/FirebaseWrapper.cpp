/*
 * Passes crash reports, analytics events and remote configuration on to the platform's services.
 * Initialize begins a chain of callbacks: the check of dependencies, then the fetch of the
 * configuration, then its activation, which ends in setting three switches of GameConst.
 * Breadcrumbs, errors, keys and the user id go straight to the crash reporter, while analytics
 * events wait on the outcome of the check.
 */
#include "core/services/FirebaseWrapper.h"

#include "base/Ambient.h"
#include "base/CallStack.h"
#include "core/SRLog.h"
#include "core/Singleton.h"
#include "core/config/GameConst.h"
#include "core/services/AppEventException.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/EventServices.h"
#include "platform/services/RemoteConfig.h"

namespace {

constexpr char ChestEventButtonKey[] = "Chest_Icon_Noti";
constexpr char ChestEventButtonDefault[] = "Click_Icon";
constexpr char JarPriceKey[] = "AncientTemple_JarPrice";
constexpr char JarPriceDefault[] = "full";
constexpr char MysteriousSealPriceKey[] = "Mysterious_Cloche_Price_Variant";
constexpr char MysteriousSealPriceDefault[] = "Standard";

/// The chain of requests that starts the service and ends in the three switches. Nothing in it is tried twice.
class StartUp : public Singleton<StartUp> {
public:
    void Begin() { Ambient<AnalyticsService>::Get().CheckDependencies({this, &StartUp::OnDependenciesChecked}); }
    bool IsAvailable() const { return _isAvailable; }

private:
    void OnDependenciesChecked(bool isAvailable) {
        // Ends the chain: CheckInit stays false, events go on being dropped and the switches keep
        // their values.
        if (!isAvailable) return;
        _isAvailable = true;
        SetRemoteConfig();
        // Collection does not depend on the fetch, which reports its outcome to its own callback;
        // a failed one still leaves both collectors on.
        Ambient<CrashReporter>::Get().SetCollectionEnabled(true);
        Ambient<AnalyticsService>::Get().SetCollectionEnabled(true);
    }

    void SetRemoteConfig() {
        RemoteConfig& config = Ambient<RemoteConfig>::Get();
        // The defaults go in before the fetch, to stand for keys that the service does not set.
        // Read back by SetABTestData, they give true for the chest button and false for both half
        // prices.
        config.SetDefault(ChestEventButtonKey, ChestEventButtonDefault);
        config.SetDefault(JarPriceKey, JarPriceDefault);
        config.SetDefault(MysteriousSealPriceKey, MysteriousSealPriceDefault);
        FetchRemoteConfig();
    }

    void FetchRemoteConfig() {
        Ambient<RemoteConfig>::Get().Fetch({this, &StartUp::ActivateRetrievedRemoteConfigValues});
    }

    void ActivateRetrievedRemoteConfigValues(bool wasFetched) {
        // Returns before anything is activated, so a failed fetch leaves the three switches as
        // they were.
        if (!wasFetched) return SRLog::LogErrorFormat("{} incomplete: Status '{}'", "FetchAsync", "Faulted");
        RemoteConfig& config = Ambient<RemoteConfig>::Get();
        // Fetched values take effect only on activation, so this has to come before the switches
        // are read.
        config.Activate();
        SetABTestData(config);
    }

    static void SetABTestData(const RemoteConfig& config) {
        // Each comparison is exact, including case: a jar price of "Half" or any unknown variant
        // counts as not half.
        GameConst::ChestEventButtonEnabled = config.GetString(ChestEventButtonKey) == "Click_Icon";
        GameConst::AncientTempleJarPriceHalf = config.GetString(JarPriceKey) == "half";
        GameConst::MysteriousSealPriceHalf = config.GetString(MysteriousSealPriceKey) == "Comparison";
    }

    bool _isAvailable = false;
};

}  // namespace

void FirebaseWrapper::Initialize() {
    StartUp::Instance().Begin();
}

bool FirebaseWrapper::CheckInit() {
    return StartUp::Instance().IsAvailable();
}

void FirebaseWrapper::Log(std::string_view message) {
    Ambient<CrashReporter>::Get().AddBreadcrumb(message);
}

void FirebaseWrapper::LogException(const std::exception& error) {
    // An AppEventException brings a trace made to group its reports. Any other error gets the call
    // stack taken here, which is that of the reporting, not of the throw.
    const auto* report = dynamic_cast<const AppEventException*>(&error);
    Ambient<CrashReporter>::Get().ReportError(error.what(), report ? report->StackTrace() : CallStackText());
}

void FirebaseWrapper::SetCustomKey(std::string_view key, std::string_view value) {
    Ambient<CrashReporter>::Get().SetCustomKey(key, value);
}

void FirebaseWrapper::SetUserId(std::string_view id) {
    Ambient<CrashReporter>::Get().SetUserId(id);
}

void FirebaseWrapper::AnalyticsLog(std::string_view name, const OrderedMap<std::string, std::string>& parameters) {
    // Only analytics is held back by this check; the crash reporter's functions above work without
    // it.
    if (!CheckInit()) return;
    Json::Object members;
    for (const auto& [key, value] : parameters) members.emplace_back(key, value);
    Ambient<AnalyticsService>::Get().LogEvent(name, std::move(members));
}
