/*
 * Connects the saved attendance, the server's schedules and the popup. Init copies the data and
 * starts a scheduler; its choice sets up the two conditions, and their answer goes through
 * SetAvailable to the HUD values, the popup and analytics. A claim runs through the reward
 * condition and then asks for availability again. Release stops the listeners and the scheduler
 * but keeps the conditions, so Init can run again on the next camp.
 */
#include "events/passes/attendance/ModuleAttendance.h"

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "ui/popups/PopupManager.h"

REGISTER_CAMP_MODULE(ModuleAttendance, Attendance);

using namespace Attendance;

// The order matters: the scheduler is fed from the fields that SetData fills, and the offline
// check comes last so that it finds a condition the scheduler may already have built.
void ModuleAttendance::Init() {
    SetData();
    SetScheduler();
    CheckOffline();
}

void ModuleAttendance::Release() {
    if (_condition) _condition->Release();
    _networkDisposable.RenewLife();
    if (_attendanceScheduler) _attendanceScheduler->Dispose();
    _attendanceScheduler.reset();
}

void ModuleAttendance::SetData() {
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    _attendanceUserData = contents ? contents->attendance : nullptr;
    _allAttendanceData = Global::DataMgr().EventDataInfo().attendance;
    // On the first Init there is no scheduler yet and SetScheduler passes the data on. After a
    // later refresh of the server's data the running scheduler gets it here and chooses again at
    // once.
    if (_attendanceScheduler) _attendanceScheduler->SetAttendanceData(_allAttendanceData, _attendanceUserData);
}

void ModuleAttendance::SetScheduler() {
    if (_attendanceScheduler) _attendanceScheduler->Dispose();
    _attendanceScheduler = std::make_unique<AttendanceScheduler>();
    // Subscribing before the data is set delivers "none" first, which resets CurrentType. The same
    // schedule after a camp change therefore does not count as unchanged, and its condition is set
    // up and listening again.
    _attendanceScheduler->OnActiveAttendanceChanged().Subscribe(this, &ModuleAttendance::OnAttendanceChanged);
    _attendanceScheduler->SetAttendanceData(_allAttendanceData, _attendanceUserData);
}

void ModuleAttendance::CheckOffline() {
    if (NetworkManager::Instance().IsNetworkOn()) return;
    Global::DataMgr().RefreshEventDataSubject().Add(&_networkDisposable, [this] { OnEventDataRefreshed(); });
    // A condition built from a schedule stays: replacing it would lose its rows and leave its listener behind. It
    // still listens again for the mission clears, since the camp change's `Release` ended that.
    if (!_condition) {
        _condition = std::make_unique<BasicAttendanceCondition>();
        // Offline there is no schedule to pass and no one to call back; the condition only has to
        // create the saved entry when the player passes the limit.
        _condition->Initialize(_attendanceUserData, std::nullopt, nullptr);
    }
    _condition->CheckOfflineCondition(_attendanceUserData);
}

void ModuleAttendance::OnEventDataRefreshed() {
    // Ends the wait after the first refresh, so one offline start takes the data in once.
    _networkDisposable.RenewLife();
    SetData();
}

void ModuleAttendance::OnAttendanceChanged(const std::optional<AttendanceInfo>& info) {
    if (!info) {
        CurrentType = AttendanceType::None;
        SetAvailable(false);
        return;
    }
    // The same schedule again leaves things as they are; any other is taken in afresh, also one of the same kind.
    const bool same = _targetAttendanceData && SameSchedule(*_targetAttendanceData, *info);
    _targetAttendanceData = info;
    const auto type = static_cast<AttendanceType>(info->attendance_id);
    if (same && type == CurrentType) return;
    CurrentType = type;
    if (type != AttendanceType::Basic) {
        SRLog::LogErrorFormat("{} Invalid attendance type {}", ModuleName, info->attendance_id);
        SetAvailable(false);
        return;
    }
    SetCondition();
    // False here need not be final: for a player still below the opening, the condition calls
    // SetAvailable(true) later, at the mission clear that passes the limit.
    SetAvailable(_condition->CheckAttendanceCondition());
}

void ModuleAttendance::SetCondition() {
    // The old listener goes before the new data comes in. The condition object is then reused,
    // while the reward condition is made anew for each schedule.
    if (_condition) _condition->Release();
    if (CurrentType != AttendanceType::Basic || !_targetAttendanceData) {
        SRLog::LogErrorFormat("{} Invalid attendance type {}", ModuleName, static_cast<int>(CurrentType));
        SetAvailable(false);
        return;
    }
    if (!_condition) _condition = std::make_unique<BasicAttendanceCondition>();
    _rewardCondition = std::make_unique<BasicAttendanceRewardCondition>();
    _condition->Initialize(_attendanceUserData, _targetAttendanceData, {this, &ModuleAttendance::SetAvailable});
    _rewardCondition->Initialize(_attendanceUserData, *_targetAttendanceData);
}

void ModuleAttendance::SetAvailable(bool enable) {
    Available.SetValue(enable);
    IconAvailable.SetValue(enable);
    // After a successful claim the entry holds the current time, so this check stops the popup
    // from opening again for the same day.
    if (!enable || !CanClaimReward()) return;
    // The popup opens by itself on the main camp's board, where the reward can be handed out at once.
    if (CampEngine::CurrentCampType() == eCampType::MAIN) ShowAttendancePopup();
    // Reports the day waiting to be claimed: with 2 days claimed, day 3.
    AppEventManager::Instance().SendAttendanceCanClaimReward(ClaimedDays() + 1);
}

int ModuleAttendance::ClaimedDays() const {
    if (!_attendanceUserData) return 0;
    const auto* entry = FindValue(_attendanceUserData->ActiveAttendanceData, AttendanceType::Basic);
    return entry && *entry ? (*entry)->attendanceCount : 0;
}

void ModuleAttendance::ShowAttendancePopup() {
    auto& popups = PopupManager::Instance();
    // Besides the type check, this keeps a second copy from opening over one already showing.
    if (CurrentType != AttendanceType::Basic || popups.IsShow(E_Resource::Popup_Attendance)) return;
    popups.Show(E_Resource::Popup_Attendance, 0);
}

// The stream belongs to the present reward condition; there is none before a basic schedule has
// been taken in.
std::optional<Stream<Unit>> ModuleAttendance::OnRewardClaimed() const {
    if (!_rewardCondition) return std::nullopt;
    return _rewardCondition->OnRewardClaimed();
}

bool ModuleAttendance::CanClaimReward() const {
    return _rewardCondition && _rewardCondition->CanClaimReward();
}

// The index is the day number counted from 1, not a position in the rows.
std::optional<DayRewards> ModuleAttendance::GetRewardData(int index) const {
    if (!_rewardCondition) return std::nullopt;
    return _rewardCondition->GetRewardData(index);
}

void ModuleAttendance::EarnReward() {
    if (!_rewardCondition || !_condition) return;
    _rewardCondition->EarnReward();
    // Runs even when the claim paid nothing, so the HUD values follow the saved entry either way.
    SetAvailable(_condition->CheckAttendanceCondition());
}
