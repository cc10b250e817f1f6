/*
 * Keeps the shop button's visibility, egg badge, guide arrow and two timed notices in step with
 * the game. Init subscribes to the events, shows the button or waits for the coin lesson, and then
 * refreshes everything. Each notice is held as seconds left plus a routine that counts them down.
 * The routine ends when the button is hidden, but the seconds stay, and OnEnable starts a new
 * routine from them. For that reason, ending a notice early means both stopping the routine and
 * zeroing its seconds.
 */
#include "ui/hud/UIMainShopButton.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "analytics/UserEngagementEvent.h"
#include "board/engine/CampEngine.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "save/DataManager.h"
#include "ui/hud/HudShop.h"

REGISTER_COMPONENT(UIMainShopButton);

namespace {

HudShop* Shop() {
    return ServiceSlot<HudShop>::Get();
}

}  // namespace

void UIMainShopButton::Bind() {
    btnSelf = Optional<Button>("btnSelf");
    // Falls back to the Button on this very object when the layout names no separate one.
    if (!btnSelf) btnSelf = Object().GetComponent<Button>();
    containerArrow = Optional("containerArrow");
    containerAlert = Optional("containerAlert");
    textAlert = Optional<Label>("containerAlert/count");
    containerToday = Optional("containerToday");
    containerEventFever = Optional("containerEventFever");
}

void UIMainShopButton::Init() {
    // Release leaves the click handler in place, so this flag keeps a second Init from adding it
    // again and one tap from opening the shop twice.
    if (btnSelf && !_isBound) {
        btnSelf->OnClick.Add(this, &UIMainShopButton::OnClick);
        _isBound = true;
    }
    // Drops the listeners of an earlier Init first, so that a repeated Init leaves one of each.
    Release();
    EventManager::AddSimpleEventListner(SimpleEventType::ALLCREATURE_ASLEEP, this,
                                        &UIMainShopButton::OnAllCreatureAsleep);
    EventManager::AddSimpleEventListner(SimpleEventType::CURRENCYCHANGED, this, &UIMainShopButton::RefreshEggBadge);
    EventManager::AddSimpleEventListner(SimpleEventType::MISSIONCLEARD, this, &UIMainShopButton::OnMissionCleared);
    EventManager::AddSimpleEventListner(SimpleEventType::DAILYSHOP_REFRESHED, this,
                                        &UIMainShopButton::OnDailyShopRefreshed);
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_FEVERTIME_EXPIRED, this,
                                        &UIMainShopButton::OnFeverTimeExpired);
    HudShop* const shop = Shop();
    if (shop && shop->IsTutorialDone(eTutorialType::TUTORIALCOINAPPEAR)) {
        ShowSelf(true);
    } else {
        ShowSelf(false);
        if (shop) {
            // Removed before it is added, so that several Inits during the lesson still leave a
            // single subscription. Without a shop service there is nothing to wait on, and the
            // button just stays hidden.
            shop->TutorialFinished().Remove(this, &UIMainShopButton::OnTutorialFinished);
            shop->TutorialFinished().Add(this, &UIMainShopButton::OnTutorialFinished);
        }
    }
    // Must follow ShowSelf, because RefreshDailyNotice reads _bShowing. It also ends a fever
    // notice that was still running.
    Refresh();
}

void UIMainShopButton::Release() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::ALLCREATURE_ASLEEP, this,
                                            &UIMainShopButton::OnAllCreatureAsleep);
    EventManager::RemoveSimpleEventListener(SimpleEventType::CURRENCYCHANGED, this, &UIMainShopButton::RefreshEggBadge);
    EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this, &UIMainShopButton::OnMissionCleared);
    EventManager::RemoveSimpleEventListener(SimpleEventType::DAILYSHOP_REFRESHED, this,
                                            &UIMainShopButton::OnDailyShopRefreshed);
    EventManager::RemoveSimpleEventListener(SimpleEventType::EVENT_FEVERTIME_EXPIRED, this,
                                            &UIMainShopButton::OnFeverTimeExpired);
}

void UIMainShopButton::OnTutorialFinished(eTutorialType type) {
    if (type != eTutorialType::TUTORIALCOINAPPEAR) return;
    ShowSelf(true);
    if (HudShop* const shop = Shop()) shop->TutorialFinished().Remove(this, &UIMainShopButton::OnTutorialFinished);
    ShowShopIconGuideArrow();
}

void UIMainShopButton::Refresh() {
    RefreshEggBadge();
    RefreshDailyNotice();
    HideFeverNotice();
}

void UIMainShopButton::ShowSelf(bool value) {
    // Records what the button was told, which can differ from what is seen: a hidden parent keeps
    // it out of sight while this stays true.
    _bShowing = value;
    Object().SetActive(value);
}

void UIMainShopButton::ShowShopIconGuideArrow() {
    // Remembers the mission level at which the arrow came, so that GuideArrowMission still gives
    // that one after the level has moved on.
    _arrowMission = Global::DataMgr().MissionLevel();
    if (containerArrow) containerArrow->SetActive(true);
}

std::optional<int> UIMainShopButton::GuideArrowMission() const {
    if (!containerArrow || !containerArrow->IsActive()) return std::nullopt;
    return _arrowMission;
}

void UIMainShopButton::RefreshEggBadge() {
    HudShop* const shop = Shop();
    if (!shop || !containerAlert) return;
    const int count = shop->GetBuyableEggCount();
    containerAlert->SetActive(count != 0);
    // A count of 120 reads 99. At 0 the badge is hidden, and the text set here isn't seen.
    if (textAlert) textAlert->SetText(std::to_string(std::min(count, BadgeMaximum)));
}

void UIMainShopButton::OnMissionCleared() {
    if (CampEngine::IsConstructed()) {
        auto& floating = CampEngine::Mod_FloatingObjectMgr();
        if (!floating.IsReadyAutoSpawn()) floating.ReadyToAutoSpawn();
    }
    RefreshEggBadge();
}

void UIMainShopButton::OnDailyShopRefreshed() {
    // Clears the old countdown completely before asking again. With the seconds left standing,
    // OnEnable would restart a notice that no longer applies.
    _dailyCountdown.Stop();
    _dailyCountdown = {};
    _dailyNoticeLeft = 0;
    RefreshDailyNotice();
}

void UIMainShopButton::RefreshDailyNotice() {
    HudShop* const shop = Shop();
    if (shop && shop->IsDailyStoreRefreshed() && _bShowing) {
        shop->CheckDailyStoreRefreshed();
        if (containerToday) containerToday->SetActive(true);
        _dailyCountdown.Stop();
        _dailyNoticeLeft = DailyNoticeSeconds;
        // The handle may come back empty if the button is out of sight; the seconds set above are
        // then what lets OnEnable start the countdown.
        _dailyCountdown = StartCountdown(&UIMainShopButton::_dailyNoticeLeft, &UIMainShopButton::containerToday);
        return;
    }
    if (containerToday) containerToday->SetActive(false);
}

void UIMainShopButton::OnFeverTimeExpired() {
    HudShop* const shop = Shop();
    if (!shop || !containerEventFever || !shop->IsEventShopItemOnSale(FeverItemID)) return;
    // The running countdown has to stop first: two routines drawing on the same seconds would use
    // up 120 of them in 60.
    _feverCountdown.Stop();
    containerEventFever->SetActive(true);
    _feverNoticeLeft = FeverNoticeSeconds;
    _feverCountdown = StartCountdown(&UIMainShopButton::_feverNoticeLeft, &UIMainShopButton::containerEventFever);
}

void UIMainShopButton::HideFeverNotice() {
    _feverCountdown.Stop();
    _feverNoticeLeft = 0;
    if (containerEventFever) containerEventFever->SetActive(false);
}

void UIMainShopButton::OnEnable() {
    // A routine ends when its object is hidden, and cannot start while it is.
    if (_dailyNoticeLeft > 0 && !_dailyCountdown.IsRunning()) {
        _dailyCountdown = StartCountdown(&UIMainShopButton::_dailyNoticeLeft, &UIMainShopButton::containerToday);
    }
    // A fever notice hidden after 50 of its 120 seconds goes on with the remaining 70. The
    // IsRunning test prevents a second routine on the same seconds.
    if (_feverNoticeLeft > 0 && !_feverCountdown.IsRunning()) {
        _feverCountdown = StartCountdown(&UIMainShopButton::_feverNoticeLeft, &UIMainShopButton::containerEventFever);
    }
}

RoutineHandle UIMainShopButton::StartCountdown(double UIMainShopButton::* left,
                                               Handle<SceneObject> UIMainShopButton::* notice) {
    if (!Object().IsActive()) return {};
    // The button and the member pointers are passed as parameters, not captured: a coroutine
    // copies its parameters into its own frame, while captures would die with this temporary
    // lambda. The member pointers let one routine serve both notices. The button is tested again
    // after each wait, as it may be gone by the next frame.
    return StartRoutine([](Handle<UIMainShopButton> button, double UIMainShopButton::* left,
                           Handle<SceneObject> UIMainShopButton::* notice) -> Routine {
        while (button && (*button).*left > 0) {
            co_await NextFrame();
            if (button) (*button).*left -= Time::Delta();
        }
        if (button && (*button).*notice) ((*button).*notice)->SetActive(false);
    }(Handle<UIMainShopButton>(this), left, notice));
}

void UIMainShopButton::OnClick() {
    UserEngagementEvent::ParameterAction = EngagementActionType::Shop_Open;
    OnShowMainShop();
    AppEventManager::Instance().SendTutorialCoin(CoinType::GoToShop);
    if (containerArrow) containerArrow->SetActive(false);
    // A tap ends the fever notice at once, while the daily one is left to run out its seconds.
    HideFeverNotice();
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) AppEventManager::Instance().SendCCVisitShopAppEvent();
}

void UIMainShopButton::OnShowMainShop() {
    // The shop is told whether the daily notice still has time left at the moment of opening.
    if (HudShop* const shop = Shop()) shop->ShowMainShop(IsDailyNoticeShowing());
}
