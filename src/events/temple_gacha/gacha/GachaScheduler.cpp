/*
 * Compares the server's clock with the event tables each second and publishes the running table
 * and the icon's table through two reactive values. Subscribers then ask the scheduler for an
 * entry condition and a controller that fit what it published. The condition listens for mission
 * clears or creature power until both thresholds are met, and reports true if the network is on.
 * Once disposed, the scheduler publishes nothing more.
 */
#include "events/temple_gacha/gacha/GachaScheduler.h"

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "engine/streams/Timers.h"
#include "events/temple_gacha/gacha/popups/PopupGachaBaseNotice.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

namespace {

// Used both to write and to read the stored time of the last notice. Text that does not parse in
// this form counts as no notice yet.
constexpr std::string_view NoticeTimeForm = "MM/dd/yyyy HH:mm:ss";

// Both events share one condition class and one controller class; a type not named here gets
// neither.
bool IsKnownType(GachaEventType type) {
    return type == GachaEventType::Halloween || type == GachaEventType::NewYear;
}

}  // namespace

void GachaHalloweenCondition::Initialize(const IGachaBaseData* data, Callback<bool> onActive) {
    _currentGachaData = data;
    _onActiveCallback = std::move(onActive);
    // The callback may therefore run before `Initialize` returns, when the player already
    // qualifies.
    Check();
}

void GachaHalloweenCondition::Release() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this,
                                            &GachaHalloweenCondition::OnMissionCleared);
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &GachaHalloweenCondition::OnPowerChanged);
}

// Answers false when the table or the user data is missing, so false alone does not mean that the
// player qualifies. With a minimum of 13, level 12 is below and 13 is not.
bool GachaHalloweenCondition::IsBelowRequiredMissionLevel() const {
    const auto& user = Global::DataMgr().CurUserData();
    return _currentGachaData && user && user->Missionlevel < _currentGachaData->MinMissionLevel();
}

bool GachaHalloweenCondition::IsBelowRequiredPower() const {
    return _currentGachaData && CampEngine::Mod_CreatureMgr().Totalpower() < _currentGachaData->MinCreaturePower();
}

bool GachaHalloweenCondition::ArmMissionLevel() {
    // Removing first keeps the listener from being added twice when the check runs again.
    EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this,
                                            &GachaHalloweenCondition::OnMissionCleared);
    if (!IsBelowRequiredMissionLevel()) return false;
    EventManager::AddSimpleEventListner(SimpleEventType::MISSIONCLEARD, this,
                                        &GachaHalloweenCondition::OnMissionCleared);
    return true;
}

bool GachaHalloweenCondition::ArmPower() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &GachaHalloweenCondition::OnPowerChanged);
    if (!IsBelowRequiredPower()) return false;
    EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                        &GachaHalloweenCondition::OnPowerChanged);
    return true;
}

// More than a query: it re-arms the listeners as it looks. The network is not part of the answer,
// so `CheckInternetState` in the module tests that itself.
bool GachaHalloweenCondition::CheckGachaCondition() {
    if (!_currentGachaData) return false;
    if (ArmMissionLevel()) return false;
    return !ArmPower();
}

void GachaHalloweenCondition::Check() {
    // Without a table there is nothing to enter: an event that ended in play must not turn active again.
    if (!_currentGachaData) return;
    // The power is looked at only once the level is reached, so at most one requirement is waited
    // for at a time.
    if (ArmMissionLevel() || ArmPower()) return;
    // No listener is left at this point; the module's `CheckInternetState` asks again through
    // `CheckGachaCondition`.
    if (!NetworkManager::Instance().IsNetworkOn()) return;
    if (_onActiveCallback) _onActiveCallback(true);
}

void GachaHalloweenCondition::OnMissionCleared() {
    if (!IsBelowRequiredMissionLevel()) Check();
}

void GachaHalloweenCondition::OnPowerChanged() {
    if (!IsBelowRequiredPower()) Check();
}

GachaScheduler::GachaScheduler() {
    // The timer has to be in the bag before `CheckEventEnd`, which disposes of everything when all
    // events are over; subscribed afterwards, it would go on running.
    Streams::Interval(1).Subscribe(_disposables, [this] { RefreshActiveGacha(); });
    CheckEventEnd();
}

void GachaScheduler::SetGachaData() {
    if (!_gachaDataList.empty()) return;
    _gachaDataList = GachaEventData::All();
}

void GachaScheduler::CheckEventEnd() {
    SetGachaData();
    const DateTime now = Global::DataMgr().GetServerUtcNow();
    bool allEnded = true;
    for (const auto& table : _gachaDataList) {
        if (table->UtcEndTime() < now) {
            // Runs for each ended event whenever a scheduler is made, so `OnEventEnd` has to bear
            // being called again.
            table->OnEventEnd();
        } else {
            allEnded = false;
        }
    }
    if (allEnded) Dispose();
}

void GachaScheduler::RefreshActiveGacha() {
    if (_isDisposed) return;
    SetGachaData();
    const DateTime now = Global::DataMgr().GetServerUtcNow();
    const IGachaBaseData* icon = nullptr;
    for (const auto& table : _gachaDataList) {
        if (table->UtcStartTime() <= now && now < table->UtcEndTime()) {
            // The active table is set before the icon's because `GetCurrentCondition`, which
            // subscribers call from these notifications, looks at the active one first.
            _activeGacha.SetValue(table);
            _gachaIconType.SetValue(table);
            return;
        }
        // The first match in the list's order wins when several icon windows overlap.
        if (!icon && table->UtcIconStartTime() <= now && now < table->UtcStartTime()) icon = table;
        if (table->UtcNoticeTime() <= now && now < table->UtcStartTime()) ShowNoticePopup(*table);
    }
    _activeGacha.SetValue(nullptr);
    _gachaIconType.SetValue(icon);
}

// Called on every tick of the notice window; the time stored under the player's own key holds it
// back. That time is the device's, while the window itself goes by the server's clock.
void GachaScheduler::ShowNoticePopup(const IGachaBaseData& table) {
    const std::string key = PlayerPrefsManager::GetKeyByUID(NoticePopupOpenKey);
    std::optional<DateTime> last = DateTime::TryParseExact(PlayerPrefsManager::GetString(key), NoticeTimeForm);
    if (!last) {
        last = DateTime::MinValue();
        PlayerPrefsManager::SetString(key, last->ToString(NoticeTimeForm));
    }
    const DateTime deviceNow = DateTime::UtcNow();
    // A full 24 hours must pass, not just midnight: a notice shown at 20:00 can return at 20:00
    // the next day.
    if ((deviceNow - *last).TotalDays() < 1.0) return;
    // An event without a notice leaves here, before the stored time is moved on, and so does not
    // use up another event's turn.
    if (table.NoticePopup() == 0) return;
    if (auto popup =
            PopupManager::Instance().Show<PopupGachaBaseNotice>(static_cast<E_Resource>(table.NoticePopup()))) {
        popup->SetStartTime(table.UtcStartTime());
    }
    AppEventManager::Instance().SendGachaTeaserShow();
    PlayerPrefsManager::SetString(key, deviceNow.ToString(NoticeTimeForm));
}

std::unique_ptr<IGachaCondition> GachaScheduler::GetCurrentCondition() const {
    // Before the start only the icon's table is set, so the entry check can already be made for a
    // coming event, whereas `GetGachaController` needs a running one.
    const IGachaBaseData* table = _activeGacha.Value() ? _activeGacha.Value() : _gachaIconType.Value();
    if (!table || !IsKnownType(table->GachaType())) return nullptr;
    return std::make_unique<GachaHalloweenCondition>();
}

std::unique_ptr<IGachaController> GachaScheduler::GetGachaController() const {
    const IGachaBaseData* table = _activeGacha.Value();
    if (!table) return nullptr;
    if (!IsKnownType(table->GachaType())) {
        SRLog::LogError("[Gacha Scheduler] Not Set Gacha Controller Type");
        return nullptr;
    }
    return std::make_unique<GachaBaseController>();
}

void GachaScheduler::Dispose() {
    // The destructor calls this again after an explicit call, and the second one must do nothing.
    if (std::exchange(_isDisposed, true)) return;
    _disposables.Clear();
    _activeGacha.Dispose();
    _gachaIconType.Dispose();
}
