/*
 * Shows a currency balance as a number that counts toward its target, with a gauge scaled by the
 * shown number against a stored record. Init takes the balance over at once and subscribes to the
 * bar's change event; each event then leads to OnValueChanged, whose tween writes the label and
 * gauge as it runs and may renew the record when it completes. The subclasses supply the balance,
 * the record and the event, and the diamond bar also opens the shop through the HudShop service.
 * CurrencyEffect stands apart from the bars and answers with screen positions of the currency
 * icons.
 */
#include "ui/hud/UICurrencyBar.h"

#include "analytics/AppEventUtil.h"
#include "analytics/UserEngagementEvent.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/utils/Texts.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/hud/HudShop.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

REGISTER_COMPONENT(UICoinBar);
REGISTER_COMPONENT(UIPearlBar);
REGISTER_COMPONENT(UIDiamondBar);
REGISTER_COMPONENT(CurrencyEffect);

namespace {

constexpr char PlayState[] = "PLAY";

}  // namespace

void UICurrencyBar::Bind() {
    _textCount = Require<Label>("textCount");
    _animator = Require<Animator>();
    _gaugebar = Require("gaugebar");
    _particleEffect = Optional("particleEffect");
}

void UICurrencyBar::OnEnable() {
    StopSparkle();
}

// Sets the target and the shown number together, so the first balance appears without counting up.
// Without user data both are 0.
void UICurrencyBar::Init() {
    const auto user = Global::DataMgr().CurUserData();
    const int balance = user ? Balance(*user) : 0;
    _intCurrentCount = balance;
    Show(balance);
    EventManager::AddSimpleEventListner(ChangeEvent(), this, &UICurrencyBar::OnValueChanged);
    RefreshGauge();
    StopSparkle();
}

// OnDestroy calls this as well, so a bar that was released by hand passes here a second time.
void UICurrencyBar::Release() {
    EventManager::RemoveSimpleEventListener(ChangeEvent(), this, &UICurrencyBar::OnValueChanged);
}

void UICurrencyBar::OnValueChanged() {
    const auto user = Global::DataMgr().CurUserData();
    if (!user) return;
    const int balance = Balance(*user);
    // Compared with the target, not with the shown number: a repeated event during a count does
    // not restart it.
    if (balance == _intCurrentCount) return;
    _intCurrentCount = balance;
    // The number on screen decides here. At 150 on the way from 100 to 200, a drop of the balance
    // to 180 is still a rise on screen and sparkles.
    if (_intCurrentShowingCount < balance && _particleEffect) _particleEffect->SetActive(true);

    // The old count must end before the new one starts, or both would write the label. The new one
    // begins at the shown number: at 150 on the way to 200, a balance of 300 counts from 150 to
    // 300.
    _showingTween.Kill();
    _showingTween = Tweens::Value(this, _intCurrentShowingCount, balance, CountSeconds, [this](int count) {
                        Show(count);
                        RefreshGauge();
                    }).OnComplete({this, [this] {
                                       // The record moves only when a count ends, so a gain above it fills the gauge
                                       // until then.
                                       if (const auto owner = Global::DataMgr().CurUserData();
                                           owner && _intCurrentCount > Record(*owner)) {
                                           RenewRecord(*owner, _intCurrentCount);
                                       }
                                       RefreshGauge();
                                       StopSparkle();
                                   }});
    PlayAnim();
}

void UICurrencyBar::RefreshGauge() {
    const auto user = Global::DataMgr().CurUserData();
    const int record = user ? Record(*user) : 0;
    float fill = 0;
    // A record of 0 would divide by zero, so it leaves the gauge empty.
    if (record != 0 && _intCurrentShowingCount != 0) {
        // Shown 50 against a record of 200 fills 0.25. Shown 120 against a record of 100 would
        // give 1.2 and is held at 1.
        fill = std::min(1.0f, static_cast<float>(_intCurrentShowingCount) / static_cast<float>(record));
    }
    const Vec2 scale = _gaugebar->LocalScale();
    _gaugebar->SetLocalScale({fill, scale.y});
}

void UICurrencyBar::SetVisible(bool visible) {
    Object().SetActive(visible);
    StopSparkle();
}

void UICurrencyBar::PlayAnim() {
    // A hidden bar skips the jump, though its number still changes.
    if (!Object().IsActive()) return;
    _animator->SetEnabled(true);
    _animator->Play(PlayState);
}

void UICurrencyBar::Show(int count) {
    _intCurrentShowingCount = count;
    _textCount->SetText(Utils::GetThreeDigitSeperatedString(count));
}

void UICurrencyBar::StopSparkle() {
    if (_particleEffect) _particleEffect->SetActive(false);
}

int UICoinBar::Balance(const SUserData& user) const {
    return user.Coin;
}
int UICoinBar::Record(const SUserData& user) const {
    return user.Maxcoin;
}
void UICoinBar::RenewRecord(SUserData& user, int value) const {
    user.TryRenewMaxCoin(value);
}

int UIPearlBar::Balance(const SUserData& user) const {
    return user.Pearl;
}
int UIPearlBar::Record(const SUserData& user) const {
    return user.Maxpearl;
}
void UIPearlBar::RenewRecord(SUserData& user, int value) const {
    user.TryRenewMaxPearl(value);
}

int UIDiamondBar::Balance(const SUserData& user) const {
    return user.Diamond;
}
int UIDiamondBar::Record(const SUserData& user) const {
    return user.Maxdiamond;
}
void UIDiamondBar::RenewRecord(SUserData& user, int value) const {
    user.TryRenewMaxDiamond(value);
}

void UIDiamondBar::Bind() {
    UICurrencyBar::Bind();
    _btnSelf = Optional<Button>("btnSelf");
    _btnPlus = Optional<Button>("plus");
}

void UIDiamondBar::Init() {
    UICurrencyBar::Init();
    InitButtons();
}

// Without btnSelf the plus stays unwired too, and _isBound stays false, so a later call tries
// again.
void UIDiamondBar::InitButtons() {
    // A bar that is initialised again keeps its one binding, so that one tap opens one shop.
    if (!_btnSelf || _isBound) return;
    _btnSelf->OnClick.Add(this, &UIDiamondBar::OnButtonShop);
    if (_btnPlus) _btnPlus->OnClick.Add(this, &UIDiamondBar::OnButtonShop);
    _isBound = true;
}

void UIDiamondBar::OnButtonShop() {
    // Set before the network is checked, so a tap without a connection sets it as well.
    UserEngagementEvent::ParameterAction = EngagementActionType::Shop_Open;
    if (NetworkManager::Instance().IsNetworkOn()) {
        OnShowMainShop();
    } else {
        PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
    }
}

void UIDiamondBar::OnShowMainShop() {
    switch (CampEngine::CurrentCampType()) {
        case eCampType::MAIN: {
            // Changed on a copy and written back, which keeps the other fields as they were.
            AppEventUtil::PurchaseInfo info = AppEventUtil::purchaseInfo;
            info.where = Purchases::PurchaseWHERE::NONE;
            AppEventUtil::purchaseInfo = info;
            break;
        }
        case eCampType::EVENT:
        case eCampType::SUB_CREATURE: break;
        // In any other camp a tap opens nothing.
        default: return;
    }
    // False tells the shop that the player came from the diamond bar and not from the subscription
    // button.
    ServiceSlot<HudShop>::Require().ShowDiamondShop(false);
}

// Where the currencies fly to.

void CurrencyEffect::Bind() {
    _coin.icon = Require("coin");
    _diamond.icon = Require("diamond");
    _pearl.icon = Require("pearl");
    _eventCurrency.icon = Optional("eventcurrency");
    _miniEventCurrency.icon = Optional("minieventcurrency");
    _ancientTempleCurrency.icon = Optional("ancientTempleCurrency");
}

// Gives a pointer into this component, so that the caller can write the cache through it; null for
// a currency without a target.
CurrencyEffect::Target* CurrencyEffect::Find(eCurrencyType type) {
    switch (type) {
        case eCurrencyType::COIN: return &_coin;
        case eCurrencyType::PEARL: return &_pearl;
        case eCurrencyType::GEM_STONE: return &_diamond;
        case eCurrencyType::EVENT_CURRENCY: return &_eventCurrency;
        case eCurrencyType::MINI_EVENT_POINT: return &_miniEventCurrency;
        case eCurrencyType::ANCIENT_TEMPLE_FINAL_POINT: return &_ancientTempleCurrency;
        default: return nullptr;
    }
}

// A position of (0, 0) stands both for "not measured yet" and for "no answer". A failed lookup is
// therefore not cached and is tried again on the next call, while a measured place is kept even if
// the icon moves later.
Vec2 CurrencyEffect::GetScreenPosition(eCurrencyType type) {
    Target* target = Find(type);
    if (!target) return Vec2(0);
    if (glm::dot(target->cached, target->cached) >= 1e-10f) return target->cached;
    if (!target->icon) return Vec2(0);
    const auto canvas = target->icon->GetComponentInParents<Canvas>();
    if (!canvas) return Vec2(0);
    const auto screen = canvas->ToScreen(Vec2(target->icon->Position()));
    if (!screen) return Vec2(0);
    target->cached = *screen;
    return target->cached;
}
