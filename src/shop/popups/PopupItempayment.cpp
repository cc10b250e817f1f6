/*
 * Shows what a store purchase brought and passes the result on when the player closes the popup.
 * SetSpec keeps the result and the callback, hides the product containers and opens the one that
 * fits the product's type. OnButtonClaim then hands the result to the purchaser, hides the popup
 * and runs the callback. It empties both fields on the way, so a second tap does nothing.
 */
#include "shop/popups/PopupItempayment.h"

#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(PopupItempayment);

void PopupItempayment::Bind() {
    BindButton("buttonClaim", &PopupItempayment::OnButtonClaim);
    // Closing claims as well, so the player can't leave by this button with the purchase still
    // unhandled.
    BindButton("close", &PopupItempayment::OnButtonClaim);
    _containerDiamondPack = Require<SceneObject>("containerDiamondPack");
    _textDiamondCount = Require<Label>("containerDiamondPack/plainView/count");
    _plainView = Require<SceneObject>("containerDiamondPack/plainView");
    _bonusView = Require<SceneObject>("containerDiamondPack/bonusView");
    _textBonusDiamonds = Require<Label>("bonusView/bonusDiamonds/count");
    for (int i = 0; i < 3; ++i) _bonusSlots[i] = Require<SceneObject>(fmt::format("bonusView/bonus{}", i));
    _containerSpecialBadge = Require<SceneObject>("containerSpecialBadge");
    _containerPremiumLand = Require<SceneObject>("containerPremiumLand");
    _containerFireFlyBox = Require<SceneObject>("containerFireFlyBox");
    for (int i = 0; i < 3; ++i) _imgItemIcon[i] = Require<Image>(fmt::format("imgItemIcon_{}", i));
    // One more than the icons: counts 0 to 2 belong to the firefly box's bonuses and count 3 to
    // its diamonds.
    for (int i = 0; i < 4; ++i) _textItemCount[i] = Require<Label>(fmt::format("textItemCount_{}", i));
    _containerDiamondPass = Require<SceneObject>("containerDiamondPass");
}

void PopupItempayment::SetSpec(const IAPSuccessResult& result, Callback<> callbackComplete) {
    _result = result;
    _callbackComplete = std::move(callbackComplete);
    // Hides what an earlier purchase may have left open. If no spec is found below they all stay
    // hidden, but the result is kept and can still be claimed.
    for (const auto& container :
         {_containerDiamondPack, _containerPremiumLand, _containerFireFlyBox, _containerDiamondPass}) {
        container->SetActive(false);
    }
    const SpecManager& specs = Global::SpecMgr();
    const std::string& productId = result.GetProductID();
    switch (InAppPurchaser::GetProductType(result)) {
        case E_ProductType::DIAMONDPACK:
            if (const auto spec = specs.TryGetDiamonShopSpecByPID(productId)) {
                _containerDiamondPack->SetActive(true);
                _textDiamondCount->SetText(fmt::format("x{}", spec->DiamondCount));
                _containerSpecialBadge->SetActive(false);
                ShowBonuses(*spec);
            }
            break;
        case E_ProductType::PREMIUMLAND:
            if (const auto spec = specs.TryGetPremiumSpecByPID(productId)) {
                _containerPremiumLand->SetActive(true);
                for (SceneObject* child : _containerPremiumLand->Children()) {
                    // The children are named by id: for an IID of 7 only the child "7" and the
                    // frame are shown.
                    child->SetActive(child->Name() == std::to_string(spec->IID) || child->Name() == "frame");
                }
            }
            break;
        case E_ProductType::FIREFLYBOX:
            if (const auto spec = specs.TryGetFireflyMagicBoxSpecByPID(productId)) {
                _containerFireFlyBox->SetActive(true);
                const std::pair<int, int> bonuses[] = {{spec->BonusID_1, spec->BonusCount_1},
                                                       {spec->BonusID_2, spec->BonusCount_2},
                                                       {spec->BonusID_3, spec->BonusCount_3}};
                for (int i = 0; i < 3; ++i) {
                    const auto sprite = IconManager::Instance().TryGetIconImage(bonuses[i].first, false);
                    // A bonus needs both a picture and a count above zero; otherwise its icon and
                    // count are hidden together, which also clears an earlier purchase's.
                    const bool shows = sprite && bonuses[i].second > 0;
                    _imgItemIcon[i]->Object().SetActive(shows);
                    _textItemCount[i]->Object().SetActive(shows);
                    if (!shows) continue;
                    _imgItemIcon[i]->SetSprite(*sprite);
                    _textItemCount[i]->SetText(fmt::format("x{}", bonuses[i].second));
                }
                _textItemCount[3]->SetText(fmt::format("x{}", spec->DiamondCount));
            }
            break;
        case E_ProductType::PREMIUMDIAMONDPASS:
            // Only asks whether there are any pass specs; the product id isn't compared.
            if (!specs.TryGetDiamondPassSpecs().empty()) _containerDiamondPass->SetActive(true);
            break;
        default: break;
    }
}

// Bonuses with a count below 1 are passed over without using up a slot: counts of 0, 5 and 2 put
// x5 in slot 0 and x2 in slot 1, and slot 2 is hidden. Bonuses after the third shown are left out.
void PopupItempayment::ShowBonuses(const DiamondShopSpec& spec) {
    int shown = 0;
    for (const DiamondShopBonus& bonus : spec.BonusList) {
        if (bonus.Count < 1 || shown >= 3) continue;
        const Handle<SceneObject>& slot = _bonusSlots[shown++];
        slot->SetActive(true);
        const auto sprite = IconManager::Instance().TryGetIconImage(bonus.BonusID, false);
        if (sprite) slot->FindDescendant("icon")->GetComponent<Image>()->SetSprite(*sprite);
        slot->FindDescendant("count")->GetComponent<Label>()->SetText(fmt::format("x{}", bonus.Count));
    }
    for (int i = shown; i < 3; ++i) _bonusSlots[i]->SetActive(false);
    // Exactly one of the two views is on. Each has its own diamond label, and both are filled, so
    // the number is right in either.
    _plainView->SetActive(shown == 0);
    _bonusView->SetActive(shown > 0);
    _textBonusDiamonds->SetText(fmt::format("x{}", spec.DiamondCount));
}

void PopupItempayment::OnButtonClaim() {
    if (!_result) return;
    // Emptied before the calls below, so if one of them leads back here the purchase isn't handled
    // twice.
    const IAPSuccessResult result = std::exchange(_result, {});
    Global::IAPMgr().HandlePrePendingPurchase(result);
    Hide();
    // The callback leaves the field before it runs, so it may call SetSpec on this popup again
    // without its new callback being wiped.
    std::exchange(_callbackComplete, {})();
}
