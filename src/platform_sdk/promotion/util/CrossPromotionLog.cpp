/*
 * Masks a key without changing its length, so "abcdefgh" becomes "****efgh".
 */
#include "platform_sdk/promotion/util/CrossPromotionLog.h"

#include <string>

namespace Velmora::CrossPromotion {

std::string MaskKey(std::string_view key) {
    constexpr size_t Shown = 4;
    // A key this short is hidden whole; without this test the unsigned subtraction below would
    // wrap for fewer than four characters.
    if (key.size() <= Shown) return std::string(key.size(), '*');
    return std::string(key.size() - Shown, '*') + std::string(key.substr(key.size() - Shown));
}

}  // namespace Velmora::CrossPromotion
