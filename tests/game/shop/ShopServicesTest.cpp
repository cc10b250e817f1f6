#include <gtest/gtest.h>

#include "board/objects/consume/ShopPopups.h"
#include "core/ServiceSlot.h"
#include "ui/popups/CurrencyShortage.h"

namespace {

// The floors below the shop find what it provides them from the start, without any scene: a lost binding would
// silently show no popup where the player lacks a currency.
TEST(ShopServicesTest, TheShopProvidesTheCurrencyShortagePopupFromTheStart) {
    EXPECT_NE(ServiceSlot<CurrencyShortage>::Get(), nullptr);
}

// Without it a locked firefly box would never offer its product, and a magic wand would open no shop.
TEST(ShopServicesTest, TheShopProvidesTheBoardsPopupsFromTheStart) {
    EXPECT_NE(ServiceSlot<ShopPopups>::Get(), nullptr);
}

}  // namespace
