#pragma once

#include <memory>

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

class Label;
enum class PurchaseFailureReason;
struct PremiumLandSpec;

/// Offers a premium area of the camp for real money. The purchase manager opens the area once it is paid.
class PopupPremiumLandPurchase final : public AbstractPopup {
public:
    void SetPremiumLand(std::shared_ptr<PremiumLandSpec> spec, Callback<> onSuccess, Callback<> onFail);
    void SetIcon();
    void SetPrice();
    void OnIAPInitialized();
    void OnButtonClose();
    void OnButtonPlay();
    void OnPurchaseSuccess();
    void OnPurchaseFail(PurchaseFailureReason reason);

    std::string PriceText() const;

private:
    void Bind() override;
    void CorvantaAwake() override;

    Handle<SceneObject> containerImage;
    Handle<Button> buttonClose;
    Handle<Button> buttonBuy;
    Handle<Label> textPrice;
    Callback<> _successCallback;
    Callback<> _failCallback;
    std::shared_ptr<PremiumLandSpec> _spec;
    bool _waitingForStore = false;
};
