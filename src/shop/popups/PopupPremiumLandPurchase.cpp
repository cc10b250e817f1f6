/*
 * Shows the offer for one premium land and passes a successful purchase back to whoever opened it.
 * The process-wide PopupPremiumLandOffer, bound to a service slot, opens the popup and calls
 * SetPremiumLand, which stores the spec and callbacks before it draws picture and price. If the
 * store does not know the product yet, the popup shows the price from the spec and waits for the
 * store's initialize notification to set it again.
 */
#include "shop/popups/PopupPremiumLandPurchase.h"

#include <utility>

#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/sound/SoundManager.h"
#include "data/specs/camps/PremiumLandPurchase.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "platform/services/StoreProduct.h"
#include "platform/store/PurchaseStore.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupPremiumLandPurchase);

void PopupPremiumLandPurchase::Bind() {
    containerImage = Require("containerImage");
    // Both buttons are optional, which is why CorvantaAwake tests them; the picture container and
    // the price label are used without a test.
    buttonClose = Optional<Button>("close");
    buttonBuy = Optional<Button>("buttonBuy");
    textPrice = Require<Label>("textPrice");
}

void PopupPremiumLandPurchase::CorvantaAwake() {
    if (buttonClose) buttonClose->OnClick.Add(this, &PopupPremiumLandPurchase::OnButtonClose);
    if (buttonBuy) buttonBuy->OnClick.Add(this, &PopupPremiumLandPurchase::OnButtonPlay);
}

void PopupPremiumLandPurchase::SetPremiumLand(std::shared_ptr<PremiumLandSpec> spec, Callback<> onSuccess,
                                              Callback<> onFail) {
    _spec = std::move(spec);
    // The flag keeps the popup from subscribing twice when SetPremiumLand runs again before the
    // store has answered.
    if (_spec && !Global::IAPMgr().GetProduct(_spec->PID) && !_waitingForStore) {
        Global::IAPMgr().NotificationInitialize.Add(this, &PopupPremiumLandPurchase::OnIAPInitialized);
        _waitingForStore = true;
    }
    _successCallback = std::move(onSuccess);
    _failCallback = std::move(onFail);
    SetIcon();
    SetPrice();
}

void PopupPremiumLandPurchase::SetIcon() {
    const std::string shown = _spec ? std::to_string(_spec->IID) : std::string();
    // Pictures are matched by name: a spec with IID 3 turns on the child named "3" and turns its
    // siblings off.
    for (SceneObject* picture : containerImage->Children()) picture->SetActive(picture->Name() == shown);
}

std::string PopupPremiumLandPurchase::PriceText() const {
    if (!_spec) return {};
    const StoreProduct* product = Global::IAPMgr().GetProduct(_spec->PID);
    // The store's localized price wins; an unknown product or an empty price text falls back to
    // the price in the spec.
    return product && !product->localizedPriceString.empty() ? product->localizedPriceString : _spec->Price;
}

void PopupPremiumLandPurchase::SetPrice() {
    textPrice->SetText(PriceText());
}

void PopupPremiumLandPurchase::OnIAPInitialized() {
    // Clearing the flag together with the subscription lets a later SetPremiumLand subscribe
    // afresh.
    _waitingForStore = false;
    Global::IAPMgr().NotificationInitialize.Remove(this, &PopupPremiumLandPurchase::OnIAPInitialized);
    SetPrice();
}

void PopupPremiumLandPurchase::OnButtonClose() {
    Global::SoundMgr().PlayTap();
    Hide();
}

void PopupPremiumLandPurchase::OnButtonPlay() {
    Global::SoundMgr().PlayTap();
    if (!_spec) return;
    Global::IAPMgr().PurchasePremiumLand(_spec->PID, {this, &PopupPremiumLandPurchase::OnPurchaseSuccess},
                                         {this, &PopupPremiumLandPurchase::OnPurchaseFail});
}

void PopupPremiumLandPurchase::OnPurchaseSuccess() {
    // The popup is told to hide before the callback runs, so whatever the callback opens does not
    // come up ahead of that.
    Hide();
    if (_successCallback) _successCallback();
}

void PopupPremiumLandPurchase::OnPurchaseFail(PurchaseFailureReason /*reason*/) {
    // A failed purchase only plays a sound; the popup stays open and the player can press buy
    // again.
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
}

namespace {

/// The premium areas' way to their purchase popup, for the whole process.
class PopupPremiumLandOffer final : public PremiumLandPurchase {
public:
    void Show(std::shared_ptr<PremiumLandSpec> spec, Callback<> onSuccess, Callback<> onFail) override {
        const auto popup =
            PopupManager::Instance().Show<PopupPremiumLandPurchase>(E_Resource::PopupPremiumLandPurchase);
        if (!popup) return;
        popup->SetPremiumLand(std::move(spec), std::move(onSuccess), std::move(onFail));
    }
};

PopupPremiumLandOffer premiumLandOffer;
// Declared after the offer on purpose: objects in one source file are built in order and destroyed
// in reverse, so the binding never outlives what it refers to.
const ServiceSlot<PremiumLandPurchase>::Binding premiumLandOfferBinding{premiumLandOffer};

}  // namespace
