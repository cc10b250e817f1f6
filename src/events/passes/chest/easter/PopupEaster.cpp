/*
 * Drives the Easter popups as a chain in which closing one can open the next. The explanation
 * leads to the event popup, the last claim there leads to the package offer, and the goodbye popup
 * leads to the same offer if the package is still unbought. Whether it was bought is kept in the
 * chest module under package 0, which the offer writes and the goodbye popup reads.
 */
#include "events/passes/chest/easter/PopupEaster.h"

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/services/OutsidePages.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupEasterEvent);
REGISTER_COMPONENT(PopupEasterExplanation);
REGISTER_COMPONENT(PopupEasterNotice);
REGISTER_COMPONENT(PopupEasterBM);
REGISTER_COMPONENT(PopupEasterClose);

namespace {

void PlaySfx(E_SFX sfx) {
    Global::SoundMgr().Sfx().Play(sfx);
}

ModuleChestEvent* Module() {
    return CampEngine::IsConstructed() ? &CampEngine::ModChestEvent() : nullptr;
}

}  // namespace

// The offer is handed to the cleared effect as a callback, so it is the effect that opens it,
// while this popup closes at once.
void PopupEasterEvent::OnAllRewardsClaimed() {
    CampEngine::PlayChestEventClearedEffect(
        {this, [] { PopupManager::Instance().Show(E_Resource::Popup_Easter_BM, 0); }});
    Hide();
}

void PopupEasterExplanation::Show() {
    AbstractPopup::Show();
    PlaySfx(E_SFX::tovo_sfx_easter_tutorial_sound);
}

void PopupEasterExplanation::Hide() {
    AbstractPopup::Hide();
    // Cuts the tutorial sound started in Show, and must come before the tap sound below.
    Global::SoundMgr().Sfx().Stop();
    auto& popups = PopupManager::Instance();
    if (popups.IsShow(E_Resource::Popup_Easter)) {
        PlaySfx(E_SFX::tovo_sfx_common_tap_button);
    } else {
        popups.Show(E_Resource::Popup_Easter, 0);
    }
}

void PopupEasterBM::Bind() {
    _priceText = Require<Label>("buttonPurchase/label");
    BindButton("buttonPurchase", &PopupEasterBM::OnClickPurchase);
}

// The store's price, with its currency, is known only once the store is set up; until then the design's figure stands.
void PopupEasterBM::OnShow() {
    AbstractPopup::OnShow();
    // Drops a wait left from an earlier showing before the price is looked up again.
    _price.Stop();
    const auto spec = Global::SpecMgr().GetEasterEventSpec(EasterEventId);
    if (!spec) {
        SRLog::LogErrorFormat("[Easter] no package record {}", EasterEventId);
        return;
    }
    if (const StoreProduct* product = Global::IAPMgr().GetProduct(spec->PID)) {
        _priceText->SetText(product->localizedPriceString);
    } else {
        _priceText->SetText(spec->Price);
        _price = StartRoutine(WaitForPrice(spec->PID));
    }
}

void PopupEasterBM::OnHide() {
    _price.Stop();
    AbstractPopup::OnHide();
}

// Looks for the product once a frame until it appears or the handle is stopped by OnShow or
// OnHide. The id is taken by value because the coroutine outlives the spec it was read from.
Routine PopupEasterBM::WaitForPrice(std::string productId) {
    while (true) {
        co_await NextFrame();
        if (const StoreProduct* product = Global::IAPMgr().GetProduct(productId)) {
            _priceText->SetText(product->localizedPriceString);
            co_return;
        }
    }
}

void PopupEasterBM::OnClickPurchase() {
    PlaySfx(E_SFX::tovo_sfx_common_tap_button);
    // Without a module the purchase could not be recorded, so that case is refused like a package
    // already bought.
    if (const ModuleChestEvent* module = Module(); !module || module->CheckBmPurchase(0)) {
        PlaySfx(E_SFX::tovo_sfx_common_feedback_negative);
        SRLog::LogError("Already purchased");
        return;
    }
    Global::IAPMgr().PurchaseEasterEvent(EasterEventId, {this, &PopupEasterBM::OnPurchaseSuccess},
                                         {this, &PopupEasterBM::OnPurchaseFail});
}

void PopupEasterBM::OnPurchaseSuccess() {
    if (ModuleChestEvent* module = Module()) module->PurchaseChestEventShop(0);
    Hide();
}

void PopupEasterBM::OnPurchaseFail(PurchaseFailureReason /*reason*/) {
    PlaySfx(E_SFX::tovo_sfx_common_feedback_negative);
}

void PopupEasterClose::Bind() {
    BindButton("buttonHelp", &PopupEasterClose::OnClickHelp);
}

void PopupEasterClose::OnClickHelp() {
    Hide();
    OutsidePages::OpenCommunity();
}

void PopupEasterClose::Hide() {
    AbstractPopup::Hide();
    const ModuleChestEvent* module = Module();
    // Buying through the offer records package 0, after which this test fails and the offer stays
    // away.
    if (module && module->CheckPlayingUser() && !module->CheckBmPurchase(0)) {
        PopupManager::Instance().Show(E_Resource::Popup_Easter_BM, 0);
    }
}
