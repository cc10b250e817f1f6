#include "shop/popups/PopupPremiumLandPurchase.h"

#include <utility>

#include "core/ServiceSlot.h"
#include "data/specs/camps/PremiumLandPurchase.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The premium areas' way to their purchase popup, for the whole process.
class PopupPremiumLandOffer final : public PremiumLandPurchase {
public:
    void Show(std::shared_ptr<PremiumLandSpec> spec, Callback<> onSuccess, Callback<> onFail) override {
        const auto popup =
            PopupManager::Instance().Show<PopupPremiumLandPurchase>(E_Resource::PopupPremiumLandPurchase);
        if (!popup) return;
        popup->SetPremiumLand(std::move(spec), std::move(onSuccess), std::move(onFail));
    }
};

PopupPremiumLandOffer premiumLandOffer;
const ServiceSlot<PremiumLandPurchase>::Binding premiumLandOfferBinding{premiumLandOffer};

}  // namespace
