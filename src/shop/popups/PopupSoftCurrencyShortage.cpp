#include "shop/popups/PopupSoftCurrencyShortage.h"

#include <utility>

#include "core/ServiceSlot.h"
#include "ui/popups/CurrencyShortage.h"

namespace {

/// The popup, for the floors below the shop.
class Shortage final : public CurrencyShortage {
public:
    void ShowCoin(Callback<> onClose) override { PopupSoftCurrencyShortage::ShowCoin(std::move(onClose)); }
    void ShowPearl(Callback<> onClose) override { PopupSoftCurrencyShortage::ShowPearl(std::move(onClose)); }
    void ShowDiamond(Callback<> onClose) override { PopupSoftCurrencyShortage::ShowDiamond(std::move(onClose)); }
};

Shortage shortage;
const ServiceSlot<CurrencyShortage>::Binding binding{shortage};

}  // namespace
