#include <gtest/gtest.h>

#include "core/ServiceSlot.h"
#include "ui/popups/CurrencyShortage.h"

namespace {

// The floors below the shop find what it provides them from the start, without any scene: a lost binding would
// silently show no popup where the player lacks a currency.
TEST(ShopServicesTest, TheShopProvidesTheCurrencyShortagePopupFromTheStart) {
    EXPECT_NE(ServiceSlot<CurrencyShortage>::Get(), nullptr);
}

}  // namespace
