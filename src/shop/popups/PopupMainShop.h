#pragma once

#include "base/Handle.h"
#include "ui/popups/AbstractPopup.h"

class CampObjectBase;

/// The shop, on one of its pages.
class PopupMainShop : public AbstractPopup {
public:
    enum class E_ShopType { MAGICWAND_EGG = 6 };
    enum class E_From { ETC = 1 };

    // TODO(shop)
    void SetMode(E_ShopType /*type*/, E_From /*from*/) {}

    /// The magic wand on the board that an egg bought on the wand page uses up.
    Handle<CampObjectBase> magicWandEggItem;
};
