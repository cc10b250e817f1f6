/*
 * Runs two popups that pay for an island and share one pearl step. The mission booster takes its
 * callbacks and price from `SetInfo`; `Show` then reads the remaining time, which `Update` counts
 * down until the popup hides itself. Its free and advertisement buttons both lead to
 * `_adsCallback`, while the pearl button goes through `IslandPearls::Pay` to `_pearsCallback`. The
 * island unlock has no timer and offers only the pearl step.
 */
#include "ui/popups/boosters/PopupMissionBooster.h"

#include <cmath>

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampUtility.h"
#include "board/extras/missions/ModuleBlackHoleManager.h"
#include "board/rewards/Wallet.h"
#include "core/AdPlacement.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "platform_sdk/ads/GoogleMobileAdsManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/popups/CurrencyShortage.h"
#include "ui/popups/PopupAdsBalloon.h"

REGISTER_COMPONENT(PopupMissionBooster);
REGISTER_COMPONENT(PopupIslandUnlock);

namespace {

constexpr int DescriptionString = 510385;

}  // namespace

// `onResult` hears true after the pearls are spent and false when they are too few. While a
// mission island stands it isn't called at all, so a caller can't count on an answer.
void IslandPearls::Pay(int price, const Callback<bool>& onResult) {
    // While an island stands on the board a second summon would wipe it with all that stands on it.
    if (CampEngine::IsInitMission()) return;
    // Kept from before the spend, as the balance drops with it: with 40 pearls and a price of 30,
    // a second check would find only 10 and report a failure.
    const bool enough = Global::DataMgr().CurUserData()->IsEnoughToSpendPearl(price);
    if (enough) {
        Wallet::SpendPearls(price, "UnlockIsland");
    } else {
        if (CurrencyShortage* const shortage = ServiceSlot<CurrencyShortage>::Get()) shortage->ShowPearl({});
    }
    onResult(enough);
}

// The mission booster.

void PopupMissionBooster::Bind() {
    _textTime = Require<Label>("timer/time");
    _textDesc = Require<LocalizationText>("textDesc");
    _txtPrice = Require<Label>("btnPearsMissionBooster/row/price");
    _normalUI = Require("normalUI");
    _freeUI = Require("freeUI");
    _btnAdsMissionBooster = Require("btnAdsMissionBooster");
    _btnPearsMissionBooster = Require("btnPearsMissionBooster");
    BindButton("close", &PopupMissionBooster::OnClose);
    BindButton("btnCancel", &PopupMissionBooster::OnClose);
    BindButton("btnAdsMissionBooster", &PopupMissionBooster::OnButtonAdsMissionBooster);
    BindButton("btnPearsMissionBooster", &PopupMissionBooster::OnButtonPearsMissionBooster);
    BindButton("freeButton", &PopupMissionBooster::OnClickFreeButton);
}

// `adsCallback` also serves the free attempt. `pearCount` is both the price on the button and the
// sum charged later, so the two can't differ.
void PopupMissionBooster::SetInfo(Callback<> adsCallback, Callback<bool> pearCallback, int pearCount) {
    _adsCallback = std::move(adsCallback);
    _pearsCallback = std::move(pearCallback);
    _pearsCount = pearCount;
    _txtPrice->SetText(std::to_string(pearCount));
    _btnAdsMissionBooster->SetActive(true);
    _btnPearsMissionBooster->SetActive(true);
    _textDesc->SetStringID(DescriptionString);
}

void PopupMissionBooster::Show() {
    AbstractPopup::Show();
    _progressSec = 0;
    _curSec = static_cast<float>(CampUtility::GetRemainedTimeForNextMissionOpen());
    if (_curSec > 0) _remainTime = static_cast<int>(_curSec / 60 / 10) * 10;
    // Written here so that the label is right before the first `Update`.
    _textTime->SetText(ModuleBlackHoleManager::CountdownText(static_cast<int>(_curSec)));
    RefreshPanels();
}

// Exactly one of the two panels is active. Without user data it is the normal one, so no free
// attempt is offered.
void PopupMissionBooster::RefreshPanels() {
    const auto user = Global::DataMgr().CurUserData();
    const bool free = user && !user->HasUsedFreeIslandUnlock;
    _freeUI->SetActive(free);
    _normalUI->SetActive(!free);
}

void PopupMissionBooster::Update() {
    // `_curSec` starts at -1, so nothing counts down before `Show` has read the time.
    if (_curSec < 0) return;
    _curSec -= Time::Delta();
    UpdateTimer(static_cast<int>(std::trunc(_curSec)));
    if (_curSec < 0) _curSec = 0;
}

void PopupMissionBooster::UpdateTimer(int wholeSeconds) {
    // The label is rewritten only when the whole second changes, not on every frame.
    if (wholeSeconds == _progressSec) return;
    _progressSec = wholeSeconds;
    _textTime->SetText(ModuleBlackHoleManager::CountdownText(wholeSeconds));
    // The fraction is cut off, so a step from 1.01 to 0.99 seconds turns 1 into 0 and closes the
    // popup just under a second early.
    if (wholeSeconds < 1) {
        _curSec = -1;
        Hide();
    }
}

void PopupMissionBooster::OnClose() {
    Hide();
}

void PopupMissionBooster::OnButtonAdsMissionBooster() {
    GoogleMobileAdsManager::Instance().ShowRewardAds(
        E_ADMobRewardScenario::SOMMON_FORGOTTEN_ISLAND, {}, {this, &PopupMissionBooster::OnAdComplete},
        {this, &PopupMissionBooster::OnAdCancel}, {this, &PopupMissionBooster::OnAdFail});
    // Doesn't wait for the video's outcome, so the three handlers above must work with the popup
    // already hidden.
    Hide();
}

void PopupMissionBooster::OnAdComplete() {
    // The watched video is noted, and its event sent below, even when the summon is skipped.
    NoteRewardedVideoWatched();
    // The island may have risen while the video played: a summon now would wipe it and all that stands on it.
    if (!CampEngine::IsInitMission()) _adsCallback();
    AppEventManager::Instance().SendRewardAdAppEvent(eAdPlacement::SUMMON_FORGOTTEN_ISLAND);
}

void PopupMissionBooster::OnAdCancel() {
    SRLog::LogError("[Mission Boost Popup] The video was cancelled.");
}

void PopupMissionBooster::OnAdFail(E_ADMobFailureCause cause) {
    SRLog::LogErrorFormat("[Mission Boost Popup] The video failed: {}", cause);
    // Unlike a cancelled video, which is only logged, a failed one is explained to the player.
    PopupAdsFail::Open(cause);
    AppEventManager::Instance().SendErrorNoAdsAvailableAppEvent("Summon Forgotten Island");
}

void PopupMissionBooster::OnClickFreeButton() {
    const auto user = Global::DataMgr().CurUserData();
    if (user && !user->HasUsedFreeIslandUnlock) {
        // Marked as used before the summon runs, so another press finds the attempt gone.
        user->HasUsedFreeIslandUnlock = true;
        AppEventManager::Instance().SendFreeSummonIsland();
        _adsCallback();
        Hide();
        return;
    }
    SRLog::LogError("[Mission Boost Popup] Free attempt already used.");
    // Swaps the stale free panel for the normal one, leaving the popup open for the other ways to
    // pay.
    RefreshPanels();
}

void PopupMissionBooster::OnButtonPearsMissionBooster() {
    IslandPearls::Pay(_pearsCount, _pearsCallback);
    // Closes whatever came of the payment: paid, too few pearls, or an island already standing.
    Hide();
}

// The island unlock.

void PopupIslandUnlock::Bind() {
    _txtPrice = Require<Label>("btnOK/row/price");
    BindButton("close", &PopupIslandUnlock::OnClose);
    BindButton("btnOK", &PopupIslandUnlock::OnClickOk);
}

// Must come before the OK button is used, as `OnClickOk` charges the price and answers the
// callback stored here.
void PopupIslandUnlock::SetInfo(Callback<bool> callbackOnClickOk, int price) {
    _callbackOnClickOk = std::move(callbackOnClickOk);
    _price = price;
    _txtPrice->SetText(std::to_string(price));
}

void PopupIslandUnlock::OnClickOk() {
    IslandPearls::Pay(_price, _callbackOnClickOk);
    Hide();
}

void PopupIslandUnlock::OnClose() {
    Hide();
}
