/*
 * Runs the sale by polling: once a second the condition controller works out three package flags
 * from date, mission level, days since the last purchase and earlier purchases. A changed flag
 * raises a signal that reaches SetEnable, which informs its own listeners and may open the popup.
 * Module and controller share one record, so a purchase marked by the module closes that package
 * at the controller's next check.
 */
#include "shop/offers/ModuleBlackFriday.h"

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "board/engine/CampModuleRegistry.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "net/NetworkManager.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/OfferRecords.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

REGISTER_CAMP_MODULE(ModuleBlackFriday, BlackFriday);

// The conditions.

BlackFridayConditionController::BlackFridayConditionController()
    : StartDate(2025, 11, 27, 12, 0, 0), EndDate(2025, 11, 30, 12, 0, 0) {}

void BlackFridayConditionController::Initialize(std::shared_ptr<MPBlackFridayData> record) {
    _record = std::move(record);
    _isRunning = true;
    CheckPurchasable();
}

void BlackFridayConditionController::CheckPurchasable() {
    // In the record, -1 means not yet measured. The first value found is kept, so buying one
    // package does not reset the days and shut out another. A player without a known purchase is
    // given 60, enough for both day limits.
    if (!_record || _record->sinceLastPurchase != -1) return;
    const int days = AppEventUtil::GetDaysSinceLastPurchase();
    _record->sinceLastPurchase = days == -1 ? DaySincePurchaseToPackage1 : days;
}

bool BlackFridayConditionController::IsAvailableTime() const {
    const DateTime now = DateTime::UtcNow();
    // Both ends are exclusive and compared in UTC.
    return StartDate < now && now < EndDate;
}

namespace {

int MissionLevel() {
    const auto user = Global::DataMgr().CurUserData();
    // Without user data the level is 0, below the minimum of each package.
    return user ? user->Missionlevel : 0;
}

}  // namespace

bool BlackFridayConditionController::CheckSinceLastPurchase(int target) const {
    // True means the last purchase is too recent. Without a record this is false, but
    // CheckPurchase then answers true and keeps the packages closed.
    return _record && _record->sinceLastPurchase < target;
}

bool BlackFridayConditionController::CheckPurchase(BlackFridayKind kind) const {
    // No record or an unknown kind counts as bought, so nothing is offered on missing data.
    if (!_record) return true;
    switch (kind) {
        case BlackFridayKind::BF_1: return _record->isPurchase1;
        case BlackFridayKind::BF_2: return _record->isPurchase2;
        case BlackFridayKind::BF_3: return _record->isPurchase3;
        default: return true;
    }
}

bool BlackFridayConditionController::CheckPackage1() const {
    // With 20 days since the last purchase, 20 < 60 closes this package, while package 2 with its
    // limit of 15 is open.
    return MissionLevel() >= 11 && !CheckSinceLastPurchase(DaySincePurchaseToPackage1) &&
           !CheckPurchase(BlackFridayKind::BF_1);
}

bool BlackFridayConditionController::CheckPackage2() const {
    return MissionLevel() >= 11 && !CheckSinceLastPurchase(DaySincePurchaseToPackage2) &&
           !CheckPurchase(BlackFridayKind::BF_2);
}

bool BlackFridayConditionController::CheckPackage3() const {
    const int level = MissionLevel();
    // Levels 10 and 30 both qualify, and the days since the last purchase play no part.
    return level >= MinMissionLevelToPackage3 && level <= MaxMissionLevelToPackage3 &&
           !CheckPurchase(BlackFridayKind::BF_3);
}

void BlackFridayConditionController::Set(int index, bool value) {
    if (_available[index] == value) return;
    // The flag is stored before the signals go out, so handlers that ask for the combined state
    // get the new one. The index starts at 0 and the kinds at 1.
    _available[index] = value;
    OnPackageChanged.Emit(static_cast<BlackFridayKind>(index + 1), value);
    OnAvailableChanged.Emit(IsAvailable());
}

void BlackFridayConditionController::CheckPackageCondition() {
    const bool isTime = IsAvailableTime();
    Set(0, isTime && CheckPackage1());
    Set(1, isTime && CheckPackage2());
    Set(2, isTime && CheckPackage3());
}

// The rewards.

BlackFridayRewardController::BlackFridayRewardController() {
    RewardDictionary[BlackFridayKind::BF_1] = {{1203101, 500}, {1352101, 1}, {1610101, 1}, {1103101, 1}};
    RewardDictionary[BlackFridayKind::BF_2] = {{1203101, 500}, {1352101, 1}, {1102104, 1}, {1100106, 1}};
    RewardDictionary[BlackFridayKind::BF_3] = {{1203101, 150}, {2502401, 1}, {2510101, 1}, {1100103, 1}};
}

void BlackFridayRewardController::EarnPackageReward(BlackFridayKind kind) const {
    const auto found = RewardDictionary.find(kind);
    // A kind without a list, such as None, is logged and gives nothing.
    if (found == RewardDictionary.end()) {
        SRLog::LogErrorFormat("[Black Friday Reward Controller] Cannot find reward list for kind: {}", kind);
        return;
    }
    Global::RewardedMgr().AddStarterPackReward(found->second, DiamondEarn::WHERE::BLACKFRIDAY, "BlackFriday");
}

// The module.

void ModuleBlackFriday::Init() {
    _record =
        Global::DataMgr().SystemContentsUserData() ? Global::DataMgr().SystemContentsUserData()->blackFriday : nullptr;
    // With a record in place the conditions can be evaluated even when the save has none; nothing
    // here attaches this one to the save data.
    if (!_record) _record = std::make_shared<MPBlackFridayData>();
    _condition.Initialize(_record);
    // Init may run again after Release, so the old handler goes first and SetEnable is called once
    // per change.
    _condition.OnAvailableChanged.RemoveAll(this);
    _condition.OnAvailableChanged.Add(this, &ModuleBlackFriday::SetEnable);
    // Flags survive Release, and unchanged ones raise no signal, so the state is applied here
    // directly. At a first start they are still false until the first check a second later.
    SetEnable(_condition.IsAvailable());
    _check.Stop();
    _check = StartRoutine(CheckEverySecond());
}

Routine ModuleBlackFriday::CheckEverySecond() {
    while (_condition.IsRunning()) {
        co_await Seconds(1);
        _condition.CheckPackageCondition();
    }
}

void ModuleBlackFriday::Release() {
    SetEnable(false);
    _condition.Dispose();
    // Clearing the running flag alone would let a waiting routine do one more check after its
    // pause.
    _check.Stop();
}

void ModuleBlackFriday::Destroy() {
    SetEnable(false);
    _sale = {};
}

void ModuleBlackFriday::SetEnable(bool isEnable) {
    const bool changed = _isEnable != isEnable;
    _isEnable = isEnable;
    if (changed) OnEnableChanged.Emit(isEnable);
    // The popup opens by itself once per player, at the first moment that finds the offer on and the device online.
    if (PlayerPrefsManager::GetInt(KeyFirstOpen) != 0 || !_isEnable || !NetworkManager::Instance().IsNetworkOn()) {
        return;
    }
    // Marked before looking for an open popup, so one that is already showing uses up the single
    // automatic opening as well.
    PlayerPrefsManager::SetInt(KeyFirstOpen, 1);
    auto& popups = PopupManager::Instance();
    if (popups.IsShow(E_Resource::Popup_BlackFriday)) return;
    popups.Show(E_Resource::Popup_BlackFriday);
    AppEventManager::Instance().SendBlackFridayPopupFirstOpen();
}

void ModuleBlackFriday::PurchaseStarterPackSuccess(BlackFridayKind kind) {
    // The goods are given even without a record; only the marking needs one. The package's flag
    // drops at the next check, not here.
    _rewards.EarnPackageReward(kind);
    if (!_record) return;
    switch (kind) {
        case BlackFridayKind::BF_1: _record->isPurchase1 = true; break;
        case BlackFridayKind::BF_2: _record->isPurchase2 = true; break;
        case BlackFridayKind::BF_3: _record->isPurchase3 = true; break;
        default: break;
    }
}

BlackFridayKind ModuleBlackFriday::KindOfStoreRecord(int record) {
    switch (record) {
        case 1301: return BlackFridayKind::BF_1;
        case 1302: return BlackFridayKind::BF_2;
        case 1303: return BlackFridayKind::BF_3;
        default: return BlackFridayKind::None;
    }
}
