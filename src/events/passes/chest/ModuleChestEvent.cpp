/*
 * Runs the scheduled event from the server's data and the player's saved progress. Init loads
 * both, cuts the track down to its usable steps and derives the level from the total score;
 * CheckCondition then decides whether the event is active and drives its start and its end.
 * IncreaseScore feeds points back through the same level calculation, and the number of claimed
 * rewards marks which step comes next. Packages are addressed by one index into several parallel
 * server lists. Schedule times and one-time marks are also kept in the device's preferences, which
 * is what the offline checks read.
 */
#include "events/passes/chest/ModuleChestEvent.h"

#include <algorithm>
#include <cmath>

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "events/passes/chest/popups/PopupChestNotice.h"
#include "net/NetworkManager.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

REGISTER_CAMP_MODULE(ModuleChestEvent, ChestEvent);

namespace {

using Const = ModuleChestEvent::ChestConst;
constexpr std::string_view DayTimePattern = "yyyy-MM-dd HH:mm:ss";

// Keys go through the user's id, so that the event's marks on one device are not mixed between
// accounts.
std::string UserKey(std::string_view key) {
    return PlayerPrefsManager::GetKeyByUID(key);
}

/// A server or saved time; one that is missing or does not read counts as the earliest time.
DateTime ReadTime(std::string_view text) {
    return DateTime::TryParseUtc(text).value_or(DateTime::MinValue());
}

// Reads the times that this module writes itself with DayTimePattern. A mark never written becomes
// the earliest time, so a "less than a day ago" test on it fails and the first showing or report
// goes through.
DateTime ReadDayTime(std::string_view text) {
    return DateTime::TryParseExact(text, DayTimePattern).value_or(DateTime::MinValue());
}

bool IsNetworkOn() {
    return NetworkManager::Instance().IsNetworkOn();
}

DateTime ServerNow() {
    return Global::DataMgr().GetServerUtcNow();
}

// With no user loaded the level is 0, so any positive mission requirement counts as not met.
int MissionLevel() {
    const auto user = Global::DataMgr().CurUserData();
    return user ? user->Missionlevel : 0;
}

}  // namespace

namespace ChestEvent {

// For None the three fields keep the default E_Resource, which the callers compare against before
// they show a popup. Another unknown type is logged and still gets the Christmas popups.
ChestPopupInfo::ChestPopupInfo(ChestEventType type) {
    if (type == ChestEventType::None) return;
    if (type != ChestEventType::Christmas) {
        SRLog::LogErrorFormat("{} Not Exist Chest Event Type : {}", Const::ModuleName, static_cast<int>(type));
    }
    EventType = E_Resource::Popup_ChestEvent_Christmas;
    NoticeType = E_Resource::Popup_ChestNotice_Christmas;
    ExplanationType = E_Resource::Popup_ChestExplanation_Christmas;
}

}  // namespace ChestEvent

// Lifecycle.

void ModuleChestEvent::Init() {
    // Clearing _checkStart lets CheckEventStart raise the start event again after each setup.
    // While _isInit is false, a level worked out from saved points is not reported to analytics as
    // a level-up.
    _checkStart = false;
    _isInit = false;
    _isActive = false;
    SetEventData();
    // When the clocks disagree the setup ends here: no condition is checked and no listener is
    // added, so the event stays inactive until the next Init.
    if (!CheckVerifyData()) {
        _isInit = true;
        return;
    }
    CheckCondition();
    // Each listener is added once, and goes at the end of the camp: a module that is set up again never hears twice.
    if (!CheckCreaturePower() && !_isCheckCreaturePower) {
        EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &ModuleChestEvent::OnCreaturePowerChanged);
        _isCheckCreaturePower = true;
    }
    if (CheckMissionLevel()) {
        CheckNetworkNoticePopup();
    } else if (!_isCheckMissionLevel) {
        EventManager::AddSimpleEventListner(SimpleEventType::MISSIONCLEARD, this, &ModuleChestEvent::OnMissionCleared);
        _isCheckMissionLevel = true;
    }
    _isInit = true;
}

// Keeps the _state binding, unlike Destroy, so the event's state is still offered after a release.
void ModuleChestEvent::Release() {
    _isActive = false;
    RemoveListeners();
}

void ModuleChestEvent::Destroy() {
    _isActive = false;
    RemoveListeners();
    _state = {};
}

void ModuleChestEvent::RemoveListeners() {
    // The flag is cleared and tested in one step, so a listener is removed only if it was added,
    // and a Destroy after a Release does nothing more here.
    if (std::exchange(_isCheckCreaturePower, false)) {
        EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                                &ModuleChestEvent::OnCreaturePowerChanged);
    }
    if (std::exchange(_isCheckMissionLevel, false)) {
        EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this,
                                                &ModuleChestEvent::OnMissionCleared);
    }
}

void ModuleChestEvent::OnCreaturePowerChanged() {
    CheckCondition();
}

// Stays subscribed until the mission level is reached, then checks the event once and
// unsubscribes. The flag is cleared with the removal so that RemoveListeners does not remove it a
// second time.
void ModuleChestEvent::OnMissionCleared() {
    if (!CheckMissionLevel()) return;
    CheckNetworkNoticePopup();
    if (std::exchange(_isCheckMissionLevel, false)) {
        EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this,
                                                &ModuleChestEvent::OnMissionCleared);
    }
}

// The event's data.

void ModuleChestEvent::SetEventData() {
    // The order below matters: the steps are counted before the level is calculated, because that
    // loop is bounded by _stepCount, and the _start values are copied last, so they hold the
    // progress as it was at setup.
    _chestData = Global::DataMgr().EventDataInfo().chest;
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    _chestUserData = contents && contents->chestEventData
                         ? contents->chestEventData->GetChestEventUserData(GetCurrentType(), _chestData.version, true)
                         : nullptr;
    _score = _chestUserData ? _chestUserData->Score : 0;
    _popupInfo = ChestEvent::ChestPopupInfo(GetCurrentType());
    // These copies are what IsEventPeriod and the time getters use offline. An empty start time
    // means there is no schedule to store, so the times saved earlier are left alone.
    if (!_chestData.start_time.empty()) {
        PlayerPrefsManager::SetString(UserKey(Const::KeyNotice), _chestData.notice_time);
        PlayerPrefsManager::SetString(UserKey(Const::KeyStartTime), _chestData.start_time);
        PlayerPrefsManager::SetString(UserKey(Const::KeyEndTime), _chestData.end_time);
    }
    CountSteps();
    CalculateCurrentLevel();
    SetNewPurchaseData();
    _startLevel = _level;
    _startScore = _score;
    _startCurrentScore = _currentScore;
}

void ModuleChestEvent::CountSteps() {
    const auto& thresholds = _chestData.reward_need_power_list;
    const auto& rewards = _chestData.reward_object_id_list;
    const size_t listed = std::min(thresholds.size(), rewards.size());
    if (thresholds.size() != rewards.size()) {
        SRLog::LogErrorFormat("{} {} thresholds but {} rewards: only {} steps", Const::ModuleName, thresholds.size(),
                              rewards.size(), listed);
    }
    // The track is the unbroken run of usable steps from the first. Thresholds 10, 20, 0, 40 with
    // four valid rewards give 2 steps: the fourth is dropped too, since claims go in order and
    // could not pass the third. _stepCount therefore never exceeds the size of either list.
    size_t steps = 0;
    while (steps < listed && thresholds[steps] > 0 && rewards[steps] > 0) ++steps;
    if (steps < listed) {
        SRLog::LogErrorFormat("{} Step {} has threshold {} and reward {}: the track ends before it", Const::ModuleName,
                              steps + 1, thresholds[steps], rewards[steps]);
    }
    _stepCount = static_cast<int>(steps);
}

void ModuleChestEvent::CalculateCurrentLevel() {
    const auto& thresholds = _chestData.reward_need_power_list;
    // With no points or no steps the level is 1, the lowest. Returning here also keeps the code
    // below from reading thresholds[step - 1] with step at 0.
    if (_score <= 0 || _stepCount == 0) {
        _currentScore = 0;
        _level = 1;
        return;
    }
    long long left = _score;
    int level = 1;
    int step = 0;
    // Takes thresholds off the total until one cannot be paid. With thresholds 10, 20, 30 and a
    // score of 35, 25 and then 5 are left, giving level 3, and the third leaves -25. A score of
    // exactly 30 also gives level 3, because reaching a threshold completes its step.
    while (left >= 0 && step < _stepCount) {
        left -= thresholds[step++];
        if (left >= 0) ++level;
    }
    // Adds back the last threshold taken: -25 + 30 gives 5 points into the third step. Once the
    // whole track is paid, the last threshold is added back as well, so a score of 70 on 10, 20,
    // 30 gives level 4 and 40 current points.
    _currentScore = static_cast<int>(left + thresholds[step - 1]);
    if (level == _level) return;
    _level = level;
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_ESTER_LEVEL_CHANGED);
    if (_isInit) AppEventManager::Instance().SendChestEventLevelUp(_level - 1, _score);
}

void ModuleChestEvent::SetNewPurchaseData() {
    // Flags are created only when there are none, so earlier purchases survive another setup. The
    // list may then differ in length from the server's purchase_list, which is why purchases are
    // checked against the length of PurchaseList itself.
    if (!_chestUserData || !_chestUserData->PurchaseList.empty()) return;
    _chestUserData->PurchaseList.assign(_chestData.purchase_list.size(), false);
}

bool ModuleChestEvent::CheckVerifyData() {
    // Compares the server clock with the device's in either direction; a gap of exactly
    // MaxClockDifferenceSeconds already fails. Offline and icon checks partly rely on the device
    // clock.
    const double apart = std::abs((ServerNow() - DateTime::UtcNow()).TotalSeconds());
    if (apart < MaxClockDifferenceSeconds) return true;
    SRLog::LogError("[ChestEvent] Not Available Data");
    _isActive = false;
    _isBeforeEventEnd = false;
    return false;
}

// When it runs.

void ModuleChestEvent::CheckCondition() {
    // Both period flags must be set before IsEventPeriod reads them, and _isActive before
    // CheckEventStart does. A missing time reads as the earliest one, so an event without times
    // counts as started and ended, never as running.
    const DateTime now = ServerNow();
    _isAfterEventStart = (now - ReadTime(_chestData.start_time)).TotalSeconds() > 0;
    _isBeforeEventEnd = (now - ReadTime(_chestData.end_time)).TotalSeconds() < 0;
    _isActive = IsEventPeriod() && CheckCreaturePower() && CheckMissionLevel();
    CheckEventStart();
    CheckEventEnd();
}

bool ModuleChestEvent::IsEventPeriod() {
    if (IsNetworkOn()) return _isAfterEventStart && _isBeforeEventEnd;
    // SetEventData stores the end time together with the start, so a missing key means that no
    // schedule was ever saved for this user.
    if (!PlayerPrefsManager::HasKey(UserKey(Const::KeyEndTime))) {
        _isCheckDataNull = true;
        return false;
    }
    const std::string start = PlayerPrefsManager::GetString(UserKey(Const::KeyStartTime));
    const std::string end = PlayerPrefsManager::GetString(UserKey(Const::KeyEndTime));
    const DateTime now = ServerNow();
    _isSaveAfterEventStart = (now - ReadTime(start)).TotalSeconds() > 0;
    _isSaveBeforeEventEnd = (now - ReadTime(end)).TotalSeconds() < 0;
    _isCheckDataNull = start.empty() && end.empty();
    return _isSaveBeforeEventEnd && _isSaveAfterEventStart;
}

bool ModuleChestEvent::CheckCreaturePower() const {
    return CampEngine::Mod_CreatureMgr().Totalpower() >= _chestData.creature_power;
}

bool ModuleChestEvent::CheckMissionLevel() const {
    return MissionLevel() >= _chestData.mission_level;
}

bool ModuleChestEvent::CheckShowIcon() const {
    // Uses the saved end time and the device clock, so it works offline. It asks neither for the
    // creature power nor for the start to have passed, so the icon can show before the event
    // becomes active.
    return GetSaveEndTimeToUtc() > DateTime::UtcNow() && CheckMissionLevel();
}

void ModuleChestEvent::CheckEventStart() {
    // _checkStart limits the start event to once per setup, while the KeyStart mark in the
    // preferences limits the explanation popup to once per event, across restarts.
    if (!_isActive || _checkStart) return;
    _checkStart = true;
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_ESTER_START);
    if (PlayerPrefsManager::GetInt(UserKey(Const::KeyStart)) != 0) return;
    PlayerPrefsManager::SetInt(UserKey(Const::KeyStart), 1);
    // Clears the end mark of an earlier event; CheckEventEnd would otherwise return early and
    // leave this event's due rewards unpaid.
    PlayerPrefsManager::SetInt(UserKey(Const::KeyEnd), 0);
    if (_popupInfo.ExplanationType != E_Resource{}) PopupManager::Instance().Show(_popupInfo.ExplanationType, 0);
}

void ModuleChestEvent::CheckEventEnd() {
    // Only a player with points has anything to settle. _isActive is not asked for, since it is
    // already false once the period is over.
    if (!_isAfterEventStart || _isBeforeEventEnd || _score <= 0) return;
    if (PlayerPrefsManager::GetInt(UserKey(Const::KeyEnd)) != 0) return;
    // Rewards are handed out on the main camp's board only; elsewhere the end waits for it, and it is marked done only
    // once nothing is still due.
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return;
    GetPendingReward();
    // Something can still be due when a reward object could not be made. The marks are then left
    // unset, so the next CheckCondition tries again.
    if (CanReceiveReward()) return;
    PlayerPrefsManager::SetInt(UserKey(Const::KeyStart), 0);
    PlayerPrefsManager::SetInt(UserKey(Const::KeyEnd), 1);
}

void ModuleChestEvent::CheckNetworkNoticePopup() {
    // _isAfterEventStart comes from the last CheckCondition, so that has to run first. Before the
    // start the notice path is taken; after it, the conditions are checked again, which may start
    // or end the event.
    if ((IsNetworkOn() || _isSaveAfterEventStart || _isCheckDataNull) && _isAfterEventStart) {
        CheckCondition();
    } else {
        CheckNoticePopup();
    }
}

void ModuleChestEvent::CheckNoticePopup() {
    const auto notice = DateTime::TryParse(PlayerPrefsManager::GetString(UserKey(Const::KeyNotice)));
    if (!notice) return;
    const DateTime now = DateTime::UtcNow();
    if (now <= *notice) return;
    const DateTime shown = ReadDayTime(PlayerPrefsManager::GetString(UserKey(Const::KeyNoticeTime)));
    if ((now - shown).TotalDays() < 1 || _isAfterEventStart) return;
    // Only the date is stored, so the teaser can return at the next UTC midnight rather than 24
    // hours later: shown at 15:00, it may show again 9 hours on.
    PlayerPrefsManager::SetString(UserKey(Const::KeyNoticeTime), now.Date().ToString(DayTimePattern));
    if (_popupInfo.NoticeType != E_Resource{}) PopupManager::Instance().Show(_popupInfo.NoticeType, 0);
    AppEventManager::Instance().SendChestNotice();
}

// Points and steps.

void ModuleChestEvent::IncreaseScore(int score, int count) {
    // Points count only online and while the event is active. Negative scores are refused, so the
    // total cannot shrink through here and claimed steps stay covered by the level.
    if (!_isActive || !IsNetworkOn() || score < 0) return;
    _score += score;
    AppEventManager::Instance().SendChestAddScore(score, count);
    CalculateCurrentLevel();
    // Updates the saved progress in memory; nothing is written to disk here.
    if (_chestUserData) _chestUserData->Score = _score;
}

void ModuleChestEvent::IncreaseLevel() {
    if (!_isActive || !IsNetworkOn() || _level > _stepCount) return;
    // Adds exactly what the current step lacks: with 5 of 30 points it adds 25. The level is
    // 1-based and the list 0-based, hence the - 1. The guard above stops a completed track, where
    // the clamped threshold would be the last step's again.
    IncreaseScore(GetRewardNeedPower(_level - 1) - _currentScore, -1);
}

int ModuleChestEvent::ClaimedCount() const {
    return _chestUserData ? static_cast<int>(_chestUserData->ClaimedRewards.size()) : 0;
}

bool ModuleChestEvent::CanReceiveReward() const {
    // Level 1 means no completed step, so level - 1 steps are complete. At level 3 with one
    // claimed, 2 < 3 and one more is due; with two claimed, 3 < 3 fails.
    return ClaimedCount() + 1 < _level;
}

int ModuleChestEvent::GetRewardCount() const {
    return _level - 1 - ClaimedCount();
}

int ModuleChestEvent::GetTargetRewardIndex() const {
    return ClaimedCount();
}

bool ModuleChestEvent::IsEarnReward(int index) const {
    return index < ClaimedCount();
}

bool ModuleChestEvent::IsMaxLevel() const {
    // On a track of 3 steps this holds from level 3, while the third step is still being filled;
    // level 4 is the completed track.
    return _level >= _stepCount;
}

int ModuleChestEvent::GetRewardNeedPower(int index) const {
    // An empty track must return first, because the clamp would get an upper bound of -1.
    // Otherwise an index outside the track gives the nearest end: with 3 steps, index 3 reads the
    // third threshold.
    if (_stepCount == 0) return 0;
    return _chestData.reward_need_power_list[std::clamp(index, 0, _stepCount - 1)];
}

std::vector<int> ModuleChestEvent::RewardObjectIdList() const {
    const auto& rewards = _chestData.reward_object_id_list;
    return {rewards.begin(), rewards.begin() + _stepCount};
}

std::vector<int> ModuleChestEvent::RewardNeedPowerList() const {
    const auto& thresholds = _chestData.reward_need_power_list;
    return {thresholds.begin(), thresholds.begin() + _stepCount};
}

bool ModuleChestEvent::ReceiveReward() {
    if (!GrantNextReward()) return false;
    // The popup marks the step claimed as this returns: the step and its bubble reach the disk first.
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
    return true;
}

bool ModuleChestEvent::GrantNextReward() {
    // The number of claimed rewards is also the index of the next one, so steps can only be
    // claimed in order. The level is not compared here; GetPendingReward asks CanReceiveReward
    // before each call.
    const int index = ClaimedCount();
    if (!_chestUserData || index >= _stepCount || CampEngine::CurrentCampType() != eCampType::MAIN) return false;
    const int objectId = _chestData.reward_object_id_list[index];
    const Handle<CampObjectBase> reward = CampEngine::Mod_ObjectFct().Make(objectId, 0, 0, 0);
    // A failed object leaves the claim list untouched, so the same step is tried again at the next
    // claim.
    if (!reward) {
        SRLog::LogErrorFormat("{} Reward Object Make Fail. [{}] ID : {}", Const::ModuleName, index, objectId);
        return false;
    }
    // The claim is recorded before the level event is raised, so listeners that ask for the count
    // or the next index already see this step as claimed.
    _chestUserData->ClaimedRewards.push_back(objectId);
    const Vec3 camera = CampEngine::MainCameraPosition();
    const ModuleFloatingObjectManager::Objects objects{reward};
    CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubbles(objects, Vec3(camera.x, camera.y, 0), 50);
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_ESTER_LEVEL_CHANGED);
    AppEventManager::Instance().SendChestEventEarnReward(index + 1, objects);
    return true;
}

void ModuleChestEvent::GetPendingReward() {
    // What the end hands out at once is saved once, after the last step.
    bool isGranted = false;
    while (CanReceiveReward() && GrantNextReward()) isGranted = true;
    if (isGranted) Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
}

// Packages.

bool ModuleChestEvent::IsPackageValid(int index) const {
    if (index < 0 || index >= static_cast<int>(_chestData.purchase_list.size())) return false;
    const size_t at = static_cast<size_t>(index);
    const auto& triggers = _chestData.package_trigger_list;
    // Goes through the parallel lists in turn: the package needs a non-negative first trigger,
    // then as many amounts as goods, each positive. One bad good rejects the whole package, so a
    // player is never given part of it.
    if (at >= triggers.size() || triggers[at].list.empty() || triggers[at].list[0] < 0) {
        SRLog::LogErrorFormat("{} Package {} has no trigger", Const::ModuleName, index);
        return false;
    }
    const auto goods = GetPurchaseList(index);
    const auto amounts = GetPurchaseAmountList(index);
    if (goods.empty() || goods.size() != amounts.size()) {
        SRLog::LogErrorFormat("{} Package {} lists {} goods and {} amounts", Const::ModuleName, index, goods.size(),
                              amounts.size());
        return false;
    }
    for (size_t k = 0; k < goods.size(); ++k) {
        if (goods[k] <= 0 || amounts[k] <= 0) {
            SRLog::LogErrorFormat("{} Package {} good {} is {} x {}", Const::ModuleName, index, k, goods[k],
                                  amounts[k]);
            return false;
        }
    }
    return true;
}

bool ModuleChestEvent::CheckBmPurchase(int index) const {
    // Each unusable index, and missing progress, answers true, so that a caller that sells only
    // what is not yet bought offers nothing.
    if (index < 0) {
        SRLog::LogErrorFormat("{} index is less than 0. Index : {}", Const::ModuleName, index);
        return true;
    }
    if (!_chestUserData) {
        SRLog::LogError("[ChestEvent] Not Available Data");
        return true;
    }
    if (index >= static_cast<int>(_chestUserData->PurchaseList.size())) {
        SRLog::LogErrorFormat("{} Purchase List Index Out of Range. Index : {}", Const::ModuleName, index);
        return true;
    }
    // A package that the server's lists do not describe whole is offered as if bought: nothing sells it.
    return _chestUserData->PurchaseList[static_cast<size_t>(index)] || !IsPackageValid(index);
}

bool ModuleChestEvent::EnablePurchaseIcon() const {
    // Holds once the last step is claimed, not merely completed. An empty track needs its own
    // test: index -1 would be below a claimed count of 0 and pass as claimed.
    return _stepCount > 0 && IsEarnReward(_stepCount - 1);
}

int ModuleChestEvent::GetPackageIid(int index) const {
    const auto& list = _chestData.purchase_list;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        SRLog::LogErrorFormat("{} GetPackageIid Out of Range Index : {}", Const::ModuleName, index);
        return 0;
    }
    return list[static_cast<size_t>(index)];
}

int ModuleChestEvent::GetPackageTriggerLevel(int index) const {
    const auto& triggers = _chestData.package_trigger_list;
    if (index < 0 || index >= static_cast<int>(triggers.size()) || triggers[static_cast<size_t>(index)].list.empty()) {
        SRLog::LogErrorFormat("{} GetPackageTriggerLevel Invalid Index : {}", Const::ModuleName, index);
        return 0;
    }
    return triggers[static_cast<size_t>(index)].list[0];
}

std::optional<int> ModuleChestEvent::PackageIndexOfIid(int iid) const {
    const auto& list = _chestData.purchase_list;
    // If the same id is listed twice, the first package is the one found.
    const auto found = std::find(list.begin(), list.end(), iid);
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

namespace {

// Returns a copy of one package's entry. An empty result covers each failure as well as an entry
// that is really empty, and IsPackageValid rejects both.
std::vector<int> EntryOf(const std::vector<IntList>& lists, int index, std::string_view operation,
                         std::string_view member) {
    if (index < 0) {
        SRLog::LogErrorFormat("[ChestEventData Packet] {} Invalid Index : {}", operation, index);
        return {};
    }
    if (lists.empty()) {
        SRLog::LogErrorFormat("[ChestEventData Packet] {} {} is Null", operation, member);
        return {};
    }
    if (index >= static_cast<int>(lists.size())) {
        SRLog::LogErrorFormat("[ChestEventData Packet] {} Out of Range Index : {} / Count : {}", operation, index,
                              lists.size());
        return {};
    }
    return lists[static_cast<size_t>(index)].list;
}

}  // namespace

std::vector<int> ModuleChestEvent::GetPurchaseList(int index) const {
    return EntryOf(_chestData.purchase_reward, index, "GetPurchaseList", "purchase_reward");
}

std::vector<int> ModuleChestEvent::GetPurchaseAmountList(int index) const {
    return EntryOf(_chestData.purchase_reward_count, index, "GetPurchaseAmountList", "purchase_reward_count");
}

std::vector<ChestEventPackageCellData> ModuleChestEvent::GetPackageInfo(int index) const {
    if (!IsPackageValid(index)) return {};
    const auto goods = GetPurchaseList(index);
    const auto amounts = GetPurchaseAmountList(index);
    std::vector<ChestEventPackageCellData> cells;
    cells.reserve(goods.size());
    for (size_t k = 0; k < goods.size(); ++k) cells.push_back({.PackageId = goods[k], .Amount = amounts[k]});
    return cells;
}

void ModuleChestEvent::PurchaseChestEventShop(int index) {
    if (!_chestUserData || index < 0 || index >= static_cast<int>(_chestUserData->PurchaseList.size())) {
        SRLog::LogErrorFormat("{} Purchase List Index Out of Range. Index : {}", Const::ModuleName, index);
        return;
    }
    // The purchase is marked and timed before the package is checked, so one with incomplete lists
    // is recorded as bought but gives no goods. CanDeliverPackage lets a caller find that out
    // beforehand.
    _chestUserData->PurchaseList[static_cast<size_t>(index)] = true;
    _chestUserData->PurchaseTime = DateTime::UtcNow().ToIso(TimeSpan());
    if (!IsPackageValid(index)) return;
    RewardedManager::IdCounts pairs;
    for (const auto& cell : GetPackageInfo(index)) pairs.emplace_back(cell.PackageId, cell.Amount);
    Global::RewardedMgr().AddStarterPackReward(pairs, DiamondEarn::WHERE::CHEST_EVENT, "ChestEvent");
}

bool ModuleChestEvent::CanDeliverPackage(int iid) const {
    // Asks for the same things that PurchaseChestEventShop needs, so a true answer means that
    // DeliverPackage will both mark the package and hand over its goods.
    const auto index = PackageIndexOfIid(iid);
    // A package that the server's lists do not describe whole gives nothing: it stays open at the store, unconfirmed.
    return index && _chestUserData && *index < static_cast<int>(_chestUserData->PurchaseList.size()) &&
           IsPackageValid(*index);
}

void ModuleChestEvent::DeliverPackage(int iid) {
    if (const auto index = PackageIndexOfIid(iid)) PurchaseChestEventShop(*index);
}

void ModuleChestEvent::CheckPurchaseDelayTime(const StoreProduct& product) {
    // Reports the time since the last recorded purchase, and nothing when there was none.
    // PurchaseChestEventShop overwrites that time, so the gap to an earlier purchase can only be
    // measured before the new one is delivered.
    if (!_chestUserData) return;
    const auto& purchased = _chestUserData->PurchaseTime;
    if (!purchased) return;
    const auto bought = DateTime::TryParseUtc(*purchased);
    if (!bought) return;
    AppEventManager::Instance().SendChestPurchaseDelayTime(product, (DateTime::UtcNow() - *bought).TotalSeconds());
}

// Time and look.

void ModuleChestEvent::ClickEventIcon() {
    auto& popups = PopupManager::Instance();
    // Offline the event popup is not opened; the notice popup takes its place, with its time
    // display switched off.
    if (IsNetworkOn()) {
        if (_popupInfo.EventType == E_Resource{}) return;
        popups.Show(_popupInfo.EventType, 0);
        SendEventPopupOpenAppEvent("Icon");
        return;
    }
    if (_popupInfo.NoticeType == E_Resource{}) return;
    if (const auto notice = popups.Show<PopupChestNotice_Base>(_popupInfo.NoticeType, 0)) notice->DisableTime();
}

void ModuleChestEvent::SendEventPopupOpenAppEvent(std::string_view source) {
    const DateTime now = ServerNow();
    const DateTime last = ReadDayTime(PlayerPrefsManager::GetString(UserKey(Const::KeyEnterTime)));
    // The full time is stored below, so this is a rolling 24 hours, unlike the teaser's calendar
    // day. It is sent with the whole days since the start: 2.9 days count as 2.
    if ((now - last).TotalDays() < 1) return;
    const DateTime start = ReadTime(PlayerPrefsManager::GetString(UserKey(Const::KeyStartTime)));
    AppEventManager::Instance().SendChestEnter(source, static_cast<int>((now - start).TotalDays()));
    PlayerPrefsManager::SetString(UserKey(Const::KeyEnterTime), now.ToString(DayTimePattern));
}

DateTime ModuleChestEvent::GetStartTimeToUtc() const {
    if (IsNetworkOn()) return ReadTime(_chestData.start_time);
    return ReadTime(PlayerPrefsManager::GetString(UserKey(Const::KeyStartTime)));
}

DateTime ModuleChestEvent::GetEndTimeToUtc() const {
    if (IsNetworkOn()) return ReadTime(_chestData.end_time);
    return GetSaveEndTimeToUtc();
}

DateTime ModuleChestEvent::GetSaveEndTimeToUtc() const {
    return ReadTime(PlayerPrefsManager::GetString(UserKey(Const::KeyEndTime)));
}

std::optional<std::string> ModuleChestEvent::CheckMergerEffectTarget(int targetId, int mergeCount) {
    const auto& effects = _chestData.merge_effect_list;
    // Both entries must exist before either is compared. The analytics labels run one ahead of the
    // effect names: the first entry is reported as LV2 but plays MergeEffectNameLv1.
    if (effects.size() < 2) return std::nullopt;
    if (targetId == effects[0]) {
        AppEventManager::Instance().SendChestEventMerge("LV2", mergeCount);
        return std::string(Const::MergeEffectNameLv1);
    }
    if (targetId == effects[1]) {
        AppEventManager::Instance().SendChestEventMerge("LV3", mergeCount);
        return std::string(Const::MergeEffectNameLv2);
    }
    return std::nullopt;
}

void ModuleChestEvent::SendEventComplete() {
    const DateTime start = ReadTime(PlayerPrefsManager::GetString(UserKey(Const::KeyStartTime)));
    AppEventManager::Instance().SendChestEventComplete((ServerNow() - start).TotalSeconds());
}

void ModuleChestEvent::ResetDeviceData() {
    // This lists each preference key in ChestConst, so a new key has to be added here too.
    // Afterwards the event counts as not running offline until SetEventData saves a schedule
    // again, and the explanation and teaser can show anew.
    for (const std::string_view key : {Const::KeyNotice, Const::KeyNoticeTime, Const::KeyStart, Const::KeyEnterTime,
                                       Const::KeyStartTime, Const::KeyEndTime, Const::KeyEnd}) {
        PlayerPrefsManager::DeleteKey(UserKey(key));
    }
}
