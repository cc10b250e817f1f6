#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"
#include "platform/store/PurchaseStore.h"
#include "shop/SubscriptionProductManager.h"
#include "ui/popups/AbstractPopup.h"

class Label;
struct DiamondShopSpec;
struct StoreProduct;

/// Sells the weekly subscription: seven days of diamonds for each paid week. The subscription is closed to new
/// buyers, so its purchase button only closes the popup.
class PopupSubscriptionPurchase : public AbstractPopup {
public:
    using Reply = Callback<std::string>;

    /// `product` may be null while the store does not know it; the price text then stays as it was.
    void SetSpec(std::shared_ptr<const DiamondShopSpec> spec, const StoreProduct* product, Reply onpurchasecomplete,
                 Reply onPurchaseFail);
    void SetSubscriptionProduct(const SubscriptionProduct& sp) { _sp = sp; }

    void OnButtonPurchase();
    void OnPurchaseSuccess();
    void OnPurchaseFail(PurchaseFailureReason reason);
    void OnButtonClose() { Hide(); }

protected:
    /// The days of diamonds that one purchase pays for.
    virtual int Days() const { return 7; }
    virtual void SetTitle(const DiamondShopSpec& spec);
    virtual void Purchase(const std::string& productId);

    Handle<Label> _textTitle;

private:
    void Bind() override;

    Handle<Label> _textWeeklyDiamond, _textDailyDiamond, _textTotalDiamond, _textPrice;
    Handle<SceneObject> _txtDiscGoogle, _txtDisciOS;
    SubscriptionProduct _sp;
    std::shared_ptr<const DiamondShopSpec> _spec;
    const StoreProduct* _product = nullptr;
    Reply _onPurchaseComplete;
    Reply _onPurchaseFailed;
};

/// Sells the 30-day product: one day's diamonds each day for 30 days. Its title follows a change of language.
class PopupSubscriptionPurchase_IOS final : public PopupSubscriptionPurchase {
protected:
    int Days() const override { return 30; }
    void SetTitle(const DiamondShopSpec& spec) override;
    void Purchase(const std::string& productId) override;
};
