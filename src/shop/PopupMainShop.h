#pragma once

#include "base/EnumNames.h"
#include "ui/popups/AbstractPopup.h"

/// The main shop, with its pages of goods.
class PopupMainShop : public AbstractPopup {
public:
    NAMED_ENUM(E_ShopType, CHEST, DAILY, EGGSHOP, DIAMONDSHOP, DECORATION, DYE, MAGICWAND_EGG, CHEST_COIN);
    NAMED_ENUM(E_From, VIP, ETC, DIAMONDBAR);

    /// Opens on a page, and tells the analytics where the player came from.
    void SetMode(E_ShopType /*type*/, E_From /*from*/) {}  // TODO(shop)
};
