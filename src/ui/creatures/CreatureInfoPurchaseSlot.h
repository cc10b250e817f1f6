#pragma once

#include <memory>

#include "base/Signal.h"
#include "engine/widgets/controls/Button.h"

class Image;
class Label;
class LocalizationText;
struct EggShopSpec;
struct ObjectSpec;

/// Sells one egg of the chain shown, for the same price and purchase count as the egg shop, or tells where the egg
/// is found when it is not for sale.
class CreatureInfoPurchaseSlot final : public Component {
public:
    void Init();
    void SetBuyable(std::shared_ptr<ObjectSpec> egg, std::shared_ptr<EggShopSpec> shop);
    void SetNonBuyable(std::shared_ptr<ObjectSpec> egg);
    void RefreshCost();
    void RefreshLock();

    /// The egg shop's offer of this egg, if it is sold at all.
    static std::shared_ptr<EggShopSpec> FindOffer(int eggObjectID);
    /// Sold, but its creature is still to be discovered once the missions are done.
    static bool IsBuyable(const EggShopSpec& shop);

    bool IsLocked() const { return _isLocked; }
    int RealCost() const { return _realcost; }
    bool IsBuyableShown() const;

    /// Raised once the price is paid; the popup puts the egg on the board.
    Signal<std::shared_ptr<ObjectSpec>> BUY_REQUESTED;

    void OnBtnBuy();

private:
    void Bind() override;
    void ShowVariant(SceneObject& variant);
    void ShowEgg(const ObjectSpec& egg);
    void RefreshCloset(int chainID);
    bool TryCharge(const EggShopSpec& shop);
    void OnBtnIcon();
    void OnClickCloset();

    Handle<LocalizationText> _textEggChainName;
    Handle<Image> _imgIcon;
    Handle<Button> _btnIcon;
    Handle<SceneObject> _containerTypeNormal;
    Handle<Button> _btnBuy;
    Handle<LocalizationText> _textNormalDescription;
    Handle<Label> _textNormalPrice;
    Handle<SceneObject> _containerIconCoin;
    Handle<SceneObject> _containerIconDiamond;
    Handle<SceneObject> _containerTypeEtc;
    Handle<LocalizationText> _textEtcFrom;
    Handle<SceneObject> _containerLocker;
    Handle<Label> _textUnlockCondition;
    Handle<LocalizationText> _textUnlockWords;
    Handle<SceneObject> _relicAlert;
    Handle<SceneObject> _relicArrowAlert;
    Handle<Button> _buttonCloset;

    std::shared_ptr<EggShopSpec> _shopSpec;
    std::shared_ptr<ObjectSpec> _eggSpec;
    bool _isLocked = false;
    int _realcost = 0;
};
