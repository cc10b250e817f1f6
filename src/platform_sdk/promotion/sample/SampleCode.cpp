/*
 * Drives the cross-promotion client from a panel of buttons and shows what comes back. A button's
 * handler calls the SDK and returns at once with no result of its own; the outcome arrives through
 * the client's events, which Awake subscribes to and which all end in Note. Note writes the
 * message and, for some events, takes down the busy indicator that the load and show handlers put
 * up. Which events do so has to match which handlers raise it, or the indicator stays up.
 */
#include "platform_sdk/promotion/sample/SampleCode.h"

#include "base/Ambient.h"
#include "base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/promotion/CrossPromotionCallbacks.h"
#include "platform_sdk/promotion/CrossPromotionSdk.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"

namespace Velmora::CrossPromotion {

REGISTER_COMPONENT(SampleCode);

namespace {

bool IsIPhonePlayer() {
    const Device* device = Ambient<Device>::TryGet();
    // The test is a case-sensitive prefix match, so "iOS 17" passes and "Android 14" does not.
    // With no Device available the answer is false, which makes GetSdkKey choose the Android key.
    return device && device->operatingSystem.starts_with("iOS");
}

}  // namespace

std::string SampleCode::GetSdkKey() {
    const Settings& settings = Ambient<Settings>::Get();
    return IsIPhonePlayer() ? settings.GetString("promotion.sampleIosKey", SampleIosKey)
                            : settings.GetString("promotion.sampleAndroidKey", SampleAndroidKey);
}

void SampleCode::Bind() {
    _log = Require<Label>("log");
    _loadingUI = Require("loading");
    // Each entry ties a widget's name to its handler. A new button needs an entry here and a
    // method that takes nothing and returns nothing, since all the handlers share one pointer
    // type.
    const std::pair<const char*, void (SampleCode::*)()> buttons[] = {
        {"initialize", &SampleCode::OnInitializeClicked},
        {"loadInterstitial", &SampleCode::OnLoadInterstitialClicked},
        {"showInterstitial", &SampleCode::OnShowInterstitialClicked},
        {"loadBanner", &SampleCode::OnLoadBannerClicked},
        {"showBanner", &SampleCode::OnShowBannerClicked},
        {"hideBanner", &SampleCode::OnHideBannerClicked},
        {"loadReward", &SampleCode::OnLoadRewardClicked},
        {"showReward", &SampleCode::OnShowRewardClicked},
        {"debugger", &SampleCode::OnDebuggerClicked},
    };
    for (const auto& [name, handler] : buttons) Require<Button>(name)->OnClick.Add(this, handler);
}

void SampleCode::Awake() {
    using C = CrossPromotionCallbacks;
    // Initialising raises no busy indicator, so neither of its outcomes has one to hide.
    C::OnInitializedEvent.Add(this, [this] { Note("Initialized", false); });
    C::OnInitializeFailedEvent.Add(this, [this](const ErrorInfo&) { Note("Initialize failed", false); });

    C::OnInterstitialLoadedEvent.Add(this, [this](const AdInfo&) { Note("Interstitial loaded", true); });
    C::OnInterstitialLoadFailedEvent.Add(this, [this](const AdErrorInfo&) { Note("Interstitial load failed", true); });
    // The finished event leaves the indicator alone; after a show it is the closed event or the
    // fallback that takes it down. The reward events below follow the same pattern.
    C::OnInterstitialDisplayFinishedEvent.Add(this,
                                              [this](const AdInfo&) { Note("Interstitial show finished", false); });
    C::OnInterstitialDisplayClosedEvent.Add(this, [this](const AdInfo&) { Note("Interstitial show closed", true); });
    C::OnInterstitialFallbackEvent.Add(this, [this] { Note("Interstitial fallback", true); });

    C::OnBannerLoadedEvent.Add(this, [this](const AdInfo&) { Note("Banner load", true); });
    C::OnBannerLoadFailedEvent.Add(this, [this](const AdErrorInfo&) { Note("Banner load failed", true); });
    // Showing a banner raises no indicator, so its finished and closed events pass false.
    C::OnBannerDisplayFinishedEvent.Add(this, [this](const AdInfo&) { Note("Banner show finished", false); });
    C::OnBannerDisplayClosedEvent.Add(this, [this](const AdInfo&) { Note("Banner show closed", false); });
    C::OnBannerFallbackEvent.Add(this, [this] { Note("Banner fallback", false); });

    C::OnRewardLoadedEvent.Add(this, [this](const AdInfo&) { Note("Reward load", true); });
    C::OnRewardLoadFailedEvent.Add(this, [this](const AdErrorInfo&) { Note("Reward load failed", true); });
    C::OnRewardDisplayFinishedEvent.Add(this, [this](const AdInfo&) { Note("Reward show finished", false); });
    C::OnRewardDisplayClosedEvent.Add(this, [this](const AdInfo&) { Note("Reward show closed", true); });
    C::OnRewardFallbackEvent.Add(this, [this] { Note("Reward fallback", true); });
}

// Each press makes a new UUID, so two presses initialise the client with different user
// information.
void SampleCode::OnInitializeClicked() {
    // The sample always talks to the test server.
    CrossPromotionSdk::Initialize(GetSdkKey(), true, std::make_shared<UserInformation>(Random::Uuid(), std::string()));
}

void SampleCode::OnLoadInterstitialClicked() {
    // The indicator goes up before the call. Were it raised afterwards, an event that came during
    // the call would hide it first and it would then stay up.
    ShowLoading(true);
    CrossPromotionSdk::Load(AdType::Interstitial);
}

void SampleCode::OnShowInterstitialClicked() {
    ShowLoading(true);
    CrossPromotionSdk::Show(AdType::Interstitial);
}

void SampleCode::OnLoadBannerClicked() {
    ShowLoading(true);
    CrossPromotionSdk::Load(AdType::Banner);
}

// No busy indicator here: the banner's show events do not hide one, so it would be left standing.
void SampleCode::OnShowBannerClicked() {
    CrossPromotionSdk::Show(AdType::Banner);
}

void SampleCode::OnHideBannerClicked() {
    CrossPromotionSdk::Close(AdType::Banner);
}

void SampleCode::OnLoadRewardClicked() {
    ShowLoading(true);
    CrossPromotionSdk::Load(AdType::Reward);
}

void SampleCode::OnShowRewardClicked() {
    ShowLoading(true);
    CrossPromotionSdk::Show(AdType::Reward);
}

void SampleCode::OnDebuggerClicked() {
    // The key is looked up once, so both arguments are sure to be the same.
    const std::string key = GetSdkKey();
    CrossPromotionSdk::OpenDebugger(key, key);
}

bool SampleCode::IsLoadingShown() const {
    // The object's own active flag is the only record of this state, so there is no second copy to
    // keep in step.
    return _loadingUI->IsActiveSelf();
}

// Keeps the message for LogText(), puts it on the label and sends it to the client's log. The
// first two hold just the latest message; each call replaces the one before.
void SampleCode::SetLogText(const std::string& message) {
    _logText = message;
    _log->SetText(message);
    CrossPromotionLog::Info(message);
}

void SampleCode::ShowLoading(bool show) {
    _loadingUI->SetActive(show);
}

void SampleCode::Note(const std::string& message, bool hidesLoading) {
    SetLogText(message);
    // False means "leave it as it is": the indicator is neither hidden nor shown.
    if (hidesLoading) ShowLoading(false);
}

}  // namespace Velmora::CrossPromotion
