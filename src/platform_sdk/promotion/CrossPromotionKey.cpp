/*
 * Loads the shipped keys and picks the one the client sends to the server. The platform is chosen
 * when compiling, and the setting is looked up anew at each `GetKey`.
 */
#include "platform_sdk/promotion/CrossPromotionKey.h"

#include "base/codec/Codec.h"
#include "core/resources/ShippedResources.h"
#include "platform/Settings.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"

namespace Velmora::CrossPromotion {

std::shared_ptr<const CrossPromotionKey> CrossPromotionKey::GetAssetInstance() {
    try {
        const Path file = ShippedResources::PathOf(AssetName);
        // An absent file is not logged; a malformed one is, through the handler below.
        if (!Files::Exists(file)) return nullptr;
        return std::make_shared<const CrossPromotionKey>(Codec::FromJsonText<CrossPromotionKey>(Files::ReadText(file)));
    } catch (const std::exception& error) {
        CrossPromotionLog::Error(error);
        return nullptr;
    }
}

std::string CrossPromotionKey::GetKey() const {
#if defined(__ANDROID__)
    const std::string& shipped = live.androidKey;
#else
    // Every build other than Android lands here.
    const std::string& shipped = live.iosKey;
#endif
    return Ambient<Settings>::Get().GetString("promotion.key", shipped);
}

}  // namespace Velmora::CrossPromotion
