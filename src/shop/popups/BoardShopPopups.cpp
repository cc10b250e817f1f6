// The shop's popups, for the board's objects.

#include <utility>

#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/ShopPopups.h"
#include "core/ServiceSlot.h"
#include "core/resources/E_Resource.h"
#include "shop/popups/PopupMainShop.h"
#include "shop/popups/PopupPurchaseEggPieceBox.h"
#include "ui/popups/PopupManager.h"

namespace {

// Implements the board's interface on the shop's side, so board objects reach these popups through
// the service slot.
class BoardShopPopups final : public ShopPopups {
public:
    bool OfferFireflyBox(Handle<CampObjectBase> box, FireFlyMagicBoxConsume& consume, int fid, Callback<> onSuccess,
                         Callback<> onFail) override {
        const auto popup =
            PopupManager::Instance().Show<PopupPurchaseEggPieceBox>(E_Resource::PopupPurchaseEggPieceBox);
        if (!popup) return false;
        // The callbacks are moved only once the popup is there; on false neither has been called.
        popup->SetObject(*box, consume, fid, std::move(onSuccess), std::move(onFail));
        return true;
    }

    void OpenMagicWandEggs(Handle<CampObjectBase> wand) override {
        if (const auto shop = PopupManager::Instance().Show<PopupMainShop>(E_Resource::PopupMainShop)) {
            // Set before SetMode, so the shop already holds the wand when it changes mode.
            shop->magicWandEggItem = std::move(wand);
            shop->SetMode(PopupMainShop::E_ShopType::MAGICWAND_EGG, PopupMainShop::E_From::ETC);
        }
    }
};

// Defined before the binding: construction follows this order and destruction reverses it, so the
// binding never outlives its object.
BoardShopPopups popups;
const ServiceSlot<ShopPopups>::Binding binding{popups};

}  // namespace
