/*
 * Drives shop cards that sell a diamond subscription and hand out its rewards. A shared base does
 * the binding, texts, looks, countdown and taps, while two variants supply the status flags,
 * remaining times and claim requests, one from SubscriptionProductManager and one from
 * PeriodProductManager. SetData binds a record and waits for the store if its product is not known
 * yet. A status refresh reads the flags, picks one of three looks from them and may start a
 * countdown that ends in the next refresh. Taps follow the same flags, to a claim or to a purchase
 * popup, and the results come back through the completion handlers to the callbacks given to
 * SetData.
 */
#include "shop/cells/ShopSubscriptionSlots.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "base/text/Format.h"
#include "base/time/TimeSpan.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Texts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "net/NetworkManager.h"
#include "platform/services/StoreProduct.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "shop/InAppPurchaser.h"
#include "shop/SubscriptionProductManager.h"
#include "shop/popups/PopupSubscriptionPurchase.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(ShopSubscriptionSlot);
REGISTER_COMPONENT(ShopSubscriptionSlot_IOS);

namespace {

/// "{0} a day" and "{0} in all": each language puts the count where it reads.
constexpr int ADayText = 601628;
constexpr int InAllText = 601629;
/// "{0} is no longer sold: nothing was charged."
constexpr int NoLongerSoldText = 512072;

}  // namespace

void ShopSubscriptionSlotBase::Bind() {
    containerBuy = Require("containerBuy");
    textTotalDiamond = Require<Label>("textTotalDiamond");
    textWeeklyDiamond = Require<Label>("textWeeklyDiamond");
    textDailyDiamond = Require<Label>("textDailyDiamond");
    textPrice = Require<Label>("textPrice");
    // The one part a card may lack, so its handle must be tested before use.
    containerValueRibbon = Optional("containerValueRibbon");
    containerSub = Require("containerSub");
    textTimer = Require<Label>("textTimer");
    textDailyDiamondSub = Require<Label>("textDailyDiamondSub");
    btnSelf = Require<Button>("btnSelf");
    textTitle = Require<LocalizationText>("textTitle");
    containerPurchaseButton = Require("containerPurchaseButton");
    containerRewardClaimButton = Require("containerRewardClaimButton");
    textRewardCount = Require<Label>("textRewardCount");
    btnSelf->OnClick.Add(this, &ShopSubscriptionSlotBase::OnBtn);
}

// Binds the card to a record. A null record hides the card and returns before the callbacks are
// stored.
void ShopSubscriptionSlotBase::SetData(std::shared_ptr<DiamondShopSpec> spec, Callback onSubscriptionPaymentSuccess,
                                       Callback onSubscriptionRewardClaimSuccess) {
    _spec = std::move(spec);
    if (!_spec) {
        SRLog::LogError("[ShopSubscriptionSlot] A subscription row without its record: it shows and sells nothing");
        Object().SetActive(false);
        return;
    }
    isReady = Global::IAPMgr().GetProduct(_spec->PID) != nullptr;
    if (!isReady) {
        if (LogsMissingProduct()) SRLog::LogErrorFormat("_product is null {}", _spec->PID);
        // The flag keeps a card that is bound again while still waiting from adding its handler a
        // second time.
        if (!_waitingForStore) {
            Global::IAPMgr().NotificationInitialize.Add(this, &ShopSubscriptionSlotBase::OnIAPInitialized);
            _waitingForStore = true;
        }
    }
    // This has to come before the status refresh, which may hide the card again when subscriptions
    // are closed to new buyers.
    Object().SetActive(isReady);
    if (RefreshesOnBinding()) RefreshSubscriptionStatus();
    SetTexts();
    SetValueRibbon();
    PAYMENT_SUCCESS = std::move(onSubscriptionPaymentSuccess);
    REWARD_CLAIM_SUCCESS = std::move(onSubscriptionRewardClaimSuccess);
}

// Runs when the store has started: shows the card and drops the subscription, so that a later
// SetData can wait anew if it must.
void ShopSubscriptionSlotBase::OnIAPInitialized() {
    isReady = true;
    Object().SetActive(true);
    _waitingForStore = false;
    Global::IAPMgr().NotificationInitialize.Remove(this, &ShopSubscriptionSlotBase::OnIAPInitialized);
    if (LogsMissingProduct() && _spec && !Global::IAPMgr().GetProduct(_spec->PID)) {
        SRLog::LogErrorFormat("_product is null {}", _spec->PID);
    }
    // The texts set at binding may have used the record's own price; now the store's localized one
    // can replace it.
    SetTexts();
}

void ShopSubscriptionSlotBase::SetTexts() {
    if (!_spec) return;
    const StoreProduct* product = Global::IAPMgr().GetProduct(_spec->PID);
    if (product && !product->localizedPriceString.empty()) {
        textPrice->SetText(product->localizedPriceString);
    } else {
        SRLog::LogError("Produect is null");
        // Without a product or a localized price the card still shows the price from the record.
        textPrice->SetText(_spec->Price);
    }
    textTitle->SetStringID(_spec->StrIdName);
    // DiamondCount is the amount for one day. With 100 a day and a PeriodDays() of 7 the total is
    // 700, which the next label shows with its words and the weekly label as a bare number.
    const int total = _spec->DiamondCount * PeriodDays();
    textTotalDiamond->SetText(Text::Format(Utils::GetLocalString(InAllText), total));
    textWeeklyDiamond->SetText(std::to_string(total));
    const std::string daily = Text::Format(Utils::GetLocalString(ADayText), _spec->DiamondCount);
    textDailyDiamond->SetText(daily);
    textDailyDiamondSub->SetText(daily);
}

void ShopSubscriptionSlotBase::SetValueRibbon() {
    if (containerValueRibbon) containerValueRibbon->SetActive(false);
}

// Reads the flags first and draws from them afterwards. It does nothing until the card has a
// record and the store knows its product, and a ReadStatus that fails leaves the present look in
// place.
void ShopSubscriptionSlotBase::RefreshSubscriptionStatus() {
    if (!_spec || !isReady || !Global::IAPMgr().GetProduct(_spec->PID)) return;
    if (!ReadStatus()) return;
    RefreshUIs();
    AfterStatus();
}

// The order sets the priority: a reward waiting to be claimed wins even when the other flags would
// allow a new purchase, so it is not hidden behind the buy button.
void ShopSubscriptionSlotBase::RefreshUIs() {
    if (isRewardable) {
        SetReadyToClaimReward();
    } else if (isAllRewardCompleted) {
        SetAllRewardClaimed();
    } else {
        SetStandByForNextReward();
    }
}

void ShopSubscriptionSlotBase::SetReadyToClaimReward() {
    containerBuy->SetActive(!isOnSubscription);
    containerSub->SetActive(isOnSubscription);
    containerRewardClaimButton->SetActive(true);
    containerPurchaseButton->SetActive(false);
    textRewardCount->SetText(Utils::GetThreeDigitSeperatedString(RewardCount()));
    // The countdown to the next reward runs beside the claim button too, so the card refreshes
    // itself when that reward falls due, claimed or not.
    CheckNextRewardTimer();
}

void ShopSubscriptionSlotBase::SetAllRewardClaimed() {
    containerBuy->SetActive(!isOnSubscription);
    containerSub->SetActive(isOnSubscription);
    containerRewardClaimButton->SetActive(false);
    containerPurchaseButton->SetActive(isPurchaseable);
    // Undoes an earlier hiding by the branch below, so the card returns once the status no longer
    // calls for it.
    Object().SetActive(true);
    if (!isPurchaseable) {
        CheckNextSubscriptionTimer();
    } else if (SubscriptionProductManager::NO_MORE_SUBSCRIPTION) {
        Object().SetActive(false);
    }
}

void ShopSubscriptionSlotBase::SetStandByForNextReward() {
    containerBuy->SetActive(!isOnSubscription);
    containerSub->SetActive(isOnSubscription);
    containerRewardClaimButton->SetActive(false);
    containerPurchaseButton->SetActive(false);
    CheckNextRewardTimer();
}

void ShopSubscriptionSlotBase::CheckNextRewardTimer() {
    // Both countdowns share this handle and remainedSecond. Two routines at once would each
    // subtract the frame time, and the clock would run at double speed.
    coroutineTImer.Stop();
    remainedSecond = static_cast<float>(RemainingTimeForNextReward());
    // With no time left no routine starts; it would finish at once and its refresh could lead
    // straight back here.
    if (remainedSecond > 0) coroutineTImer = StartRoutine(NextRewardTimer());
}

void ShopSubscriptionSlotBase::CheckNextSubscriptionTimer() {
    coroutineTImer.Stop();
    remainedSecond = static_cast<float>(RemainingTime());
    if (remainedSecond > 0) coroutineTImer = StartRoutine(NextSubscriptionTimer());
}

Routine ShopSubscriptionSlotBase::NextRewardTimer() {
    while (remainedSecond > 0) {
        remainedSecond -= Time::Delta();
        UpdateTimer(remainedSecond);
        co_await NextFrame();
    }
    // The handle is emptied before the refresh, because the refresh can reach
    // coroutineTImer.Stop(), which would otherwise act on the routine still running here.
    coroutineTImer = {};
    RefreshSubscriptionStatus();
}

Routine ShopSubscriptionSlotBase::NextSubscriptionTimer() {
    while (remainedSecond > 0) {
        remainedSecond -= Time::Delta();
        UpdateTimer(remainedSecond);
        co_await NextFrame();
    }
    coroutineTImer = {};
    // The renewal comes before the refresh so that ReadStatus sees its result. Here it is forced,
    // unlike in RefreshTimer.
    Renew(true);
    RefreshSubscriptionStatus();
}

// Formats seconds as two-digit hours, minutes and seconds: 3661 gives "01:01:01". Values at or
// beyond the TimeSpan limit are logged and cut to one second below it.
std::string ShopSubscriptionSlotBase::TimerText(double sec) {
    const double largest = TimeSpan::MaxValue().TotalSeconds();
    if (sec >= largest) {
        SRLog::LogErrorFormat("{} : {} sec,  TimeSpan MaxValue : {}", "too long", sec, largest);
        sec = largest - 1;
    }
    // The last frame of a countdown usually overshoots: 0.01 s left minus a frame of 0.016 s is
    // below zero, and shows as "00:00:00".
    const TimeSpan span = TimeSpan::FromSeconds(sec < 0 ? 0 : sec);
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

void ShopSubscriptionSlotBase::UpdateTimer(double sec) {
    textTimer->SetText(TimerText(sec));
}

// The countdown advances only by frame time, so on return from a pause the remaining time is read
// afresh instead of being carried on.
void ShopSubscriptionSlotBase::OnPause(bool paused) {
    if (!paused) RefreshTimer();
}

void ShopSubscriptionSlotBase::RefreshTimer() {
    coroutineTImer.Stop();
    Renew(false);
    RefreshSubscriptionStatus();
}

// Claiming comes first, matching the priority in RefreshUIs. A card with neither a reward nor a
// purchase to offer ignores the tap without a sound.
void ShopSubscriptionSlotBase::OnBtn() {
    if (isRewardable) {
        ClaimReward();
        return;
    }
    if (!isReady) {
        SRLog::LogErrorFormat("[ShopSubscriptionSlot] Not ready: isReady = {}", isReady);
        return;
    }
    if (!isPurchaseable) return;
    Global::SoundMgr().PlayTap();
    // The subscriptions are closed to new buyers for good.
    if (SubscriptionProductManager::NO_MORE_SUBSCRIPTION) {
        // The card goes from under the finger: without a word the player could not tell whether it sold, or whether
        // the store took money for it.
        if (_spec) {
            ToastMessage::ShowAnswerOverTheWindow(
                Text::Format(Utils::GetLocalString(NoLongerSoldText), Utils::GetLocalString(_spec->StrIdName)));
        }
        Object().SetActive(false);
        return;
    }
    OpenPurchasePopup();
}

void ShopSubscriptionSlotBase::OnCompletePurchase(const std::string& /*productId*/) {
    AfterPurchase();
    // This copy holds the record for the whole callback, even if the card is bound to another one
    // meanwhile.
    const auto spec = _spec;
    if (PAYMENT_SUCCESS && spec) PAYMENT_SUCCESS(*spec, Object().Position());
}

// Only a sound answers a failed purchase; the flags and the look stay as they were.
void ShopSubscriptionSlotBase::OnPurchaseFailed(const std::string& /*pid*/) {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
}

void ShopSubscriptionSlotBase::ClaimReward() {
    Claim();
}

// Reports the earned diamonds, tells the shop through its callback, then refreshes the card so
// that the claim button gives way to whatever the new status calls for.
void ShopSubscriptionSlotBase::OnClaimComplete() {
    if (!_spec) return;
    const SUserData& user = *Global::DataMgr().CurUserData();
    AppEventManager::Instance().DiamondEarn(_spec->DiamondCount, user.Diamond, DiamondEarn::WHERE::SUBSCRIPTION);
    VelmoraAnalyticsManagerWrapper::Instance().LogCurrencyEarned(CurrencyData::Diamond, "Subscription",
                                                                 _spec->DiamondCount);
    const auto spec = _spec;
    if (REWARD_CLAIM_SUCCESS) REWARD_CLAIM_SUCCESS(*spec, Object().Position());
    RefreshSubscriptionStatus();
    AppEventManager::Instance().SubscriptionRewardClaimed(RewardCount());
}

// Whatever the error, the status is read again so that the card shows what can be claimed now.
void ShopSubscriptionSlotBase::OnClaimFailed(ServerError /*errorCode*/) {
    RefreshSubscriptionStatus();
}

// The weekly subscription.

bool ShopSubscriptionSlot::ReadStatus() {
    auto& manager = SubscriptionProductManager::Instance();
    const SubscriptionProduct* product = manager.GetSubscriptionProduct(_spec->PID);
    if (!product) return false;
    // The flags below are read after this call so that they reflect the refreshed state.
    manager.RefreshProduct(_spec->PID);
    isAllRewardCompleted = product->IsAllRewardClaimed();
    isOnSubscription = product->IsOnSubscription();
    // A running subscription can be bought again only once it is canceled; without a running one,
    // buying is open.
    isPurchaseable = isOnSubscription ? product->IsCanceled() : true;
    isRewardable = manager.GetDailyRewardCountByPid(_spec->PID) > 0;
    return true;
}

int ShopSubscriptionSlot::RewardCount() const {
    return _spec ? SubscriptionProductManager::Instance().GetDailyRewardCountByPid(_spec->PID) : 0;
}

// Uses _spec unchecked, since the status refresh has tested it before a countdown is set up. An
// unknown product gives 0, which starts no countdown.
double ShopSubscriptionSlot::RemainingTimeForNextReward() const {
    const SubscriptionProduct* product = SubscriptionProductManager::Instance().GetSubscriptionProduct(_spec->PID);
    return product ? product->GetRemainingTimeForNextReward() : 0;
}

double ShopSubscriptionSlot::RemainingTime() const {
    const SubscriptionProduct* product = SubscriptionProductManager::Instance().GetSubscriptionProduct(_spec->PID);
    return product ? product->GetRemainingTime() : 0;
}

void ShopSubscriptionSlot::Renew(bool force) {
    if (!_spec) return;
    if (const SubscriptionProduct* product =
            SubscriptionProductManager::Instance().GetSubscriptionProduct(_spec->PID)) {
        product->RenewByClient(force);
    }
}

void ShopSubscriptionSlot::OpenPurchasePopup() {
    if (const auto popup =
            PopupManager::Instance().Show<PopupSubscriptionPurchase>(E_Resource::PopupSubscriptionPurchase)) {
        popup->SetSpec(_spec, Global::IAPMgr().GetProduct(_spec->PID),
                       {this, &ShopSubscriptionSlot::OnCompletePurchase},
                       {this, &ShopSubscriptionSlot::OnPurchaseFailed});
    }
}

// Runs before the payment callback, so the callback meets a product that has already been
// refreshed.
void ShopSubscriptionSlot::AfterPurchase() {
    if (_spec) SubscriptionProductManager::Instance().RefreshProduct(_spec->PID);
}

// Sends the request only; the look changes when one of the two handlers is called with the
// outcome.
void ShopSubscriptionSlot::Claim() {
    NetworkManager::Instance().SubscribeClaimRewardOnce({this, &ShopSubscriptionSlot::OnClaimComplete},
                                                        {this, &ShopSubscriptionSlot::OnClaimFailed});
}

// The 30-day product.

bool ShopSubscriptionSlot_IOS::ReadStatus() {
    const auto& period = PeriodProductManager::Instance();
    const bool done = period.IsAllRewardClaimed();
    isAllRewardCompleted = done;
    isOnSubscription = !done;
    isPurchaseable = done;
    isRewardable = period.GetCurrentRewardsCount() > 0;
    return true;
}

int ShopSubscriptionSlot_IOS::RewardCount() const {
    return PeriodProductManager::Instance().GetCurrentRewardsCount();
}

double ShopSubscriptionSlot_IOS::RemainingTimeForNextReward() const {
    return PeriodProductManager::Instance().GetRemainingTimeForNextReward();
}

double ShopSubscriptionSlot_IOS::RemainingTime() const {
    return PeriodProductManager::Instance().GetRemainingTime();
}

// Nothing to renew on this card: its status and times are read directly from PeriodProductManager
// at each refresh.
void ShopSubscriptionSlot_IOS::Renew(bool /*force*/) {}

void ShopSubscriptionSlot_IOS::OpenPurchasePopup() {
    if (const auto popup =
            PopupManager::Instance().Show<PopupSubscriptionPurchase_IOS>(E_Resource::PopupSubscriptionPurchase_IOS)) {
        popup->SetSpec(_spec, Global::IAPMgr().GetProduct(_spec->PID),
                       {this, &ShopSubscriptionSlot_IOS::OnCompletePurchase},
                       {this, &ShopSubscriptionSlot_IOS::OnPurchaseFailed});
    }
}

void ShopSubscriptionSlot_IOS::Claim() {
    NetworkManager::Instance().PeriodClaimRewardOnce({this, &ShopSubscriptionSlot_IOS::OnClaimComplete},
                                                     {this, &ShopSubscriptionSlot_IOS::OnClaimFailed});
}
