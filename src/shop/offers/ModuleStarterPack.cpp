/*
 * Decides at start whether the starter pack is offered, and handles its popup and purchase. Init
 * tests install age, the pause after an earlier offer and the last payment, then sets the time
 * window and enables the pack unless the Black Friday sale is on. Enabling tries the popup, which
 * is limited by a stored opening time. The window lives in the save record, the popup state in the
 * player preferences.
 */
#include "shop/offers/ModuleStarterPack.h"

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/OfferRecords.h"
#include "save/player/SUserData.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "ui/popups/PopupManager.h"

REGISTER_CAMP_MODULE(ModuleStarterPack, StarterPack);

namespace {

std::string UserKey(std::string_view key) {
    // Reads and writes of these preferences must both go through this key, or a stored value is
    // not found again.
    return PlayerPrefsManager::GetKeyByUID(key);
}

}  // namespace

void ModuleStarterPack::Init() {
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    _starterPackData = contents ? contents->starterPack : nullptr;
    if (!_starterPackData) return;

    // A forced opening is used up once and passes over the checks below, including the link to the
    // sale.
    if (PlayerPrefsManager::GetInt(UserKey(KeyForceOpen), ForceClose) == ForceOpen) {
        PlayerPrefsManager::SetInt(UserKey(KeyForceOpen), ForceClose);
        SetEndTime();
        SetEnable(true);
        return;
    }

    const DateTime now = DateTime::Now();
    if (AppEventUtil::GetDaysSinceInstall() < MaxDaysSincePayment) return;
    // A clearTime of 0 means no offer has run yet. Otherwise the time from the end of the offer up
    // to CheckTime is a pause.
    if (_starterPackData->clearTime != 0 && now >= GetEndTime() && now < GetConditionTime()) return;
    const int sincePayment = AppEventUtil::GetDaysSinceLastPurchase();
    // -1, no known purchase, passes.
    if (sincePayment != -1 && sincePayment < MaxDaysSincePayment) return;

    // An offer still running keeps its end across restarts; an ended or unused one gets a new
    // window.
    if (GetEndTime() < now) SetEndTime();

    // The sale takes the pack's place for as long as it runs; the pack comes back only at a later start.
    EndBlackFridaySubscription();
    ModuleBlackFriday& sale = CampEngine::Mod_BlackFriday();
    sale.OnEnableChanged.Add(this, &ModuleStarterPack::OnBlackFridayEnableChanged);
    _blackFridaySubscription = &sale;
    // The signal reports changes only, so a sale already on has to be applied by hand.
    OnBlackFridayEnableChanged(sale.IsEnable());
    if (!sale.IsEnable()) SetEnable(true);
}

void ModuleStarterPack::Release() {
    SetEnable(false);
    EndBlackFridaySubscription();
}

void ModuleStarterPack::OnBlackFridayEnableChanged(bool saleIsOn) {
    if (saleIsOn) SetEnable(false);
}

void ModuleStarterPack::EndBlackFridaySubscription() {
    if (!_blackFridaySubscription) return;
    _blackFridaySubscription->OnEnableChanged.RemoveAll(this);
    _blackFridaySubscription = nullptr;
}

void ModuleStarterPack::SetEnable(bool isEnable) {
    const bool changed = _isEnable != isEnable;
    _isEnable = isEnable;
    if (changed) IsEnableChanged.Emit(isEnable);
    // Tried on each enabling call, even an unchanged one; ShowPopup does the limiting.
    if (isEnable) ShowPopup();
}

DateTime ModuleStarterPack::GetEndTime() const {
    // Without a record the date is tick 0, long past.
    return DateTime(_starterPackData ? _starterPackData->clearTime : 0);
}

DateTime ModuleStarterPack::GetConditionTime() const {
    return DateTime(_starterPackData ? _starterPackData->CheckTime : 0);
}

void ModuleStarterPack::SetEndTime() {
    const DateTime now = DateTime::Now();
    // Both times come from one reading of the clock, so the pause after the offer lasts exactly
    // CheckConditionTime days. Needs the record, which Init has checked.
    _starterPackData->clearTime = now.AddDays(LimitTime).Ticks();
    _starterPackData->CheckTime = now.AddDays(LimitTime + CheckConditionTime).Ticks();
}

bool ModuleStarterPack::CheckShowPopupWhenInit() {
    const std::string stored = PlayerPrefsManager::GetString(UserKey(KeyOpenTimeTick));
    if (stored.empty()) return true;
    const auto last = DateTime::TryParse(stored);
    if (!last) return true;
    // Counts 24 full hours, not calendar days: after an opening at 23:00, a start at 01:00 shows
    // nothing. A missing or unreadable time allows the popup.
    return (DateTime::Now() - *last).TotalDays() >= 1.0;
}

void ModuleStarterPack::SaveCurrentTimeForPopup() {
    PlayerPrefsManager::SetString(UserKey(KeyOpenTimeTick), DateTime::Now().ToIso());
}

void ModuleStarterPack::ShowPopup() {
    auto& popups = PopupManager::Instance();
    // Tested before the time is saved, so a popup already open does not restart the 24 hours.
    if (popups.IsShow(E_Resource::Popup_Starter_Pack)) return;
    if (!CheckShowPopupWhenInit()) return;
    SaveCurrentTimeForPopup();
    popups.Show(E_Resource::Popup_Starter_Pack);
    AppEventManager::Instance().SendStarterPackPopupOpen(AppEventFirstOpen);
}

Routine ModuleStarterPack::DelayShowStarterPackPopup() {
    // Opens after a second without asking for or saving the opening time. The popup is looked up
    // after the wait, as it may have opened meanwhile.
    co_await Seconds(1);
    auto& popups = PopupManager::Instance();
    if (popups.IsShow(E_Resource::Popup_Starter_Pack)) co_return;
    popups.Show(E_Resource::Popup_Starter_Pack);
    AppEventManager::Instance().SendStarterPackPopupOpen(AppEventFirstOpen);
}

void ModuleStarterPack::PurchaseStarterPackSuccess() {
    if (_starterPackData) {
        _starterPackData->isPurchase = true;
        // The pause now counts from the purchase instead of from the planned end of the offer.
        _starterPackData->CheckTime = DateTime::Now().AddDays(CheckConditionTime).Ticks();
    }
    Global::RewardedMgr().AddStarterPackReward(RewardList, RewardCountList);
    Global::DataMgr().CurUserData()->EarnDiamond(Diamonds);
    SetEnable(false);
}
