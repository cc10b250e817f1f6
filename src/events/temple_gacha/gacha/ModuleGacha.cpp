/*
 * Ties the camp to the gacha event that the scheduler publishes and carries out draws, quest
 * claims, adverts and pack purchases on that event's saved record. A newly published table passes
 * through `OnGachaChanged`, which picks the record and then sets up the entry check, the draw
 * controller and the quest controller, in that order. The entry check and the network decide
 * `IsActive`; the other reactive values and `Refresh` tell listeners what changed. Grants alter
 * the record first, then the published values. `Init` and `ReleaseCamp` bracket all of this for
 * each camp.
 */
#include "events/temple_gacha/gacha/ModuleGacha.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleSpeechBubble.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "events/temple_gacha/gacha/GachaEventData.h"
#include "net/NetworkManager.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "shop/InAppPurchaser.h"

REGISTER_CAMP_MODULE(ModuleGacha, Gacha);

namespace {

// Both bubbles belong to the same trigger type, and these numbers tell them apart when one is
// raised or released.
constexpr int QuestBubble = 1;
constexpr int LastLimitBubble = 2;
/// The reward id of a pack row that is the event's own currency.
constexpr int GachaCurrencyRewardId = 1;

std::shared_ptr<MPGachaData> SavedGacha() {
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    return contents ? contents->gacha : nullptr;
}

// Null when no camp engine is constructed, so each caller has to test the result.
ModuleSpeechBubble* SpeechBubbles() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_SpeechBubble() : nullptr;
}

/// A pack's place in the purchase lists: its product id's last digit, less one.
int PurchaseIndex(int pid) {
    // A product id of 203 gives 2; one that ends in 0 gives -1, which is no valid place in a list.
    return pid % 10 - 1;
}

}  // namespace

ModuleGacha::SaveOnce::~SaveOnce() {
    // The count drops before `SaveGrant` is called, which would otherwise only note the save as
    // owed again. With nested holders the inner one leaves the mark alone, and the outermost
    // writes.
    if (--_gacha._heldSaves == 0 && std::exchange(_gacha._isSaveOwed, false)) _gacha.SaveGrant();
}

// While a `SaveOnce` is alive, any number of calls here become a single save at its end.
void ModuleGacha::SaveGrant() {
    if (_heldSaves > 0) {
        _isSaveOwed = true;
        return;
    }
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
}

void ModuleGacha::Init() {
    // A second call has no effect until `ReleaseCamp` clears the flag, so the subscriptions below
    // are made once per camp.
    if (std::exchange(_bInited, true)) return;
    // The bubble of ready quests follows the count for as long as a camp runs.
    EarnQuestCount.Subscribe(_disposables, [this](int count) { CheckQuestClearSpeechBubble(count); });
    _networkCheckDisposable.Dispose();
    _networkCheckDisposable = NetworkManager::Instance().RefreshConnect({this, &ModuleGacha::CheckInternetState});
    SetEventScheduler();
}

// Only a camp that was really running is unbound, so a repeated call does not send out `Refresh`
// again.
void ModuleGacha::Release() {
    if (ReleaseCamp()) UnbindEvent();
}

bool ModuleGacha::ReleaseCamp() {
    if (!std::exchange(_bInited, false)) return false;
    _networkCheckDisposable.Dispose();
    if (_gachaScheduler) _gachaScheduler->Dispose();
    _gachaScheduler.reset();
    _disposables.Clear();
    // The entry check and the quest listeners end with the camp too; the next `Init` makes them anew.
    if (_gachaCondition) _gachaCondition->Release();
    _gachaCondition.reset();
    // The controller itself stays, with what it has counted, and `SetQuestController` uses it
    // again; only `Destroy` drops it.
    if (_gachaQuestController) _gachaQuestController->CheckQuestSubscribe(false);
    return true;
}

void ModuleGacha::UnbindEvent() {
    // The next camp's schedule binds the event again a second after its start; when every event has ended it
    // publishes nothing at all, so an event held over from this camp must not outlive it.
    if (_currentGachaData && CheckEventEnd()) _currentGachaData->OnEventEnd();
    _currentGachaData = nullptr;
    _currentGachaIConData = nullptr;
    _currentGachaType = GachaEventType::None;
    _gachaController.reset();
    // The last two steps notify, and by then the event's pointers, type and controller are gone,
    // so listeners find a consistent state with no event.
    IsActive.SetValue(false);
    Refresh.Emit();
}

void ModuleGacha::Destroy() {
    // At the game's end the saved data may be gone already: the next start closes an ended event.
    ReleaseCamp();
    _gachaQuestController.reset();
    _state = {};
}

void ModuleGacha::SetEventScheduler() {
    // The member has to be set before the subscriptions: a subscriber is told the present table at
    // once, and the handlers go back to `_gachaScheduler` for the condition and the controller.
    _gachaScheduler = std::make_unique<GachaScheduler>();
    _gachaScheduler->OnActiveGachaChanged().Subscribe(_disposables,
                                                      [this](const IGachaBaseData* data) { OnGachaChanged(data); });
    _gachaScheduler->OnGachaIconChanged().Subscribe(_disposables,
                                                    [this](const IGachaBaseData* data) { OnGachaIconChanged(data); });
}

void ModuleGacha::ReplaceCondition(const IGachaBaseData* watched) {
    // The old check gives up its listeners first, or it could still report on a table that is no
    // longer watched.
    if (_gachaCondition) _gachaCondition->Release();
    _gachaCondition = _gachaScheduler ? _gachaScheduler->GetCurrentCondition() : nullptr;
    // May call `SetGachaActive(true)` at once when the player already qualifies. With a null table
    // the check never reports.
    if (_gachaCondition) _gachaCondition->Initialize(watched, {this, &ModuleGacha::SetGachaActive});
}

void ModuleGacha::OnGachaIconChanged(const IGachaBaseData* data) {
    _currentGachaIConData = data;
    // While an event runs, the scheduler publishes the same table as active and as icon, so the
    // new check watches the table that the old one did.
    ReplaceCondition(_currentGachaIConData);
    Refresh.Emit();
}

// Handles three cases: an event to bind, null with nothing bound, as on the first notification of
// a new scheduler, and null after a bound event. Only the last may close the event, and only if
// its end has passed.
void ModuleGacha::OnGachaChanged(const IGachaBaseData* data) {
    if (data || !_currentGachaData) {
        _currentGachaData = data;
        if (data) {
            // The record has to be chosen before the controllers are set up below, as both are
            // handed `_gachaUserData`.
            SetCurrentEventUserData(*data);
        } else {
            SetGachaActive(false);
            ReleaseGachaSpeechBubble();
        }
    } else {
        if (CheckEventEnd()) {
            _currentGachaData->OnEventEnd();
            ReleaseGachaSpeechBubble();
        }
        // Cleared after the end handling, which needs the table, and before `SetGachaActive`,
        // whose listeners must not see the old event.
        _currentGachaData = nullptr;
        SetGachaActive(false);
        ReleaseGachaSpeechBubble();
    }
    // Set before the quests are counted: a change of `EarnQuestCount` leads to
    // `CheckQuestClearSpeechBubble`, which reads this type.
    _currentGachaType = _currentGachaData ? _currentGachaData->GachaType() : GachaEventType::None;

    // Can turn `IsActive` on at once, and the bubble check further down depends on that value, so
    // the order matters.
    ReplaceCondition(_currentGachaData);
    _gachaController = _gachaScheduler ? _gachaScheduler->GetGachaController() : nullptr;
    if (_gachaController) _gachaController->Initialize(_currentGachaData, _gachaUserData);
    SetQuestController();
    CheckAlertLimitSpeechBubble();
    // The recount notifies only a change; quests ready since before a camp change must raise their bubble again.
    if (_currentGachaData) CheckQuestClearSpeechBubble(EarnQuestCount.Value());
    Refresh.Emit();
}

// Picks the saved record by the event's type and version, publishes its step and currency, and
// lays out its lists if it is new.
void ModuleGacha::SetCurrentEventUserData(const IGachaBaseData& table) {
    const auto saved = SavedGacha();
    if (!saved) {
        SRLog::LogErrorFormat("{} No saved gacha data", LogHeader);
        // Never play the new event on the record of an earlier one.
        _gachaUserData.reset();
        return;
    }
    _gachaUserData = saved->GetCurrentData(table.GachaType(), table.Version());
    CurrentStep.SetValue(_gachaUserData->GachaCurrentStep);
    UpdateCurrency();
    // A record with quest entries has been laid out before; going on would reset its claims and
    // reward counters.
    if (!_gachaUserData->QuestRewardData.empty()) return;

    // Entries are made for days 1 to `MaxStep` only. `ClaimQuest` adds one for a later day when it
    // is claimed.
    for (int day = 1; day <= table.MaxStep(); ++day) {
        auto record = std::make_shared<MPGachaData::GachaQuestData>();
        for (const GachaQuestData& quest : ValueOrEmpty(table.QuestData(), day)) {
            record->EarnedRewardDict[quest.QuestType] = false;
            record->CheckClearDict[quest.QuestType] = false;
        }
        _gachaUserData->QuestRewardData[day] = std::move(record);
    }
    for (int step = 1; step <= table.MaxStep(); ++step) {
        auto attempt = std::make_shared<MPGachaData::GachaAttemptData>();
        for (const GachaRewardData& row : ValueOrEmpty(table.RewardData(), step)) {
            // One counter per limited row, in row order. The counters are later read by row index,
            // so a step's limited rows have to stand before its other rows.
            if (row.RewardType == GachaRewardType::Limit) attempt->EarnedRewards.push_back(0);
        }
        _gachaUserData->GachaData[step] = std::move(attempt);
    }
    // The key after the last step, 6 when `MaxStep` is 5, holds a single flag for the final
    // reward, which `IsEarnFinalReward` reads.
    auto final = std::make_shared<MPGachaData::GachaAttemptData>();
    final->EarnedRewards = {0};
    _gachaUserData->GachaData[table.MaxStep() + 1] = std::move(final);
    _gachaUserData->FillPurchaseLists();
}

void ModuleGacha::SetQuestController() {
    if (_gachaQuestController) {
        _gachaQuestController->CheckQuestSubscribe(false);
    } else {
        _gachaQuestController = std::make_unique<GachaQuestController>(*this);
    }
    _gachaQuestController->SetUserData(_gachaUserData);
    _gachaQuestController->SetGachaData(_currentGachaData);
    // The subscription of the event bound before goes first, so that only one passes `IsActive` on
    // to the quest listeners.
    _questDisposable.Dispose();
    _questDisposable = IsActive.Subscribe(_disposables, [this](bool active) {
        if (_gachaQuestController) _gachaQuestController->CheckQuestSubscribe(active);
    });
    // False, because the controller and `EarnQuestCount` both outlive a rebinding; a full recount
    // without a zeroed count would add the same quests twice.
    _gachaQuestController->AllCheckClear(false);
}

std::shared_ptr<MPGachaData::GachaUserData> ModuleGacha::GetUserData() const {
    // Filled on every request, so that whoever gets the record can rely on the purchase lists.
    if (_gachaUserData) _gachaUserData->FillPurchaseLists();
    return _gachaUserData;
}

// Goes through `CheckGachaCondition` and so also re-arms the entry listeners.
bool ModuleGacha::CheckCondition() const {
    return _gachaCondition && _gachaCondition->CheckGachaCondition();
}

bool ModuleGacha::CheckGachaCurrency() const {
    return _gachaController && _currentGachaData &&
           _gachaController->CheckCurrency(_currentGachaData->RequiredGachaPrice());
}

DateTime ModuleGacha::GetCurrentNowUtc() const {
    return Global::DataMgr().GetServerUtcNow();
}

TimeSpan ModuleGacha::GetCurrentDateTime() const {
    if (!_currentGachaData) return {};
    return GetCurrentNowUtc() - _currentGachaData->UtcStartTime();
}

// Days are counted from 1 in spans of 24 hours since the start: 36 hours in is 1.5 days, cut to 1,
// hence day 2. The result stops at the number of days in the quest table, and is 0 without an
// event.
int ModuleGacha::GetCurrentDay() const {
    if (!_currentGachaData) return 0;
    const int day = static_cast<int>(GetCurrentDateTime().TotalDays()) + 1;
    return std::min(day, static_cast<int>(_currentGachaData->QuestData().size()));
}

// The pointer leads into the saved record and is not to be kept across a change of that record.
// Null means no event record, or no entry for the step.
const std::vector<int>* ModuleGacha::StepCounters(int step) const {
    if (!_gachaUserData) return nullptr;
    const auto* attempt = FindValue(_gachaUserData->GachaData, step);
    return attempt && *attempt ? &(*attempt)->EarnedRewards : nullptr;
}

int ModuleGacha::GetGachaRewardAmount(int index) const {
    if (!_gachaUserData || !_currentGachaData) return 0;
    // Once the last step is done the saved step is `MaxStep` + 1, whose entry is the final
    // reward's flag; the cap keeps the last step's counters in view instead.
    const int step = std::min(_gachaUserData->GachaCurrentStep, _currentGachaData->MaxStep());
    const std::vector<int>* counters = StepCounters(step);
    if (!counters || index < 0 || index >= static_cast<int>(counters->size())) {
        SRLog::LogErrorFormat("{} Wrong index : {}", LogHeader, index);
        return 0;
    }
    return (*counters)[index];
}

int ModuleGacha::GetEarnLimitRewardCount() const {
    if (!_gachaUserData || !_currentGachaData) return 0;
    const int step = _gachaUserData->GachaCurrentStep;
    if (step > _currentGachaData->MaxStep()) return 0;
    const std::vector<int>* counters = StepCounters(step);
    const auto& rows = ValueOrEmpty(_currentGachaData->RewardData(), step);
    int taken = 0;
    // Ends at the first row that is not limited, because counters exist only for the limited rows
    // in front. Counters of 2 and 1 give 3.
    for (int i = 0; i < static_cast<int>(rows.size()) && rows[i].RewardType == GachaRewardType::Limit; ++i) {
        if (counters && i < static_cast<int>(counters->size())) taken += (*counters)[i];
    }
    return taken;
}

// Reads the count as it stands; the daily refill happens in `CheckAds`, which has to run first on
// a new day.
bool ModuleGacha::IsAvailableAds() const {
    return _gachaUserData && _gachaUserData->ShowAdsCount > 0;
}

// Not const, since a missing flag is logged and created as not earned. `EarnFinalReward` can then
// rely on the entry being there.
bool ModuleGacha::IsEarnFinalReward() {
    if (!_gachaUserData || !_currentGachaData) return false;
    const int key = _currentGachaData->MaxStep() + 1;
    if (const std::vector<int>* flag = StepCounters(key)) return !flag->empty() && (*flag)[0] == 1;
    SRLog::LogErrorFormat("{} Not set final reward earn data", LogHeader);
    auto record = std::make_shared<MPGachaData::GachaAttemptData>();
    record->EarnedRewards = {0};
    _gachaUserData->GachaData[key] = std::move(record);
    return false;
}

std::vector<GachaPackShopRewardSpec> ModuleGacha::GetPackageReward(
    int pid, const std::vector<GachaPackShopRewardSpec>& defaultSpecs) const {
    if (!_currentGachaData) return defaultSpecs;
    const auto* own = FindValue(_currentGachaData->PackageRewardData(), pid);
    // An entry in the event's table replaces the default contents entirely, even if its list is
    // empty.
    return own ? *own : defaultSpecs;
}

void ModuleGacha::UpdateCurrency() {
    if (!_gachaUserData) return;
    const int price = _currentGachaData ? _currentGachaData->RequiredGachaPrice() : 0;
    // Availability is published before the balance, so a listener to `Currency` finds the matching
    // answer. At a price of 10, a balance of 10 is enough and 9 is not.
    GachaAvailable.SetValue(_currentGachaData && _gachaUserData->GachaCurrency >= price);
    Currency.SetValue(_gachaUserData->GachaCurrency);
}

void ModuleGacha::AddCurrency(int count, const std::string& source) {
    if (!_gachaUserData) {
        SRLog::LogErrorFormat("{} No running gacha to add {} currency to ({})", LogHeader, count, source);
        return;
    }
    // Reported before the change, because the event carries the balance as it was.
    AppEventManager::Instance().SendGachaCurrencyEarned(count, _gachaUserData->GachaCurrency, source,
                                                        _gachaUserData->GetGachaCount());
    _gachaUserData->AddCurrency(count);
    UpdateCurrency();
}

void ModuleGacha::UseCurrency() {
    if (!_gachaUserData || !_currentGachaData) return;
    _gachaUserData->UseCurrency(_currentGachaData->RequiredGachaPrice());
    UpdateCurrency();
}

// Draws and grants but takes no payment: `Draw` wraps it and charges the price. No value means
// that nothing was granted.
std::optional<GachaRewardData> ModuleGacha::GachaExecute(bool& allReceivedReward, const IGachaFixData* fixData) {
    allReceivedReward = false;
    if (!_gachaController || !_gachaUserData || !_currentGachaData) return std::nullopt;
    const std::optional<GachaRewardData> reward = _gachaController->ExecuteGacha(fixData);
    if (!reward) return std::nullopt;

    _gachaUserData->AddPointForQuest(GachaQuestType::Gacha, 1);
    if (_gachaQuestController) {
        _gachaQuestController->CheckQuestClearNormal(GachaQuestType::Gacha);
        _gachaQuestController->CheckQuestClearStep();
    }
    constexpr int GuaranteedDraw = 6;
    if (_gachaUserData->GetGachaCount() == GuaranteedDraw) {
        AppEventManager::Instance().SendGachaStep1Trigger(reward->RewardId, GuaranteedDraw);
    }
    // Has to come before `CheckAllRewardReceived`, which judges the step by the counters that this
    // call brings up to date.
    EarnGachaReward(*reward);
    allReceivedReward = CheckAllRewardReceived(*reward);
    SaveGrant();
    return reward;
}

void ModuleGacha::EarnGachaReward(const GachaRewardData& reward) {
    // Beyond the last step there is no row counter to raise, so only the reward is queued;
    // `EarnFinalReward` sets its own flag.
    if (_gachaUserData->GachaCurrentStep <= _currentGachaData->MaxStep()) _gachaUserData->EarnGachaReward(reward.Index);
    Global::RewardedMgr().AddGachaReward(reward);
}

// Subtracts what was taken from the sum of the limits: limits of 3 and 1 with counters of 2 and 1
// leave 1. Callers must have made sure of the record and the table.
int ModuleGacha::LimitLeft() const {
    const int step = _gachaUserData->GachaCurrentStep;
    const std::vector<int>* counters = StepCounters(step);
    const auto& rows = ValueOrEmpty(_currentGachaData->RewardData(), step);
    int total = 0;
    int taken = 0;
    for (int i = 0; i < static_cast<int>(rows.size()) && rows[i].RewardType == GachaRewardType::Limit; ++i) {
        total += rows[i].Max;
        if (counters && i < static_cast<int>(counters->size())) taken += (*counters)[i];
    }
    return total - taken;
}

// True only for the draw that finishes a step. It then moves the record on, so a second call would
// judge the next step.
bool ModuleGacha::CheckAllRewardReceived(const GachaRewardData& reward) {
    if (_gachaUserData->GachaCurrentStep > _currentGachaData->MaxStep()) return false;
    const int left = LimitLeft();
    ModuleSpeechBubble* const bubbles = SpeechBubbles();
    if (left > 0) {
        // The bubble for the last limited reward is raised when exactly one is left and released
        // below when the step is done.
        if (left == 1 && bubbles) bubbles->TriggerSpeechBubble(SpeechBubbleTriggerType::Gacha_NewYear, LastLimitBubble);
        return false;
    }
    if (bubbles) bubbles->ReleaseSpeechBubble(SpeechBubbleTriggerType::Gacha_NewYear, LastLimitBubble);
    _gachaUserData->IncreaseStep();
    CurrentStep.SetValue(_gachaUserData->GachaCurrentStep);
    AppEventManager::Instance().SendGachaStepCleared(reward, _gachaUserData->GetGachaCount());
    return true;
}

std::optional<GachaRewardData> ModuleGacha::Draw(bool& allReceivedReward, const IGachaFixData* fixData) {
    allReceivedReward = false;
    if (!CheckGachaCurrency()) return std::nullopt;
    // The prize and its price go to the disk in one save, before the page shows what came.
    const SaveOnce save(*this);
    // Kept for the report further down, which gives the balance from before the draw.
    const int before = _gachaUserData->GachaCurrency;
    const std::optional<GachaRewardData> reward = GachaExecute(allReceivedReward, fixData);
    // Leaves before the payment, so a draw that yields nothing costs nothing.
    if (!reward) return std::nullopt;
    AppEventManager::Instance().SendGachaCurrencySpent(_currentGachaData->RequiredGachaPrice(), before,
                                                       _gachaUserData->GetGachaCount(), reward->Index,
                                                       allReceivedReward);
    UseCurrency();
    // Like the save asked for inside `GachaExecute`, this is only noted; `save` writes once when
    // the method returns.
    SaveGrant();
    return reward;
}

// Claimable means that the day has opened, its table has the type, the reward is not yet taken and
// the type's counter has reached the requirement. A day without a record counts as unclaimed,
// which lets days after `MaxStep` through.
bool ModuleGacha::CanClaimQuest(int day, GachaQuestType type) const {
    if (!_gachaUserData || !_currentGachaData || day > GetCurrentDay()) return false;
    for (const GachaQuestData& quest : ValueOrEmpty(_currentGachaData->QuestData(), day)) {
        if (quest.QuestType != type) continue;
        const auto* record = FindValue(_gachaUserData->QuestRewardData, day);
        if (record && *record && ValueOr((*record)->EarnedRewardDict, type, false)) return false;
        return ValueOr(_gachaUserData->QuestData, type, 0) >= quest.QuestRequired;
    }
    return false;
}

bool ModuleGacha::ClaimQuest(int day, GachaQuestType type) {
    if (!CanClaimQuest(day, type)) return false;
    auto& record = _gachaUserData->QuestRewardData[day];
    // The lookup above makes an empty pointer for a day without a record, so it is filled before
    // use.
    if (!record) record = std::make_shared<MPGachaData::GachaQuestData>();
    record->EarnedRewardDict[type] = true;
    for (const GachaQuestData& quest : ValueOrEmpty(_currentGachaData->QuestData(), day)) {
        if (quest.QuestType == type) {
            AddCurrency(quest.QuestReward, "quest");
            break;
        }
    }
    // Comes after the flag is set, so that the recount leaves out the quest just claimed.
    RefreshQuestRewardClaim();
    SaveGrant();
    return true;
}

void ModuleGacha::EarnFinalReward() {
    if (!_gachaUserData || !_currentGachaData) return;
    // Only after the last step, and once: a second tap must not queue the final creature again.
    if (_gachaUserData->GachaCurrentStep <= _currentGachaData->MaxStep() || IsEarnFinalReward()) {
        SRLog::LogErrorFormat("{} The final reward is not to be had at step {}", LogHeader,
                              _gachaUserData->GachaCurrentStep);
        return;
    }
    AppEventManager::Instance().SendGachaFinalRewardEarned(_gachaUserData->GetGachaCount(), _currentGachaData);
    // With the step past `MaxStep` this only queues the reward and touches no counter, which is
    // why the flag is set separately on the next line.
    EarnGachaReward(_currentGachaData->FinalRewardData());
    _gachaUserData->EarnGachaReward(0);
    SaveGrant();
}

bool ModuleGacha::CheckAds() {
    if (!_gachaUserData || !_currentGachaData) return false;
    // A date other than that of the last video refills the count. Until a video is watched the
    // tick stays old, so repeated calls just set the same maximum; afterwards the remaining count
    // stands for the day.
    if (DateTime(_gachaUserData->LastShownAdsTick).Date() != DateTime::UtcNow().Date()) {
        _gachaUserData->ShowAdsCount = _currentGachaData->MaxDailyAdCount();
    }
    return _gachaUserData->ShowAdsCount > 0;
}

void ModuleGacha::ShowAds() {
    if (!_gachaUserData || !_currentGachaData) return;
    if (_gachaUserData->ShowAdsCount <= 0) {
        SRLog::LogErrorFormat("{} No video is left today", LogHeader);
        return;
    }
    --_gachaUserData->ShowAdsCount;
    _gachaUserData->LastShownAdsTick = DateTime::UtcNow().Ticks();
    // The day sent here starts at 0, unlike `GetCurrentDay`. The count was lowered above, so with
    // 2 a day the first video is reported as 2 - 1 = 1.
    AppEventManager::Instance().SendGachaAd_Watch(static_cast<int>(GetCurrentDateTime().TotalDays()),
                                                  _currentGachaData->MaxDailyAdCount() - _gachaUserData->ShowAdsCount);
    // Paid with the video, so that a quit before the currency's flight lands keeps it.
    AddCurrency(AdsCurrency, "ads");
    SaveGrant();
}

void ModuleGacha::CheckAttendance() {
    if (_gachaQuestController) _gachaQuestController->CheckAttendance();
}

void ModuleGacha::RefreshQuestRewardClaim() {
    // Zero first, as the recount adds to this value. Passing through zero also takes the quest
    // bubble down, and the recount raises it again if something is still ready.
    EarnQuestCount.SetValue(0);
    if (_gachaQuestController) _gachaQuestController->AllCheckClear(true);
}

void ModuleGacha::SetGachaActive(bool active) {
    IsActive.SetValue(active);
    Refresh.Emit();
}

// False when no event is bound, so callers may use the table after a true answer.
bool ModuleGacha::CheckEventEnd() const {
    return _currentGachaData && _currentGachaData->UtcEndTime() < GetCurrentNowUtc();
}

void ModuleGacha::CheckQuestClearSpeechBubble(int count) {
    ModuleSpeechBubble* const bubbles = SpeechBubbles();
    if (!bubbles) return;
    if (count == 0) {
        bubbles->ReleaseSpeechBubble(SpeechBubbleTriggerType::Gacha_NewYear, QuestBubble);
    } else if (_currentGachaType == GachaEventType::NewYear) {
        bubbles->TriggerSpeechBubble(SpeechBubbleTriggerType::Gacha_NewYear, QuestBubble);
    }
}

// Covers the state found when an event is bound; during play `CheckAllRewardReceived` keeps the
// same bubble up to date. It needs `IsActive`, so it has to run after the entry check is replaced.
void ModuleGacha::CheckAlertLimitSpeechBubble() {
    if (!IsActive.Value() || !_gachaUserData || !_currentGachaData) {
        ReleaseGachaSpeechBubble();
        return;
    }
    const int step = _gachaUserData->GachaCurrentStep;
    if (step > _currentGachaData->MaxStep() || ValueOrEmpty(_currentGachaData->RewardData(), step).empty()) return;
    if (LimitLeft() == 1) {
        if (ModuleSpeechBubble* const bubbles = SpeechBubbles()) {
            bubbles->TriggerSpeechBubble(SpeechBubbleTriggerType::Gacha_NewYear, LastLimitBubble);
        }
    }
}

void ModuleGacha::ReleaseGachaSpeechBubble() {
    ModuleSpeechBubble* const bubbles = SpeechBubbles();
    if (!bubbles) return;
    bubbles->ReleaseSpeechBubble(SpeechBubbleTriggerType::Gacha_NewYear, QuestBubble);
    bubbles->ReleaseSpeechBubble(SpeechBubbleTriggerType::Gacha_NewYear, LastLimitBubble);
}

// Losing the network makes the event inactive. When it is on, the condition is asked again, since
// its own check stays silent while offline and leaves no listener to wake it.
void ModuleGacha::CheckInternetState() {
    if (NetworkManager::Instance().IsNetworkOn() && _gachaCondition) {
        SetGachaActive(_gachaCondition->CheckGachaCondition());
    } else {
        SetGachaActive(false);
    }
}

void ModuleGacha::BeginPackPurchase(int packId, Callback<> onSuccess, Callback<PurchaseFailureReason> onFail) {
    const std::optional<std::string> pid = Global::SpecMgr().GetGachaPackPid(packId);
    if (!pid) {
        SRLog::LogErrorFormat("{} No gacha pack {}", LogHeader, packId);
        // The slot that asked answers its tap as for any refused purchase.
        onFail(PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (_currentGachaData) {
        // One entry per product, so a new attempt replaces an earlier one that may have begun in
        // another event. It is noted before the store is called, so that the grant can find it.
        std::erase_if(_pendingPurchases, [&pid](const PendingPurchase& pending) { return pending.pid == *pid; });
        _pendingPurchases.push_back({*pid, _currentGachaData->GachaType()});
    }
    Global::IAPMgr().PurchaseGachaPack(packId, std::move(onSuccess), std::move(onFail));
}

// Lowers only the published balance, because the record already holds the new currency. With 50 on
// record and 20 in flight, `Currency` shows 30 until `EndCurrencyFlight` shows 50 again.
void ModuleGacha::BeginCurrencyFlight(int count, bool reportFlight) {
    if (!_gachaUserData) return;
    const int balance = _gachaUserData->GachaCurrency;
    if (reportFlight) {
        AppEventManager::Instance().SendGachaCurrencyEarned(-count, balance, "", _gachaUserData->GetGachaCount());
    }
    Currency.SetValue(balance - count);
}

void ModuleGacha::EndCurrencyFlight(int count, bool reportFlight) {
    if (!_gachaUserData) return;
    if (reportFlight) {
        // Mirrors the report made at the flight's start: there -20 with a balance of 50, here 20
        // with a balance of 30, so the pair adds up to nothing.
        AppEventManager::Instance().SendGachaCurrencyEarned(count, _gachaUserData->GachaCurrency - count, "purchase",
                                                            _gachaUserData->GetGachaCount());
    }
    UpdateCurrency();
}

const IGachaBaseData* ModuleGacha::EventForPack(const GachaPackShopSpec& spec) const {
    // The event that the purchase began in; else the running one; else the latest that has begun and has a record,
    // for a purchase left open at the store over a restart.
    const IGachaBaseData* table = nullptr;
    const auto pending = std::ranges::find(_pendingPurchases, spec.PID, &PendingPurchase::pid);
    if (pending != _pendingPurchases.end()) table = GachaEventData::Find(pending->type);
    const auto saved = SavedGacha();
    if (!table) table = _currentGachaData;
    if (!table && saved) {
        const DateTime now = GetCurrentNowUtc();
        for (const GachaEventData* candidate : GachaEventData::All()) {
            // The record must exist already, so that an event the player never entered is not
            // chosen. Among several candidates the one that started last wins.
            if (candidate->UtcStartTime() <= now && saved->ExistData(candidate->GachaType(), candidate->Version()) &&
                (!table || table->UtcStartTime() < candidate->UtcStartTime())) {
                table = candidate;
            }
        }
    }
    // A table alone is not enough: without the saved gacha data there is no record to grant to.
    // `GrantPackPurchase` relies on this and uses `saved` unchecked.
    if (!table || !saved) {
        SRLog::LogErrorFormat("{} No gacha event for the pack {}", LogHeader, spec.PID);
        return nullptr;
    }
    return table;
}

// Leaves the noted purchase in place, so `GrantPackPurchase` can still find the event it began in.
bool ModuleGacha::CanGrantPackPurchase(const GachaPackShopSpec& spec) const {
    return EventForPack(spec) != nullptr;
}

bool ModuleGacha::GrantPackPurchase(const GachaPackShopSpec& spec) {
    // Must run before the noted purchase is erased, as that entry is the first thing it looks for.
    const IGachaBaseData* const table = EventForPack(spec);
    if (const auto pending = std::ranges::find(_pendingPurchases, spec.PID, &PendingPurchase::pid);
        pending != _pendingPurchases.end()) {
        _pendingPurchases.erase(pending);
    }
    if (!table) return false;
    const auto saved = SavedGacha();
    const auto record = saved->GetCurrentData(table->GachaType(), table->Version());
    record->FillPurchaseLists();
    // The contents are looked up by `IID`, while the noted purchase is matched by the store's
    // `PID`.
    const std::vector<GachaPackShopRewardSpec>* own = FindValue(table->PackageRewardData(), spec.IID);
    const std::vector<GachaPackShopRewardSpec>& rewards = own ? *own : spec.RewardData;

    // The currency goes to the record of the purchase's event, which need not be the one bound now; the rest is
    // queued as any pack's goods are.
    std::vector<GachaPackShopRewardSpec> goods;
    for (const GachaPackShopRewardSpec& reward : rewards) {
        if (reward.RewardID != GachaCurrencyRewardId) {
            goods.push_back(reward);
            continue;
        }
        AppEventManager::Instance().SendGachaCurrencyEarned(reward.RewardCount, record->GachaCurrency, "purchase",
                                                            record->GetGachaCount());
        record->AddCurrency(reward.RewardCount);
    }
    // When the currency went to another event's record, the published balance has not changed and
    // is left alone.
    if (record == _gachaUserData) UpdateCurrency();
    Global::RewardedMgr().AddGachaRewardFromPurchase(goods);

    // Both values are read before `PurchaseSuccess` records this purchase, since the delay report
    // is about the one before it.
    const bool boughtBefore = record->IsPackagePurchaseUser();
    const std::optional<std::string> previousTime = record->PurchaseDateTime;
    const int index = PurchaseIndex(spec.IID);
    record->PurchaseSuccess(index);
    // An index outside the list, such as -1 for an id ending in 0, is reported as a count of 0.
    const int count =
        index >= 0 && index < static_cast<int>(record->PurchaseCountList.size()) ? record->PurchaseCountList[index] : 0;
    AppEventManager::Instance().SendGachaPurchase(spec, record->GachaCurrentStep, count);
    // A first purchase has no earlier time to measure from and sends no delay.
    if (boughtBefore && previousTime) AppEventManager::Instance().SendGachaDelay_Time(spec, *previousTime);
    Refresh.Emit();
    return true;
}
