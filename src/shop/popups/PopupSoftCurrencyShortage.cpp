#include "shop/popups/PopupSoftCurrencyShortage.h"

#include <utility>

#include "core/ServiceSlot.h"
#include "shop/popups/PopupMainShop.h"
#include "ui/popups/CurrencyShortage.h"

namespace {

/// The popup, for the floors below the shop.
class Shortage final : public CurrencyShortage {
public:
    void ShowCoin(Callback<> onClose) override { PopupSoftCurrencyShortage::ShowCoin(std::move(onClose)); }
    void ShowPearl(Callback<> onClose) override { PopupSoftCurrencyShortage::ShowPearl(std::move(onClose)); }
    void ShowDiamond(Callback<> onClose) override { PopupSoftCurrencyShortage::ShowDiamond(std::move(onClose)); }
    void OpenDiamondShop(bool inMainCamp) override {
        PopupMainShop::Open(PopupMainShop::E_ShopType::DIAMONDSHOP,
                            inMainCamp ? PopupMainShop::E_From::ETC : PopupMainShop::E_From::DIAMONDBAR);
    }
};

Shortage shortage;
const ServiceSlot<CurrencyShortage>::Binding binding{shortage};

}  // namespace
