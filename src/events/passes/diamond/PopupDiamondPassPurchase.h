#pragma once

#include <memory>
#include <vector>

#include "shop/InAppPurchaser.h"
#include "ui/popups/AbstractPopup.h"

class DiamondPassSpec;
class Label;

/// Offers the running season's premium pass at the store's price.
class PopupDiamondPassPurchase : public AbstractPopup {
public:
    /// `firstNoty` is set when the lobby forces the offer at the start of a session.
    void SetData(std::shared_ptr<DiamondPassSpec> spec, bool firstNoty);
    void Show() override;
    void SetPriceText();

private:
    void Bind() override;
    void Update() override;
    void OnBtnClose();
    void OnBtnPurchase();
    void OnIAPInitialized();
    void OnPurchaseComplete();
    void OnPurchaseFailed(PurchaseFailureReason reason);

    Handle<Button> _btnClose;
    Handle<Button> _btnPurchase;
    Handle<Label> _textTimeLeft;
    Handle<Label> _textPrice;
    std::shared_ptr<DiamondPassSpec> _spec;
    const StoreProduct* _iapProduct = nullptr;
    bool _bFirstNoty = false;
    std::vector<Handle<SceneObject>> _goSeasons;
    std::vector<Handle<SceneObject>> _beforeSeasons;
};
