/*
 * Classifies a store product by searching its ID for keywords in table order, so the order of the
 * rows is part of the result.
 */
#include "save/player/ProductType.h"

#include <utility>

E_ProductType ProductTypeOf(std::string_view productId) {
    // The first keyword found decides.
    static constexpr std::pair<std::string_view, E_ProductType> Keywords[] = {
        {"diamondpack", E_ProductType::DIAMONDPACK},
        {"premiumland", E_ProductType::PREMIUMLAND},
        {"fireflymagicbox", E_ProductType::FIREFLYBOX},
        {"limitedperiod", E_ProductType::LIMITEDPERIOD},
        {"subscribe", E_ProductType::SUBSCRIPTION},
        {"diamondpass", E_ProductType::PREMIUMDIAMONDPASS},
        {"weeklypass", E_ProductType::PREMIUMWEEKLYPASS},
        // The weekly pass's own id is spelt with an underscore.
        {"weekly_pass", E_ProductType::PREMIUMWEEKLYPASS},
    };
    for (const auto& [keyword, type] : Keywords) {
        // A case-sensitive match anywhere in the ID; one holding both "subscribe" and
        // "diamondpass" is a SUBSCRIPTION, because that row comes earlier.
        if (productId.find(keyword) != std::string_view::npos) return type;
    }
    return E_ProductType::UNKNOWN;
}
