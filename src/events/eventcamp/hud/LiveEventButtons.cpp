#include "events/eventcamp/hud/LiveEventButtons.h"

#include <string>

#include "base/text/Format.h"
#include "board/creatures/fever/FeverBoostController.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/modules/ModuleWeather.h"
#include "board/icons/IconManager.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/LobbySession.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/streams/Timers.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/EventCampManager.h"
#include "events/eventcamp/popups/Event_PopupNotices.h"
#include "events/eventcamp/popups/Event_PopupProgress.h"
#include "events/passes/attendance/ModuleAttendance.h"
#include "events/passes/chest/ModuleChestEvent.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "ui/creatures/PopupFeverTime.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(UIChestEventRewardBox);
REGISTER_COMPONENT(UIChestEventButton);
REGISTER_COMPONENT(UIAttendanceButton);
REGISTER_COMPONENT(UIJoinEventButton);
REGISTER_COMPONENT(UIFeverButton);
REGISTER_COMPONENT(UIWeatherButton);

namespace {

ModuleChestEvent* Chest() {
    if (!CampEngine::IsConstructed() || !CampModuleRegistry::running<ModuleChestEvent>) return nullptr;
    return &CampEngine::ModChestEvent();
}

ModuleAttendance* AttendanceModule() {
    if (!CampEngine::IsConstructed() || !CampModuleRegistry::running<ModuleAttendance>) return nullptr;
    return &CampEngine::Mod_Attendance();
}

bool Has(int status, eEventCheckStatus flag) {
    return (status & static_cast<int>(flag)) != 0;
}

/// The art of each type under a parent, by the names "type0", "type1"...
std::map<int, Handle<SceneObject>> TypeArt(const Handle<SceneObject>& parent) {
    std::map<int, Handle<SceneObject>> art;
    if (!parent) return art;
    for (int type = 0; type < 8; ++type) {
        if (const auto part = parent->Find("type" + std::to_string(type))) art[type] = part;
    }
    return art;
}

void ShowType(const std::map<int, Handle<SceneObject>>& art, int type) {
    for (const auto& [key, part] : art) {
        if (part) part->SetActive(key == type);
    }
}

}  // namespace

// The chest event's reward box.

void UIChestEventRewardBox::Bind() {
    _contents = Require("contents");
    _buttonOpen = Require<Button>("contents/buttonOpen");
    _imageIcon = Require<Image>("contents/imageIcon");
    _buttonOpen->OnClick.Add(this, [] {
        if (ModuleChestEvent* chest = Chest()) chest->ClickEventIcon();
    });
}

void UIChestEventRewardBox::SetRewardBox(bool check) {
    _contents->SetActive(check);
    if (!check) return;
    ModuleChestEvent* chest = Chest();
    if (!chest) return;
    const std::vector<int> rewards = chest->RewardObjectIdList();
    const int index = chest->Level() - 2;
    if (index < 0 || index >= static_cast<int>(rewards.size())) return;
    IconManager::Instance().SetIconIntoImage(*_imageIcon, rewards[index]);
    SceneObject& picture = _imageIcon->Object();
    picture.SetLocalScale(0.2f);
    Tweens::Scale(picture, 0.5f, 0.75f).Ease(Ease::OutBounce);
}

void UIChestEventRewardBox::CheckGetReward() {
    const ModuleChestEvent* chest = Chest();
    SetRewardBox(chest && chest->CanReceiveReward());
}

// The chest event's button.

void UIChestEventButton::Bind() {
    _chestUiDict = TypeArt(Optional("art"));
    _rewardBox = Optional<UIChestEventRewardBox>("rewardBox");
    _timeText = Require<Label>("time/time");
    _redDot = Require("redDot");
    _redDotText = Optional<Label>("redDot/count");
}

void UIChestEventButton::Init() {
    _chestEventController = Chest();
    if (!_button) {
        _button = Require<Button>("btnSelf");
        _button->OnClick.Add(this, &UIChestEventButton::OnClick);
    }
    CheckEnableIcon();
    if (!std::exchange(_listening, true)) {
        EventManager::AddSimpleEventListner(SimpleEventType::EVENT_ESTER_START, this,
                                            &UIChestEventButton::CheckEnableIcon);
        EventManager::AddSimpleEventListner(SimpleEventType::EVENT_ESTER_LEVEL_CHANGED, this,
                                            &UIChestEventButton::CheckGetRewardCount);
    }
}

void UIChestEventButton::Release() {
    if (std::exchange(_listening, false)) {
        EventManager::RemoveSimpleEventListener(SimpleEventType::EVENT_ESTER_START, this,
                                                &UIChestEventButton::CheckEnableIcon);
        EventManager::RemoveSimpleEventListener(SimpleEventType::EVENT_ESTER_LEVEL_CHANGED, this,
                                                &UIChestEventButton::CheckGetRewardCount);
    }
    StopEventEndRoutines();
}

void UIChestEventButton::StopEventEndRoutines() {
    _eventEndCountDown.Stop();
    _countDownHeld = false;
    _purchasePhase.Stop();
    _purchaseHeld = false;
}

bool UIChestEventButton::IsCreaturePowerInsufficient() const {
    const ModuleChestEvent* chest = Chest();
    return chest && !chest->IsActive();
}

void UIChestEventButton::OnClick() {
    if (ModuleChestEvent* chest = Chest()) chest->ClickEventIcon();
}

void UIChestEventButton::CheckEnableIcon() {
    ModuleChestEvent* chest = Chest();
    if (!chest) return IconActive(false);
    const bool online = NetworkManager::Instance().IsNetworkOn();
    const bool active = chest->IsActive();
    const bool stored = chest->CheckShowIcon();
    if (!chest->IsEventPeriod()) return IconActive(false);
    if (online && !active) return IconActive(false);
    if (!online && stored) {
        _redDot->SetActive(false);
        _storedEndCountDown.Stop();
        _storedEndCountDown = StartRoutine(StoredEndCountDown());
        return;
    }
    StopEventEndRoutines();
    IconActive(true);
    _eventEndCountDown = StartRoutine(EventEndCountDown());
}

void UIChestEventButton::IconActive(bool isActive) {
    const bool wasShown = Object().IsActiveSelf();
    Object().SetActive(isActive);
    if (!isActive) return;
    if (const ModuleChestEvent* chest = Chest()) ShowType(_chestUiDict, static_cast<int>(chest->GetCurrentType()));
    CheckGetRewardCount();
    if (!wasShown) OnRedDotChanged.Emit();
}

void UIChestEventButton::CheckGetRewardCount() {
    const ModuleChestEvent* chest = Chest();
    const bool claimable = chest && chest->CanReceiveReward();
    if (GameConst::ChestEventButtonEnabled) {
        if (_rewardBox) _rewardBox->SetRewardBox(false);
        _redDot->SetActive(claimable);
    } else {
        if (_rewardBox) _rewardBox->SetRewardBox(claimable);
        _redDot->SetActive(false);
    }
    int count = 0;
    if (claimable) {
        count = chest->GetRewardCount();
        if (_redDotText) _redDotText->SetText(std::to_string(count));
    }
    if (claimable || count != _cachedRedDotCount || claimable != _cachedHasRedDot) {
        _cachedHasRedDot = claimable;
        _cachedRedDotCount = count;
        OnRedDotChanged.Emit();
    }
}

void UIChestEventButton::SetTimeText(TimeSpan left) {
    _timeText->SetText(Utils::GetStringTimeLeft(left, DayId, HourId, MinuteId, SecondId));
}

Routine UIChestEventButton::EventEndCountDown() {
    _countDownHeld = true;
    while (ModuleChestEvent* chest = Chest()) {
        const TimeSpan left = chest->GetEndTimeToUtc() - DateTime::UtcNow();
        if (left <= TimeSpan()) break;
        SetTimeText(left);
        co_await Seconds(1);
        chest = Chest();
        if (!chest || !chest->IsActive() || chest->EnablePurchaseIcon()) break;
    }
    co_await NextFrame();
    _countDownHeld = false;
    _eventEndCountDown = {};
    if (IsOverOrBought()) {
        IconActive(false);
    } else {
        _purchasePhase = StartRoutine(PurchasePhase());
    }
}

bool UIChestEventButton::IsOverOrBought() {
    // Whether or not its package was bought, an event whose period is over keeps no button.
    ModuleChestEvent* chest = Chest();
    return !chest || chest->GetEndTimeToUtc() <= DateTime::UtcNow() || !chest->IsEventPeriod() ||
           chest->CheckBmPurchase(0);
}

Routine UIChestEventButton::PurchasePhase() {
    // The last reward is claimed and the package still for sale: the button stays for it until the period ends.
    _purchaseHeld = true;
    while (!IsOverOrBought()) co_await Seconds(1);
    _purchaseHeld = false;
    _purchasePhase = {};
    IconActive(false);
}

Routine UIChestEventButton::StoredEndCountDown() {
    while (ModuleChestEvent* chest = Chest()) {
        const TimeSpan left = chest->GetSaveEndTimeToUtc() - DateTime::UtcNow();
        if (left <= TimeSpan()) break;
        SetTimeText(left);
        co_await Seconds(1);
    }
    _storedEndCountDown = {};
    IconActive(false);
}

void UIChestEventButton::OnEnable() {
    if (_countDownHeld && !_eventEndCountDown.IsRunning()) {
        _eventEndCountDown = StartRoutine(EventEndCountDown());
    } else if (_purchaseHeld && !_purchasePhase.IsRunning()) {
        _purchasePhase = StartRoutine(PurchasePhase());
    }
}

void UIChestEventButton::OnDisable() {
    if (!_cachedHasRedDot && _cachedRedDotCount == 0) return;
    _cachedHasRedDot = false;
    _cachedRedDotCount = 0;
    OnRedDotChanged.Emit();
}

// Attendance's button.

void UIAttendanceButton::Bind() {
    _attendanceIcon = TypeArt(Optional("art"));
}

void UIAttendanceButton::Initialize() {
    if (std::exchange(_setUp, true)) return;
    _button = Require<Button>("btnSelf");
    _moduleAttendance = AttendanceModule();
    _button->OnClick.Add(this, [] {
        if (ModuleAttendance* attendance = AttendanceModule()) attendance->ShowAttendancePopup();
    });
    if (_moduleAttendance) {
        _moduleAttendance->IconAvailable.Subscribe(_lifetime, [this](bool available) { SetIconEnable(available); });
        if (const auto claimed = _moduleAttendance->OnRewardClaimed()) {
            claimed->Subscribe(_lifetime, [this](Unit) {
                RefreshRedDot();
                ArmRewardWatch();
            });
        }
    }
    EventManager::AddEventListener(this, &UIAttendanceButton::OnCampChanged);
}

void UIAttendanceButton::Release() {
    // The button lives for the scene; the column's release leaves it set up.
}

void UIAttendanceButton::OnDestroy() {
    _nextRewardSubscription.Clear();
    _lifetime.Clear();
    EventManager::RemoveEventListener(this, &UIAttendanceButton::OnCampChanged);
}

bool UIAttendanceButton::IsCreaturePowerInsufficient() const {
    const ModuleAttendance* attendance = AttendanceModule();
    return !attendance || !attendance->IconAvailable.Value();
}

void UIAttendanceButton::OnCampChanged(const CampChangeEvent&) {
    const ModuleAttendance* attendance = AttendanceModule();
    SetIconEnable(attendance && attendance->IconAvailable.Value());
}

void UIAttendanceButton::SetIconEnable(bool isEnabled) {
    if (CampEngine::CurrentCampType() != eCampType::MAIN) {
        Object().SetActive(false);
        RefreshRedDot();
        return;
    }
    if (const ModuleAttendance* attendance = AttendanceModule())
        ShowType(_attendanceIcon, static_cast<int>(attendance->CurrentType));
    const bool wasShown = Object().IsActiveSelf();
    Object().SetActive(isEnabled);
    if (IsEnabled()) {
        ArmRewardWatch();
    } else {
        _nextRewardSubscription.Clear();
    }
    RefreshRedDot();
    if (isEnabled && !wasShown) OnRedDotChanged.Emit();
}

void UIAttendanceButton::ArmRewardWatch() {
    _nextRewardSubscription.Clear();
    Streams::Interval(1).Subscribe(_nextRewardSubscription, [this](int) {
        ModuleAttendance* attendance = AttendanceModule();
        if (!attendance || !attendance->CanClaimReward()) return;
        RefreshRedDot();
        attendance->ShowAttendancePopup();
        _nextRewardSubscription.Clear();
    });
}

void UIAttendanceButton::RefreshRedDot() {
    const ModuleAttendance* attendance = AttendanceModule();
    const bool on = attendance && attendance->CanClaimReward();
    if (on == _cachedHasRedDot) return;
    _cachedHasRedDot = on;
    OnRedDotChanged.Emit();
}

// The way into the event camp.

void UIJoinEventButton::Bind() {
    _btnSelf = Optional<Button>("btnSelf");
    _txtTimeTitle = Require<Label>("title");
    _txtLeftTime = Require<Label>("time/time");
    _eventPrefPanel = Optional("eventPrefPanel");
}

void UIJoinEventButton::Init() {
    if (_btnSelf && !std::exchange(_bound, true)) _btnSelf->OnClick.Add(this, &UIJoinEventButton::OnClick);
    if (CampEngine::IsConstructed()) {
        CampEngine::Mod_BindedAssetMgr().SetEventPref(_eventPrefItem, _eventPrefPanel, eEventPrefType::JoinBtn, 0);
    }
    _initComplete = Global::SpecMgr().CurEventType() != eEventType{};
}

void UIJoinEventButton::CheckInit() {
    if (_initComplete) return;
    Global::SpecMgr().ReInitEventData();
    if (LobbySession* const lobby = ServiceSlot<LobbySession>::Get()) lobby->RefreshEventData();
    if (CampEngine::IsConstructed()) {
        CampEngine::Mod_BindedAssetMgr().SetEventPref(_eventPrefItem, _eventPrefPanel, eEventPrefType::JoinBtn, 0);
    }
    _initComplete = Global::SpecMgr().CurEventType() != eEventType{};
}

void UIJoinEventButton::SetTitle(int stringId) {
    // Read each time, so that a change of language shows at once.
    const std::string text = stringId == 0 ? std::string() : Utils::GetLocalString(stringId);
    if (_txtTimeTitle->Text() != text) _txtTimeTitle->SetText(text);
}

void UIJoinEventButton::SetTime(const std::string& text) {
    if (_txtLeftTime->Text() != text) _txtLeftTime->SetText(text);
}

void UIJoinEventButton::Update() {
    auto& data = Global::DataMgr();
    int status = 0;
    const auto toStart = [&] { return Utils::GetStringTimeLeft(data.GetEventStartTime() - DateTime::UtcNow()); };
    // NOLINTNEXTLINE(bugprone-branch-clone): one too weak to play, tested last, sees the end as one who may play
    if (data.AbleEvent(status)) {
        SetTitle(510216);
        SetTime(data.GetStrEventEndTime());
    } else if (Has(status, eEventCheckStatus::FAIL_NETWORK)) {
        if (Has(status, eEventCheckStatus::PLAYABLE)) {
            const std::string text = Utils::GetLocalString(510241);
            if (_txtLeftTime->Text() != text) SetTitle(0);
            SetTime(text);
        } else if (Has(status, eEventCheckStatus::BEGIN_IN)) {
            SetTitle(510221);
            SetTime(toStart());
        }
    } else if (Has(status, eEventCheckStatus::BEGIN_IN)) {
        SetTitle(510221);
        SetTime(toStart());
    } else if (Has(status, eEventCheckStatus::EVENT_END)) {
        Object().SetActive(false);
    } else if (Has(status, eEventCheckStatus::FAIL_CRERUTE_POWER)) {
        SetTitle(510216);
        SetTime(data.GetStrEventEndTime());
    }
}

void UIJoinEventButton::OnClick() {
    int status = 0;
    auto& popups = PopupManager::Instance();
    if (Global::DataMgr().AbleEvent(status)) {
        if (const auto clearing =
                CampEngine::IsConstructed() ? CampEngine::Mod_CampMgr().IsMainCampClearMissionEffect() : std::nullopt;
            clearing && *clearing) {
            return;
        }
        using From = EventProgressPopupBase::E_FROM;
        const E_Resource which = Global::EventCampMgr().IsEventRewardType2() ? E_Resource::Event_PopupProgress2
                                                                             : E_Resource::Event_PopupProgress;
        if (const auto popup = popups.Show<EventProgressPopupBase>(which, 0)) {
            popup->SetInfo(From::MAIN_CAMP, E_EVENTENTER_FROM::EVENT_ICON, {});
        }
        return;
    }
    if (const auto notice = popups.Show<Event_PopupNotice>(E_Resource::Event_PopupNotice, 0)) notice->SetInfo(status);
}

// The fever boost's offer.

void UIFeverButton::Bind() {
    _timer = Require<Label>("time/time");
    _button = Require<Button>("btnSelf");
}

void UIFeverButton::Init() {
    _button->OnClick.RemoveAll(this);
    _button->OnClick.Add(this, &UIFeverButton::OnClick);
    Check();
    if (!std::exchange(_listening, true)) {
        EventManager::AddSimpleEventListner(SimpleEventType::START_MISSION, this, &UIFeverButton::Check);
    }
}

void UIFeverButton::Release() {
    if (std::exchange(_listening, false)) {
        EventManager::RemoveSimpleEventListener(SimpleEventType::START_MISSION, this, &UIFeverButton::Check);
    }
    _countDown.Stop();
}

bool UIFeverButton::IsShown() {
    if (!CampEngine::IsConstructed() || !CampEngine::FeverBoostController().CheckFeverCondition()) return false;
    const Handle<SceneObject> parent = Object().Parent();
    if (!parent) return true;
    int others = 0;
    for (const SceneObject* sibling : parent->Children()) {
        if (sibling && sibling->IsActiveSelf() && sibling->Name() != Object().Name()) ++others;
    }
    return others <= CampEngine::FeverBoostController().IconConditionCount();
}

void UIFeverButton::Check() {
    const bool shown = IsShown();
    Object().SetActive(shown);
    if (!shown) return;
    _countDown.Stop();
    _countDown = StartRoutine(CountDown());
}

Routine UIFeverButton::CountDown() {
    const DateTime end =
        DateTime::Now() + TimeSpan::FromSeconds(CampEngine::FeverBoostController().ShowFeverIconTime());
    TimeSpan left = end - DateTime::Now();
    while (left > TimeSpan()) {
        left = end - DateTime::Now();
        _timer->SetText(Text::Format("{0:D2}:{1:D2}", static_cast<int>(left.TotalMinutes()), left.Seconds()));
        co_await Seconds(1);
        if (!IsShown()) break;
    }
    Object().SetActive(false);
}

void UIFeverButton::OnClick() {
    if (!CampEngine::IsConstructed()) return;
    const auto popup = PopupManager::Instance().Show<PopupFeverBoost>(E_Resource::Popup_Ads_FeverBoost, 0);
    if (!popup) return;
    popup->SetInfo(CampEngine::FeverBoostController().LevelCondition(),
                   {this, [this](Handle<RoruzeBase> creature) {
                        if (CampEngine::IsConstructed()) CampEngine::FeverBoostController().WatchedRewardAd(creature);
                        _countDown.Stop();
                        Object().SetActive(false);
                    }});
}

// The weather's button.

void UIWeatherButton::Bind() {
    _button = Optional<Button>("btnSelf");
    if (!_button) _button = Optional<Button>();
}

void UIWeatherButton::Init() {
    if (_button && !std::exchange(_bound, true)) _button->OnClick.Add(this, &UIWeatherButton::OnClick);
    _subscription.Clear();
    if (!CampEngine::IsConstructed() || !CampModuleRegistry::running<ModuleWeather>) return;
    CampEngine::Mod_Weather().IsIconEnable.Subscribe(_subscription, [this](bool shown) { Object().SetActive(shown); });
}

void UIWeatherButton::Release() {
    _subscription.Clear();
}

void UIWeatherButton::OnClick() {
    const bool open = CampEngine::IsConstructed() && CampModuleRegistry::running<ModuleWeather> &&
                      CampEngine::Mod_Weather().IsEnable.Value() && NetworkManager::Instance().IsNetworkOn();
    PopupManager::Instance().Show(open ? E_Resource::Popup_Weather : E_Resource::Popup_WeatherCondition, 0);
}
