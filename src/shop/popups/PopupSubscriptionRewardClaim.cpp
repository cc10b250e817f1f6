/*
 * Lets a subscriber claim one day's diamonds at a time. OnButtonClaim locks the button and sends a
 * request; a success grants and saves the diamonds and then refreshes the remaining count, while a
 * failure grants nothing. Both answers unlock the button, and both hide the popup when no claims
 * remain. The _IOS class uses its own request but shares these handlers.
 */
#include "shop/popups/PopupSubscriptionRewardClaim.h"

#include "analytics/AppEventManager.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"

REGISTER_COMPONENT(PopupSubscriptionRewardClaim);
REGISTER_COMPONENT(PopupSubscriptionRewardClaim_IOS);

void PopupSubscriptionRewardClaim::Bind() {
    BindButtons("buttonBG", &PopupSubscriptionRewardClaim::OnButtonClose);
    BindButton("close", &PopupSubscriptionRewardClaim::OnButtonClose);
    _buttonClaim = BindButton("buttonClaim", &PopupSubscriptionRewardClaim::OnButtonClaim);
    _textDailyDiamond = Require<Label>("textDailyDiamond");
    _textTotalDiamond = Require<Label>("textTotalDiamond");
    _textRewardCount = Require<Label>("textRewardCount");
}

void PopupSubscriptionRewardClaim::SetSpec(std::shared_ptr<const DiamondShopSpec> spec, const SubscriptionProduct& sp) {
    _spec = std::move(spec);
    _sp = sp;
    // Without a spec the diamond texts stay as they were, but the remaining count is still
    // refreshed. Both diamond labels show one day's amount.
    if (_spec) {
        _textDailyDiamond->SetText(std::to_string(_spec->DiamondCount));
        _textTotalDiamond->SetText(std::to_string(_spec->DiamondCount));
    }
    _textRewardCount->SetText(std::to_string(RemainingCount()));
    _buttonClaim->SetInteractable(true);
}

void PopupSubscriptionRewardClaim::OnButtonClaim() {
    if (!_spec) return;
    // One claim at a time: a second tap before the answer would spend a second day at the server.
    if (HoldsButton()) _buttonClaim->SetInteractable(false);
    SendClaim();
}

void PopupSubscriptionRewardClaim::SendClaim() {
    NetworkManager::Instance().SubscribeClaimRewardOnce({this, &PopupSubscriptionRewardClaim::OnClaimComplete},
                                                        {this, &PopupSubscriptionRewardClaim::OnClaimFailed});
}

void PopupSubscriptionRewardClaim::Grant() {
    // Without a spec there is no amount to pay out, so nothing is earned or saved.
    if (!_spec) return;
    Wallet::EarnDiamonds(_spec->DiamondCount, DiamondEarn::WHERE::SUBSCRIPTION, "Subscription");
    // The server has counted the claim already, so the diamonds must not wait for some later save.
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_IAP);
}

void PopupSubscriptionRewardClaim::OnClaimComplete() {
    // The diamonds are granted and saved before the count, the analytics event and the closing are
    // dealt with.
    Grant();
    // Read once, so the event, the decision to close and the label all use the same number.
    const int remaining = RemainingCount();
    AppEventManager::Instance().SubscriptionRewardClaimed(remaining);
    if (remaining < 1) Hide();
    // Runs even after Hide, which leaves the label and the button up to date on the hidden popup.
    ShowRemaining(remaining);
}

void PopupSubscriptionRewardClaim::ShowRemaining(int remaining) {
    _textRewardCount->SetText(std::to_string(remaining));
    if (HoldsButton()) _buttonClaim->SetInteractable(true);
}

// The button is unlocked again so that the player can retry; without this, the lock set in
// OnButtonClaim would remain.
void PopupSubscriptionRewardClaim::OnClaimFailed(ServerError /*error*/) {
    if (RemainingCount() < 1) Hide();
    if (HoldsButton()) _buttonClaim->SetInteractable(true);
}

// Takes no SubscriptionProduct, so unlike the other SetSpec it leaves _sp and the state of the
// claim button alone.
void PopupSubscriptionRewardClaim_IOS::SetSpec(std::shared_ptr<const DiamondShopSpec> spec) {
    _spec = std::move(spec);
    if (_spec) {
        _textDailyDiamond->SetText(std::to_string(_spec->DiamondCount));
        _textTotalDiamond->SetText(std::to_string(_spec->DiamondCount));
    }
    _textRewardCount->SetText(std::to_string(RemainingCount()));
}

// Differs from the other SendClaim only in the server call; the answers reach the same handlers,
// so granting and saving stay in one place.
void PopupSubscriptionRewardClaim_IOS::SendClaim() {
    NetworkManager::Instance().PeriodClaimRewardOnce({this, &PopupSubscriptionRewardClaim::OnClaimComplete},
                                                     {this, &PopupSubscriptionRewardClaim::OnClaimFailed});
}
