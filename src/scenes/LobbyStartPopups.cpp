// The popups that greet each session in the lobby, and the new login after the network comes back.
#include <array>

#include <fmt/format.h>

#include "base/time/DateTime.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/services/LeanplumManager.h"
#include "core/services/LocalPushManager.h"
#include "events/eventcamp/EventCampManager.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "events/passes/weekly/ModuleWeeklyPassManager.h"
#include "net/ForcingUpdateManager.h"
#include "net/IRVManager.h"
#include "net/NetworkManager.h"
#include "net/ReachabilityVerifier.h"
#include "net/auth/AccessToken.h"
#include "net/auth/AuthRetryHandler.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/SUserData.h"
#include "scenes/Container.h"
#include "scenes/Lobby.h"
#include "ui/hud/UIRightSideButtons.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

namespace {

namespace Prefs = PlayerPrefsManager;

constexpr int PassPriority = 1;
constexpr int DiamondPassNoticeLevel = 14;
constexpr char OnAirTitle[] = "Quillmara";
constexpr char OnAirText[] = "📺Join our Quillmara live stream NOW!📺 (Until 10pm EST/7pm PST)";

PopupManager& Popups() {
    return PopupManager::Instance();
}

}  // namespace

void Lobby::CheckAndOpenSessionStartPopups() {
    if (Global::DataMgr().IsSaveSuspended()) {
        const auto notice = PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::UserDataError);
        notice->SetSubType(E_SYSTEMNOTICE_USERDATAERROR_TYPE::LOAD, "");
        return;
    }
    if (!Popups().IsShowingPopup()) return CheckForcingUpdate();
    StartRoutine(OpenWhenNoPopupShows());
}

Routine Lobby::OpenWhenNoPopupShows() {
    // Whatever showed at the start, the cloud conflict among them, was the player's first business.
    co_await Until([] { return !PopupManager::Instance().IsShowingPopup(); });
    CheckEventEnd();
}

void Lobby::CheckForcingUpdate() {
    ForcingUpdateManager& update = Global::ForcingUpdateMgr();
    switch (update.State()) {
        case ForcingUpdateState::NONE: return CheckEventEnd();
        case ForcingUpdateState::OOPS:
        case ForcingUpdateState::STORE:
            if (const auto container = Container::Registered()) container->Reconnect();
            return;
        case ForcingUpdateState::UPDATED: return update.CheckForcingUpdate({this, &Lobby::CheckEventEnd});
    }
}

void Lobby::CheckEventEnd() {
    EventCampManager& events = Global::EventCampMgr();
    if (events.CheckLocalDataEventEnd()) {
        events.EventEnd({this, &Lobby::OpenSessionStartPopups});
        events.CheckUserEventData();
        return;
    }
    events.CheckUserEventData();
    OpenSessionStartPopups();
}

void Lobby::OpenSessionStartPopups() {
    // The one list of what greets a session: a feature that has a popup for the start takes a named place here, in
    // the order in which the player is to meet it. The popups queue behind each other by priority; the last place's
    // popup leads, once it closes, to the live-stream notice.
    struct Place {
        const char* name;
        void (Lobby::*open)();
    };
    static constexpr std::array places{
        Place{"diamond pass", &Lobby::OpenDiamondPassPopups},
        Place{"weekly pass", &Lobby::OpenWeeklyPassPopups},
        Place{"event announcement", &Lobby::OpenEventAnnouncement},
        Place{"event progress", &Lobby::OpenEventProgress},
    };
    for (const Place& place : places) (this->*place.open)();
}

void Lobby::OpenDiamondPassPopups() {
    ModuleDiamondPassManager& pass = CampEngine::Mod_DiamondPassMgr();
    if (!pass.IsDiamondPassRunning()) return;
    const std::string key = fmt::format("dp_noti_{}", pass.CurrentPassID());
    if (Global::DataMgr().MissionLevel() < DiamondPassNoticeLevel || pass.HasPremiumPass() || Prefs::GetInt(key) == 1) {
        if (pass.GetRemainedRewardCount() > 0) Popups().Show(E_Resource::DiamondPass_Main, PassPriority);
        return;
    }
    // TODO(events/passes): the notice shows the pass's specification, as a forced showing.
    Popups().Show(E_Resource::DiamondPass_PopupNotice, PassPriority);
    Popups().Show(E_Resource::DiamondPass_Main, PassPriority);
    Prefs::SetInt(key, 1);
}

void Lobby::OpenWeeklyPassPopups() {
    ModuleWeeklyPassManager& pass = CampEngine::Mod_WeeklyPassMgr();
    if (!pass.IsUnlocked() || !pass.IsWeeklyPassRunning()) return;
    const std::string key = fmt::format("wp_noti_{}", pass.CurrentPassID());
    if (Prefs::GetInt(key) != 1) {
        Prefs::SetInt(key, 1);
        // TODO(events/passes): the notice shows the pass's specification, forced, from "Forced_Exposure".
        Popups().Show(E_Resource::WeeklyPass_PopupNotice, PassPriority);
    } else if (pass.IsMainPopupShown()) {
        return;
    }
    pass.SetMainPopupShown();
    Popups().Show(E_Resource::WeeklyPass_Main, PassPriority);
}

void Lobby::OpenEventAnnouncement() {
    if (Global::DataMgr().MissionLevel() <= UIRightSideButtons::EVENT_MIN_LEVEL ||
        !Global::DataMgr().IsEventPreJoinPeriod())
        return;
    const DateTime today = DateTime::Now();
    const std::string day = fmt::format("{}_{}", today.Month(), today.Day());
    if (Prefs::GetString("EV_SS") == day) return;
    Popups().Show(E_Resource::Event_PopupNotice);
    Prefs::SetString("EV_SS", day);
}

void Lobby::OpenEventProgress() {
    DataManager& data = Global::DataMgr();
    const auto event = data.CurUserEventData();
    const bool isOpen = data.MissionLevel() > UIRightSideButtons::EVENT_MIN_LEVEL && data.AbleEvent();
    if (!isOpen || (event && event->IsAllReward())) return CheckOnAirPopup();

    EventCampManager& events = Global::EventCampMgr();
    const E_Resource id =
        events.IsEventRewardType2() ? E_Resource::Event_PopupProgress2 : E_Resource::Event_PopupProgress;
    const auto progress = Popups().Show(id);
    if (progress) {
        progress->delegateOnHide.Add(this, &Lobby::CheckOnAirPopup);
    } else {
        CheckOnAirPopup();
    }
    events.CheckEventTime();
}

void Lobby::CheckOnAirPopup() {
    const DateTime now = DateTime::UtcNow();
    if (Global::DataMgr().MissionLevel() >= DataManager::ONAIR_LEVEL && now >= DataManager::ONAIR_START &&
        now < DataManager::ONAIR_END) {
        Popups().Show(E_Resource::PopupOnair);
    }
    if (now < DataManager::ONAIR_START) {
        const int seconds = static_cast<int>((DataManager::ONAIR_START - now).TotalSeconds());
        LocalPushManager::Instance().SendLocalPushNotification(OnAirTitle, OnAirText, LocalPushManager::ONAIR_NOTI,
                                                               seconds);
    }
    _sceneCheck = true;
}

// A new login.

void Lobby::InitNetworkMonitoringModules() {
    Global::IRVMgr().AddNetworkStatusChangeObserver({this, &Lobby::OnNetworkStatusChanged});
}

void Lobby::OnNetworkStatusChanged(NetStatus status) {
    if (status != NetStatus::NetVerified || !AccessToken::Instance().IsExpire()) return;
    _authRetryHandler = std::make_unique<AuthRetryHandler>(
        Callback<>{this, &Lobby::Relogin},
        Callback<ServerError>{this, [](ServerError) { PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST); }},
        true);
    Relogin();
}

void Lobby::Relogin() {
    NetworkManager::Instance().Auth({this,
                                     [this] {
                                         if (_authRetryHandler) _authRetryHandler->OnSuccess();
                                         CheckEventEnd();
                                         LeanplumManager& marketing = Global::LeanplumManager();
                                         if (!marketing.Initialize()) marketing.InitializeLeanplum();
                                     }},
                                    {this, [this](ServerError error) {
                                         if (_authRetryHandler) _authRetryHandler->HandleError(error);
                                     }});
}
