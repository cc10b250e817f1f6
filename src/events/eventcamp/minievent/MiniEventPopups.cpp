/*
 * Runs the mini event's popup: a frame with two tabs, one for the reward tiers and one for the
 * shop. Popup_5Merge_Main switches the views and passes SetInfo and Hide on to them. Each view
 * reads the mini event module afresh when it is filled, sends claims and purchases to that module,
 * then fills itself again from the result. The alert badges sit outside the views, so a tab can
 * signal while the other one is in front. Once-a-second routines keep the time labels current and
 * are stopped by the views' own Hide.
 */
#include "events/eventcamp/minievent/MiniEventPopups.h"

#include <algorithm>
#include <string>

#include "analytics/AppEventManager.h"
#include "analytics/FeatureAppEvents.h"
#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/minievent/ModuleMiniEventManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

REGISTER_COMPONENT(Popup_5MergeEvent_RewardSlot);
REGISTER_COMPONENT(Popup_5MergeEvent);
REGISTER_COMPONENT(Popup_5MergeSalePack);
REGISTER_COMPONENT(Popup_5Merge_Main);

namespace {

constexpr int ShopSlotTitleId = 510646;
/// "{0} is yours: find it on the board."
constexpr int BoxGivenText = 510999;
// The number of slots and markers the popup's layout must provide, named from 0 to 9. A window may
// have fewer tiers; the spare slots are hidden.
constexpr int TierCount = 10;
/// What the grey Claim says: "{0} more Wish Stars to the next reward: ..." and "Every reward of the festival is
/// claimed."
constexpr int StarsToNextRewardText = 645913;
constexpr int AllClaimedText = 645914;
constexpr int ShopSlotCount = 4;

// Null when there is no camp or the module isn't running; the callers treat that as nothing to
// show or do.
ModuleMiniEventManager* Mini() {
    if (!CampEngine::IsConstructed() || !CampModuleRegistry::running<ModuleMiniEventManager>) return nullptr;
    return &CampEngine::Mod_MiniEventMgr();
}

void Tap() {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
}

/// "12 / 60": the points into a tier out of what the tier asks.
std::string Progress(int done, int span) {
    return Text::Format("{0:N0} / {1:N0}", done, span);
}

/// A part of the popup around a view, such as the badge on its tab.
Handle<SceneObject> AroundView(const SceneObject& view, std::string_view name) {
    // The search starts at the view's parent, because the badge is not inside the view. A missing
    // part throws, so a broken layout shows up on binding rather than at the first use of an empty
    // handle.
    const Handle<SceneObject> parent = view.Parent();
    const Handle<SceneObject> part = parent ? parent->FindDescendant(name) : Handle<SceneObject>();
    if (!part) throw std::runtime_error(std::string("The mini event's popup has no part ") + std::string(name));
    return part;
}

}  // namespace

// A tier's cell.

void Popup_5MergeEvent_RewardSlot::Bind() {
    _imgIcon = Require<Image>("icon");
    _txtCount = Require<Label>("count");
    _goCheck = Optional("check");
}

void Popup_5MergeEvent_RewardSlot::SetInfo(int itemID, int itemCount, bool isClaimed) {
    IconManager::Instance().SetIconIntoImage(*_imgIcon, itemID);
    SetRewardClaimed(isClaimed);
    _txtCount->SetText(Text::Format("x{0}", itemCount));
}

// The check mark and the count take turns: a claimed tier shows the mark in place of its number.
void Popup_5MergeEvent_RewardSlot::SetRewardClaimed(bool isClaimed) {
    if (_goCheck) _goCheck->SetActive(isClaimed);
    _txtCount->Object().SetActive(!isClaimed);
}

// The event tab.

void Popup_5MergeEvent::Bind() {
    _btnStart = Optional<Button>("btnStart");
    _btnHelp = Optional<Button>("btnHelp");
    _btnRewardClaim = Require<Button>("btnRewardClaim");
    _btnCloseHelp1 = Optional<Button>("Panel_Help/btnCloseHelp1");
    _btnCloseHelp2 = Optional<Button>("Panel_Help/btnCloseHelp2");
    _btnClose = Optional<Button>("btnClose");
    _rewardClaimDisableCoverObject = Require("rewardClaimDisableCover");
    _containerAlertMain = AroundView(Object(), "alertMain");
    // Emptied first, so that binding again cannot leave old handles ahead of the new ones and
    // shift the tier indexes.
    _listRewardSlot.clear();
    _progressOn.clear();
    for (int i = 0; i < TierCount; ++i) {
        _listRewardSlot.push_back(Require<Popup_5MergeEvent_RewardSlot>("slot" + std::to_string(i)));
        _progressOn.push_back(Require("progressOn" + std::to_string(i)));
    }
    _progressGauge = Require<Image>("progressGauge/fill");
    _textLeftTime = Require<Label>("timer/time");
    _nextRewardSlot = Require<Popup_5MergeEvent_RewardSlot>("nextRewardSlot");
    _nextRewardProgress = Require<Label>("nextRewardProgressGauge/label");
    _nextRewardProgressGauge = Require<Image>("nextRewardProgressGauge/fill");
    _panelHelp = Require("Panel_Help");

    if (_btnStart) _btnStart->OnClick.Add(this, &Popup_5MergeEvent::OnButtonStart);
    if (_btnHelp) _btnHelp->OnClick.Add(this, &Popup_5MergeEvent::OnButtonHelp);
    _btnRewardClaim->OnClick.Add(this, &Popup_5MergeEvent::OnButtonRewardClaim);
    // The cover over the claim button takes taps only if it carries a Button; the hint about
    // missing points depends on it.
    if (const auto cover = _rewardClaimDisableCoverObject->GetComponent<Button>()) {
        cover->OnClick.Add(this, &Popup_5MergeEvent::OnTapClaimCover);
    }
    if (_btnCloseHelp1) _btnCloseHelp1->OnClick.Add(this, &Popup_5MergeEvent::OnButtonCloseHelp);
    if (_btnCloseHelp2) _btnCloseHelp2->OnClick.Add(this, &Popup_5MergeEvent::OnButtonCloseHelp);
    if (_btnClose) _btnClose->OnClick.Add(this, &Popup_5MergeEvent::OnButtonClose);
}

// Fills the whole tab from the module's spec and the player's record, and is called again after
// each claim. Without either it only closes the help panel and leaves the rest as it was.
void Popup_5MergeEvent::SetInfo() {
    _panelHelp->SetActive(false);
    ModuleMiniEventManager* mini = Mini();
    if (!mini || !mini->Specdata() || !mini->Userdata()) return;
    const MiniEventSpec& spec = *mini->Specdata();
    // A reference, not a copy: the flag set at the end has to reach the player's record.
    MPMiniEventData& record = *mini->Userdata();
    // Once however often the popup is filled, and again when a change of camp emptied the module's listeners
    // while this tab stayed behind the shop's: one end of the window hides the tab once.
    mini->RemoveEventStatusChangedListner(this, &Popup_5MergeEvent::OnEventStatusChanged);
    mini->AddEventStatusChangedListner(this, &Popup_5MergeEvent::OnEventStatusChanged);
    _listensToStatus = true;
    _eventUID = spec.uid;

    const int tiers = static_cast<int>(spec.rewards.size());
    for (int i = 0; i < static_cast<int>(_listRewardSlot.size()); ++i) {
        const bool used = i < tiers;
        _listRewardSlot[i]->Object().SetActive(used);
        if (used) _listRewardSlot[i]->SetInfo(spec.rewards[i].id, spec.rewards[i].count, record.IsRewardClaimed(i));
    }

    _textLeftTime->SetText(mini->GetEventEndTimeStr());
    // The old countdown is stopped before a new one starts, so refilling the tab never leaves two
    // running.
    _timer.Stop();
    _timer = StartRoutine(CountDown());

    const int points = record.currentPoint;
    // The first tier whose points are still above the player's. Equality counts as reached, and
    // the tiers must be in ascending order for this to be the next one.
    const auto next =
        std::ranges::find_if(spec.rewards, [&](const MiniEventReward& tier) { return tier.point > points; });
    if (next != spec.rewards.end()) {
        const int index = static_cast<int>(next - spec.rewards.begin());
        const int prev = index > 0 ? spec.rewards[index - 1].point : 0;
        // Progress is measured from the previous tier, not from zero. With tiers at 10, 30 and 60
        // and 42 points, index is 2, prev is 30, the label reads 12 / 30 and ratio is 0.4.
        const float ratio = static_cast<float>(points - prev) / static_cast<float>(next->point - prev);
        _nextRewardSlot->SetInfo(next->id, next->count, false);
        _nextRewardProgress->SetText(Progress(points - prev, next->point - prev));
        _nextRewardProgressGauge->SetFillAmount(ratio);
        // The long gauge runs from the first tier to the tenth, so it has nine equal gaps whatever
        // the points between them. Index 2 with ratio 0.4 gives (2 - 1 + 0.4) / 9, about 0.16.
        // Before the first tier the sum is negative, and the clamp keeps the gauge empty.
        _progressGauge->SetFillAmount(
            std::clamp((static_cast<float>(index) - 1 + ratio) / (TierCount - 1), 0.0f, 1.0f));
    } else if (tiers > 0) {
        const MiniEventReward& last = spec.rewards.back();
        // With all tiers reached, the last one's span is shown in full; a single tier has no
        // predecessor and counts from zero.
        const int prev = tiers > 1 ? spec.rewards[tiers - 2].point : 0;
        _nextRewardSlot->SetInfo(last.id, last.count, true);
        _nextRewardProgress->SetText(Progress(last.point - prev, last.point - prev));
        _nextRewardProgressGauge->SetFillAmount(1);
        _progressGauge->SetFillAmount(1);
    }

    // One answer decides the cover, the claim button and the tab's badge, so the three cannot
    // disagree.
    const bool available = mini->IsRewardAvailable();
    _rewardClaimDisableCoverObject->SetActive(!available);
    // The claim button pulses: under the grey cover its green edge would swell out round it, as if half of it worked.
    _btnRewardClaim->Object().SetActive(available);
    _containerAlertMain->SetActive(available);
    // Each marker says exactly whether its tier is reached: the popup is reused from one window to the next.
    for (int i = 0; i < static_cast<int>(_progressOn.size()); ++i) {
        _progressOn[i]->SetActive(i < tiers && spec.rewards[i].point <= points);
    }
    record.eventStartPopupShown = true;
}

// Has no end of its own: it runs until Hide or the next SetInfo stops _timer. The module is
// fetched each second because the camp may go away while the popup is open.
Routine Popup_5MergeEvent::CountDown() {
    while (true) {
        co_await Seconds(1);
        if (ModuleMiniEventManager* mini = Mini()) _textLeftTime->SetText(mini->GetEventEndTimeStr());
    }
}

void Popup_5MergeEvent::Hide() {
    _timer.Stop();
    StopListening();
}

// The flag is cleared as it is read, so repeated calls are harmless, and the module is touched
// only if it is still there.
void Popup_5MergeEvent::StopListening() {
    if (!std::exchange(_listensToStatus, false)) return;
    if (ModuleMiniEventManager* mini = Mini()) {
        mini->RemoveEventStatusChangedListner(this, &Popup_5MergeEvent::OnEventStatusChanged);
    }
}

void Popup_5MergeEvent::OnEventStatusChanged(eEventCheckStatus status) {
    if (status == eEventCheckStatus::EVENT_END) Hide();
}

void Popup_5MergeEvent::OnButtonStart() {
    Tap();
    if (ModuleMiniEventManager* mini = Mini(); mini && mini->Userdata()) mini->Userdata()->eventStartPopupShown = true;
}

void Popup_5MergeEvent::OnButtonHelp() {
    Tap();
    _panelHelp->SetActive(true);
}

void Popup_5MergeEvent::OnButtonCloseHelp() {
    Tap();
    _panelHelp->SetActive(false);
}

void Popup_5MergeEvent::OnButtonClose() {
    Tap();
    Hide();
}

// The claim itself stays silent with nothing to claim; the cover over it says what is missing.
void Popup_5MergeEvent::OnTapClaimCover() {
    ModuleMiniEventManager* mini = Mini();
    if (!mini || !mini->Specdata() || !mini->Userdata()) return;
    const int points = mini->Userdata()->currentPoint;
    const auto& tiers = mini->Specdata()->rewards;
    const auto next = std::ranges::find_if(tiers, [&](const MiniEventReward& tier) { return tier.point > points; });
    if (next == tiers.end()) return ToastMessage::ShowScreenMessage(AllClaimedText);
    ToastMessage::ShowScreenMessage(
        Text::Format(Utils::GetLocalString(StarsToNextRewardText), Text::Format("{0:N0}", next->point - points)));
}

// The module decides which tiers are claimed and returns their indexes. An empty list ends the
// method before any event, sound or refill.
void Popup_5MergeEvent::OnButtonRewardClaim() {
    ModuleMiniEventManager* mini = Mini();
    if (!mini) return;
    const std::vector<int> claimed = mini->ClaimAllRewards();
    if (claimed.empty()) return;
    auto& events = AppEventManager::Instance();
    for (const int index : claimed) {
        // Tiers are counted from 1 in the analytics event, so index 0 is sent as 1.
        events.SendFresh<PetitEarnedReward>(index + 1);
        // The bounds check covers a tier index for which the layout has no slot.
        if (index >= 0 && index < static_cast<int>(_listRewardSlot.size()))
            _listRewardSlot[index]->SetRewardClaimed(true);
    }
    // Sent only when this claim included index 9, the tenth tier, and not on claims of earlier
    // tiers.
    if (std::ranges::find(claimed, TierCount - 1) != claimed.end()) events.SendFresh<PetitGetAllReward>();
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_easter_progress_complete);
    // Refills after the claim so that the cover, the button and the badge follow what is left to
    // claim.
    SetInfo();
}

// The shop tab.

void Popup_5MergeSalePack::Bind() {
    _btnBuy.clear();
    _txtTitle.clear();
    _txtCost.clear();
    for (int i = 0; i < ShopSlotCount; ++i) {
        const std::string slot = "shopSlot" + std::to_string(i);
        _btnBuy.push_back(Require<Button>(slot + "/buy"));
        _txtTitle.push_back(Require<Label>(slot + "/title"));
        // An optional price label is stored even when it is missing, which keeps the index of
        // _txtCost equal to the slot number.
        _txtCost.push_back(Optional<Label>(slot + "/buy/row/price"));
        // The slot number is captured by value; a reference to the loop variable would dangle by
        // the time of the click.
        _btnBuy.back()->OnClick.Add(this, [this, i] { OnButtonBuy(i); });
    }
    // The waiting time belongs to slot 0 alone, which is the free box; the other slots have no
    // timer.
    _objFreeSlotTimer = Require("shopSlot0/freeTimer");
    _txtFreeSlotTimer = Require<Label>("shopSlot0/freeTimer/time");
    _containerAlertShop = AroundView(Object(), "alertShop");
}

// Only reports the visit with the current reward step; SetInfo does the filling.
void Popup_5MergeSalePack::Show() {
    if (ModuleMiniEventManager* mini = Mini()) {
        AppEventManager::Instance().SendFresh<PetitVisitShop>(mini->GetCurrentRewardStep());
    }
}

void Popup_5MergeSalePack::SetInfo() {
    ModuleMiniEventManager* mini = Mini();
    if (!mini || !mini->Specdata()) return;
    const auto& items = mini->Specdata()->shopItems;
    // Bounded by both the spec and the layout, so extra items are ignored and spare slots stay as
    // they are.
    for (int i = 0; i < static_cast<int>(items.size()) && i < ShopSlotCount; ++i) {
        // An item that costs no diamonds keeps the text its price label already has.
        if (items[i].costDiamond != 0 && _txtCost[i])
            _txtCost[i]->SetText(Text::Format("x{0:N0}", items[i].costDiamond));
        _txtTitle[i]->SetText(Utils::GetLocalString(ShopSlotTitleId) + Text::Format("{0}", i + 1));
        if (const auto icon = Optional<Image>("shopSlot" + std::to_string(i) + "/box")) {
            IconManager::Instance().SetIconIntoImage(*icon, items[i].rewardId);
        }
    }
    const DateTime available = mini->FreeBoxAvailableTime();
    const DateTime now = DateTime::Now();
    // The free box opens strictly after its time; at the exact moment it is still locked.
    // FreeSlotTimer and RefreshRedDot use the same comparison, so button and badge agree.
    if (now > available) {
        _objFreeSlotTimer->SetActive(false);
        _btnBuy[0]->SetInteractable(true);
    } else {
        _txtFreeSlotTimer->SetText(Utils::GetStringTimeLeft(available - now));
        _objFreeSlotTimer->SetActive(true);
        _btnBuy[0]->SetInteractable(false);
        _timer.Stop();
        _timer = StartRoutine(FreeSlotTimer());
    }
    RefreshRedDot();
}

// Counts down to a time read once at the start. When it passes, the routine unlocks slot 0, lights
// the badge and ends; the next purchase of the free box leads through SetInfo to a new routine
// with a new time.
Routine Popup_5MergeSalePack::FreeSlotTimer() {
    ModuleMiniEventManager* mini = Mini();
    if (!mini) co_return;
    const DateTime available = mini->FreeBoxAvailableTime();
    while (true) {
        co_await Seconds(1);
        const DateTime now = DateTime::Now();
        if (now > available) {
            _objFreeSlotTimer->SetActive(false);
            _btnBuy[0]->SetInteractable(true);
            // No need for RefreshRedDot here: a ready free box is enough to light the badge,
            // whatever the player can afford.
            _containerAlertShop->SetActive(true);
            co_return;
        }
        _txtFreeSlotTimer->SetText(Utils::GetStringTimeLeft(available - now));
    }
}

// Lights the shop's badge when the free box is ready or the player's diamonds cover at least one
// priced item. With prices of 20 and 50 and 30 diamonds, the first is enough. Without module, spec
// or user data the badge is off.
void Popup_5MergeSalePack::RefreshRedDot() {
    ModuleMiniEventManager* mini = Mini();
    const auto user = Global::DataMgr().CurUserData();
    if (!mini || !mini->Specdata() || !user) return _containerAlertShop->SetActive(false);
    const bool affordable = std::ranges::any_of(mini->Specdata()->shopItems, [&](const MiniEventShopItem& item) {
        // A price of 0 is left out, since it would always pass as affordable and keep the badge
        // lit; the free box is judged by its time instead.
        return item.costDiamond >= 1 && item.costDiamond <= user->Diamond;
    });
    _containerAlertShop->SetActive(affordable || DateTime::Now() > mini->FreeBoxAvailableTime());
}

// A missing module yields an empty purchase, which goes through the same refusal test as one the
// module turned down. Bought boxes are only noted here; Hide shows them on the board.
void Popup_5MergeSalePack::OnButtonBuy(int slot) {
    ModuleMiniEventManager* mini = Mini();
    const ModuleMiniEventManager::ShopPurchase bought =
        mini ? mini->BuyEventShopItem(slot) : ModuleMiniEventManager::ShopPurchase{};
    if (!bought) {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
        return;
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_usecoin);
    // Refilled at once, because the purchase may have changed the diamonds and the free box's
    // time.
    SetInfo();
    // The box lands behind the popup, where the camera goes only once it closes: the player is told here what came.
    if (bought.box && bought.box->Spec()) {
        ToastMessage::ShowScreenMessage(
            Text::Format(Utils::GetLocalString(BoxGivenText), Utils::GetLocalString(bought.box->Spec()->StrIdObjName)));
    }
    // A box that went into a bubble has no cell to show.
    if (const CampCell* cell = bought.box ? bought.box->Campcell() : nullptr) {
        _boughtItemPositions.push_back(cell->DisplayPos());
        _boughtItemTrans.push_back(bought.box);
    }
}

// Plays the effect on each bought box and moves the camera to the last one. It also runs when the
// player goes back to the event tab and each time the popup opens, so both lists are emptied to
// keep a purchase from being shown twice.
void Popup_5MergeSalePack::Hide() {
    _timer.Stop();
    for (const Handle<CampObjectBase>& object : _boughtItemTrans) {
        // The box's handle is tested again, since time has passed since the purchase.
        if (object && CampEngine::IsConstructed() && CampModuleRegistry::running<ModuleSkillManager>) {
            CampEngine::Mod_SkillMgr().AddCampFX("EffObjectPurchased", PurchasedEffectSeconds, object->Object());
        }
    }
    _boughtItemTrans.clear();
    if (!_boughtItemPositions.empty()) {
        const Vec3 last = _boughtItemPositions.back();
        // A position within about 0.00001 of the origin is taken as none, and the camera stays
        // where it is.
        if (last.x * last.x + last.y * last.y + last.z * last.z >= 1e-10f && CampEngine::IsConstructed()) {
            CampEngine::SetCameraFocusOnPoint(0.3f, 0.3f, last.x, last.y, -1);
        }
    }
    _boughtItemPositions.clear();
}

// The frame.

void Popup_5Merge_Main::Bind() {
    _mainTapButton = Require<Button>("tabMain");
    _shopTapButton = Require<Button>("tabShop");
    _closeButton = Require<Button>("close");
    _eventContentView = Require<Popup_5MergeEvent>("eventView");
    _eventShopContentView = Require<Popup_5MergeSalePack>("shopView");
    _mainTabOff = Require("tabMain/off");
    _shopTabOff = Require("tabShop/off");
    _closeButton->OnClick.Add(this, &Popup_5Merge_Main::OnButtonClose);
    _mainTapButton->OnClick.Add(this, &Popup_5Merge_Main::OnButtonTapEventMain);
    _shopTapButton->OnClick.Add(this, &Popup_5Merge_Main::OnButtonTapEventShop);
}

// The popup always opens on the event tab, whichever one was in front when it closed.
void Popup_5Merge_Main::Show() {
    AbstractPopup::Show();
    OnButtonTapEventMain();
}

void Popup_5Merge_Main::OnButtonTapEventMain() {
    _eventContentView->Object().SetActive(true);
    _eventShopContentView->Object().SetActive(false);
    // The shop's Hide stops its timer and shows any purchases on the board; it does not deactivate
    // the view, which is why SetActive is called separately.
    _eventShopContentView->Hide();
    _isEventContentView = true;
    _mainTabOff->SetActive(false);
    _shopTabOff->SetActive(true);
}

// The shop is filled again on every visit, so prices, timer and badge are current. The event view
// is only deactivated here; its own Hide is not called, and it stays registered for status
// changes.
void Popup_5Merge_Main::OnButtonTapEventShop() {
    _eventShopContentView->Object().SetActive(true);
    _eventShopContentView->Show();
    _eventShopContentView->SetInfo();
    _eventContentView->Object().SetActive(false);
    _isEventContentView = false;
    _mainTabOff->SetActive(true);
    _shopTabOff->SetActive(false);
}

void Popup_5Merge_Main::OnButtonClose() {
    Tap();
    Hide();
}

// Only the tab in front is told to hide, and before the base popup. The shop needs no call when
// the event tab is in front, as switching there already hid it.
void Popup_5Merge_Main::Hide() {
    if (_isEventContentView) {
        _eventContentView->Hide();
    } else {
        _eventShopContentView->Hide();
    }
    AbstractPopup::Hide();
}

// Fills both tabs, including the one behind, because the shop's badge has to be right while the
// event tab is showing.
void Popup_5Merge_Main::SetInfo() {
    _eventContentView->SetInfo();
    _eventShopContentView->SetInfo();
}
