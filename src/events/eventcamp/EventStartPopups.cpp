// The event's popups at the start of a session: its announcement before it begins, and its progress while it runs.
#include <string>
#include <utility>

#include <fmt/format.h>

#include "base/time/DateTime.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "events/eventcamp/EventCampManager.h"
#include "events/eventcamp/popups/Event_PopupNotices.h"
#include "events/eventcamp/popups/Event_PopupProgress.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "ui/hud/UIRightSideButtons.h"
#include "ui/lobby/SessionStartPopups.h"
#include "ui/popups/PopupManager.h"

namespace {

namespace Prefs = PlayerPrefsManager;

PopupManager& Popups() {
    return PopupManager::Instance();
}

// Announces the coming event at most once per calendar day, and only to players above the minimum
// level during the period before it can be joined.
void OpenEventAnnouncement(Callback<> /*then*/) {
    if (Global::DataMgr().MissionLevel() <= UIRightSideButtons::EVENT_MIN_LEVEL ||
        !Global::DataMgr().IsEventPreJoinPeriod())
        return;
    const DateTime today = DateTime::Now();
    // The day is kept as month and day without padding, so 7 March gives 3_7.
    const std::string day = fmt::format("{}_{}", today.Month(), today.Day());
    if (Prefs::GetString("EV_SS") == day) return;
    if (const auto notice = Popups().Show<Event_PopupNotice>(E_Resource::Event_PopupNotice)) {
        notice->SetInfo(static_cast<int>(eEventCheckStatus::BEGIN_IN));
        // The day is stored only after the popup has really shown; if it could not, the next
        // session of the same day tries again.
        Prefs::SetString("EV_SS", day);
    }
}

/// `then` runs when the progress popup closes, or at once when none shows.
void OpenEventProgress(Callback<> then) {
    DataManager& data = Global::DataMgr();
    const auto event = data.CurUserEventData();
    const bool isOpen = data.MissionLevel() > UIRightSideButtons::EVENT_MIN_LEVEL && data.AbleEvent();
    // A missing event record does not stop the popup. Only a record with all its rewards claimed
    // does, or an event that is not open to the player.
    if (!isOpen || (event && event->IsAllReward())) return then();

    EventCampManager& events = Global::EventCampMgr();
    const E_Resource id =
        events.IsEventRewardType2() ? E_Resource::Event_PopupProgress2 : E_Resource::Event_PopupProgress;
    // Both variants are shown through their common base, so the code below sets up either in the
    // same way.
    const auto progress = Popups().Show<EventProgressPopupBase>(id);
    if (progress) {
        progress->SetInfo(EventProgressPopupBase::E_FROM::MAIN_CAMP, E_EVENTENTER_FROM::SESSON_START_POPUP,
                          std::move(then));
    } else {
        then();
    }
    // The wait for the event's next boundary is armed whether or not the popup could be shown, but
    // not when the event was found closed or fully claimed above.
    events.CheckEventTime();
}

}  // namespace

OFFER_SESSION_START_POPUP(OpenEventAnnouncement, EventAnnouncement);
OFFER_SESSION_START_POPUP(OpenEventProgress, EventProgress);
