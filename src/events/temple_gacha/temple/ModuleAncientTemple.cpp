/*
 * Runs the temple event for the player: it follows the scheduler's current version, binds the
 * saved progress to it, and handles keys, reward boxes, final relics and shop packs. The
 * scheduler's streams set EventData and EventIconData, a condition controller then decides
 * IsActive, and Refresh tells listeners that something changed. Progress lives in the _userData
 * record, while Currency mirrors its key balance for observers, so both must change together.
 * Purchases may be granted long after they were ordered, so they carry their own version and
 * record instead of relying on the bound one. Init must come before use, and Release undoes it.
 */
#include "events/temple_gacha/temple/ModuleAncientTemple.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleRelic.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "data/specs/CurrencyType.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/Classification.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/AncientTempleScheduler.h"
#include "net/NetworkManager.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/features/MPAncientTempleData.h"
#include "save/features/MPSystemContentsData.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/PopupManager.h"

REGISTER_CAMP_MODULE(ModuleAncientTemple, AncientTemple);

namespace {

constexpr double FinalPointPopupDelay = 0.4;

// Null when the save has no system contents yet, so callers must test the result before reading a
// record.
std::shared_ptr<MPAncientTempleData> SavedTemple() {
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    return contents ? contents->ancientTempleEventData : nullptr;
}

/// The main box of a cell, or its optional one; null when the cell has none.
const AncientRewardCellData* BoxOf(const AncientRewardData& data, bool isMainReward) {
    if (isMainReward) return &data.RewardData;
    // Points into the data passed in, so the box is valid only as long as that record is.
    return data.OptionRewardData ? &*data.OptionRewardData : nullptr;
}

}  // namespace

void ModuleAncientTemple::Init() {
    // The exchange tests and sets the flag in one go, so a second Init without a Release between
    // them does nothing.
    if (std::exchange(_bInited, true)) return;
    SetEventScheduler();
    // Removed before it is added, so the handler is registered once; a double registration would
    // count one cleared mission twice.
    EventManager::RemoveEventListener(this, &ModuleAncientTemple::OnClearMission);
    EventManager::AddEventListener(this, &ModuleAncientTemple::OnClearMission);
    // Offline at binding, the condition reports nothing; it is asked again when the network comes back.
    _networkRefresh.Dispose();
    _networkRefresh = NetworkManager::Instance().RefreshConnect({this, &ModuleAncientTemple::OnNetworkRefresh});
}

void ModuleAncientTemple::Release() {
    if (!std::exchange(_bInited, false)) return;
    // Subscriptions go before the scheduler does, so nothing it might send while being disposed
    // reaches the handlers.
    _disposables.Clear();
    _networkRefresh.Dispose();
    EventManager::RemoveEventListener(this, &ModuleAncientTemple::OnClearMission);
    _finalPointEffect.Stop();
    ReleaseCondition();
    DisposeScheduler();
}

void ModuleAncientTemple::Destroy() {
    _disposables.Clear();
    _networkRefresh.Dispose();
    ReleaseCondition();
    DisposeScheduler();
}

// Replaces any earlier scheduler. The handlers capture this, and their subscriptions live in
// _disposables, which Release and Destroy clear.
void ModuleAncientTemple::SetEventScheduler() {
    DisposeScheduler();
    _scheduler = std::make_unique<AncientTempleScheduler>();
    if (_scheduler->IsDisposed()) {
        // Nothing is left to come: the streams say nothing more, so the module lets go of what it held.
        OnEventDataChanged(nullptr);
        OnIconDataChanged(nullptr);
        return;
    }
    _scheduler->OnActiveDataChanged().Subscribe(_disposables, [this](const auto& data) { OnEventDataChanged(data); });
    _scheduler->OnIconChanged().Subscribe(_disposables, [this](const auto& data) { OnIconDataChanged(data); });
}

void ModuleAncientTemple::DisposeScheduler() {
    if (_scheduler) _scheduler->Dispose();
    _scheduler.reset();
}

DateTime ModuleAncientTemple::GetCurrentNowUtc() {
    return Global::DataMgr().GetServerUtcNow();
}

// The condition is also bound to the icon's data, so IsActive alone does not show that a version
// is running; EventData must be there too.
bool ModuleAncientTemple::GetActiveState() const {
    return EventData && IsActive.Value();
}

bool ModuleAncientTemple::CheckCondition() const {
    return _conditionController && _conditionController->CheckCondition();
}

// MinValue in PlayStartTime marks a version the player has not opened yet. SetEventOpenTime ends
// that state, and VersionThatSoldOpenPack reads the same mark to tell whether the shop was ever
// opened.
bool ModuleAncientTemple::IsFirstStart() const {
    return _userData && _userData->PlayStartTime == DateTime::MinValue();
}

void ModuleAncientTemple::SetEventOpenTime() {
    if (_userData) _userData->PlayStartTime = GetCurrentNowUtc();
}

// Useful only once SetEventOpenTime has run, because before that it measures from MinValue.
// Without a record it is zero.
TimeSpan ModuleAncientTemple::GetElapsedTime() const {
    return _userData ? GetCurrentNowUtc() - _userData->PlayStartTime : TimeSpan();
}

void ModuleAncientTemple::OnEventDataChanged(const std::shared_ptr<IAncientTempleBaseData>& data) {
    // Covers a version that starts or replaces another, and a null that arrives while nothing is
    // running. The other branch is left for a running version that goes away.
    if (data || !EventData) {
        EventData = data;
        if (data) {
            // The record is bound before BindCondition below, so that when the condition reports
            // active, the ending warning finds the progress of the new version.
            SetCurrentEventUserData(*data);
        } else {
            SetEventActive(false);
        }
    } else {
        // The running version went away.
        if (CheckEventEnd()) EventData->OnEventEnd();
        EventData = nullptr;
        SetEventActive(false);
    }
    BindCondition(EventData);
    Refresh.OnNext();
}

void ModuleAncientTemple::OnIconDataChanged(const std::shared_ptr<IAncientTempleBaseData>& data) {
    EventIconData = data;
    BindCondition(EventIconData);
    Refresh.OnNext();
}

// One controller serves both streams, so the latest change of event or icon data decides what it
// watches. The old one is released first so that it no longer reports for data that was replaced.
void ModuleAncientTemple::BindCondition(const std::shared_ptr<IAncientTempleBaseData>& data) {
    ReleaseCondition();
    _conditionController = AncientTempleScheduler::GetCurrentCondition();
    _conditionController->Initialize(data, {this, &ModuleAncientTemple::SetEventActive});
}

void ModuleAncientTemple::ReleaseCondition() {
    if (_conditionController) _conditionController->Release();
    _conditionController.reset();
}

void ModuleAncientTemple::OnNetworkRefresh() {
    // The cast gives null both for an empty pointer and for a controller of another type, so only
    // a condition that can be asked again is asked.
    if (auto* condition = dynamic_cast<AncientTempleBaseCondition*>(_conditionController.get())) {
        condition->CheckConditionCallback();
    }
}

void ModuleAncientTemple::SetCurrentEventUserData(const IAncientTempleBaseData& record) {
    const auto saved = SavedTemple();
    if (!saved) {
        SRLog::LogErrorFormat("{} no saved progress to bind version {}", LogHeader, record.Version());
        _userData = nullptr;
        return;
    }
    _userData = saved->GetCurrentData(record.Version());
    // Loads the mirror from the record, so that later additions and spendings start from the same
    // number in both.
    Currency.SetValue(_userData->Currency);
}

void ModuleAncientTemple::SetEventActive(bool active) {
    IsActive.SetValue(active);
    // Sent even when the value stays the same, so listeners must cope with repeated refreshes.
    Refresh.OnNext();
    if (active) CheckShowEndingWarning();
}

void ModuleAncientTemple::CheckShowEndingWarning() {
    if (!EventData || !_userData || _userData->IsShownEndingWarning) return;
    const TimeSpan remaining = EventData->UtcEndTime() - GetCurrentNowUtc();
    // The warning fits only while time is left and at most EndWarningHours remain. Outside that
    // window the flag stays unset, so a later activation can still show it.
    if (remaining > TimeSpan::FromHours(EndWarningHours) || remaining <= TimeSpan()) return;
    // Saved with the progress, so that it shows once per version and not at every start.
    _userData->IsShownEndingWarning = true;
    PopupManager::Instance().Show(E_Resource::PopupAncientTempleEndWarning);
}

bool ModuleAncientTemple::CheckEventEnd() const {
    // Strictly past the end: at the exact end time the version does not count as ended yet.
    return EventData && EventData->UtcEndTime() < GetCurrentNowUtc();
}

// Pays the record set by GrantPack while a pack is being handed out, otherwise the bound one. This
// lets a late pack credit the version that sold it.
void ModuleAncientTemple::AddCurrency(int amount, AncientTempleAcquisitionSource acquisitionSource) {
    if (amount <= 0) {
        SRLog::LogErrorFormat("{} Invalid currency amount: {}", LogHeader, amount);
        return;
    }
    const std::shared_ptr<AncientTempleUserData> record = _packRecord ? _packRecord : _userData;
    if (!record) return;
    record->EarnCurrency(amount);
    // The mirror follows the bound record only. With 3 keys bound, 8 keys paid to another version
    // leave Currency at 3, while 8 paid to the bound one make it 11.
    if (record == _userData) Currency.SetValue(Currency.Value() + amount);
    AppEventManager::Instance().SendAncientTempleAddCurrency(acquisitionSource, record->Currency);
}

void ModuleAncientTemple::UseCurrency(int amount) {
    if (amount < 1) {
        SRLog::LogErrorFormat("{} Invalid currency amount: {}", LogHeader, amount);
        return;
    }
    if (!_userData) return;
    // Spending the exact balance is allowed. A larger amount is refused whole, so the balance
    // cannot go below zero here.
    if (Currency.Value() < amount) {
        SRLog::LogErrorFormat("{} Not enough currency to use. Current: {}, Required: {}", LogHeader, Currency.Value(),
                              amount);
        return;
    }
    _userData->UseCurrency(amount);
    Currency.SetValue(Currency.Value() - amount);
}

void ModuleAncientTemple::OnClearMission(const QuestEvent& event) {
    if (event.questType != QuestType::CLEAR_MISSION) return;
    if (!IsActive.Value() || !CheckCondition() || !EventData || !_userData) return;
    const int required = EventData->RequiredClear();
    // Keeps the remainder below from dividing by zero; a version without a positive requirement
    // gives no keys for missions.
    if (required <= 0) return;
    ++_userData->MissionClear;
    // With a requirement of 3, the first two clears only count, and the third resets the counter
    // and pays. The remainder also copes with a saved count above the requirement: 4 goes to 5
    // without pay, then 6 pays.
    if (_userData->MissionClear % required != 0) return;
    _userData->MissionClear = 0;
    AddCurrency(EventData->RewardCount(), AncientTempleAcquisitionSource::mission_island);
}

int ModuleAncientTemple::GetAvailableFreeCurrencyCount() const {
    return EventData && _userData ? EventData->MaxDailyFreeCount() - _userData->EarnedFreeCurrencyCount : 0;
}

bool ModuleAncientTemple::HasAvailableFreeCurrency() const {
    if (!EventData || !_userData) return false;
    const DateTime earned =
        DateTime::TryParse(_userData->EarnedFreeCurrencyTime.value_or("")).value_or(DateTime::MinValue());
    if (GetCurrentNowUtc().Date() > earned.Date()) return EventData->MaxDailyFreeCount() > 0;
    return GetAvailableFreeCurrencyCount() > 0;
}

void ModuleAncientTemple::EarnFreeCurrency() {
    if (!EventData || !_userData) {
        SRLog::LogErrorFormat("{} Not found event data", LogHeader);
        return;
    }
    const int available = GetAvailableFreeCurrencyCount();
    if (available <= 0) {
        SRLog::LogErrorFormat("{} No available free currency. Available Count: {}", LogHeader, available);
        return;
    }
    _userData->EarnFreeCurrency(GetCurrentNowUtc());
    AddCurrency(EventData->FreeCurrencyAmount(), AncientTempleAcquisitionSource::free_reward);
}

// Null when no version runs or the path has no such step. The pointer leads into the version's
// table, so look it up again rather than storing it.
const AncientRewardData* ModuleAncientTemple::GetAncientRewardData(int index) const {
    if (!EventData) return nullptr;
    const auto& path = EventData->RewardDataDict();
    const auto found = path.find(index);
    return found == path.end() ? nullptr : &found->second;
}

const AncientFinalRewardData* ModuleAncientTemple::GetFinalRewardData() const {
    if (!EventData || !_userData) return nullptr;
    const auto& finals = EventData->FinalRewardDataDict();
    // The session number is the key of the table, so a session beyond the last entry gives null
    // and offers no final reward.
    const auto found = finals.find(_userData->Session);
    return found == finals.end() ? nullptr : &found->second;
}

bool ModuleAncientTemple::CheckUseCurrency(const AncientRewardCellData* cell) const {
    return cell && Currency.Value() >= cell->RequiredKeyCount;
}

bool ModuleAncientTemple::TryEarnReward(const AncientRewardData& data, bool isMainReward) {
    if (!_userData) return false;
    const AncientRewardCellData* box = BoxOf(data, isMainReward);
    // Also stops a missing optional box, because CheckUseCurrency is false for null. The lines
    // below can therefore use the box without another test.
    if (!CheckUseCurrency(box)) return false;
    UseCurrency(box->RequiredKeyCount);
    EarnReward(data, isMainReward);
    // Comes after EarnReward, because the step advances only when the record already shows the
    // main box as taken.
    SetRewardBoxIndex(data.Index);
    // The popup shows what came as this returns: the keys spent, the box and its goods reach the disk first.
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
    return true;
}

void ModuleAncientTemple::EarnReward(const AncientRewardData& data, bool isMainReward) {
    const AncientRewardCellData* box = BoxOf(data, isMainReward);
    if (!box) return;
    Global::RewardedMgr().AddAncientTempleReward(box->RewardIdList, box->RewardAmountList);
    // Needs a bound record, which TryEarnReward has checked before calling.
    _userData->EarnReward(data.Index, isMainReward);
    AppEventManager::Instance().SendAncientTempleOpenChest(static_cast<int>(box->RewardType), data.Index,
                                                           _userData->Session, !isMainReward);
}

void ModuleAncientTemple::SetRewardBoxIndex(int index) {
    // The step only moves forward. Taking the optional box of step 5 when the player is already at
    // 6 ends here and leaves the step at 6.
    if (!_userData || index < _userData->Step) return;
    if (!GetAncientRewardData(index)) {
        SRLog::LogErrorFormat("{} Reward data not found for index: {}", LogHeader, index);
        return;
    }
    // Only the main box moves the player on; an optional box taken first leaves the step where it
    // is. After step 30 this becomes 31, which has no data, so GetOpenableBoxCount then returns 0.
    if (_userData->CheckAlreadyEarned(index).first) _userData->Step = index + 1;
    Refresh.OnNext();
}

std::pair<bool, bool> ModuleAncientTemple::CheckAlreadyEarned(int rewardDataIndex) const {
    return _userData ? _userData->CheckAlreadyEarned(rewardDataIndex) : std::pair{false, false};
}

// Counts what the keys can open at the current step, from 0 to 2, paying for the main box first.
// At step 5 both boxes cost 2: with 3 keys the result is 1, with 4 it is 2.
int ModuleAncientTemple::GetOpenableBoxCount() const {
    if (!EventData || !_userData) return 0;
    const AncientRewardData* step = GetAncientRewardData(_userData->Step);
    if (!step) return 0;
    const auto [mainClaimed, optionalClaimed] = _userData->CheckAlreadyEarned(step->Index);
    int keys = Currency.Value();
    int count = 0;
    if (!mainClaimed && keys >= step->RewardData.RequiredKeyCount) {
        ++count;
        keys -= step->RewardData.RequiredKeyCount;
    }
    if (step->OptionRewardData && !optionalClaimed && keys >= step->OptionRewardData->RequiredKeyCount) ++count;
    return count;
}

void ModuleAncientTemple::AddFinalObject(const CampObjectBase& earnObject) {
    if (!_userData) return;
    if (CampEngine::IsConstructed() && CampModuleRegistry::running<ModuleSkillManager> && earnObject.Spec()) {
        CampEngine::Mod_SkillMgr().AddCampSkillCurrencyThrowFX(eCurrencyType::ANCIENT_TEMPLE_FINAL_POINT,
                                                               *earnObject.Spec(), earnObject.Object().Position());
    }
    // Stopping the previous wait restarts the delay, so several objects earned in quick succession
    // open the popup once, after the last of them.
    _finalPointEffect.Stop();
    _finalPointEffect = StartRoutine(ShowTempleAfterFinalPoint());
    // After the last session there is no entry to count towards, so the object adds nothing to the
    // record, though the popup still opens.
    if (const AncientFinalRewardData* final = GetFinalRewardData()) {
        _userData->EarnFinalObject(final->RequiredObjectCount);
    }
    Refresh.OnNext();
}

Routine ModuleAncientTemple::ShowTempleAfterFinalPoint() {
    co_await Seconds(FinalPointPopupDelay);
    PopupManager::Instance().Show(E_Resource::PopupAncientTemple);
}

bool ModuleAncientTemple::CanEarnFinalReward() const {
    // A result that is not null also proves that _userData is set, which the lines below rely on.
    const AncientFinalRewardData* final = GetFinalRewardData();
    // At least, not exactly: objects counted ahead for session 2 may pass its need.
    return final && !_userData->CheckAlreadyEarnFinalReward() &&
           _userData->GetFinalObjectCount() >= final->RequiredObjectCount;
}

bool ModuleAncientTemple::EarnedFinalReward(int relicId) {
    if (!EventData || !_userData) return false;
    if (!CampEngine::IsConstructed() || !CampModuleRegistry::running<ModuleRelic>) {
        // Kept for later rather than marked as taken without the relic.
        SRLog::LogErrorFormat("{} no relic module to add relic {} to", LogHeader, relicId);
        return false;
    }
    ModuleRelic& relics = CampEngine::Mod_Relic();
    if (!Utils::IsRelic(relicId) || !relics.GetRelicData(relicId)) {
        // A broken table or relic list: the session stays open for a claim that can give its relic.
        SRLog::LogErrorFormat("{} no relic {} to give", LogHeader, relicId);
        return false;
    }
    // The relic is added before the session is marked, and the failing checks have returned by
    // now, so a session is not closed without its relic.
    relics.AddRelic(relicId);
    _userData->EarnFinalReward(EventData->MaxSession());
    Refresh.OnNext();
    return true;
}

bool ModuleAncientTemple::CheckPurchaseCreature(int index) const {
    return _userData && _userData->PurchaseCreature.count(index) > 0;
}

void ModuleAncientTemple::SetPurchaseCreature(int index) {
    if (_userData) _userData->PurchaseCreature[index] = 1;
}

// A bad index is logged and gives 0. The half price is a whole number division, so 36 becomes 18
// and an odd price would round down.
int ModuleAncientTemple::GetCreaturePrice(const AncientFinalRewardData& rewardData, int index) {
    if (index < 0 || static_cast<size_t>(index) >= rewardData.TargetCreaturePriceList.size()) {
        SRLog::LogErrorFormat("{} no price for target creature {}", LogHeader, index);
        return 0;
    }
    const int price = rewardData.TargetCreaturePriceList[index];
    return GameConst::AncientTempleJarPriceHalf ? price / 2 : price;
}

// Takes the place in the shop counted from 0, not the number stored in the pack. The pointer is
// good only while EventData stays the same version.
const AncientTempleShopData* ModuleAncientTemple::GetShopData(int index) const {
    if (!EventData || index < 0) return nullptr;
    const auto& shop = EventData->ShopDataList();
    return static_cast<size_t>(index) < shop.size() ? &shop[index] : nullptr;
}

bool ModuleAncientTemple::CheckPurchasable(int shopIndex, int& remainCount, int& limitCount) const {
    // Cleared first, so a caller that ignores the result still reads zeros when the pack is not
    // found.
    remainCount = 0;
    limitCount = 0;
    const AncientTempleShopData* pack = GetShopData(shopIndex);
    if (!pack) {
        SRLog::LogErrorFormat("{} Not found shop data. Shop Index: {}", LogHeader, shopIndex);
        return false;
    }
    limitCount = pack->PurchaseLimit;
    // A pack missing from the list counts as bought 0 times. With the limit of 1, one purchase
    // leaves 0 and the pack is no longer purchasable.
    remainCount = limitCount - (_userData ? ValueOr(_userData->PurchaseList, shopIndex, 0) : 0);
    return remainCount > 0;
}

void ModuleAncientTemple::PurchasePack(int index, Callback<bool> onDone) {
    if (!GetShopData(index)) {
        SRLog::LogErrorFormat("{} Not found shop data. Shop Index: {}", LogHeader, index);
        return;
    }
    if (!_userData) {
        SRLog::LogErrorFormat("{} no progress to buy pack {} for", LogHeader, index);
        return;
    }
    // Remembers the version and record at the moment of ordering, before the store is called. If
    // the event changes while the store is open, the pack still goes to the version that sold it.
    _pendingPurchase = PendingPurchase{.index = index, .data = EventData, .record = _userData};
    // Shared because both the success and the failure handler need the one callback, and it can be
    // moved only once.
    auto done = std::make_shared<Callback<bool>>(std::move(onDone));
    Global::IAPMgr().PurchaseAncientTemplePack(AncientTempleData::FirstShopSpecId + index,
                                               {this,
                                                [this, done] {
                                                    Refresh.OnNext();
                                                    if (*done) (*done)(true);
                                                }},
                                               {this, [done](PurchaseFailureReason) {
                                                    if (*done) (*done)(false);
                                                }});
}

std::pair<std::shared_ptr<IAncientTempleBaseData>, std::shared_ptr<AncientTempleUserData>>
ModuleAncientTemple::VersionForPack(const std::string& productId, int& index) const {
    // Both versions sell their packs under the same products, one for each place of the shop.
    constexpr int PackCount = 9;
    // Stays -1 when the product is not a temple pack. Otherwise the caller receives the place even
    // if no version is found, which GrantPurchasedPack uses.
    index = -1;
    for (int i = 0; i < PackCount; ++i) {
        if (Global::SpecMgr().GetAncientTemplePid(AncientTempleData::FirstShopSpecId + i) == productId) index = i;
    }
    if (index < 0) {
        SRLog::LogErrorFormat("{} no temple pack sold as {}", LogHeader, productId);
        return {};
    }
    // An order made in this run names its version directly. Anything else, such as one left open
    // by an earlier start, has to be worked out from the saved records.
    auto found = _pendingPurchase && _pendingPurchase->index == index
                     ? std::pair(_pendingPurchase->data, _pendingPurchase->record)
                     : VersionThatSoldOpenPack(index);
    if (!found.first || !found.second) {
        SRLog::LogErrorFormat("{} no version to give pack {} from", LogHeader, productId);
        return {};
    }
    return found;
}

// Looks up the version without granting or changing anything, so it can be asked before
// GrantPurchasedPack.
bool ModuleAncientTemple::CanGrantPurchasedPack(const std::string& productId) const {
    int index = -1;
    return VersionForPack(productId, index).first != nullptr;
}

bool ModuleAncientTemple::GrantPurchasedPack(const std::string& productId) {
    int index = -1;
    const auto [data, record] = VersionForPack(productId, index);
    // The pair above holds its own shared pointers, so clearing the pending order does not free
    // the data or the record needed below.
    if (index >= 0) _pendingPurchase.reset();
    if (!data || !record) return false;
    GrantPack(*data, record, index);
    return true;
}

std::pair<std::shared_ptr<IAncientTempleBaseData>, std::shared_ptr<AncientTempleUserData>>
ModuleAncientTemple::VersionThatSoldOpenPack(int index) const {
    // Left open at the store by an earlier start, and the store does not say when it was bought. The candidates are
    // the bound version, then the versions that have begun and that the player has a record of, newest first; a
    // version without a record would be ended, as never played, at the next start. A version could have sold it only
    // when its shop was opened and the pack was not yet sold out there; when none fits, the first candidate pays.
    using Candidate = std::pair<std::shared_ptr<IAncientTempleBaseData>, std::shared_ptr<AncientTempleUserData>>;
    std::vector<Candidate> candidates;
    // The bound version goes in first, which gives it precedence both in the search and as the
    // fallback.
    if (EventData && _userData) candidates.emplace_back(EventData, _userData);
    if (const auto saved = SavedTemple()) {
        const DateTime now = GetCurrentNowUtc();
        for (const auto* config : {&AncientTempleEventConfigs::V2(), &AncientTempleEventConfigs::V1()}) {
            // Skips versions that have not begun, and the bound one, which is already in the list.
            if (config->UtcStartTime > now || (EventData && EventData->Version() == config->Version)) continue;
            const auto found = saved->EventUserData.find(config->Version);
            if (found == saved->EventUserData.end() || !found->second) continue;
            // Wraps the configuration in fresh data, because the pack must be read from that
            // version's own shop: place 6 sells 1490001 in V1 but 1490301 in V2.
            candidates.emplace_back(std::make_shared<AncientTempleData>(*config), found->second);
        }
    }
    const auto couldHaveSold = [index](const Candidate& candidate) {
        const auto& [data, record] = candidate;
        const auto& shop = data->ShopDataList();
        if (index < 0 || static_cast<size_t>(index) >= shop.size()) return false;
        return record->PlayStartTime != DateTime::MinValue() &&
               ValueOr(record->PurchaseList, index, 0) < shop[index].PurchaseLimit;
    };
    // The first match wins. If V2 has already sold this pack once and V1 was opened but has not,
    // V1 is chosen even though V2 is newer.
    if (const auto found = std::ranges::find_if(candidates, couldHaveSold); found != candidates.end()) return *found;
    return candidates.empty() ? Candidate{} : candidates.front();
}

// Grants from the bound version; purchases identified by product go through GrantPurchasedPack,
// which looks for the version first.
void ModuleAncientTemple::PurchaseSuccess(int index) {
    if (!EventData || !_userData) return;
    GrantPack(*EventData, _userData, index);
}

void ModuleAncientTemple::GrantPack(const IAncientTempleBaseData& data,
                                    const std::shared_ptr<AncientTempleUserData>& record, int index) {
    const auto& shop = data.ShopDataList();
    if (index < 0 || static_cast<size_t>(index) >= shop.size()) {
        SRLog::LogErrorFormat("{} Not found shop data. Shop Index: {}", LogHeader, index);
        return;
    }
    const AncientTempleShopData& pack = shop[index];
    // A copy, because ids may be replaced below and the shop table must keep the originals. The
    // amounts are not touched, so the positions still match.
    std::vector<int> rewards = pack.RewardList;
    if (record->IsCloseEvent) {
        // The version's objects were already turned into ordinary ones: a late pack gives those instead, as the end
        // would have made of them.
        const auto& parse = AncientTempleData::EventEndParseData();
        for (int& id : rewards) {
            if (const auto mapped = parse.find(id); mapped != parse.end()) id = mapped->second;
        }
    }
    // Set only around the reward call, so keys given inside it reach this record. Left set, it
    // would draw later mission or free keys to the wrong version.
    _packRecord = record;
    Global::RewardedMgr().AddAncientTempleRewardFromPurchase(rewards, pack.RewardAmountList);
    _packRecord = nullptr;
    // Counted under the same place that CheckPurchasable reads, and only after the rewards were
    // handed over. A first purchase starts from 0 and becomes 1.
    ++record->PurchaseList[index];
    record->PurchaseTime = GetCurrentNowUtc().ToIso();
    Refresh.OnNext();
}
