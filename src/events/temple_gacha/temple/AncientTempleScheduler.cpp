/*
 * Decides which version of the event is current and whether the player qualifies for it. The
 * scheduler compares server time with each version's dates once a second and publishes the running
 * record and the icon's record. Versions already over are closed from its constructor, not from
 * the tick. The condition object works on one record: it listens for mission clears and power
 * changes only while a requirement is unmet, and reports through its callback.
 */
#include "events/temple_gacha/temple/AncientTempleScheduler.h"

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/events/EventManager.h"
#include "engine/streams/Timers.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/popups/PopupAncientTempleNotice.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "ui/popups/PopupManager.h"

namespace {

DateTime Now() {
    return Global::DataMgr().GetServerUtcNow();
}

}  // namespace

// Both members are stored before the check, which returns without a callback and reports false
// without data. The callback can therefore run before this call returns.
void AncientTempleBaseCondition::Initialize(std::shared_ptr<IAncientTempleBaseData> data, Callback<bool> onActive) {
    _currentData = std::move(data);
    _onActiveCallback = std::move(onActive);
    CheckConditionCallback();
}

void AncientTempleBaseCondition::Release() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this,
                                            &AncientTempleBaseCondition::OnMissionLevelChanged);
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &AncientTempleBaseCondition::OnCreaturePowerChanged);
}

bool AncientTempleBaseCondition::IsBelowRequiredMissionLevel() const {
    return _currentData && Global::DataMgr().MissionLevel() < _currentData->MinMissionLevel();
}

bool AncientTempleBaseCondition::IsBelowRequiredPower() const {
    // The power of the camp shown, not of the main camp.
    return _currentData && CampEngine::Mod_CreatureMgr().Totalpower() < _currentData->MinCreaturePower();
}

// Returns true when the level is too low. Removing the listener first keeps repeated checks from
// adding it twice, and it is added again only while still needed. With a minimum of 13, level 12
// returns true and listens, and level 13 returns false and does not.
bool AncientTempleBaseCondition::CheckMissionLevel() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this,
                                            &AncientTempleBaseCondition::OnMissionLevelChanged);
    const bool below = IsBelowRequiredMissionLevel();
    if (below) {
        EventManager::AddSimpleEventListner(SimpleEventType::MISSIONCLEARD, this,
                                            &AncientTempleBaseCondition::OnMissionLevelChanged);
    }
    return below;
}

bool AncientTempleBaseCondition::CheckCreaturePower() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &AncientTempleBaseCondition::OnCreaturePowerChanged);
    const bool below = IsBelowRequiredPower();
    if (below) {
        EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &AncientTempleBaseCondition::OnCreaturePowerChanged);
    }
    return below;
}

void AncientTempleBaseCondition::CheckConditionCallback() {
    if (!_onActiveCallback) return;
    // The checks short-circuit: while the level is too low, power is not examined and gets no new
    // listener. Reaching the level runs this again, and only then is a lack of power watched.
    if (_currentData && !CheckMissionLevel() && !CheckCreaturePower()) {
        // Offline, the last report stands; the module asks again when the network comes back.
        if (!NetworkManager::Instance().IsNetworkOn()) return;
        _onActiveCallback(true);
        return;
    }
    _onActiveCallback(false);
}

// Not a plain query: the two checks also renew their listeners. The callback is not invoked.
bool AncientTempleBaseCondition::CheckCondition() {
    return _currentData && !CheckMissionLevel() && !CheckCreaturePower();
}

// Clears that still leave the level short are ignored and the listener stays. The one that reaches
// the minimum runs the full check, which drops the listener.
void AncientTempleBaseCondition::OnMissionLevelChanged() {
    if (!IsBelowRequiredMissionLevel()) CheckConditionCallback();
}

void AncientTempleBaseCondition::OnCreaturePowerChanged() {
    if (!IsBelowRequiredPower()) CheckConditionCallback();
}

AncientTempleScheduler::AncientTempleScheduler() : _activeData(nullptr), _iconData(nullptr) {
    Streams::Interval(1).Subscribe(_disposables, [this] { RefreshActiveAncientTemple(); });
    // Must follow the subscription: if all versions are over, this disposes the scheduler and
    // clears the timer just added. Subscribed afterwards, the timer would outlive the disposal.
    CheckEventEnd();
}

std::unique_ptr<IAncientTempleCondition> AncientTempleScheduler::GetCurrentCondition() {
    return std::make_unique<AncientTempleBaseCondition>();
}

// The list is built on first use and kept, so each tick publishes the same pointers for as long as
// the same version is current.
const std::vector<AncientTempleScheduler::Record>& AncientTempleScheduler::DataList() {
    if (_dataList.empty()) {
        _dataList.push_back(std::make_shared<AncientTempleData>(AncientTempleEventConfigs::V1()));
        _dataList.push_back(std::make_shared<AncientTempleData>(AncientTempleEventConfigs::V2()));
    }
    return _dataList;
}

void AncientTempleScheduler::CheckEventEnd() {
    const DateTime now = Now();
    bool allEnded = true;
    for (const Record& record : DataList()) {
        if (record->UtcEndTime() < now) {
            record->OnEventEnd();
        } else {
            allEnded = false;
        }
    }
    if (allEnded) Dispose();
}

void AncientTempleScheduler::RefreshActiveAncientTemple() {
    if (_isDisposed) return;
    const DateTime now = Now();
    Record icon;
    bool anyToCome = false;
    for (const Record& record : DataList()) {
        // The start is included and the end is not. A running version also takes the icon, and
        // returning here skips the notices of versions later in the list.
        if (record->UtcStartTime() <= now && now < record->UtcEndTime()) {
            _activeData.SetValue(record);
            _iconData.SetValue(record);
            return;
        }
        // If icon periods overlap, the earlier version in the list keeps the icon.
        if (!icon && record->UtcIconStartTime() <= now && now < record->UtcStartTime()) icon = record;
        if (record->UtcNoticeTime() <= now && now < record->UtcStartTime()) ShowNoticePopup(*record);
        // A version whose icon time is still ahead has nothing to publish, but it keeps the timer
        // alive.
        anyToCome = anyToCome || now < record->UtcEndTime();
    }
    // Both values are updated before a possible `Dispose`, so that subscribers hear the event is
    // over before the streams close.
    _activeData.SetValue(nullptr);
    _iconData.SetValue(icon);
    if (!icon && !anyToCome) Dispose();
}

// Called on each tick of a notice period, so the stored time is what limits it. The key depends on
// the user and not on the version, so all versions share one daily limit.
void AncientTempleScheduler::ShowNoticePopup(const IAncientTempleBaseData& record) {
    const std::string key = PlayerPrefsManager::GetKeyByUID(NoticePopupOpenKey);
    const std::optional<DateTime> stored =
        DateTime::TryParseExact(PlayerPrefsManager::GetString(key), NoticeTimePattern);
    // With nothing stored, or text that does not parse, the last showing counts as the earliest
    // possible date and the notice is due at once.
    DateTime shown = DateTime::MinValue();
    if (stored) {
        shown = *stored;
    } else {
        PlayerPrefsManager::SetString(key, shown.ToString(NoticeTimePattern));
    }
    const DateTime now = Now();
    // Shown at 10:00, the notice is held back at 9:59 the next day and due again at 10:00, when
    // the difference is exactly one day.
    if (now - shown < TimeSpan::FromDays(1)) return;
    if (const auto popup = PopupManager::Instance().Show<PopupAncientTempleNotice>(record.NoticePopup())) {
        popup->SetStartTime(record.UtcStartTime());
    }
    // Written even if no popup came back, so a failed attempt is not repeated every second but
    // waits a day.
    PlayerPrefsManager::SetString(key, now.ToString(NoticeTimePattern));
}

// The exchange makes repeated calls harmless, which the destructor needs after an earlier
// disposal. The timer is cleared first so that no tick sets a value already disposed.
void AncientTempleScheduler::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    _disposables.Clear();
    _activeData.Dispose();
    _iconData.Dispose();
}
