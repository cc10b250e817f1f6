/*
 * Sells a diamond subscription and tells the caller how the purchase went. SetSpec supplies the
 * product, the texts and the two replies, and has to run before a purchase can start. The base
 * class holds the common flow, and the _IOS class changes only the number of days, the way the
 * title is set and the store call. Both kinds of purchase answer through the same
 * OnPurchaseSuccess and OnPurchaseFail.
 */
#include "shop/popups/PopupSubscriptionPurchase.h"

#include "base/text/Format.h"
#include "core/Global.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "platform/services/StoreProduct.h"
#include "shop/InAppPurchaser.h"

REGISTER_COMPONENT(PopupSubscriptionPurchase);
REGISTER_COMPONENT(PopupSubscriptionPurchase_IOS);

namespace {

/// "{0} every day" beside the calendar; each language puts the count where it reads.
constexpr int EveryDayText = 601706;

}  // namespace

void PopupSubscriptionPurchase::Bind() {
    BindButtons("buttonBG", &PopupSubscriptionPurchase::OnButtonClose);
    BindButton("close", &PopupSubscriptionPurchase::OnButtonClose);
    BindButton("buttonPurchase", &PopupSubscriptionPurchase::OnButtonPurchase);
    _textTitle = Require<Label>("ribbon/title");
    _textWeeklyDiamond = Require<Label>("textWeeklyDiamond");
    _textDailyDiamond = Require<Label>("textDailyDiamond");
    _textTotalDiamond = Require<Label>("textTotalDiamond");
    _textPrice = Require<Label>("buttonPurchase/label");
    _txtDiscGoogle = Require<SceneObject>("txtDiscGoogle");
    _txtDisciOS = Require<SceneObject>("txtDisciOS");
    // Sets a fixed starting state whatever the layout had active: of these two objects only the
    // first is shown.
    _txtDiscGoogle->SetActive(true);
    _txtDisciOS->SetActive(false);
}

void PopupSubscriptionPurchase::SetSpec(std::shared_ptr<const DiamondShopSpec> spec, const StoreProduct* product,
                                        Reply onpurchasecomplete, Reply onPurchaseFail) {
    // The members are stored even when the spec is null, so an earlier spec cannot be bought by
    // mistake; the texts then stay as they were. The product pointer is not owned here.
    _spec = std::move(spec);
    _product = product;
    _onPurchaseComplete = std::move(onpurchasecomplete);
    _onPurchaseFailed = std::move(onPurchaseFail);
    if (!_spec) return;
    if (_product) _textPrice->SetText(_product->localizedPriceString);
    SetTitle(*_spec);
    // The daily count times the days paid for: 20 diamonds a day make 140 for 7 days and 600 for
    // the 30 days of the _IOS class. The weekly label gets this same total.
    const std::string total = std::to_string(_spec->DiamondCount * Days());
    _textTotalDiamond->SetText(total);
    _textWeeklyDiamond->SetText(total);
    _textDailyDiamond->SetText(Text::Format(Utils::GetLocalString(EveryDayText), _spec->DiamondCount));
}

void PopupSubscriptionPurchase::SetTitle(const DiamondShopSpec& spec) {
    _textTitle->SetText(Utils::GetLocalString(spec.StrIdName));
}

void PopupSubscriptionPurchase::OnButtonPurchase() {
    // While the flag is set, or without a spec, the button merely closes the popup and neither
    // reply is run.
    if (SubscriptionProductManager::NO_MORE_SUBSCRIPTION || !_spec) {
        Hide();
        return;
    }
    Purchase(_spec->PID);
}

void PopupSubscriptionPurchase::Purchase(const std::string& productId) {
    Global::IAPMgr().PurchaseSubscription(productId, {this, &PopupSubscriptionPurchase::OnPurchaseSuccess},
                                          {this, &PopupSubscriptionPurchase::OnPurchaseFail});
}

void PopupSubscriptionPurchase::OnPurchaseSuccess() {
    // The spec test also covers the reply, since SetSpec stores the two together. The reply runs
    // before the popup hides.
    if (_spec) _onPurchaseComplete(_spec->PID);
    Hide();
}

// Does not hide the popup, so the purchase can be tried again.
void PopupSubscriptionPurchase::OnPurchaseFail(PurchaseFailureReason /*reason*/) {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
    if (_spec) _onPurchaseFailed(_spec->PID);
}

void PopupSubscriptionPurchase_IOS::SetTitle(const DiamondShopSpec& spec) {
    // A LocalizationText is given the string id instead of finished text, so it can look the words
    // up again when the language changes. A plain label gets the text in the current language.
    if (auto* text = dynamic_cast<LocalizationText*>(_textTitle.Get())) {
        text->SetStringID(spec.StrIdName);
    } else {
        _textTitle->SetText(Utils::GetLocalString(spec.StrIdName));
    }
}

void PopupSubscriptionPurchase_IOS::Purchase(const std::string& productId) {
    // Names the base class's handlers, so the replies and the closing work as they do for the
    // weekly product.
    Global::IAPMgr().PurchasePeriod(productId, {this, &PopupSubscriptionPurchase::OnPurchaseSuccess},
                                    {this, &PopupSubscriptionPurchase::OnPurchaseFail});
}
