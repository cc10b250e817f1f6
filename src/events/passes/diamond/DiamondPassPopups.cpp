// The diamond pass's purchase and claim popups.
#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/passes/diamond/DiamondPassArt.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "events/passes/diamond/PopupDiamondPassPurchase.h"
#include "events/passes/diamond/PopupDiamondPassRewardClaimed.h"
#include "net/NetworkManager.h"
#include "shop/cells/ShopSoftCurrencySlots.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

REGISTER_COMPONENT(PopupDiamondPassPurchase);
REGISTER_COMPONENT(PopupDiamondPassRewardClaimed);

namespace {

// Null while no engine stands, so callers test the result before they use it.
ModuleDiamondPassManager* Pass() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_DiamondPassMgr() : nullptr;
}

}  // namespace

// The offer.

void PopupDiamondPassPurchase::Bind() {
    _btnClose = BindButton("close", &PopupDiamondPassPurchase::OnBtnClose);
    _btnPurchase = BindButton("purchase", &PopupDiamondPassPurchase::OnBtnPurchase);
    _textTimeLeft = Require<Label>("timeLeft/time");
    _textPrice = Require<Label>("purchase/row/price");
    // Emptied first so that a repeated Bind does not double the lists. The order of filling
    // matters: ShowSeason takes the place in the list, counted from 1, as the variant's number.
    _goSeasons.clear();
    _beforeSeasons.clear();
    for (int k = 1; k <= GameConst::DIAMONDPASS_MAXLIST; ++k)
        _goSeasons.push_back(Require(fmt::format("seasons/season{}", k)));
    for (int k = 1; k <= DiamondPassArt::VariantsBeforeReschedule; ++k) {
        _beforeSeasons.push_back(Require(fmt::format("beforeSeasons/season{}", k)));
    }
}

// Fills the offer for a season. A null spec hides the close button and leaves the rest as it was.
// If the store has no product for the spec's pid, the purchase button is hidden and the popup
// listens for the store's start, which brings the button and the price back.
void PopupDiamondPassPurchase::SetData(std::shared_ptr<DiamondPassSpec> spec, bool firstNoty) {
    _spec = std::move(spec);
    _bFirstNoty = firstNoty;
    _btnClose->Object().SetActive(_spec != nullptr);
    if (!_spec) return;
    _iapProduct = Global::IAPMgr().GetProduct(_spec->pid);
    _btnPurchase->Object().SetActive(_iapProduct != nullptr);
    // Once: the store tells of its start only to this popup's one listener.
    Global::IAPMgr().NotificationInitialize.RemoveAll(this);
    if (_iapProduct) {
        SetPriceText();
    } else {
        Global::IAPMgr().NotificationInitialize.Add(this, &PopupDiamondPassPurchase::OnIAPInitialized);
    }
}

void PopupDiamondPassPurchase::Show() {
    AbstractPopup::Show();
    ModuleDiamondPassManager* pass = Pass();
    // The season comes from the manager and not from _spec, because Show can run before SetData
    // has handed the spec over, as it does at the start of a session.
    if (pass && pass->SpecData()) {
        DiamondPassArt::ShowSeasonOfSchedule(_goSeasons, _beforeSeasons, pass->SpecData()->uid);
    }
}

void PopupDiamondPassPurchase::SetPriceText() {
    if (!_spec) return;
    // Looked up again, since the earlier lookup in SetData may have come before the store was
    // ready. If there is still no product, the spec's own price stands in for the localized one.
    _iapProduct = Global::IAPMgr().GetProduct(_spec->pid);
    _textPrice->SetText(_iapProduct ? _iapProduct->localizedPriceString : _spec->price);
}

void PopupDiamondPassPurchase::OnIAPInitialized() {
    // The listener goes after its first call, so a later notice from the store does not run this
    // again.
    Global::IAPMgr().NotificationInitialize.RemoveAll(this);
    _btnPurchase->Object().SetActive(true);
    SetPriceText();
}

void PopupDiamondPassPurchase::Update() {
    ModuleDiamondPassManager* pass = Pass();
    if (!pass) return;
    std::string left = pass->GetStrRemainedTime();
    // The label is written only when the text differs from what it shows, not on every update.
    if (_textTimeLeft->Text() != left) _textTimeLeft->SetText(std::move(left));
    // An offer left open past the season's end closes by itself, and unlike the close button it
    // does not open the main popup.
    if (!pass->IsDiamondPassRunning()) Hide();
}

void PopupDiamondPassPurchase::OnBtnClose() {
    Hide();
    PopupManager::Instance().Show(E_Resource::DiamondPass_Main);
}

void PopupDiamondPassPurchase::OnBtnPurchase() {
    // Checked before the store is called, so an offline tap gets a notice instead of starting a
    // purchase.
    if (!NetworkManager::Instance().IsNetworkOn()) {
        PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
        return;
    }
    if (!_spec) return;
    Global::IAPMgr().PurchasePremiumDiamondPass(_spec->pid, {this, &PopupDiamondPassPurchase::OnPurchaseComplete},
                                                {this, &PopupDiamondPassPurchase::OnPurchaseFailed});
}

// Closes the offer and no more: the pass is not granted here.
void PopupDiamondPassPurchase::OnPurchaseComplete() {
    Hide();
}

// The offer stays open after a failed purchase, so the player can tap again.
void PopupDiamondPassPurchase::OnPurchaseFailed(PurchaseFailureReason /*reason*/) {}

// The claim.

void ShowSlotAsReward(ShopTodaySlot& slot) {
    // The card shows what was paid: it sells nothing, so it has no price and does not answer a tap. A button that is
    // not interactable turns grey, which would show the reward as a locked one; the group shuts it off as it looks.
    if (const auto card = slot.Object().FindDescendant("btnSelf"))
        card->GetOrAddComponent<FadeGroup>().SetInteractable(false);
    // Climbs two levels from the price text, to the parent of its row, and hides that whole part;
    // a missing level leaves the card as it is.
    if (const auto price = slot.Object().FindDescendant("textPrice")) {
        if (const auto row = price->Parent(); row && row->Parent()) row->Parent()->SetActive(false);
    }
}

// The kind of id decides the lookup: object ids go to the object specs, any other id is tried as a
// creature. An id without a spec leaves the slot showing what it had before.
void ShowRewardInSlot(ShopTodaySlot& slot, int rewardID, int count) {
    if (Utils::IsObjectID(rewardID)) {
        if (const auto spec = Global::SpecMgr().TryGetObjectSpec(rewardID)) slot.SetObjectSpec(*spec, count);
    } else if (const auto creature = Global::SpecMgr().TryGetCreatureSpec(rewardID)) {
        slot.SetCretureSpec(*creature, count);
    }
}

void PopupDiamondPassRewardClaimed::Bind() {
    BindButton("close", &PopupDiamondPassRewardClaimed::Hide);
    BindButton("ok", &PopupDiamondPassRewardClaimed::Hide);
    _containerNormalReward = Require("normalReward");
    _normalRewardSlot = Require<ShopTodaySlot>("normalReward/slot");
    _containerPremiumReward = Require("premiumReward");
    _premiumRewardSlot0 = Require<ShopTodaySlot>("premiumReward/slot0");
    _premiumRewardSlot1 = Require<ShopTodaySlot>("premiumReward/slot1");
    // Done once at binding, because the same three slots serve every claim shown in this popup.
    for (ShopTodaySlot* slot : {&*_normalRewardSlot, &*_premiumRewardSlot0, &*_premiumRewardSlot1}) {
        ShowSlotAsReward(*slot);
    }
}

// Exactly one of the two containers is on, so a popup used again for the other track does not show
// the earlier reward beside the new one.
void PopupDiamondPassRewardClaimed::SetDiamondPassMileStone(const DiamondPassMilestoneSpec& milestone, bool isPremium) {
    _containerNormalReward->SetActive(!isPremium);
    _containerPremiumReward->SetActive(isPremium);
    if (isPremium) {
        SetPremiumRewards(milestone);
    } else {
        SetNormalReward(milestone);
    }
}

void PopupDiamondPassRewardClaimed::SetPremiumRewards(const DiamondPassMilestoneSpec& milestone) {
    // The premium track pays two things: an item or creature in slot 0 and diamonds in slot 1. The
    // diamond slot is filled only if the diamond object has a spec.
    if (Global::SpecMgr().TryGetObjectSpec(DiamondObjectID)) {
        _premiumRewardSlot1->SetDiamondReward(milestone.premiumDiamondCount);
    }
    ShowRewardInSlot(*_premiumRewardSlot0, milestone.premiumRewardID, milestone.premiumRewardCount);
}

void PopupDiamondPassRewardClaimed::SetNormalReward(const DiamondPassMilestoneSpec& milestone) {
    ShowRewardInSlot(*_normalRewardSlot, milestone.rewardID, milestone.rewardCount);
}
