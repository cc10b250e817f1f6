/*
 * Runs the event shop: slots that sell packs, a rewarded video with a daily count, and the flight
 * of currency icons that follows either. Showing the page initializes its slots and hands them the
 * purchase effect if the page has a flight. A finished purchase or video goes through
 * MoveRewardEffect, which has the module hold the amount back from the shown balance, and
 * LandFlight, which releases it. While no video is available, a one-second timer counts down to
 * the next UTC day and then redraws the video part.
 */
#include "events/temple_gacha/gacha/popups/GachaShopViews.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "base/Log.h"
#include "base/Random.h"
#include "board/engine/lobby/HudServices.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/streams/Timers.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"
#include "platform_sdk/ads/GoogleMobileAdsManager.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/PopupAdsBalloon.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(GachaShopUISlot);
REGISTER_COMPONENT(GachaBaseShopPage);

namespace {

// One text with two numbers, shared by the packs left in a slot and the videos left today.
constexpr int AdsCountStringId = 510680;
// In a reward row this id means the event's own currency, whose name depends on the running event;
// other ids are named by GetTargetTitle.
constexpr int CurrencyRewardId = 1;
constexpr int DiamondRewardId = 1203101;
constexpr float SpreadRadius = 80;
constexpr int BoughtStringId = 511380;

int CurrencyNameId(GachaEventType type) {
    return type == GachaEventType::NewYear ? 510694 : 510678;
}

// Gives an empty list when the pack's spec or the module is absent; callers then show no contents
// and start no flight.
std::vector<GachaPackShopRewardSpec> PackRewards(int pid) {
    const auto spec = Global::SpecMgr().GetGachaPackSpec(pid);
    const ModuleGacha* gacha = GachaViews::Module();
    if (!spec || !gacha) return {};
    return gacha->GetPackageReward(pid, spec->RewardData);
}

}  // namespace

std::string GachaViews::RewardsText(const std::vector<GachaPackShopRewardSpec>& rewards, std::string_view separator) {
    const ModuleGacha* gacha = Module();
    std::string text;
    for (const GachaPackShopRewardSpec& row : rewards) {
        const std::string name =
            row.RewardID == CurrencyRewardId
                ? Utils::GetLocalString(CurrencyNameId(gacha ? gacha->CurrentGachaType() : GachaEventType::Halloween))
                : Utils::GetTargetTitle(row.RewardID);
        // The separator goes before each row except the first, which finds the text still empty.
        // Two rows with the separator ", " give "A x5, B x10".
        text += fmt::format("{}{} x{}", text.empty() ? "" : separator, name, row.RewardCount);
    }
    return text;
}

void GachaShopUISlot::Configure(const Properties& properties) {
    properties.Read("pid", _pid);
}

void GachaShopUISlot::Bind() {
    _buttonPurchase = ExpectPart<Button>(*this, "buy");
    _textPrice = ExpectPart<Label>(*this, "buy/price");
    _alreadyPurchased = ExpectPart(*this, "soldOut");
    _textAvailableCount = Optional<Label>("available");
    _textContents = Optional<Label>("contents");
    if (_buttonPurchase) _buttonPurchase->OnClick.Add(this, &GachaShopUISlot::OnClickPurchase);
}

void GachaShopUISlot::OnDisable() {
    _priceRoutine.Stop();
}

void GachaShopUISlot::Initialize() {
    _priceRoutine.Stop();
    // The routine needs an active object, which is why the page activates itself before it
    // initializes its slots. Stopping the old routine first keeps a repeated Initialize from
    // leaving two at work.
    if (Object().IsActive()) _priceRoutine = StartRoutine(WaitForPrice());
    SetPurchaseButton();
    SetAvailableText();
    if (_textContents) _textContents->SetText(GachaViews::RewardsText(PackRewards(_pid)));
}

// Asks the store for the product once a frame until it is known, then writes the price and ends.
// There is no time limit here: OnDisable or the next Initialize stops the wait.
Routine GachaShopUISlot::WaitForPrice() {
    const auto spec = Global::SpecMgr().GetGachaPackSpec(_pid);
    if (!spec) {
        SRLog::LogErrorFormat("[Gacha Shop UI Slot] No gacha pack {}", _pid);
        co_return;
    }
    while (true) {
        if (const StoreProduct* product = Global::IAPMgr().GetProduct(spec->PID)) {
            if (_textPrice) _textPrice->SetText(product->localizedPriceString);
            co_return;
        }
        co_await NextFrame();
    }
}

int GachaShopUISlot::PurchaseCount() const {
    const ModuleGacha* gacha = GachaViews::Module();
    const auto user = gacha ? gacha->GetUserData() : nullptr;
    // The last digit of the pid, counted from 1, is the place in the list: a pid ending in 3 reads
    // index 2. One ending in 0 gives -1 and falls under the range check, which counts it as not
    // bought.
    const int index = _pid % 10 - 1;
    if (!user || index < 0 || index >= static_cast<int>(user->PurchaseCountList.size())) return 0;
    return user->PurchaseCountList[index];
}

void GachaShopUISlot::SetPurchaseButton() {
    const int count = PurchaseCount();
    if (_buttonPurchase) _buttonPurchase->Object().SetActive(count < MaxPurchaseCount);
    // For whole numbers this is the exact opposite of the test above, so either the buy button or
    // the sold-out part shows, not both.
    if (_alreadyPurchased) _alreadyPurchased->SetActive(count > MaxPurchaseCount - 1);
}

void GachaShopUISlot::SetAvailableText() {
    if (!_textAvailableCount) return;
    // The first number is what is left, the second the limit: with a limit of 3 and one bought, 2
    // and 3. The pattern is a localized string known only at run time, hence fmt::runtime.
    _textAvailableCount->SetText(fmt::format(fmt::runtime(Utils::GetLocalString(AdsCountStringId)),
                                             MaxPurchaseCount - PurchaseCount(), MaxPurchaseCount));
}

void GachaShopUISlot::OnClickPurchase() {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
    if (ModuleGacha* gacha = GachaViews::Module()) {
        gacha->BeginPackPurchase(_pid, {this, &GachaShopUISlot::OnPurchaseSuccess},
                                 {this, &GachaShopUISlot::OnPurchaseFail});
    }
}

void GachaShopUISlot::OnPurchaseSuccess() {
    // The store has already given the pack by its product, and saved it; here it is only shown. The objects go to
    // the board and the popup may close for the diamonds, so the player is told of everything that came.
    const std::vector<GachaPackShopRewardSpec> rewards = PackRewards(_pid);
    SetPurchaseButton();
    SetAvailableText();
    if (rewards.empty()) return;
    // For as long as it takes to read, as the answer to the tap in this window.
    ToastMessage::ShowAnswerOverTheWindow(
        fmt::format(fmt::runtime(Utils::GetLocalString(BoughtStringId)), GachaViews::RewardsText(rewards, ", ")));
    // Comes last, after the slot is redrawn and the toast is up, because the effect can lead to
    // the page's purchase callback.
    _purchaseEffect(rewards);
}

void GachaShopUISlot::OnPurchaseFail(PurchaseFailureReason /*reason*/) {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
}

void GachaBaseShopPage::Bind() {
    _shopSlots = Object().GetComponentsInChildren<GachaShopUISlot>(Search::All);
    // The children of "effect" become the flying icons, so their number sets how many fly. Without
    // that part or "target" the amount lands at once.
    if (const auto effects = Optional<SceneObject>("effect")) {
        for (int i = 0; i < effects->ChildCount(); ++i) _effect.emplace_back(effects->Child(i));
    }
    _target = Optional<SceneObject>("target");
    _textAdsCount = ExpectPart<Label>(*this, "ads/count");
    _textAdsReward = Optional<Label>("ads/reward");
    _buttonAds = ExpectPart<Button>(*this, "ads/watch");
    _adsBlocker = Optional<SceneObject>("ads/blocker");
    _coolTimeButton = ExpectPart(*this, "ads/coolTime");
    _textAdsCoolTime = ExpectPart<Label>(*this, "ads/coolTime/timer/time");
    if (_buttonAds) _buttonAds->OnClick.Add(this, &GachaBaseShopPage::OnClickAds);
}

void GachaBaseShopPage::OnDisable() {
    _adsDisposable.Clear();
    // A flight cut short still lands: the label must not stay below the balance.
    if (_flying) LandFlight();
}

void GachaBaseShopPage::Show(Callback<> onPurchaseEffect) {
    _onPurchaseEffect = std::move(onPurchaseEffect);
    Object().SetActive(true);
    for (const Handle<GachaShopUISlot>& slot : _shopSlots) {
        slot->Initialize();
        if (HasFlight()) slot->SetPurchaseEffect({this, &GachaBaseShopPage::OnPurchaseEffect});
    }
    SetAdsButtonState();
    SetAdsCountText();
}

void GachaBaseShopPage::Hide() {
    Object().SetActive(false);
}

// Called on Show, after a paid video and when the day changes. The countdown runs only in the
// branch without a video, and the other branch stops it.
void GachaBaseShopPage::SetAdsButtonState() {
    ModuleGacha* gacha = GachaViews::Module();
    if (gacha && gacha->CheckAds()) {
        _adsDisposable.Clear();
        SetAdsButtonActive(true);
    } else {
        SetAdsButtonActive(false);
        CheckNextDay();
    }
}

void GachaBaseShopPage::SetAdsButtonActive(bool isActive) {
    if (_buttonAds) _buttonAds->Object().SetActive(isActive);
    if (_coolTimeButton) _coolTimeButton->SetActive(!isActive);
    if (_adsBlocker) _adsBlocker->SetActive(!isActive);
}

void GachaBaseShopPage::SetAdsCountText() {
    const ModuleGacha* gacha = GachaViews::Module();
    const auto user = gacha ? gacha->GetUserData() : nullptr;
    const IGachaBaseData* table = gacha ? gacha->GetCurrentData() : nullptr;
    if (!user || !table) return;
    if (_textAdsReward) {
        _textAdsReward->SetText(GachaViews::RewardsText({{CurrencyRewardId, ModuleGacha::AdsCurrency}}));
    }
    // ShowAdsCount is what the player has left, not what was watched: OnClickAds refuses to start
    // a video at 0.
    if (_textAdsCount)
        _textAdsCount->SetText(fmt::format(fmt::runtime(Utils::GetLocalString(AdsCountStringId)), user->ShowAdsCount,
                                           table->MaxDailyAdCount()));
}

void GachaBaseShopPage::CheckNextDay() {
    _adsDisposable.Clear();
    // The day is fixed when the countdown starts and captured by value, so that a tick can tell
    // when midnight UTC has passed. The first tick comes at once, so the label doesn't show an old
    // time for a second.
    const DateTime startDate = DateTime::UtcNow().Date();
    Streams::Interval(1, FirstTick::AtOnce).Subscribe(_adsDisposable, [this, startDate](int) {
        TickCoolTime(startDate);
    });
}

void GachaBaseShopPage::TickCoolTime(DateTime startDate) {
    const DateTime now = DateTime::UtcNow();
    if (now.Date() > startDate) {
        // A new day asks the module again: either the button returns and the timer stops, or a new
        // countdown starts from the new date.
        SetAdsButtonState();
        SetAdsCountText();
        return;
    }
    // At 21:30:15 UTC, 2:29:45 remain and the label reads "02:29"; seconds are dropped. TotalHours
    // keeps a full day at exactly midnight as 24.
    const TimeSpan remaining = now.Date().AddDays(1) - now;
    if (_textAdsCoolTime)
        _textAdsCoolTime->SetText(
            fmt::format("{:02}:{:02}", static_cast<int>(remaining.TotalHours()), remaining.Minutes()));
}

void GachaBaseShopPage::OnClickAds() {
    const ModuleGacha* gacha = GachaViews::Module();
    const auto user = gacha ? gacha->GetUserData() : nullptr;
    if (!user || user->ShowAdsCount <= 0) return;
    GoogleMobileAdsManager::Instance().ShowRewardAds(
        E_ADMobRewardScenario::GACHA_SHOP, {}, {this, &GachaBaseShopPage::OnCompleteRewarded},
        {this, &GachaBaseShopPage::OnCancelRewarded}, {this, &GachaBaseShopPage::OnFailRewarded});
}

void GachaBaseShopPage::OnCompleteRewarded() {
    AppEventUtil::AddShowRewardAdCount();
    ModuleGacha* gacha = GachaViews::Module();
    if (!gacha) return;
    // The video is paid by the module with its count; the flight only shows it.
    gacha->ShowAds();
    // Redrawn after ShowAds, so that the button and the count reflect the video just used.
    SetAdsButtonState();
    SetAdsCountText();
    MoveRewardEffect(ModuleGacha::AdsCurrency, false, "ads");
}

// Nothing is paid and the count isn't touched here; payment happens only in OnCompleteRewarded.
void GachaBaseShopPage::OnCancelRewarded() {
    SRLog::LogError(fmt::format("{}::OnCancelRewarded", LogName()));
}

void GachaBaseShopPage::OnFailRewarded(E_ADMobFailureCause cause) {
    SRLog::LogError(fmt::format("{}::OnFailRewarded", LogName()));
    if (const auto popup = PopupManager::Instance().ForceShow<PopupAdsFail>(E_Resource::Popup_Ads_Fail)) {
        popup->SetCause(cause);
    }
    AppEventManager::Instance().SendErrorNoAdsAvailableAppEvent("GachaShop");
}

void GachaBaseShopPage::OnPurchaseEffect(const std::vector<GachaPackShopRewardSpec>& rewards) {
    if (rewards.empty()) return;
    const GachaPackShopRewardSpec* currency = nullptr;
    bool diamonds = false;
    for (const GachaPackShopRewardSpec& reward : rewards) {
        if (reward.RewardID == CurrencyRewardId) currency = &reward;
        diamonds = diamonds || reward.RewardID == DiamondRewardId;
    }
    // The icons carry currency only, so a pack without it starts no flight, even if it holds
    // diamonds. Rows of 50 currency and 10 diamonds give a flight of 50 with the diamond flag set.
    if (!currency) return;
    MoveRewardEffect(currency->RewardCount, diamonds, "purchase");
}

void GachaBaseShopPage::MoveRewardEffect(int amount, bool isDiamondReward, const std::string& source) {
    ModuleGacha* gacha = GachaViews::Module();
    if (!gacha) return;
    // One flight is open at a time: the earlier one is settled first, so its held-back amount is
    // released before _flying is overwritten.
    if (_flying) LandFlight();
    // The balance was saved with the grant; the label shows it less this flight until the icons land. A pack's flight
    // reports the take-back and the landing as currency events; a video's event went out when it was paid.
    _flying = Flight{.amount = amount, .isDiamondReward = isDiamondReward, .reported = source == "purchase"};
    gacha->BeginCurrencyFlight(amount, _flying->reported);
    if (_effect.empty() || !_target) {
        LandFlight();
        return;
    }
    const Vec3 target = _target->Position();
    TweenSequence flight = Tweens::Sequence(this);
    // Icon 0 stays at the centre while the others spread for 0.5 s. Icon i then leaves for the
    // target at 0.5 + (i + 1) * 0.1 s and flies 0.7 s: icon 0 goes from 0.6 to 1.3, icon 4 from
    // 1.0 to 1.7.
    for (size_t i = 0; i < _effect.size(); ++i) {
        SceneObject& icon = *_effect[i];
        icon.SetActive(true);
        if (i > 0) flight.Insert(0, Tweens::MoveLocal(icon, Vec3(Random::InsideUnitCircle() * SpreadRadius, 0), 0.5f));
        flight.Insert(0.5f + static_cast<float>(i + 1) * 0.1f, Tweens::Move(icon, target, 0.7f));
    }
    _flight = flight.OnComplete({this, &GachaBaseShopPage::LandFlight});
}

void GachaBaseShopPage::LandFlight() {
    // Completion, a closing page, a new flight and a page without icons all end here. Emptying
    // _flying first makes a repeated or nested call return at once, so each Begin is matched by
    // one End with the same amount and flag.
    const std::optional<Flight> flight = std::exchange(_flying, std::nullopt);
    if (!flight) return;
    _flight.Kill();
    if (ModuleGacha* gacha = GachaViews::Module()) gacha->EndCurrencyFlight(flight->amount, flight->reported);
    for (const Handle<SceneObject>& icon : _effect) {
        icon->SetActive(false);
        // Back to the centre, where the next flight expects its icons to start.
        icon->SetLocalPosition(Vec3(0));
    }
    // Runs after the flight is settled and the icons are reset, so a callback that closes the page
    // finds nothing left for OnDisable to land.
    if (flight->isDiamondReward) {
        _onPurchaseEffect();
        if (HudServices* hud = ServiceSlot<HudServices>::Get()) hud->ThrowDiamond(10);
    }
}
