#pragma once

#include "base/Callback.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/AbstractPopup.h"

class Image;
class Label;
struct DiamondShopSpec;

/// Hands over the goods of a purchase that was paid but not yet delivered. Claim, Close and the back key all deliver.
class PopupItempayment : public AbstractPopup {
public:
    /// `callbackComplete` runs once the purchase is delivered.
    void SetSpec(const IAPSuccessResult& result, Callback<> callbackComplete);
    void OnButtonClaim();

    const IAPSuccessResult& Shown() const { return _result; }

private:
    void Bind() override;
    void AndroidBackButton() override { OnButtonClaim(); }
    /// A diamond pack's bonus goods, beside its diamonds; the diamonds alone when it has none.
    void ShowBonuses(const DiamondShopSpec& spec);

    Handle<SceneObject> _containerDiamondPack;
    Handle<Label> _textDiamondCount;
    Handle<SceneObject> _containerSpecialBadge;
    Handle<SceneObject> _plainView, _bonusView;
    Handle<Label> _textBonusDiamonds;
    Handle<SceneObject> _bonusSlots[3];
    Handle<SceneObject> _containerPremiumLand;
    Handle<SceneObject> _containerFireFlyBox;
    Handle<Image> _imgItemIcon[3];
    Handle<Label> _textItemCount[4];
    Handle<SceneObject> _containerDiamondPass;
    IAPSuccessResult _result;
    Callback<> _callbackComplete;
};
