/*
 * Puts the event camp's popups into the gallery, one page each. A static Register ties a page name
 * to Gallery::Played, which gets a command script and a show function. Each show function calls
 * Schedule first, which replaces the event data held in the shared managers, and only then opens
 * its popup and fills it in. That order matters, since ShowProgress and ShowGetReward go on to
 * read the event's spec, which Schedule has just rebuilt.
 */
#include <memory>
#include <string>

#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventCampSpec.h"
#include "driver/Gallery.h"
#include "events/eventcamp/EventCampManager.h"
#include "events/eventcamp/popups/Event_Onetimeoffer.h"
#include "events/eventcamp/popups/Event_PopupClose.h"
#include "events/eventcamp/popups/Event_PopupGetReward.h"
#include "events/eventcamp/popups/Event_PopupNotices.h"
#include "events/eventcamp/popups/Event_PopupProgress.h"
#include "events/eventcamp/popups/Event_PopupReward.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

// The event camp's popups, for a player some way along the fair's track.

namespace {

// Commands are separated by newlines. This script stays in the lobby and serves the notice and
// progress pages.
constexpr const char* MainCamp = "lobby\nskip-lessons\nnetwork on\nwait 1";
// The same start, but it goes on into the event camp, for the close, reward and offer pages.
constexpr const char* EventCamp = "lobby\nskip-lessons\nnetwork on\ncamp EVENT\nwait 2";

/// The fair runs for another two days; `startIn` moves it.
void Schedule(double startInDays = -1) {
    DataManager& data = Global::DataMgr();
    data.CurUserData()->Missionlevel = 15;
    // The window is three days long wherever it starts. The default of -1 gives one day gone and
    // two left; 3 gives an event that opens in three days and ends in six.
    const DateTime start = DateTime::UtcNow().AddDays(startInDays);
    data.SetEventInfo(
        {.seq = 3, .id = 106, .start_time = start.ToUnixSeconds(), .end_time = start.AddDays(3).ToUnixSeconds()});
    // The specs and the user's event record are refreshed only once the new event info is in, and
    // both must be done before the record is fetched and the need point read below.
    Global::SpecMgr().ReInitEventData();
    Global::EventCampMgr().CheckUserEventData();
    if (const auto record = data.CurUserEventData()) {
        // Forty above what the manager returns for tier 3, so a need of 100 would give 140. With
        // tiers 1 to 3 claimed, the fourth is the next to earn. Without a record this step is
        // skipped and the popup still opens.
        record->Currency = Global::EventCampMgr().GetNeedPoint(3) + 40;
        for (const int tier : {1, 2, 3}) record->AddClaimedTier(tier);
    }
}

PopupManager& Popups() {
    return PopupManager::Instance();
}

void ShowNotice() {
    // A start three days ahead, to agree with the BEGIN_IN status passed below.
    Schedule(3);
    Popups()
        .Show<Event_PopupNotice>(E_Resource::Event_PopupNotice)
        ->SetInfo(static_cast<int>(eEventCheckStatus::BEGIN_IN));
}

void ShowNoticeWeak() {
    Schedule();
    // The two statuses go in as one number. Adding them equals a bitwise OR only as long as they
    // share no bit.
    Popups()
        .Show<Event_PopupNotice>(E_Resource::Event_PopupNotice)
        ->SetInfo(static_cast<int>(eEventCheckStatus::FAIL_CRERUTE_POWER) |
                  static_cast<int>(eEventCheckStatus::PLAYABLE));
}

void ShowNotice2() {
    Schedule(3);
    Popups().Show<Event_PopupNotice2>(E_Resource::Event_PopupNotice2)->RefreshInfo();
}

void ShowNotice3() {
    Schedule();
    Popups().Show<Event_PopupNotice3>(E_Resource::Event_PopupNotice3)->SetInfo();
}

void ShowClose() {
    Schedule();
    Popups().Show<Event_PopupClose>(E_Resource::Event_PopupClose)->SetInfo({});
}

/// With `prizes` tiers or more, the staged event's own tiers repeated after them, as a longer event has.
void ShowProgress(E_Resource id, size_t prizes = 0) {
    Schedule();
    if (const auto spec = Global::SpecMgr().GetEventCampSpec()) {
        auto& tiers = spec->tierRewardSpec.TierRewards;
        // The count is fixed before the loop because the list grows inside it. With 8 tiers and 20
        // prizes, positions 8 to 19 copy tiers 0 to 7 and then 0 to 3. An empty list ends the loop
        // before the modulo could divide by zero, and the default of 0 prizes adds nothing.
        for (size_t given = tiers.size(), tier = given; given > 0 && tier < prizes; ++tier) {
            // A fresh copy, so that renumbering it leaves the tier it came from alone. Tier
            // numbers count from 1, hence position 8 becomes tier 9.
            auto extra = std::make_shared<EventTierReward>(*tiers[tier % given]);
            extra->Tier = static_cast<int>(tier) + 1;
            tiers.push_back(std::move(extra));
        }
    }
    // Shown through the base class, so one function serves both progress popups and the id picks
    // between them. The added tiers are not passed here; they are in the spec already.
    Popups().Show<EventProgressPopupBase>(id)->SetInfo(EventProgressPopupBase::E_FROM::MAIN_CAMP,
                                                       E_EVENTENTER_FROM::EVENT_ICON, {});
}

void ShowReward() {
    Schedule();
    Popups().Show<Event_PopupReward>(E_Resource::Event_PopupReward)->SetInfo({1352102, 1}, {}, false);
}

void ShowRewards() {
    Schedule();
    Popups()
        .Show<Event_PopupReward2>(E_Resource::Event_PopupReward2)
        ->SetInfo({{1300102, 1}, {1203103, 2}, {1601001, 1}}, {});
}

void ShowGetReward() {
    Schedule();
    const auto spec = Global::SpecMgr().GetEventCampSpec();
    // Index 3 needs at least four tiers. With fewer, or with no spec, the page is left without its
    // popup.
    if (!spec || spec->tierRewardSpec.TierRewards.size() < 4) return;
    const EventTierReward& tier = *spec->tierRewardSpec.TierRewards[3];
    Popups().Show<Event_PopupGetReward>(E_Resource::Event_PopupGetReward)->SetInfo(tier, 310601501, false, {});
}

void ShowOffer() {
    Schedule();
    Popups().Show<Event_Onetimeoffer>(E_Resource::Event_Onetimeoffer)->SetInfo(Event_Onetimeoffer::OfferType);
}

const Register<GalleryPage> Notice("Event_PopupNotice", Gallery::Played(MainCamp, ShowNotice));
const Register<GalleryPage> NoticeWeak("Event_PopupNotice_Weak", Gallery::Played(MainCamp, ShowNoticeWeak));
const Register<GalleryPage> Notice2("Event_PopupNotice2", Gallery::Played(MainCamp, ShowNotice2));
const Register<GalleryPage> Notice3("Event_PopupNotice3", Gallery::Played(MainCamp, ShowNotice3));
const Register<GalleryPage> Close("Event_PopupClose", Gallery::Played(EventCamp, ShowClose));
const Register<GalleryPage> Progress("Event_PopupProgress",
                                     Gallery::Played(MainCamp, [] { ShowProgress(E_Resource::Event_PopupProgress); }));
const Register<GalleryPage> Progress2("Event_PopupProgress2", Gallery::Played(MainCamp, [] {
                                          ShowProgress(E_Resource::Event_PopupProgress2);
                                      }));
const Register<GalleryPage> Progress2Long("Event_PopupProgress2-TwentyPrizes", Gallery::Played(MainCamp, [] {
                                              ShowProgress(E_Resource::Event_PopupProgress2, 20);
                                          }));
const Register<GalleryPage> Reward("Event_PopupReward", Gallery::Played(EventCamp, ShowReward));
const Register<GalleryPage> Rewards("Event_PopupReward2", Gallery::Played(EventCamp, ShowRewards));
const Register<GalleryPage> GetReward("Event_PopupGetReward", Gallery::Played(EventCamp, ShowGetReward));
const Register<GalleryPage> Offer("Event_Onetimeoffer", Gallery::Played(EventCamp, ShowOffer));

}  // namespace
