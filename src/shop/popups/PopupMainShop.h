#pragma once

#include "base/Handle.h"
#include "ui/popups/AbstractPopup.h"

class CampObjectBase;

/// The shop, on one of its pages.
class PopupMainShop : public AbstractPopup {
public:
    enum class E_ShopType { CHEST = 0, DAILY, EGGSHOP, DIAMONDSHOP, DECORATION, DYE, MAGICWAND_EGG, CHEST_COIN };
    enum class E_From { VIP = 0, ETC, DIAMONDBAR };

    // TODO(shop)
    void SetMode(E_ShopType /*type*/, E_From /*from*/) {}
    /// Forces the shop up on the tab.
    static void Open(E_ShopType /*tab*/, E_From /*from*/) {}

    /// The magic wand on the board that an egg bought on the wand page uses up.
    Handle<CampObjectBase> magicWandEggItem;
};
