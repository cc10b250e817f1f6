/*
 * Two HUD buttons count down to the end of a timed offer, each shown and hidden by the enable
 * signal of its offer's module. Initialize calls Release before it subscribes, so running it again
 * doesn't double a listener. The starter pack button also reacts to camp changes and to the
 * network, and rebuilds its countdown through SetTimeObservable; when that countdown runs out it
 * closes the pack itself. The Black Friday countdown only stops, and leaves closing to the sale's
 * module. Taps on either button share one network check.
 */
#include "shop/offers/TimedOfferButtons.h"

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/streams/Timers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "net/NetworkManager.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "shop/offers/ModuleStarterPack.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(UIStarterPackButton);
REGISTER_COMPONENT(UIBlackFriDayButton);

namespace {

// Null while the engine isn't constructed or the module isn't running. Callers check for it
// because Release also runs from OnDestroy, when the engine may already be gone.
ModuleStarterPack* StarterPack() {
    return CampEngine::IsConstructed() && CampModuleRegistry::running<ModuleStarterPack>
               ? &CampEngine::Mod_StarterPack()
               : nullptr;
}

ModuleBlackFriday* BlackFriday() {
    return CampEngine::IsConstructed() && CampModuleRegistry::running<ModuleBlackFriday>
               ? &CampEngine::Mod_BlackFriday()
               : nullptr;
}

std::string Joined(int first, int firstWord, int second, int secondWord) {
    return Utils::JoinAmounts({Utils::CountWithUnit(first, Utils::GetLocalString(firstWord), true),
                               Utils::CountWithUnit(second, Utils::GetLocalString(secondWord), true)});
}

// Offline the player gets the network notice instead, and onShown, which reports the opening,
// isn't called. It is a plain function pointer, so the lambdas passed in can't capture anything.
void ShowOfferOrNetworkNotice(E_Resource offer, void (*onShown)()) {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
    if (!NetworkManager::Instance().IsNetworkOn()) {
        PopupManager::Instance().Show(E_Resource::Popup_Disconnect_Network);
        return;
    }
    PopupManager::Instance().Show(offer);
    onShown();
}

}  // namespace

// The starter pack.

void UIStarterPackButton::Bind() {
    _iconButton = Require<Button>("btnSelf");
    _iconButton->OnClick.Add(this, &UIStarterPackButton::OnClickBtnStarterPack);
    _timeObject = Optional<SceneObject>("time");
    _textTime = Optional<Label>("time/time");
}

void UIStarterPackButton::Initialize() {
    Release();
    SetObservable();
    _isMain = CampEngine::CurrentCampType() == eCampType::MAIN;
    const ModuleStarterPack* pack = StarterPack();
    // Needs _isMain from just above. It also undoes the countdown that SetObservable started if
    // the pack is closed or another camp is on the board.
    SetIconEnable(pack && pack->IsEnable());
}

void UIStarterPackButton::Release() {
    _timeDisposable.Clear();
    _networkDisposable.Dispose();
    EventManager::RemoveEventListener(this, &UIStarterPackButton::OnCampChanged);
    if (ModuleStarterPack* pack = StarterPack()) pack->IsEnableChanged.RemoveAll(this);
    _isObserving = false;
}

void UIStarterPackButton::SetObservable() {
    SetTimeObservable();
    EventManager::AddEventListener(this, &UIStarterPackButton::OnCampChanged);
    if (ModuleStarterPack* pack = StarterPack()) pack->IsEnableChanged.Add(this, &UIStarterPackButton::SetIconEnable);
    // _isObserving is still false here, since Release cleared it, so a callback arriving during
    // this call would do nothing. Later ones restart the countdown only while the flag is set.
    _networkDisposable = NetworkManager::Instance().RefreshConnect({this, [this] {
                                                                        if (_isObserving) SetTimeObservable();
                                                                    }});
    _isObserving = true;
}

// Both conditions must hold. With the pack open, leaving the main camp hides the button and drops
// its countdown; on return OnCampChanged calls this again and a new countdown starts.
void UIStarterPackButton::SetIconEnable(bool isEnable) {
    if (_isMain && isEnable) {
        SetTimeObservable();
    } else {
        _timeDisposable.Clear();
        _networkDisposable.Dispose();
        _isObserving = false;
    }
    Object().SetActive(isEnable && _isMain);
}

// Offline the time is hidden and no new countdown begins.
void UIStarterPackButton::SetTimeObservable() {
    if (!NetworkManager::Instance().IsNetworkOn()) {
        if (_timeObject) _timeObject->SetActive(false);
        return;
    }
    if (_timeObject) _timeObject->SetActive(true);
    const ModuleStarterPack* pack = StarterPack();
    if (!pack) return;
    _targetTime = pack->GetEndTime();
    // Written once by hand, because this interval, unlike the sale's, isn't asked for a tick at
    // once and the label would otherwise wait a second.
    SetTimeText(_targetTime - DateTime::Now());
    // A reconnect or camp change can come while a countdown runs; without this there would be two.
    _timeDisposable.Clear();
    Streams::Interval(1)
        .TakeWhile([this] { return DateTime::Now() < _targetTime; })
        .Subscribe(_timeDisposable, [this] { SetTimeText(_targetTime - DateTime::Now()); },
                   {this, [this] {
                        _networkDisposable.Dispose();
                        _isObserving = false;
                        // Looked up afresh, as the module may have stopped since the countdown
                        // began.
                        if (ModuleStarterPack* running = StarterPack()) running->EndStarterPack();
                    }});
}

void UIStarterPackButton::OnCampChanged(const CampChangeEvent& event) {
    _isMain = event.campType == eCampType::MAIN;
    const ModuleStarterPack* pack = StarterPack();
    SetIconEnable(pack && pack->IsEnable());
}

// The smaller unit is the remainder and the rest is dropped: 29 h 30 min gives 1 day 5 hours, and
// 90 min gives 1 hour 30 minutes. Exactly one hour falls in the middle case, so the last one never
// meets a full hour, whose minutes part would read 0.
std::string UIStarterPackButton::FormatTimeLeft(TimeSpan left) {
    const double hours = left.TotalHours();
    if (hours >= 24) return Joined(left.Days(), DayId, left.Hours(), HourId);
    if (hours >= 1) return Joined(static_cast<int>(hours), HourId, left.Minutes(), MinuteId);
    return Joined(left.Minutes(), MinuteId, left.Seconds(), SecondId);
}

void UIStarterPackButton::SetTimeText(TimeSpan left) {
    if (_textTime) _textTime->SetText(FormatTimeLeft(left));
}

void UIStarterPackButton::OnClickBtnStarterPack() {
    ShowOfferOrNetworkNotice(E_Resource::Popup_Starter_Pack, [] {
        AppEventManager::Instance().SendStarterPackPopupOpen(ModuleStarterPack::AppEventIconOpen);
    });
}

// Black Friday.

void UIBlackFriDayButton::Bind() {
    _button = Require<Button>("btnSelf");
    _button->OnClick.Add(this, &UIBlackFriDayButton::OnClick);
    _textTime = Optional<Label>("time/time");
}

void UIBlackFriDayButton::Initialize() {
    Release();
    ModuleBlackFriday* sale = BlackFriday();
    if (!sale) return;
    sale->OnEnableChanged.Add(this, &UIBlackFriDayButton::OnEnableChanged);
    _isSubscribed = true;
    // Applies the present state by hand, so the button needn't wait for the next change.
    OnEnableChanged(sale->IsEnable());
}

void UIBlackFriDayButton::Release() {
    _timeDisposable.Clear();
    if (_isSubscribed) {
        if (ModuleBlackFriday* sale = BlackFriday()) sale->OnEnableChanged.RemoveAll(this);
        _isSubscribed = false;
    }
}

void UIBlackFriDayButton::OnEnableChanged(bool isEnable) {
    Object().SetActive(isEnable);
    // Called for closing too, since it clears the old countdown first. It reads the module's own
    // flag, not the argument, so the flag must be updated before the signal is raised.
    SetTimeTextObservable();
}

void UIBlackFriDayButton::SetTimeTextObservable() {
    const ModuleBlackFriday* sale = BlackFriday();
    _timeDisposable.Clear();
    if (!sale || !sale->IsEnable()) return;
    // Captured by value below, so a running countdown keeps this end until the next restart. Both
    // sides of the comparison use UTC.
    const DateTime target = sale->GetBlackFridayEndTime();
    Streams::Interval(1, FirstTick::AtOnce)
        .TakeWhile([target] { return DateTime::UtcNow() < target; })
        .Subscribe(_timeDisposable, [this, target] { SetTimeText(target - DateTime::UtcNow()); });
}

void UIBlackFriDayButton::SetTimeText(TimeSpan left) {
    if (_textTime) _textTime->SetText(Utils::GetStringTimeLeft(left));
}

void UIBlackFriDayButton::OnClick() {
    ShowOfferOrNetworkNotice(E_Resource::Popup_BlackFriday,
                             [] { AppEventManager::Instance().SendBlackFridayClickIcon(); });
}
