/*
 * Holds three notices about the event camp: an announcement, an invitation to join early and an
 * invitation into the running event. They share the art, the title and the label helper of
 * EventNoticeBase, and they read the event's state from DataManager, so their countdowns follow it
 * on each update. The two invitations hide themselves and report the player's choice before they
 * try to join, and they join only while the main camp is not showing its mission clear.
 */
#include "events/eventcamp/popups/Event_PopupNotices.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/language/LocalizationText.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventSettingSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/eventcamp/EventCampManager.h"
#include "save/DataManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(Event_PopupNotice);
REGISTER_COMPONENT(Event_PopupNotice2);
REGISTER_COMPONENT(Event_PopupNotice3);

namespace {

constexpr int AnnouncedText = 510231;
constexpr int OfflineText = 510241;
constexpr int TooWeakText = 510242;
constexpr int OverTitle = 510243;
/// The object that the balloon's visitor brings into the event camp.
constexpr int BalloonGiftObject = 1203101;

// The status is a set of bits and may hold several reasons at once, so a flag is tested with a
// mask and not by equality.
bool Has(int status, eEventCheckStatus flag) {
    return (status & static_cast<int>(flag)) != 0;
}

/// The main camp is not in the middle of its mission-clear show.
bool IsMainCampCalm() {
    // Without a board or a main camp the answer is no. SaysTheClearStillPlays also answers no in
    // that case, so the two are not opposites: a press is then not held back, but the join still
    // does not happen.
    if (!CampEngine::IsConstructed()) return false;
    const Camp* main = CampEngine::Mod_CampMgr().GetMainCamp();
    return main && !main->IsClearMissionEffect();
}

/// Whether the main camp still plays its clear; if so the player is told that the press waits for it to end.
bool SaysTheClearStillPlays() {
    if (!CampEngine::IsConstructed()) return false;
    Camp* main = CampEngine::Mod_CampMgr().GetMainCamp();
    if (!main || !main->IsClearMissionEffect()) return false;
    main->SayTheClearStillPlays();
    return true;
}

}  // namespace

void EventNoticeBase::BindArt() {
    // The title is optional, so its users check it for null; the art panel is required.
    _textTitle = Optional<LocalizationText>("ribbon/title");
    _eventPrefPanel = Require("eventPrefPanel");
}

void EventNoticeBase::ShowArtAndTitle() {
    if (const auto setting = Global::SpecMgr().GetEventSetting(); setting && _textTitle) {
        _textTitle->SetStringID(setting->EventNameStringID());
    }
    if (CampEngine::IsConstructed()) {
        CampEngine::Mod_BindedAssetMgr().SetEventPref(_eventPrefItem, _eventPrefPanel, eEventPrefType::NoticeImg, 0);
    }
}

// The notices call this on each update, so the label is written only when its text really changes.
void EventNoticeBase::SetTextIfChanged(Label& label, const std::string& text) {
    if (label.Text() != text) label.SetText(text);
}

// The announcement.

void Event_PopupNotice::Bind() {
    BindArt();
    _goTime = Require("goTime");
    _textTime = Require<Label>("goTime/time");
    _textDesc = Require<LocalizationText>("textDesc");
    _goUnavailable = Require("goUnavailable");
    _goAvailable = Require("goAvailable");
}

void Event_PopupNotice::SetInfo(int status) {
    ShowArtAndTitle();
    // Both blocks start hidden, because the offline case shows neither and the popup may be filled
    // more than once.
    _goUnavailable->SetActive(false);
    _goAvailable->SetActive(false);
    // The order decides when several flags are set: an event that is about to begin wins over a
    // missing network, and that wins over creatures that are too weak. With none of the three the
    // description keeps its text.
    if (Has(status, eEventCheckStatus::BEGIN_IN)) {
        _textDesc->SetStringID(AnnouncedText);
        _goAvailable->SetActive(true);
    } else if (Has(status, eEventCheckStatus::FAIL_NETWORK)) {
        _textDesc->SetStringID(OfflineText);
    } else if (Has(status, eEventCheckStatus::FAIL_CRERUTE_POWER)) {
        _textDesc->SetStringID(TooWeakText);
        _goUnavailable->SetActive(true);
    }
}

void Event_PopupNotice::Update() {
    int status = 0;
    const DataManager& data = Global::DataMgr();
    // AbleEvent also fills in the status, so it has to stand on the left. With the operands
    // swapped, Has would test the 0 from above.
    const bool shown = data.AbleEvent(status) || Has(status, eEventCheckStatus::BEGIN_IN);
    if (_goTime->IsActiveSelf() != shown) _goTime->SetActive(shown);
    if (shown) SetTextIfChanged(*_textTime, Utils::GetStringTimeLeft(data.GetLefttimeUntilEventStart()));
}

// The invitation to join early.

void Event_PopupNotice2::Bind() {
    BindArt();
    _containerBeforeEventEnd = Require("containerBeforeEventEnd");
    _containerAfterEventEnd = Require("containerAfterEventEnd");
    // The two start containers lie inside containerBeforeEventEnd, so they show only while that
    // parent is active as well.
    _containerBeforeEventStart = Require("containerBeforeEventEnd/containerBeforeEventStart");
    _containerAfterEventStart = Require("containerBeforeEventEnd/containerAfterEventStart");
    _textTimer = Optional<Label>("containerBeforeEventEnd/containerBeforeEventStart/timer/time");
    BindButton("containerBeforeEventEnd/containerBeforeEventStart/btnPreJoin", &Event_PopupNotice2::OnButtonPreJoin);
    BindButtons("btnOk", &Event_PopupNotice2::OnButtonOk);
    // Closing counts as declining: it runs the same handler as the OK button and is reported in
    // the same way.
    BindButton("close", &Event_PopupNotice2::OnButtonOk);
}

void Event_PopupNotice2::RefreshInfo() {
    if (CampEngine::IsConstructed()) {
        CampEngine::Mod_BindedAssetMgr().SetEventPref(_eventPrefItem, _eventPrefPanel, eEventPrefType::NoticeImg, 0);
    }
    _periodStatus = Global::DataMgr().GetEventPeriodStatus();
    // Having no period is treated like an event that is over, so the popup still shows one of its
    // two main containers.
    if (_periodStatus == eEventCheckStatus::NONE) _periodStatus = eEventCheckStatus::EVENT_END;
    if (const auto setting = Global::SpecMgr().GetEventSetting(); setting && _textTitle) {
        _textTitle->SetStringID(setting->EventNameStringID());
    }
    // All four containers are switched off first, so a refresh from the countdown to the running
    // event leaves nothing of the old state.
    _containerBeforeEventEnd->SetActive(false);
    _containerAfterEventEnd->SetActive(false);
    _containerBeforeEventStart->SetActive(false);
    _containerAfterEventStart->SetActive(false);
    if (_periodStatus == eEventCheckStatus::PLAYABLE || _periodStatus == eEventCheckStatus::BEGIN_IN) {
        _containerBeforeEventEnd->SetActive(true);
        const bool started = _periodStatus == eEventCheckStatus::PLAYABLE;
        (started ? _containerAfterEventStart : _containerBeforeEventStart)->SetActive(true);
    } else {
        _containerAfterEventEnd->SetActive(true);
        // This replaces the event name that was set above.
        if (_textTitle) _textTitle->SetStringID(OverTitle);
    }
    if (_periodStatus == eEventCheckStatus::BEGIN_IN) RefreshTimer();
}

void Event_PopupNotice2::RefreshTimer() {
    if (_textTimer) {
        SetTextIfChanged(*_textTimer, Utils::GetStringTimeLeft(Global::DataMgr().GetLefttimeUntilEventStart()));
    }
}

void Event_PopupNotice2::Update() {
    if (_periodStatus != eEventCheckStatus::BEGIN_IN) return;
    RefreshTimer();
    // When the countdown runs out the period is no longer BEGIN_IN, and the refresh swaps the
    // containers and stores the new period. From then on the check at the top ends each update
    // early.
    if (Global::DataMgr().GetEventPeriodStatus() != _periodStatus) RefreshInfo();
}

void Event_PopupNotice2::OnButtonPreJoin() {
    // The button's own tap sound follows the mark.
    PlayerPrefsManager::SetInt(fmt::format("{0}_{1}", "event_prejoined", Global::DataMgr().GetEventUID()), 1);
    Hide();
    AppEventManager::Instance().EventNoticePopupCVR(true);
    DataManager& data = Global::DataMgr();
    // A player who does not meet these conditions keeps the mark, and the popup simply closes.
    if (data.MissionLevel() > EventCampManager::EventMinLevel && data.AbleEvent() && IsMainCampCalm()) {
        Global::EventCampMgr().JoinEvent(E_EVENTENTER_FROM::EVENT_NOTICE);
    }
}

void Event_PopupNotice2::OnButtonOk() {
    Hide();
    AppEventManager::Instance().EventNoticePopupCVR(false);
}

// The invitation into the running event.

void Event_PopupNotice3::Open() {
    // Show may return no popup, and then there is nothing to fill.
    if (const auto popup = PopupManager::Instance().Show<Event_PopupNotice3>(E_Resource::Event_PopupNotice3)) {
        popup->SetInfo();
    }
}

void Event_PopupNotice3::Bind() {
    BindArt();
    _textTimer = Optional<Label>("timer/time");
    BindButton("btnJoin", &Event_PopupNotice3::OnButtonJoin);
    BindButton("close", &Event_PopupNotice3::OnButtonClose);
}

void Event_PopupNotice3::SetInfo() {
    ShowArtAndTitle();
}

void Event_PopupNotice3::Update() {
    if (!_textTimer) return;
    const DataManager& data = Global::DataMgr();
    // Once the end time has passed the invitation hides itself. It does not go through
    // OnButtonClose, so this is not reported as the player's refusal.
    if (data.GetEventEndTime() <= DateTime::UtcNow()) return Hide();
    SetTextIfChanged(*_textTimer, data.GetStrEventEndTime());
}

void Event_PopupNotice3::OnButtonJoin() {
    // The gift comes only with the join: the window stays up with it until the island's clear is over.
    if (SaysTheClearStillPlays()) return;
    Hide();
    AppEventManager::Instance().EventBalloonPopupCVR(true);
    // The popup may have stood open for a while, so the period is checked again at the press. If
    // the event can no longer be played, the popup is already closed and the press reported, but
    // there is neither a join nor a gift.
    if (Global::DataMgr().GetEventPeriodStatus() != eEventCheckStatus::PLAYABLE || !IsMainCampCalm()) return;
    CampInitParam param;
    param.type = eCampType::EVENT;
    // The gift travels in the camp's start parameters, so it is handed over with the join and not
    // from here.
    param.listInstantRewardBubbledObjects.push_back({.objectID = BalloonGiftObject});
    Global::EventCampMgr().JoinEvent(E_EVENTENTER_FROM::EVENT_BALLOON, std::move(param));
}

void Event_PopupNotice3::OnButtonClose() {
    Hide();
    AppEventManager::Instance().EventBalloonPopupCVR(false);
}
