/*
 * Lets a developer start each outside service with a button and read on the device what came of
 * it. The handlers do not touch the label: they start the `Log` routine or log an error, and the
 * line comes back through the log subscription to `HandleLog`. There it is stored under a lock,
 * whichever thread it came from, and the label is redrawn on the main thread, at once or in the
 * next `Update`.
 */
#include "scenes/devtools/Tester.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "base/Ambient.h"
#include "core/SRLog.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "platform/Settings.h"
#include "platform/ads/AdMediation.h"
#include "platform/services/EventServices.h"

REGISTER_COMPONENT(Tester);

namespace {

/// The rewarded advertisement that the network always fills, for trying the buttons.
std::string TestAdUnit() {
    return Ambient<Settings>::Get().GetString("ads.testAdUnit", "0000000000000000");
}

AdMediation& Ads() {
    return Ambient<AdMediation>::Get();
}

std::string_view ColorOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "red";
        case LogLevel::Warning: return "yellow";
        case LogLevel::Info: break;
    }
    return "white";
}

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "Error";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Info: break;
    }
    return "Log";
}

// Begins with a space because the callers append it straight to a phrase, as in "Rewarded: load
// failed code: 3 / message: ...".
std::string Failure(const AdError& error) {
    return fmt::format(" code: {} / message: {} info: {}", error.code, error.message, error.loadFailureInfo);
}

}  // namespace

std::string Tester::FormatLine(LogLevel level, std::string_view message) {
    return fmt::format("[<color={}>{}</color>] {}", ColorOf(level), NameOf(level), message);
}

std::deque<std::string> Tester::Lines() const {
    // The copy is made under the lock, so the caller can walk it while other threads go on
    // logging.
    const std::scoped_lock lock(_linesLock);
    return _logs;
}

void Tester::Bind() {
    _text_log = Require<Label>("text_log");
    const std::array<std::pair<std::string_view, void (Tester::*)()>, 6> buttons{{
        {"btnAnalytics", &Tester::OnCheckAnalytics},
        {"btnAdsStart", &Tester::OnStartAds},
        {"btnMediationDebugger", &Tester::OnShowMediationDebugger},
        {"btnLoadRewarded", &Tester::OnLoadRewarded},
        {"btnShowRewarded", &Tester::OnShowRewarded},
        {"btnSocialStart", &Tester::OnStartSocial},
    }};
    for (const auto& [name, handler] : buttons) Require<Button>(name)->OnClick.Add(this, handler);
}

void Tester::Start() {
    // Must come before the subscription: `HandleLog` compares with this id from the first line it
    // receives.
    _mainThread = std::this_thread::get_id();
    _logSubscription.emplace([this](LogLevel level, std::string_view message) { HandleLog(level, message); });
    OnCheckAnalytics();
}

void Tester::OnDestroy() {
    // First, so that no thread adds a line to a screen that is going.
    _logSubscription.reset();
}

// The log on the screen.

void Tester::HandleLog(LogLevel level, std::string_view message) {
    {
        const std::scoped_lock lock(_linesLock);
        _logs.push_front(FormatLine(level, message));
        // New lines enter at the front, so with 30 held the 31st pushes out the oldest one at the
        // back.
        if (_logs.size() > MaxLines) _logs.pop_back();
        _isTextStale = true;
    }
    // Other threads leave the label to the main loop's next frame.
    if (std::this_thread::get_id() == _mainThread) UpdateLogText();
}

void Tester::Update() {
    if (_isTextStale) UpdateLogText();
}

void Tester::UpdateLogText() {
    // The flag stays set here, so `Update` tries again once there is a label.
    if (!_text_log) return;
    std::string text;
    {
        const std::scoped_lock lock(_linesLock);
        for (const std::string& line : _logs) {
            if (!text.empty()) text += '\n';
            text += line;
        }
        _isTextStale = false;
    }
    // Called after the lock is released: a line logged from inside it would come back to
    // `HandleLog`, and `std::mutex` cannot be locked twice by one thread.
    _text_log->SetText(std::move(text));
}

// The text is taken by value so that the coroutine owns it across the wait. Inside this class a
// plain `Log` means this method, hence the `::Log` for the real log.
Routine Tester::Log(std::string text) {
    co_await EndOfFrame();
    ::Log::Info("{}", text);
}

// The outside services.

void Tester::OnCheckAnalytics() {
    StartRoutine(Log("Analytics: checking the dependencies"));
    Ambient<AnalyticsService>::Get().CheckDependencies({this, [this](bool isAvailable) {
                                                            if (isAvailable) {
                                                                StartRoutine(Log("Analytics: ready, status Available"));
                                                            } else {
                                                                SRLog::LogError(
                                                                    "Analytics: could not resolve the dependencies, "
                                                                    "status Unavailable");
                                                            }
                                                        }});
}

void Tester::OnStartAds() {
    AdMediation& ads = Ads();
    // The button can be pressed again, but the handler is added once. The key and the user id are
    // set before `Initialize` is called.
    if (!_isWaitingForAds) {
        ads.OnInitialized.Add(this, &Tester::OnAdsInitialized);
        _isWaitingForAds = true;
    }
    ads.SetVerboseLogging(true);
    ads.SetSdkKey(Ambient<Settings>::Get().GetString("ads.sdkKey"));
    ads.SetUserId("0");
    ads.Initialize();
}

void Tester::OnAdsInitialized() {
    StartRoutine(Log("Advertisements: initialised"));
    ListenToRewarded();
}

void Tester::ListenToRewarded() {
    // A second start of the service must not double every line.
    if (std::exchange(_isListeningToRewarded, true)) return;
    AdMediation& ads = Ads();
    // Builds one handler for each event name; the name is copied into a string that the handler
    // owns.
    const auto tell = [this](std::string_view event) {
        return [this, event = std::string(event)](const AdInfo&) { StartRoutine(Log("Rewarded: " + event)); };
    };
    ads.OnLoaded.Add(OwnedBy(*this), tell("loaded"));
    ads.OnDisplayed.Add(OwnedBy(*this), tell("displayed"));
    ads.OnClicked.Add(OwnedBy(*this), tell("clicked"));
    ads.OnRevenuePaid.Add(OwnedBy(*this), tell("revenue paid"));
    ads.OnHidden.Add(OwnedBy(*this), tell("hidden"));
    ads.OnRewardReceived.Add(OwnedBy(*this), tell("reward received"));
    ads.OnLoadFailed.Add(OwnedBy(*this),
                         [this](const AdError& error) { StartRoutine(Log("Rewarded: load failed" + Failure(error))); });
    ads.OnDisplayFailed.Add(OwnedBy(*this), [this](const AdError& error) {
        StartRoutine(Log("Rewarded: display failed" + Failure(error)));
    });
}

void Tester::OnShowMediationDebugger() {
    Ads().ShowMediationDebugger();
}

void Tester::OnLoadRewarded() {
    Ads().LoadRewarded(TestAdUnit());
}

void Tester::OnShowRewarded() {
    const std::string unit = TestAdUnit();
    // An advertisement has to be loaded first; without one, the press only logs an error.
    if (Ads().IsRewardedReady(unit)) {
        Ads().ShowRewarded(unit);
    } else {
        SRLog::LogError("광고 로드 안됨");
    }
}

void Tester::OnStartSocial() {
    SocialService& social = Ambient<SocialService>::Get();
    // A service that is already up skips the set-up, so each further press reports the activation
    // again.
    if (social.IsInitialized()) {
        OnSocialInitialized();
    } else {
        social.Initialize({this, &Tester::OnSocialInitialized});
    }
}

void Tester::OnSocialInitialized() {
    SocialService& social = Ambient<SocialService>::Get();
    // Reached directly and as the callback of `Initialize`, which passes no result, so the service
    // itself is asked how it went.
    if (!social.IsInitialized()) {
        SRLog::LogError("Social: could not initialise");
        return;
    }
    social.ReportActivation();
    StartRoutine(Log("Social: initialised, and the activation reported"));
}
