#include "events/eventcamp/hud/EventHud.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationText.h"
#include "core/utils/Texts.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/events/EventSettingSpec.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/EventCampManager.h"
#include "events/eventcamp/popups/EventRewardItems.h"
#include "events/eventcamp/popups/Event_Onetimeoffer.h"
#include "events/eventcamp/popups/Event_PopupProgress.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "ui/hud/FeatureButtons.h"
#include "ui/hud/PassPanels.h"
#include "ui/hud/UIMainShopButton.h"
#include "ui/lobby/LobbyCamps.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(UITopProgressBar);
REGISTER_COMPONENT(UITopTimer);
REGISTER_COMPONENT(UIFeverTime);
REGISTER_COMPONENT(UIEventOnetimeOffer);
REGISTER_COMPONENT(UIEventProgressButton);
REGISTER_COMPONENT(EventUITopBars);
REGISTER_COMPONENT(UIEventRightSideButtons);

namespace {

constexpr auto SideHide = SimpleEventType::DEFAULT_LOBBY_SIDEBUTTONS_HIDE_REQUESTED;
constexpr auto SideShow = SimpleEventType::DEFAULT_LOBBY_SIDEBUTTONS_SHOW_REQUESTED;
constexpr int TimeLeftTitle = 510216;

void SetTextIfChanged(Label& label, const std::string& text) {
    if (label.Text() != text) label.SetText(text);
}

void PlaceEventArt(Handle<SceneObject>& item, const Handle<SceneObject>& panel, eEventPrefType type) {
    if (panel && CampEngine::IsConstructed()) CampEngine::Mod_BindedAssetMgr().SetEventPref(item, panel, type, 0);
}

bool IsSecondLayout() {
    return Global::EventCampMgr().IsEventRewardType2();
}

void OpenProgress(bool secondLayout) {
    PopupManager& popups = PopupManager::Instance();
    const auto popup = secondLayout ? popups.Show<EventProgressPopupBase>(E_Resource::Event_PopupProgress2)
                                    : popups.Show<EventProgressPopupBase>(E_Resource::Event_PopupProgress);
    if (popup) popup->SetInfo(EventProgressPopupBase::E_FROM::EVENT_CAMP, E_EVENTENTER_FROM::ETC, {});
}

}  // namespace

// The tier bar.

void UITopProgressBar::Bind() {
    _btnSelf = Optional<Button>("btnSelf");
    _animator = Optional<Animator>();
    _textPoint = Require<Label>("gauge/label");
    _imgRewardIcon = Require<Image>("rewardIcon");
    _gaugeBar = Require<Image>("gauge/fill");
    _particleEffect = Optional("sparkle");
}

void UITopProgressBar::Init() {
    if (!std::exchange(_isBound, true)) {
        if (_btnSelf) _btnSelf->OnClick.Add(this, &UITopProgressBar::OnBtnSelf);
        // Owned by the bar: they end with it, so a lobby made anew never calls a bar that is gone.
        EventManager::AddSimpleEventListner(SimpleEventType::EVENT_CURRENCY_CHANGED, this,
                                            &UITopProgressBar::OnCurrencyChanged);
        EventManager::AddSimpleEventListner(SimpleEventType::EVENT_TIER_REWARD_CLAIMED, this,
                                            &UITopProgressBar::OnTierRewardClaimed);
    }
    SettingData();
}

void UITopProgressBar::SettingData() {
    SetNextNonClaimedTier();
    Refresh(false);
    if (const auto setting = Global::SpecMgr().GetEventSetting()) _gaugeBar->SetColor(setting->ImgEventColor());
}

void UITopProgressBar::SetNextNonClaimedTier() {
    const auto spec = Global::SpecMgr().GetEventCampSpec();
    if (!spec) return;
    const auto record = Global::DataMgr().CurUserEventData();
    _currentshowingtier = nullptr;
    const auto& tiers = spec->tierRewardSpec.TierRewards;
    for (const auto& row : tiers) {
        if (!row || (record && record->IsTierClaimed(row->Tier))) continue;
        if (!_currentshowingtier || row->Point < _currentshowingtier->Point) _currentshowingtier = row;
    }
    if (!_currentshowingtier && !tiers.empty()) _currentshowingtier = tiers.back();
}

void UITopProgressBar::Refresh(bool /*instant*/) {
    if (!_currentshowingtier) return;
    const auto record = Global::DataMgr().CurUserEventData();
    const int target = _currentshowingtier->Point;
    const int shown = record ? record->GetDisplayCurrency() : 0;
    EventRewardItems::SetIcon(*_imgRewardIcon, _currentshowingtier->RewardID);
    _textPoint->SetText(fmt::format("{0}/{1}", Utils::GetThreeDigitSeperatedString(shown),
                                    Utils::GetThreeDigitSeperatedString(target)));
    _gaugeBar->SetFillAmount(target > 0 ? std::min(1.0f, static_cast<float>(shown) / static_cast<float>(target)) : 1);
}

void UITopProgressBar::OnCurrencyChanged() {
    Refresh(false);
    if (_particleEffect) _particleEffect->SetActive(true);
    if (_animator) _animator->SetTrigger("PLAY");
}

void UITopProgressBar::OnTierRewardClaimed() {
    SetNextNonClaimedTier();
    Refresh(false);
}

void UITopProgressBar::OnBtnSelf() {
    OpenProgress(IsSecondLayout());
}

void UITopProgressBar::OnEnable() {
    if (_particleEffect) _particleEffect->SetActive(false);
}

const std::string& UITopProgressBar::PointText() const {
    return _textPoint->Text();
}

float UITopProgressBar::Fill() const {
    return _gaugeBar->FillAmount();
}

// The timers.

void UITopTimer::Bind() {
    _txtLeftTime = Require<Label>("plate/time");
}

void UITopTimer::SetInfo() {
    _eventEndTime = Global::DataMgr().GetEventEndTime();
}

void UITopTimer::Update() {
    SetTextIfChanged(*_txtLeftTime, Global::DataMgr().GetStrEventEndTime());
}

void UIFeverTime::Bind() {
    _txtLeftTime = Require<Label>("time");
}

void UIFeverTime::Init() {
    SetInfo();
    if (_eventFeverTIme - DateTime::UtcNow() < TimeSpan()) {
        HideFeverTime(false);
    } else {
        ShowFeverTIme();
    }
}

void UIFeverTime::SetInfo() {
    const auto record = Global::DataMgr().CurUserEventData();
    _eventFeverTIme = DateTime(record ? record->FeverTime : 0);
}

void UIFeverTime::ShowFeverTIme() {
    _showFeverTime = true;
    Object().SetActive(true);
    SetInfo();
}

void UIFeverTime::HideFeverTime(bool bgm) {
    _showFeverTime = false;
    Object().SetActive(false);
    if (const auto record = Global::DataMgr().CurUserEventData()) record->ResetFeverTime();
    if (CampEngine::IsConstructed()) CampEngine::Mod_CreatureMgr().HideAllFreverTime();
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_FEVERTIME_EXPIRED);
    if (bgm) {
        if (LobbyCamps* const camps = ServiceSlot<LobbyCamps>::Get()) camps->ChangeBGM();
    }
}

void UIFeverTime::Update() {
    if (!_showFeverTime) return;
    const TimeSpan left = _eventFeverTIme - DateTime::UtcNow();
    if (left < TimeSpan()) return HideFeverTime(true);
    SetTextIfChanged(*_txtLeftTime, Utils::GetStringTimeLeft(left));
}

// The one-time offer.

void UIEventOnetimeOffer::Bind() {
    _parts = Require("parts");
    _btnOnetimeOffer = Optional<Button>("btnSelf");
    _textTime = Require<Label>("timer/time");
    _eventPrefPanel = Optional("eventPrefPanel");
}

void UIEventOnetimeOffer::Init() {
    if (!std::exchange(_isBound, true)) {
        EventManager::AddSimpleEventListner(SimpleEventType::OTO_PURCHASED, this,
                                            &UIEventOnetimeOffer::RefreshEventData);
        if (_btnOnetimeOffer) _btnOnetimeOffer->OnClick.Add(this, &UIEventOnetimeOffer::OnClickOnetimeOffer);
    }
    Refresh();
    RefreshImg();
}

void UIEventOnetimeOffer::Release() {
    if (!std::exchange(_isBound, false)) return;
    EventManager::RemoveSimpleEventListener(SimpleEventType::OTO_PURCHASED, this,
                                            &UIEventOnetimeOffer::RefreshEventData);
    if (_btnOnetimeOffer) _btnOnetimeOffer->OnClick.Remove(this, &UIEventOnetimeOffer::OnClickOnetimeOffer);
}

bool UIEventOnetimeOffer::IsOTOBuyable() const {
    const DataManager& data = Global::DataMgr();
    return data.GetEventPeriodStatus() == eEventCheckStatus::PLAYABLE &&
           data.MissionLevel() > EventCampManager::EventMinLevel && data.IsOTOPurchasable();
}

void UIEventOnetimeOffer::Refresh() {
    if (IsOTOBuyable()) {
        OnEnableSelf();
    } else {
        OnDisableSelf();
    }
}

void UIEventOnetimeOffer::RefreshEventData() {
    Refresh();
    RefreshImg();
}

void UIEventOnetimeOffer::RefreshImg() {
    PlaceEventArt(_eventPrefItem, _eventPrefPanel, eEventPrefType::OneTimeOfferBtn);
}

void UIEventOnetimeOffer::OnEnableSelf() {
    _isActive = true;
    ShowParts(true);
    // The main camp's column may have switched the whole button off.
    Object().SetActive(true);
}

void UIEventOnetimeOffer::OnDisableSelf() {
    _isActive = false;
    ShowParts(false);
}

void UIEventOnetimeOffer::HideUntilBuyable() {
    Object().SetActive(true);
    OnDisableSelf();
}

void UIEventOnetimeOffer::ShowParts(bool shown) {
    _parts->SetActive(shown);
    if (const auto widget = Object().GetComponent<Widget>()) widget->SetIgnoresLayout(!shown);
}

void UIEventOnetimeOffer::Update() {
    if (IsOTOBuyable() != _isActive) {
        if (_isActive) {
            OnDisableSelf();
        } else {
            OnEnableSelf();
        }
    }
    if (!_isActive) return;
    int status = 0;
    if (Global::DataMgr().AbleEvent(status) || (status & static_cast<int>(eEventCheckStatus::PLAYABLE)) != 0) {
        SetText();
    }
}

void UIEventOnetimeOffer::SetText() {
    if (!_isActive) {
        if (_parts->IsActiveSelf()) ShowParts(false);
        return;
    }
    if (!_parts->IsActiveSelf()) ShowParts(true);
    SetTextIfChanged(*_textTime, Global::DataMgr().GetStrEventEndTime());
}

void UIEventOnetimeOffer::OnClickOnetimeOffer() {
    if (const auto popup = PopupManager::Instance().Show<Event_Onetimeoffer>(E_Resource::Event_Onetimeoffer)) {
        popup->SetInfo(Event_Onetimeoffer::OfferType);
    }
}

// The progress button.

void UIEventProgressButton::Bind() {
    _btnSelf = Optional<Button>("btnSelf");
    _txtTimeTitle = Require<LocalizationText>("timer/title");
    _txtLeftTime = Require<Label>("timer/plate/time");
    _eventPrefPanel = Optional("eventPrefPanel");
}

void UIEventProgressButton::Init() {
    if (_btnSelf) {
        _btnSelf->OnClick.Clear();
        _btnSelf->OnClick.Add(this, &UIEventProgressButton::OnBtnSelf);
    }
    PlaceEventArt(_eventPrefItem, _eventPrefPanel, eEventPrefType::JoinBtn);
}

void UIEventProgressButton::Update() {
    if (!Global::DataMgr().AbleEvent()) return;
    if (_txtTimeTitle->StringID() != TimeLeftTitle) _txtTimeTitle->SetStringID(TimeLeftTitle);
    SetTextIfChanged(*_txtLeftTime, Global::DataMgr().GetStrEventEndTime());
}

void UIEventProgressButton::OnBtnSelf() {
    OpenProgress(true);
}

// The top bar.

void EventUITopBars::Configure(const Properties& properties) {
    UITopBars::Configure(properties);
    properties.Read("disableTargets", _disableTargetNames);
    properties.Read("diaPassButtonPos", _diaPassButtonPos_event108);
}

void EventUITopBars::Bind() {
    UITopBars::Bind();
    _btnExitEvent = Optional<UIExitEventButton>("btnExitEvent");
    _btnProgressBar = Optional<UITopProgressBar>("btnProgressBar");
    _uiTopTimer = Optional<UITopTimer>("uiTopTimer");
    _uiFeverTime = Optional<UIFeverTime>("uiFeverTime");
    _eventPrefPanel = Optional("eventPrefPanel");
    _disableTargets_event108.clear();
    for (const std::string& name : _disableTargetNames) _disableTargets_event108.push_back(Require(name));
}

void EventUITopBars::Init() {
    if (_initComplete || !Global::DataMgr().HasEventInfo()) return;
    UITopBars::Init();
    InitEventUI();
    InitDiamondPassPanel();
    if (_btnDiamondPassPanel) {
        _diaPassButtonPos_default = _btnDiamondPassPanel->Object().GetComponent<Widget>()->AnchoredPosition();
    }
    _initComplete = true;
}

void EventUITopBars::InitEventUI() {
    if (Global::DataMgr().HasEventInfo()) {
        if (_btnExitEvent) _btnExitEvent->Init();
        if (_btnProgressBar) _btnProgressBar->Init();
        if (_uiTopTimer) _uiTopTimer->SetInfo();
        PlaceEventArt(_eventPrefItem, _eventPrefPanel, eEventPrefType::EventIcon);
    }
    if (_uiFeverTime) _uiFeverTime->Init();
}

void EventUITopBars::Refresh() {
    if (_btnDiamondPassPanel) _btnDiamondPassPanel->Refresh();
    PlaceEventArt(_eventPrefItem, _eventPrefPanel, eEventPrefType::EventIcon);
    const bool second = IsSecondLayout();
    for (const auto& target : _disableTargets_event108) {
        if (target) target->SetActive(!second);
    }
    if (_btnDiamondPassPanel) {
        if (const auto widget = _btnDiamondPassPanel->Object().GetComponent<Widget>()) {
            widget->SetAnchoredPosition(second ? _diaPassButtonPos_event108 : _diaPassButtonPos_default);
        }
    }
}

void EventUITopBars::ShowFeverTime() {
    if (_uiFeverTime) _uiFeverTime->ShowFeverTIme();
}

// The right column.

void UIEventRightSideButtons::Bind() {
    _discovery = Optional<UIDiscoveryAlertButton>("discovery");
    _eventShop = Optional<UIMainShopButton>("eventShop");
    _oneTimeOffer = Optional<UIEventOnetimeOffer>("oneTimeOffer");
    _progressButton = Optional<UIEventProgressButton>("progressButton");
}

Handle<Widget> UIEventRightSideButtons::FirstButton() const {
    return _eventShop ? _eventShop->Object().GetComponent<Widget>() : nullptr;
}

void UIEventRightSideButtons::Init() {
    if (_initComplete || !Global::DataMgr().HasEventInfo()) return;
    if (_discovery) _discovery->Init();
    if (_eventShop) _eventShop->Init();
    if (_oneTimeOffer) _oneTimeOffer->Init();
    if (_progressButton) _progressButton->Init();
    ListenForHideRequests(SideHide, SideShow);
    _initComplete = true;
}

void UIEventRightSideButtons::Refresh() {
    if (_oneTimeOffer) {
        _oneTimeOffer->Refresh();
        _oneTimeOffer->RefreshImg();
    }
    if (!_progressButton) return;
    const bool second = IsSecondLayout();
    _progressButton->Object().SetActive(second);
    if (second) _progressButton->Init();
}

void UIEventRightSideButtons::Release() {
    if (_oneTimeOffer) _oneTimeOffer->Release();
    if (_discovery) _discovery->Release();
    if (_eventShop) _eventShop->Release();
    StopListeningForHideRequests(SideHide, SideShow);
    _initComplete = false;
}
