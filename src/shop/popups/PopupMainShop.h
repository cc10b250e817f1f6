#pragma once

/// The main shop, on one of its tabs.
namespace PopupMainShop {

enum class E_ShopType { CHEST = 0, DAILY, EGGSHOP, DIAMONDSHOP, DECORATION, DYE, MAGICWAND_EGG, CHEST_COIN };
enum class E_From { VIP = 0, ETC, DIAMONDBAR };

/// Forces the shop up on the tab.
inline void Open(E_ShopType /*tab*/, E_From /*from*/) {}  // TODO(shop)

}  // namespace PopupMainShop
