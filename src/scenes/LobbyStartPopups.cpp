// The popups that greet each session in the lobby, and the new login after the network comes back.
#include <array>

#include "base/time/DateTime.h"
#include "core/Global.h"
#include "core/services/ForcingUpdateManager.h"
#include "core/services/LeanplumManager.h"
#include "core/services/LocalPushManager.h"
#include "events/eventcamp/EventCampManager.h"
#include "net/IRVManager.h"
#include "net/NetworkManager.h"
#include "net/ReachabilityVerifier.h"
#include "net/auth/AccessToken.h"
#include "net/auth/AuthRetryHandler.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "scenes/Container.h"
#include "scenes/Lobby.h"
#include "ui/lobby/SessionStartPopups.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

namespace {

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
    // The one list of what greets a session: each place holds the popups that a feature offers into it from its own
    // folder, and the places run in the order in which the player is to meet them. The popups queue behind each other
    // by priority; the last place's popup leads, once it closes, to the live-stream notice.
    static constexpr std::array places{
        SessionStartPlace::DiamondPass,
        SessionStartPlace::WeeklyPass,
        SessionStartPlace::EventAnnouncement,
        SessionStartPlace::EventProgress,
    };
    for (const SessionStartPlace place : places) {
        const SessionStartPopups::Open open = SessionStartPopups::Offered(place);
        if (!open) continue;
        open(place == places.back() ? Callback<>{this, &Lobby::CheckOnAirPopup} : Callback<>{});
    }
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
